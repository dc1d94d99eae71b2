/*
 * Holds the output size window's choice: a size index into outputSizes(kind), a format index into
 * pictureFormats() and the disc image flag. The shown texts are derived from these on demand, and
 * writeTo copies the chosen size into Form39.
 */
#include "render/output/output_size_selection.h"

#include "core/project/dialog_states.h"
#include "render/output/output_kind.h"

namespace velumo {

OutputSizeSelection::OutputSizeSelection(OutputKind kind)
    : m_kind(kind)
{
}

OutputSize OutputSizeSelection::size() const
{
    return outputSizes(m_kind).at(std::size_t(m_sizeIndex));
}

void OutputSizeSelection::chooseSize(int index)
{
    // Out-of-range indices are ignored, so m_sizeIndex changes only to a position inside the
    // kind's list.
    if (index < 0 || index >= int(outputSizes(m_kind).size()))
        return;
    m_sizeIndex = index;
    // Any size change brings the format back to the first entry.
    m_formatIndex = 0;
}

void OutputSizeSelection::chooseFormat(int index)
{
    // Only a picture sequence takes a format, and only an index within the list.
    if (offersPictureFormats() && index >= 0 && index < pictureFormats().size())
        m_formatIndex = index;
}

void OutputSizeSelection::restoreDefault()
{
    m_sizeIndex = kDefaultSizeIndex;
    m_formatIndex = 0;
    // The disc image goes off along with the size and format.
    m_discImage = false;
}

QString OutputSizeSelection::shownSize() const
{
    return sizeChoiceText(size());
}

QString OutputSizeSelection::shownKind() const
{
    // Picture sequences show their format; other kinds show their kind token.
    return offersPictureFormats() ? pictureFormat() : outputKindToken(m_kind);
}

QString OutputSizeSelection::pictureFormat() const
{
    // formatIndex is read only for a picture sequence; other kinds get an empty format.
    return offersPictureFormats() ? pictureFormats().at(m_formatIndex) : QString();
}

void OutputSizeSelection::writeTo(Form39State &state) const
{
    // Width and height are written as decimal text.
    state.Edit_chicun_width.setText(QString::number(size().width));
    state.Edit_chicun_height.setText(QString::number(size().height));
}

} // namespace velumo
