/*
 * Shows one picture in a skinned panel, centred under the header and fitted into kPictureBox.
 * showPhoto and showCard each work out a target size with fitPreview and hand the image to
 * showFitted. showFitted scales the image into that size, keeping its aspect ratio, or empties the
 * label when there is no image. resizeEvent re-centres the label after each resize.
 */
#include "app/windows/selection_preview.h"

#include "app/panels/preview_fit.h"
#include "core/photo/photo_file.h"

#include <QImageReader>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

SelectionPreview::SelectionPreview(QWidget *parent)
    : ui::SkinnedPanel(u"suiPanel_xuanzhong_xiangpian_yulan"_s, u"        缩略图预览"_s, parent)
    , m_picture(new QLabel(this))
{
    m_picture->setObjectName(u"Image_chakanxiangpian"_s);
    m_picture->setAlignment(Qt::AlignCenter);
}

void SelectionPreview::resizeEvent(QResizeEvent *event)
{
    ui::SkinnedPanel::resizeEvent(event);
    const int top = kHeaderHeight + 4;
    // Centred across the panel and never taller than the room left under the header. With a panel
    // 200 wide, left is (200 - 160) / 2 = 20; if top were 30 and the panel 120 high, the height
    // would be min(150, 86) = 86.
    m_picture->setGeometry((width() - kPictureBox.width()) / 2, top, kPictureBox.width(),
                           std::min(kPictureBox.height(), height() - top - 4));
}

void SelectionPreview::showPhoto(const QString &file, QSize size, bool landscape, const QString &thumbnail)
{
    QImage photo;
    QSize fitted;
    try {
        // Sized from the photo as it is seen: a photo stored sideways keeps its shape.
        const PhotoFile opened = PhotoFile::open(file);
        fitted = fitPreview(opened.displayedSize(), landscape, kPictureBox);
        photo = opened.render(fitted);
    } catch (const PhotoUnusable &) {
        // The photo's displayed size can no longer be read from the file, so the size kept by the
        // caller fits the box; an unreadable thumbnail gives a null image and an empty label.
        fitted = fitPreview(size, landscape, kPictureBox);
        photo = QImageReader(thumbnail).read();
    }
    showFitted(photo, fitted);
}

void SelectionPreview::showCard(const QString &file)
{
    QImageReader reader(file);
    // The card's own dimensions play no part in the box.
    showFitted(reader.read(), fitPreview(QSize(150, 150), true, kPictureBox));
}

void SelectionPreview::showFitted(const QImage &image, QSize fitted)
{
    if (image.isNull()) {
        m_picture->clear();
        return;
    }
    // Only an invalid size shows the image unscaled. A 300x200 image with fitted 160x120 becomes
    // 160x106: 120 * 300 / 200 = 180 is wider than 160, so the width sets the scale and 160 * 200
    // / 300 = 106.
    const QSize shown = fitted.isValid() ? image.size().scaled(fitted, Qt::KeepAspectRatio) : image.size();
    m_picture->setPixmap(QPixmap::fromImage(image.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void SelectionPreview::reset()
{
    setTitle(u"        缩略图预览"_s);
    m_picture->clear();
}

void SelectionPreview::setPictureVisible(bool visible)
{
    m_picture->setVisible(visible);
}

} // namespace velumo
