#include "persist/config.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "gfx/video.h"
#include "input/input_state.h"
#include "persist/player_files.h"
#include "persist/settings.h"
#include "platform/files.h"
#include "skin/file_list.h"

namespace {

// Field offsets of the 272-byte record; the layout is shared with every earlier release.
constexpr size_t kSkinNameOffset = 6;
constexpr size_t kSkinNameSize = 260;
constexpr size_t kBindingsOffset = kSkinNameOffset + kSkinNameSize;
static_assert(kBindingsOffset + 6 == kConfigFileSize);

bool readByte(FILE* file, uint8_t& value) {
  return std::fread(&value, 1, 1, file) == 1;
}

bool readSigned(FILE* file, int8_t& value) {
  uint8_t raw = 0;
  if (!readByte(file, raw)) return false;
  value = static_cast<int8_t>(raw);
  return true;
}

// Field by field, in file order; the first field the file does not hold whole ends the reading
// and it and everything after it keep their defaults.
void readFields(FILE* file, std::array<char, kSkinNameSize + 1>& skinName) {
  Settings& s = settings;
  if (!readSigned(file, s.animationMode)) return;
  if (!readByte(file, s.configReserved)) return;
  if (!readByte(file, s.difficulty)) return;
  if (!readByte(file, s.soundOn)) return;
  if (!readSigned(file, s.musicOption)) return;
  if (!readByte(file, display.fullScreen)) return;
  std::array<char, kSkinNameSize + 1> name{};
  if (std::fread(name.data(), 1, kSkinNameSize, file) != kSkinNameSize) return;
  skinName = name;  // the extra byte keeps an unterminated name terminated
  KeyBindings bindings{};
  if (std::fread(bindings.data(), 1, bindings.size(), file) != bindings.size()) return;
  inputState.keyBindings = bindings;
}

}  // namespace

void loadConfig() {
  resetSettings();
  std::array<char, kSkinNameSize + 1> skinName{};
  const std::string path = playerFilePath(kConfigFileName);
  if (FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb")) {
    readFields(file, skinName);
    std::fclose(file);
  }
  selectSkin(skinName.data());
}

void saveConfig() {
  std::array<uint8_t, kConfigFileSize> record{};
  const Settings& s = settings;
  record[0] = static_cast<uint8_t>(s.animationMode);
  record[1] = s.configReserved;
  record[2] = s.difficulty;
  record[3] = s.soundOn;
  record[4] = static_cast<uint8_t>(s.musicOption);
  record[5] = display.fullScreen;
  // Without a skin catalogue the name field stays all zeros.
  if (const FileEntry* skin = catalogues.currentSkin) {
    size_t length = std::min(skin->name.size(), kSkinNameSize - 1);
    std::memcpy(record.data() + kSkinNameOffset, skin->name.data(), length);
  }
  const KeyBindings& bindings = inputState.keyBindings;
  std::memcpy(record.data() + kBindingsOffset, bindings.data(), bindings.size());

  // Replaced, never rewritten in place: a crash or a full disk in the middle of the write must
  // not leave a cut-off options file behind.
  const std::string path = playerFilePath(kConfigFileName);
  if (!path.empty()) platform::replaceFile(path, record.data(), record.size());
}
