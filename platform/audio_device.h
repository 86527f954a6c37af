#pragma once
#include <cstdint>

namespace platform {

// The layout of PCM samples as a WAV "fmt " chunk describes them.
struct WaveFormat {
  uint16_t formatTag = 0;  // 1 = integer PCM, 3 = IEEE float
  uint16_t channels = 0;
  uint32_t samplesPerSecond = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
};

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
  // Converts `size` bytes of PCM in `format` to the mixer's format; 0 when the format is not
  // supported or there is nothing to play.
  virtual SoundId createSound(const WaveFormat& format, const uint8_t* data, uint32_t size) = 0;
  virtual void freeSound(SoundId sound) = 0;
  virtual bool channelBusy(int channel) = 0;
  // Starts `sound` from its beginning, once, at full volume; false when it could not start.
  virtual bool play(int channel, SoundId sound) = 0;
};

AudioDevice& audioDevice();
// Installs another implementation (tests); nullptr restores the SDL one.
void setAudioDevice(AudioDevice* device);

}  // namespace platform
