#pragma once
#include <set>
#include <vector>

#include "platform/audio_device.h"

// An effect mixer that only records what reaches it. A channel stays busy from its play until
// the test finishes it. Installed while it lives.
class RecordingAudio final : public platform::AudioDevice {
 public:
  struct Play {
    int channel;
    platform::SoundId sound;
  };

  RecordingAudio();
  ~RecordingAudio() override;

  bool open() override;
  void close() override;
  bool allocateChannels(int count) override;
  platform::SoundId createSound(const platform::PcmFormat& format, const uint8_t* data,
                                uint32_t size) override;
  void freeSound(platform::SoundId sound) override;
  bool channelBusy(int channel) override { return busy_.count(channel) != 0; }
  bool play(int channel, platform::SoundId sound) override;

  void finishAll() { busy_.clear(); }

  bool failOpen = false;
  bool isOpen = false;
  int channels = 0;
  std::vector<Play> plays;
  std::vector<platform::PcmFormat> formats;
  std::vector<uint32_t> sizes;
  std::set<platform::SoundId> live;

 private:
  std::set<int> busy_;
  platform::SoundId nextId_ = 1;
};
