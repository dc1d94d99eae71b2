/*
 * Reads the four-byte header of an MPEG audio frame and derives the frame's byte length from the
 * standard bit-rate and sample-rate tables, giving nothing when the header cannot yield a length.
 */
#include "render/encoder/mpeg_audio_header.h"

namespace velumo {

std::optional<int> mpegAudioFrameBytes(const uint8_t *data, size_t size)
{
    // The first eleven bits must all be set, which is the frame sync.
    if (!data || size < 4 || data[0] != 0xFF || (data[1] & 0xE0) != 0xE0)
        return std::nullopt;
    const int version = (data[1] >> 3) & 3; // 0: MPEG-2.5, 2: MPEG-2, 3: MPEG-1
    const int layer = 4 - ((data[1] >> 1) & 3); // 1, 2, 3; 4 is reserved
    const int bitrateIndex = data[2] >> 4;
    const int rateIndex = (data[2] >> 2) & 3;
    const int padding = (data[2] >> 1) & 1;
    if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;

    static constexpr int kBitrates[2][3][15] = {
        {// MPEG-1, layers I, II, III
         {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {// MPEG-2 and 2.5
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static constexpr int kRates[3] = {44100, 48000, 32000};

    const bool mpeg1 = version == 3;
    const int bitrate = kBitrates[mpeg1 ? 0 : 1][layer - 1][bitrateIndex] * 1000;
    // MPEG-2 halves the MPEG-1 rate and MPEG-2.5 quarters it, so rate index 0 gives 44100, 22050
    // or 11025 Hz.
    const int rate = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    if (layer == 1)
        return (12 * bitrate / rate + padding) * 4;
    const int perSlot = (layer == 3 && !mpeg1) ? 72 : 144;
    // For example, MPEG-1 layer III at 128 kbit/s and 44100 Hz gives 144 * 128000 / 44100 = 417
    // bytes, or 418 with padding.
    return perSlot * bitrate / rate + padding;
}

} // namespace velumo
