#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/zip_archive.h"
#include "skin/skin_layout.h"
#include "skin/skin_notes.h"
#include "skin_check.h"

// What the parts of a check share: the archive's directory, what the game's own load noted, and
// the lines found so far.
struct CheckState {
  std::string archivePath;
  std::vector<platform::ZipEntryInfo> entries;
  std::vector<SkinNote> notes;
  // The layout the load read, as it stood when it asked for the pictures.
  SkinLayout layout;
  // The skin loaded and is the one in use (the game did not put another one in its place).
  bool loaded = false;
  std::vector<SkinProblem> problems;
  // Entries already explained by a line, so that no entry gets two lines for one cause.
  std::map<std::string, bool> explained;

  void add(const std::string& entry, const std::string& text, bool unusable = false);
  const platform::ZipEntryInfo* exact(const std::string& name) const;
  const SkinNote* noteFor(const std::string& entry, SkinNoteKind kind) const;
  // The entry's bytes as the game would extract them; false when it would get none.
  bool read(const std::string& name, std::vector<uint8_t>& bytes) const;
};

// Every entry the game reads from a skin, in the order it reads them.
std::vector<std::string> skinEntryNames();
// "Jungle" for "Skins/Jungle.zip".
std::string skinTitle(const std::string& archivePath);

// Entries packed inside a folder, stored with other letter case, over the size limits, missing;
// the fall-backs and clamps the load noted, with the reason when the entry is there.
void checkEntries(CheckState& state);
// The skin's own pictures against their Skin.ini keys, the width lists against their pictures,
// the sounds the mixer converts.
void checkContents(CheckState& state);
// Boxes off the 640 x 480 screen or over the playfield.
void checkLayout(CheckState& state);
