/*
 * Finds problems with the skin's entries as stored in the archive, before anything is said about
 * their contents. It reports a folder packed around the files, then checks each entry the game
 * reads for size, exact name and presence. Finally it turns each note from the game's load into a
 * line. Each line ends with what stands in for the entry, and the line is marked unusable when the
 * game cannot use the skin at all.
 */
#include <strings.h>

#include <cstdio>
#include <string>
#include <vector>

#include "audio/wav.h"
#include "check_parts.h"
#include "gfx/font.h"
#include "platform/bitmap.h"
#include "skin/archive.h"
#include "skin/skin_layout.h"
#include "skin/skin_layout_pictures.h"
#include "sound_words.h"

namespace {

// The comparison ignores letter case, so "FONT.BMP" ends with ".bmp".
bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         strcasecmp(text.c_str() + text.size() - tail.size(), tail.c_str()) == 0;
}

bool isPicture(const std::string& name) {
  return endsWith(name, ".bmp");
}
bool isSound(const std::string& name) {
  return endsWith(name, ".wav");
}

std::string megabytes(uint64_t bytes) {
  char text[32];
  // The result has one decimal place: 3145728 bytes gives "3.0 MiB".
  std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return text;
}

// The folder holding the skin's files when Skin.ini is not at the top of the archive.
std::string packingFolder(const CheckState& s) {
  if (s.exact("Skin.ini")) return {};
  for (const platform::ZipEntryInfo& entry : s.entries) {
    // "/Skin.ini" is nine characters long, so the name needs at least one more. Cutting eight
    // keeps the slash: "MySkin/Skin.ini" gives "MySkin/", which is then put in front of each entry
    // name.
    if (entry.name.size() > 9 && endsWith(entry.name, "/Skin.ini")) {
      return entry.name.substr(0, entry.name.size() - 8);
    }
  }
  return {};
}

// What the player gets instead of the entry: the note of the game's own load when it got that
// far, else the rule it would follow.
std::string standIn(const CheckState& s, const std::string& name, bool& unusable) {
  // The cases are tried in order. First, Skin.ini cannot be replaced. Next, a FallBack note names
  // the skin the load actually used. Next, a Missing note means sounds stay silent and any other
  // entry makes the skin unusable. If the load left no note, the rule applies: pictures come from
  // the picture fall-back skin, and fonts and sounds from the other one.
  unusable = false;
  if (name == "Skin.ini") {
    unusable = true;
    return "; the game cannot use a skin without it (no other skin stands in for it)";
  }
  if (const SkinNote* fallBack = s.noteFor(name, SkinNoteKind::FallBack)) {
    return "; " + skinTitle(fallBack->detail) + "'s stands in";
  }
  if (s.noteFor(name, SkinNoteKind::Missing)) {
    if (isSound(name)) return "; no fall-back skin has it either, so that sound stays silent";
    unusable = true;
    return "; the fall-back skin lacks it too, so the game cannot use the skin";
  }
  const char* rule = isPicture(name) ? kPictureFallbackSkin : kFontAndSoundFallbackSkin;
  return "; " + skinTitle(rule) + "'s would stand in";
}

std::string pictureReason(const CheckState& s, const std::string& name) {
  std::vector<uint8_t> bytes;
  platform::Bitmap bitmap;
  // A bitmap that cannot be read or decoded gets the format advice before any size test.
  if (!s.read(name, bytes) || !platform::decodeBitmap(bytes.data(), bytes.size(), {}, bitmap)) {
    return "is not a Windows bitmap the game can read (save it as an uncompressed 24-bit .bmp)";
  }
  // The limits depend on this Skin.ini's layout, so a picture's allowed size changes with its
  // keys.
  const platform::BitmapLimits limits = pictureLimits(name.c_str(), s.layout);
  const std::string size = std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height);
  if (bitmap.width > limits.maxWidth || bitmap.height > limits.maxHeight) {
    return "is " + size + ", larger than the game takes for it (at most " +
           std::to_string(limits.maxWidth) + " x " + std::to_string(limits.maxHeight) +
           " with this Skin.ini): make it smaller";
  }
  // When the picture decodes and is within its own limits, the only cause left is the budget
  // shared by all pictures of the skin.
  return "is " + size + " and with the other pictures goes over the " +
         megabytes(kSkinPictureBudget) + " the game allows one skin: make the large ones smaller";
}

