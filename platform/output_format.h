#pragma once

namespace platform {

// The one sound output, as the mixer opens it without allowing SDL any change: the module
// player renders into it, and the module check renders exactly the same way without a device.
inline constexpr int outputFrequency = 44100;
inline constexpr int outputChannels = 2;
// 512 frames at 44.1 kHz is about 12 ms per buffer, so an effect starts well within 25 ms.
inline constexpr int outputFrames = 512;

}  // namespace platform
