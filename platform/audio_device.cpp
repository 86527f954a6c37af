#include "platform/audio_device.h"

#include <cstring>
#include <vector>

#include "platform/sdl_mixer.h"

namespace platform {
namespace {

// A skin's effect is a short sound; anything that would convert to more than this is refused
// rather than allowed to eat the memory (a tiny sample rate in a damaged header would ask for
// an enormous resampled copy).
constexpr uint64_t maxConvertedBytes = 64u * 1024u * 1024u;

bool sdlFormatFor(const WaveFormat& format, SDL_AudioFormat& sdlFormat, uint32_t& sampleBytes) {
  if (format.channels == 0 || format.channels > 8) return false;
  // A 14-byte "fmt " chunk has no bits field; the block size then tells the sample width.
  uint32_t bits = format.bitsPerSample;
  if (bits == 0) bits = uint32_t{format.blockAlign} * 8u / format.channels;
  if (format.formatTag == 1) {
    if (bits == 8)
      sdlFormat = AUDIO_U8;
    else if (bits == 16)
      sdlFormat = AUDIO_S16LSB;
    else if (bits == 32)
      sdlFormat = AUDIO_S32LSB;
    else
      return false;
  } else if (format.formatTag == 3 && bits == 32) {
    sdlFormat = AUDIO_F32LSB;
  } else {
    return false;
  }
  sampleBytes = bits / 8u;
  return true;
}

class SdlAudioDevice final : public AudioDevice {
 public:
  bool open() override {
    if (opened_) return true;
    opened_ = acquireMixer();
    return opened_;
  }

  void close() override {
    if (!opened_) return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk*& chunk : chunks_) {
      if (chunk != nullptr) Mix_FreeChunk(chunk);
      chunk = nullptr;
    }
    chunks_.clear();
    Mix_AllocateChannels(0);
    releaseMixer();
    opened_ = false;
  }

  bool allocateChannels(int count) override {
    return opened_ && Mix_AllocateChannels(count) == count;
  }

  SoundId createSound(const WaveFormat& format, const uint8_t* data, uint32_t size) override {
    if (!opened_ || data == nullptr) return 0;
    SDL_AudioFormat sourceFormat = 0;
    uint32_t sampleBytes = 0;
    if (!sdlFormatFor(format, sourceFormat, sampleBytes)) return 0;
    if (format.samplesPerSecond == 0) return 0;
    const uint32_t frameBytes = sampleBytes * format.channels;
    const uint32_t wholeFrames = size / frameBytes;
    if (wholeFrames == 0) return 0;
    const uint32_t sourceBytes = wholeFrames * frameBytes;

    const MixerSpec spec = mixerSpec();
    const uint64_t outFrameBytes =
        uint64_t{SDL_AUDIO_BITSIZE(spec.format) / 8u} * static_cast<uint64_t>(spec.channels);
    const uint64_t outFrames =
        uint64_t{wholeFrames} * static_cast<uint64_t>(spec.frequency) / format.samplesPerSecond + 1;
    if (outFrames * outFrameBytes > maxConvertedBytes) return 0;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, sourceFormat, static_cast<Uint8>(format.channels),
                          static_cast<int>(format.samplesPerSecond), spec.format,
                          static_cast<Uint8>(spec.channels), spec.frequency) < 0) {
      return 0;
    }
    const uint64_t workBytes = uint64_t{sourceBytes} * static_cast<uint64_t>(cvt.len_mult);
    if (workBytes > maxConvertedBytes * 4u) return 0;
    auto* buffer = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(workBytes)));
    if (buffer == nullptr) return 0;
    std::memcpy(buffer, data, sourceBytes);
    cvt.buf = buffer;
    cvt.len = static_cast<int>(sourceBytes);
    if (SDL_ConvertAudio(&cvt) < 0 || cvt.len_cvt <= 0) {
      SDL_free(buffer);
      return 0;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(cvt.len_cvt));
    if (chunk == nullptr) {
      SDL_free(buffer);
      return 0;
    }
    // The chunk owns the converted samples from here on: Mix_FreeChunk frees them with it.
    chunk->allocated = 1;
    for (size_t i = 0; i < chunks_.size(); ++i) {
      if (chunks_[i] == nullptr) {
        chunks_[i] = chunk;
        return static_cast<SoundId>(i + 1);
      }
    }
    chunks_.push_back(chunk);
    return static_cast<SoundId>(chunks_.size());
  }

  void freeSound(SoundId sound) override {
    Mix_Chunk** slot = find(sound);
    if (slot == nullptr) return;
    // Mix_FreeChunk halts every channel still playing it before it lets go of the samples.
    Mix_FreeChunk(*slot);
    *slot = nullptr;
  }

  bool channelBusy(int channel) override { return opened_ && Mix_Playing(channel) != 0; }

  bool play(int channel, SoundId sound) override {
    Mix_Chunk** slot = find(sound);
    if (slot == nullptr) return false;
    Mix_Volume(channel, MIX_MAX_VOLUME);
    return Mix_PlayChannel(channel, *slot, 0) == channel;
  }

 private:
  Mix_Chunk** find(SoundId sound) {
    if (!opened_ || sound == 0 || sound > chunks_.size()) return nullptr;
    Mix_Chunk** slot = &chunks_[sound - 1];
    return *slot != nullptr ? slot : nullptr;
  }

  bool opened_ = false;
  std::vector<Mix_Chunk*> chunks_;
};

SdlAudioDevice sdlAudioDevice;
AudioDevice* installed = nullptr;
}  // namespace

AudioDevice& audioDevice() {
  return installed ? *installed : sdlAudioDevice;
}
void setAudioDevice(AudioDevice* device) {
  installed = device;
}

}  // namespace platform
