#include "platform/audio_device.h"

#include <cstring>
#include <vector>

#include "platform/sdl_mixer.h"

namespace platform {
namespace {

// A skin's effect lasts a second or two; these bounds stop a damaged or hostile header from
// turning a small file into a huge allocation (a tiny rate asks for an enormous resampled copy).
// The converted sound is at most about 95 s of the mixer's 16-bit stereo.
constexpr uint64_t maxConvertedBytes = 16u * 1024u * 1024u;
// SDL converts in place in a buffer of the source size times its len_mult.
constexpr uint64_t maxWorkBytes = 64u * 1024u * 1024u;

SDL_AudioFormat sdlFormatOf(SampleType type) {
  switch (type) {
    case SampleType::U8:
      return AUDIO_U8;
    case SampleType::S16:
      return AUDIO_S16LSB;
    // SDL has no 3-byte samples: they are widened to 32 bits before the conversion.
    case SampleType::S24:
    case SampleType::S32:
      return AUDIO_S32LSB;
    case SampleType::F32:
      return AUDIO_F32LSB;
  }
  return 0;
}

bool acceptable(const PcmFormat& format) {
  return format.channels >= 1 && format.channels <= 2 && format.rate >= minSoundRate &&
         format.rate <= maxSoundRate && sdlFormatOf(format.type) != 0;
}

// Copies `samples` samples into the conversion buffer in the format SDL is told about.
void copySamples(SampleType type, const uint8_t* from, uint64_t samples, uint8_t* to) {
  if (type != SampleType::S24) {
    std::memcpy(to, from, static_cast<size_t>(samples * bytesPerSample(type)));
    return;
  }
  for (uint64_t i = 0; i < samples; ++i, from += 3, to += 4) {
    to[0] = 0;
    to[1] = from[0];
    to[2] = from[1];
    to[3] = from[2];
  }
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

  SoundId createSound(const PcmFormat& format, const uint8_t* data, uint32_t size) override {
    if (!opened_ || data == nullptr || !acceptable(format)) return 0;
    const uint64_t sampleBytes = bytesPerSample(format.type);
    const uint64_t frames = size / (sampleBytes * format.channels);
    if (frames == 0) return 0;
    const uint64_t samples = frames * format.channels;

    const MixerSpec spec = mixerSpec();
    const uint64_t outFrameBytes =
        uint64_t{SDL_AUDIO_BITSIZE(spec.format) / 8u} * static_cast<uint64_t>(spec.channels);
    const uint64_t outFrames = frames * static_cast<uint64_t>(spec.frequency) / format.rate + 1;
    if (outFrames * outFrameBytes > maxConvertedBytes) return 0;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, sdlFormatOf(format.type), static_cast<Uint8>(format.channels),
                          static_cast<int>(format.rate), spec.format,
                          static_cast<Uint8>(spec.channels), spec.frequency) < 0) {
      return 0;
    }
    const uint64_t inputBytes = samples * (format.type == SampleType::S24 ? 4u : sampleBytes);
    const uint64_t workBytes = inputBytes * static_cast<uint64_t>(cvt.len_mult);
    if (cvt.len_mult < 1 || workBytes > maxWorkBytes) return 0;
    auto* buffer = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(workBytes)));
    if (buffer == nullptr) return 0;
    copySamples(format.type, data, samples, buffer);
    cvt.buf = buffer;
    cvt.len = static_cast<int>(inputBytes);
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

uint32_t bytesPerSample(SampleType type) {
  switch (type) {
    case SampleType::U8:
      return 1;
    case SampleType::S16:
      return 2;
    case SampleType::S24:
      return 3;
    case SampleType::S32:
    case SampleType::F32:
      return 4;
  }
  return 1;
}

AudioDevice& audioDevice() {
  return installed ? *installed : sdlAudioDevice;
}
void setAudioDevice(AudioDevice* device) {
  installed = device;
}

}  // namespace platform
