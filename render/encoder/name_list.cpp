#include "render/encoder/name_list.h"

#include "render/encoder/mcl_types.h"
#include "render/encoder/encoder_failure.h"
#include "render/encoder/song_layout.h"

namespace velumo {

namespace {

// A song that cannot be read counts nothing; the conversion reports it when it opens it.
qint64 songSamples(const QString &path)
{
    try {
        return measureSong(path).samples;
    } catch (const EncoderFailure &) {
        return 0;
    }
}

} // namespace

void NameList::add(const QString &name, int kind)
{
    m_names.push_back(name);
    if (kind == MclKindVideo)
        ++m_frames;
    else if (kind == MclKindAudio)
        m_samples += songSamples(name);
}

bool NameList::nameAt(int index, QString *name) const
{
    if (index < 0 || size_t(index) >= m_names.size())
        return false;
    *name = m_names[size_t(index)];
    return true;
}

} // namespace velumo
