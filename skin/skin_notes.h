#pragma once
#include <cstdint>
#include <functional>
#include <string>

// What a skin load settles quietly on its way: an entry taken from a fall-back skin, an entry
// neither skin could give, a Skin.ini value held to its range. The game goes on either way and
// listens to none of it; a skin maker's tool does, to tell the maker what the player would get.
enum class SkinNoteKind : uint8_t {
  FallBack,  // `entry` came from the archive in `detail`
  Missing,   // `entry` came from nowhere; `detail` says what the game does without it
  Clamped,   // `detail` names the Skin.ini value; `read` became `used`
};

struct SkinNote {
  SkinNoteKind kind = SkinNoteKind::FallBack;
  std::string entry;
  std::string detail;
  int32_t read = 0;
  int32_t used = 0;
};

using SkinNoteListener = std::function<void(const SkinNote&)>;

struct SkinNoteHook {
  SkinNoteListener listener;  // empty in the game
};

extern SkinNoteHook skinNoteHook;

// Hands the note to the listener, if there is one.
void noteSkin(const SkinNote& note);
void noteSkinFallBack(const char* entryName, const std::string& fallbackArchive);
void noteSkinClamp(const char* section, const char* key, int32_t read, int32_t used);
