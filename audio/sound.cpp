/*
 * Loads the four game sound effects from WAV entries in the skin archives, with the fall-back
 * skin's archive as the second choice, and plays them. Each SoundEffect owns one converted sound
 * and its own block of mixer channels. The blocks come from the effects' copy counts, so copies of
 * different effects never take each other's channels. The device has to be open (deviceReady in
 * audioState) before effects are created, and close releases the effects before closing the
 * device.
 */
#include "audio/sound.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "audio/audio_state.h"
#include "audio/wav.h"
#include "core/report.h"
#include "persist/settings.h"
#include "skin/archive.h"
#include "skin/skin_notes.h"

namespace {

struct EffectInfo {
  const char* file;
  int copies;
  const char* failure;
};

// The frequent game sounds get four copies so they can overlap themselves; the click has one,
// so a second click while the first still sounds is simply not heard.
constexpr EffectInfo effectInfo[4] = {
    {"Fell.wav", 4, "Can't load Fell.wav"},
    {"Crush.wav", 4, "Can't load Crush.wav"},
    {"Rotate.wav", 4, "Can't load Rotate.wav"},
    {"Click.wav", 1, "Can't load Click.wav"},
};

// Adds the copy counts of the effects before this one: effect 2 starts at 4 + 4 = 8, so Rotate
// uses channels 8 to 11 and Click gets channel 12.
int firstChannelOf(int effect) {
  int channel = 0;
  for (int i = 0; i < effect; ++i) channel += effectInfo[i].copies;
  return channel;
}

// Must equal the sum of the copy counts in effectInfo: 13 channels, numbered 0 to 12.
constexpr int channelCount = 4 + 4 + 4 + 1;
// Far beyond any real effect; a bigger entry is a damaged or hostile skin.
constexpr size_t maxWaveBytes = 16u * 1024u * 1024u;

// Reads in 64 KiB blocks and stops with false once the total would pass maxWaveBytes, so an
// oversized entry is never read in full. A short read ends the loop, and ferror tells an error
// from end of file; a 70000-byte file reads as 65536 then 4464.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  bytes.clear();
  uint8_t block[65536];
  bool ok = true;
  for (;;) {
    const size_t got = std::fread(block, 1, sizeof block, file);
    if (bytes.size() + got > maxWaveBytes) {
      ok = false;
      break;
    }
    bytes.insert(bytes.end(), block, block + got);
    if (got < sizeof block) {
      ok = std::ferror(file) == 0;
      break;
    }
  }
  std::fclose(file);
  return ok;
}

bool loadEffectFromArchive(int effect, const std::string& archivePath) {
  if (!audioState.deviceReady) return false;
  const char* entry = effectInfo[effect].file;
  makeTempFolder();
  // The result of extractEntry is not checked; if nothing is at the path, fopen fails and the read
  // returns false. The extracted copy is removed whether creation succeeded or not.
  extractEntry(archivePath, entry);
  const std::string path = extractedPath(entry);
  std::vector<uint8_t> image;
  const bool created =
      readWholeFile(path, image) && Sound::createEffect(effect, image.data(), image.size());
  std::remove(path.c_str());
  return created;
}

}  // namespace

bool SoundEffect::create(const uint8_t* image, size_t length, int copies, int firstChannel) {
  // Releasing first means a failed create leaves the effect silent rather than keeping the sound
  // it had before.
  release();
  firstChannel_ = firstChannel;
  // Clamps the copy count to at least 1.
  copies_ = copies < 1 ? 1 : copies;
  WaveChunks chunks;
  if (!parseWave(image, length, chunks)) return false;
  // A WAV needs both a format chunk and a data chunk, and an empty data chunk is refused.
  if (chunks.format == nullptr || chunks.data == nullptr || chunks.dataSize == 0) return false;
  const std::optional<platform::PcmFormat> format =
      mixableFormat(readWaveFormat(chunks.format, chunks.formatSize));
  if (!format) return false;
  sound_ = platform::audioDevice().createSound(*format, chunks.data, chunks.dataSize);
  return sound_ != 0;
}

void SoundEffect::release() {
  if (sound_ != 0) platform::audioDevice().freeSound(sound_);
  sound_ = 0;
}

void SoundEffect::play() {
  if (sound_ == 0) return;
  platform::AudioDevice& device = platform::audioDevice();
  // Tries only this effect's own channels, in order; if none is idle the request is dropped.
  for (int channel = firstChannel_; channel < firstChannel_ + copies_; ++channel) {
    if (!device.channelBusy(channel)) {
      device.play(channel, sound_);
      return;
    }
  }
}

namespace Sound {

const char* effectFile(int effect) {
  return effect >= 0 && effect < 4 ? effectInfo[effect].file : nullptr;
}

bool open() {
  return openDevice() && loadEffects();
}

bool openDevice() {
  // Opening again is a no-op that returns true.
  if (audioState.deviceReady) return true;
  platform::AudioDevice& device = platform::audioDevice();
  if (!device.open()) {
    debugTrace("Error OpenAudio\n");
    return false;
  }
  if (!device.allocateChannels(channelCount)) {
    debugTrace("Error AllocateChannels\n");
    // Closes the device when channel allocation fails, so a false deviceReady always goes with a
    // closed device.
    device.close();
    return false;
  }
  audioState.deviceReady = true;
  return true;
}

bool loadEffects() {
  if (!audioState.deviceReady) return false;
  const std::string skinArchive = currentSkinArchivePath();
  const std::string fallback = fallbackArchivePath(kFontAndSoundFallbackSkin);
  bool allLoaded = true;
  for (int effect = 0; effect < 4; ++effect) {
    if (loadEffectFromArchive(effect, skinArchive)) continue;
    // noteSkinFallBack is called only when the effect actually came from the fall-back archive.
    if (loadEffectFromArchive(effect, fallback)) {
      noteSkinFallBack(effectInfo[effect].file, fallback);
      continue;
    }
    noteSkin(
        SkinNote{SkinNoteKind::Missing, effectInfo[effect].file, "that sound stays silent", 0, 0});
    // A sound is not worth ending the game or refusing the skin over: that effect stays silent.
    std::fprintf(stderr, "Quarvent: %s from %s or %s; that sound stays silent\n",
                 effectInfo[effect].failure, skinArchive.c_str(), fallback.c_str());
    // Releasing keeps a sound left from an earlier skin from playing for the missing effect.
    audioState.effects[effect].release();
    allLoaded = false;
  }
  return allLoaded;
}

void play(int effect) {
  if (!audioState.deviceReady || settings.soundOn == 0 || effect < 0 || effect > 3) return;
  audioState.effects[effect].play();
}

void close() {
  // The sounds are freed while the device is still open, and only then is the device closed.
  for (SoundEffect& effect : audioState.effects) effect.release();
  if (audioState.deviceReady) platform::audioDevice().close();
  audioState.deviceReady = false;
}

bool ready() {
  return audioState.deviceReady;
}

bool createEffect(int effect, const uint8_t* image, size_t length) {
  // Ignored while the device is closed or for an index outside 0 to 3, as play is.
  if (!audioState.deviceReady || effect < 0 || effect > 3) return false;
  return audioState.effects[effect].create(image, length, effectInfo[effect].copies,
                                           firstChannelOf(effect));
}

}  // namespace Sound
