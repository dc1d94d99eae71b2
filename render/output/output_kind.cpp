/*
 * Converts between OutputKind and its text token. outputKindFromToken compares the token against
 * the token of each kind in kOutputKinds, so both directions come from the one switch.
 */
#include "render/output/output_kind.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

QString outputKindToken(OutputKind kind)
{
    switch (kind) {
    case OutputKind::Vcd:
        return u"VCD"_s;
    case OutputKind::Svcd:
        return u"SVCD"_s;
    case OutputKind::Dvd:
        return u"DVD"_s;
    case OutputKind::Avi:
        return u"AVI"_s;
    case OutputKind::PictureSequence:
        return u"XLTP"_s;
    case OutputKind::Mp4:
        return u"MP4"_s;
    }
    // Reached only for a value outside the enumerators, which gets an empty token.
    return {};
}

std::optional<OutputKind> outputKindFromToken(QStringView token)
{
    for (OutputKind kind : kOutputKinds) {
        if (outputKindToken(kind) == token)
            return kind;
    }
    // The comparison is exact and case-sensitive; a token matching no kind gives no kind.
    return std::nullopt;
}

} // namespace velumo
