#pragma once
#include <cstdint>

namespace platform {

// How one sample is stored: unsigned 8-bit, or signed little-endian 16, 24 or 32-bit integers,
// or 32-bit IEEE floats.
enum class SampleType : uint8_t { U8, S16, S24, S32, F32 };

// The rates the conversion handles without overflowing its own arithmetic.
inline constexpr uint32_t minSoundRate = 4000;
inline constexpr uint32_t maxSoundRate = 192000;

// Interleaved samples of one or two channels at a rate within the bounds above.
struct PcmFormat {
  SampleType type = SampleType::U8;
  uint16_t channels = 0;
  uint32_t rate = 0;
};

// 1 to 4.
uint32_t bytesPerSample(SampleType type);

// A converted sound held by the device; 0 means none.
using SoundId = uint32_t;

// The effect mixer: sounds converted once to the mixer's own format, played on numbered
// channels that each play one sound at a time.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Opens the output (shared with the module player); false when there is no usable device.
  virtual bool open() = 0;
  // Frees every sound and gives the output back.
  virtual void close() = 0;
  virtual bool allocateChannels(int count) = 0;
  // Converts the whole frames among `size` bytes of `format` to the mixer's format; 0 when the
  // format is out of bounds, there is nothing to play, or the result would be unreasonably big.
  virtual SoundId createSound(const PcmFormat& format, const uint8_t* data, uint32_t size) = 0;
  virtual void freeSound(SoundId sound) = 0;
  virtual bool channelBusy(int channel) = 0;
  // Starts `sound` from its beginning, once, at full volume; false when it could not start.
  virtual bool play(int channel, SoundId sound) = 0;
};

AudioDevice& audioDevice();
// Installs another implementation (tests); nullptr restores the SDL one.
void setAudioDevice(AudioDevice* device);

}  // namespace platform