std::string fontReason(const CheckState& s, const std::string& name) {
  std::vector<uint8_t> bytes;
  BitmapFont font;
  if (!s.read(name, bytes)) return "cannot be read";
  parseFontWidths(bytes.data(), bytes.size(), font);
  int count = 0;
  // Only widths above 0 are counted, so a list of zeros reports 0.
  for (int32_t width : font.width) count += width > 0 ? 1 : 0;
  return "holds " + std::to_string(count) +
         " widths other than 0; the game needs one for each character from 32 (space) to 126 "
         "(\"~\"), at least 94, separated by commas";
}

std::string soundReason(const CheckState& s, const std::string& name) {
  std::vector<uint8_t> bytes;
  WaveChunks chunks;
  if (!s.read(name, bytes) || !parseWave(bytes.data(), bytes.size(), chunks)) {
    return "is not a RIFF WAVE file the game reads (save it as a 16-bit PCM .wav)";
  }
  if (chunks.format == nullptr) return "has no \"fmt \" chunk, so the game refuses it";
  if (chunks.data == nullptr || chunks.dataSize == 0) return "holds no sound data";
  const WaveFormat format = readWaveFormat(chunks.format, chunks.formatSize);
  if (!mixableFormat(format)) {
    return "is " + describeWaveFormat(format) +
           ", which the game refuses: it takes 8, 16, 24 or 32-bit PCM or 32-bit float, mono "
           "or stereo, 4 to 192 kHz";
  }
  // Reached only when the file parses with a format the mixer takes; the reason is then given as a
  // question.
  return "is refused by the mixer (is it unusually long?)";
}

// Any entry that is neither .bmp nor .wav is treated as a font width list.
std::string reasonFor(const CheckState& s, const std::string& name) {
  if (isPicture(name)) return pictureReason(s, name);
  if (isSound(name)) return soundReason(s, name);
  return fontReason(s, name);
}

void checkPresence(CheckState& s, const std::string& name) {
  bool unusable = false;
  const std::string instead = standIn(s, name, unusable);
  if (const platform::ZipEntryInfo* entry = s.exact(name)) {
    const uint64_t limit = entrySizeLimit(name.c_str());
    // A stored entry within its limit gets no line here; the note loop in checkEntries can still
    // explain it.
    if (entry->size > limit) {
      s.add(name,
            "holds " + megabytes(entry->size) + ", over the game's limit of " + megabytes(limit) +
                " for it, so it counts as missing" + instead,
            unusable);
    }
    return;
  }
  // A name that differs only in letter case is reported as a rename instead of as missing.
  for (const platform::ZipEntryInfo& entry : s.entries) {
    if (strcasecmp(entry.name.c_str(), name.c_str()) == 0) {
      s.add(name,
            "is stored as \"" + entry.name +
                "\", which the game does not find (names must match letter for letter)" + instead +
                ": rename it to " + name,
            unusable);
      return;
    }
  }
  s.add(name, "is missing" + instead, unusable);
}

std::string clampText(const SkinNote& note) {
  const std::string used = std::to_string(note.used);
  // A read value of 0 stands for a key that is absent or set to 0, so both cases share one
  // message.
  if (note.read == 0) return note.detail + " is missing or 0: the game uses " + used;
  return note.detail + "=" + std::to_string(note.read) + " is out of range: the game uses " + used;
}

}  // namespace

void checkEntries(CheckState& s) {
  // A packing folder makes the whole skin unusable and is reported under the folder's own name.
  const std::string folder = packingFolder(s);
  if (!folder.empty()) {
    s.add(folder,
          "every file of the skin is inside this folder, where the game does not look: pack "
          "the files themselves, not the folder (cd into it, then zip)",
          true);
  }
  for (const std::string& name : skinEntryNames()) {
    bool inFolder = false;
    for (const platform::ZipEntryInfo& entry : s.entries) {
      // The whole entry list is scanned with no early exit; a case-insensitive match of folder
      // plus name is enough.
      inFolder = inFolder ||
                 (!folder.empty() && strcasecmp(entry.name.c_str(), (folder + name).c_str()) == 0);
    }
    if (inFolder) {
      // Entries found inside the folder are marked explained, so neither a "missing" line nor a
      // note line repeats the folder line.
      s.explained[name] = true;
      continue;
    }
    checkPresence(s, name);
  }
  for (const SkinNote& note : s.notes) {
    // Clamp notes are always reported, even for an entry that already has a line, because they
    // describe a key value and not the entry.
    if (note.kind == SkinNoteKind::Clamped) {
      s.add(note.entry, clampText(note));
      continue;
    }
    // Any other note gets a line only if the presence checks above left its entry unexplained; the
    // reason is then read from the entry itself.
    if (s.explained.count(note.entry)) continue;
    bool unusable = false;
    const std::string instead = standIn(s, note.entry, unusable);
    s.add(note.entry, reasonFor(s, note.entry) + instead, unusable);
  }
}
