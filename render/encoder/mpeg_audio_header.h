#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace velumo {

// The length in bytes of the MPEG audio frame (layer I, II or III, MPEG-1, 2 or 2.5) whose
// header opens `data`, padding included; nothing for a free-format or malformed header or
// fewer than four bytes.
std::optional<int> mpegAudioFrameBytes(const uint8_t *data, size_t size);

} // namespace velumo
