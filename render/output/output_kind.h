#pragma once

#include "render/output/album_request.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace velumo {

inline constexpr std::array<OutputKind, 6> kOutputKinds = {OutputKind::Vcd, OutputKind::Svcd, OutputKind::Dvd,
                                                           OutputKind::Avi, OutputKind::PictureSequence, OutputKind::Mp4};

// The kind's token in Edit_VCDSVCDDVD_leixing: "VCD", "SVCD", "DVD", "AVI", "XLTP" or "MP4".
// All but "XLTP" are also how the output size window names the kind.
QString outputKindToken(OutputKind kind);
std::optional<OutputKind> outputKindFromToken(QStringView token);

} // namespace velumo
