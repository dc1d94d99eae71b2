#pragma once

namespace velumo {

// Lets freed picture buffers be handed out again instead of going back to the system.
// Photos, slot pictures and frames are several megabytes each and made and freed by the
// hundred; with the allocator's defaults many of them were mapped afresh, and every first
// touch of a fresh page costs a fault (a fifth of the time of adding photos on a virtual
// machine). Call once, first thing in main, before any thread starts.
void keepPictureMemoryForReuse();

} // namespace velumo
