/*
 * Stands in for the audio device while it lives. open() fails when failOpen is set, and each
 * created sound gets the next id from 1 and stays live until freed. Each play of a live sound on
 * an allocated channel is recorded in order and marks its channel busy until close() or
 * finishAll().
 */
#include "support/recording_audio.h"

RecordingAudio::RecordingAudio() {
  platform::setAudioDevice(this);
}
RecordingAudio::~RecordingAudio() {
  platform::setAudioDevice(nullptr);
}

bool RecordingAudio::open() {
  isOpen = !failOpen;
  return isOpen;
}

void RecordingAudio::close() {
  busy_.clear();
  isOpen = false;
}

bool RecordingAudio::allocateChannels(int count) {
  channels = count;
  return isOpen;
}

platform::SoundId RecordingAudio::createSound(const platform::PcmFormat& format,
                                              const uint8_t* data, uint32_t size) {
  // 0 means failure, and ids start at 1, so 0 never names a sound.
  if (!isOpen || data == nullptr || size == 0) return 0;
  formats.push_back(format);
  sizes.push_back(size);
  live.insert(nextId_);
  return nextId_++;
}

void RecordingAudio::freeSound(platform::SoundId sound) {
  live.erase(sound);
}

bool RecordingAudio::play(int channel, platform::SoundId sound) {
  if (live.count(sound) == 0 || channel < 0 || channel >= channels) return false;
  plays.push_back({channel, sound});
  busy_.insert(channel);
  return true;
}
