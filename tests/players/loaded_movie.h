#pragma once

// Movie bytes written to a temporary file and loaded into the project's template player, the
// way the album loads a template.

#include "players/swf_template_player.h"
#include "tests/support/colour_match.h"
#include "tests/support/temp_tree.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace velumo::test {

class LoadedMovie
{
public:
    explicit LoadedMovie(const std::vector<std::uint8_t> &bytes)
    {
        m_tree.writeFile(QStringLiteral("movie.swf"),
                         QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
        m_player = std::make_unique<SwfTemplatePlayer>(m_tree.path());
        m_player->setMovie(path());
        EXPECT_TRUE(m_player->failure().isEmpty()) << m_player->failure().toStdString();
    }

    QString path() const { return m_tree.abs(QStringLiteral("movie.swf")); }
    SwfTemplatePlayer &player() { return *m_player; }

    // The picture after the host sets frame `frame`.
    QImage frame(int frame, QSize size = {200, 100})
    {
        m_player->setFrameNum(frame);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        m_player->paint(image);
        return image;
    }

private:
    TempTree m_tree;
    std::unique_ptr<SwfTemplatePlayer> m_player;
};

} // namespace velumo::test
