/*
 * Runs the module checks for the playlist. Each entry is first read into memory, and pick then
 * loads it when its verdict is Safe, holds it as waiting while its check runs, or reports and
 * passes it. settle steps the playlist past passed entries. poll takes each finished verdict
 * through conclude, starts the check for a waiting module once the checker is free, and otherwise
 * looks ahead one entry. All state lives in audioState.checks: the module that is waiting (image
 * kept), the one being checked (image dropped), the paths already reported, the names already
 * looked ahead and the verdicts, which are loaded on first use.
 */
#include "audio/music_checks.h"

#include <cstdio>
#include <string>
#include <utility>

#include "audio/audio_state.h"
#include "persist/settings.h"
#include "platform/module_check.h"
#include "platform/module_player.h"
#include "skin/file_list.h"

namespace {

using platform::ModuleVerdict;

// Loaded means the player holds the module; Waiting means it sits in checks().waiting; Passed
// tells settle to step on.
enum class Pick { Loaded, Waiting, Passed };

MusicCheckState& checks() {
  return audioState.checks;
}

// The file is read only on first use; after that, changes go to this in-memory set, and
// storeModuleVerdict writes them to disk.
ModuleVerdicts& verdicts() {
  MusicCheckState& m = checks();
  if (!m.verdictsLoaded) {
    m.verdicts = loadModuleVerdicts();
    m.verdictsLoaded = true;
  }
  return m.verdicts;
}

const char* problemText(ModuleFileProblem problem) {
  switch (problem) {
    case ModuleFileProblem::TooLarge:
      return "it is larger than 16 MiB";
    case ModuleFileProblem::NotExtendedModule:
      return "it is not an Extended Module";
    default:
      return "it cannot be read";
  }
}

const char* verdictText(ModuleVerdict verdict) {
  switch (verdict) {
    case ModuleVerdict::Refused:
      return "the module player cannot load or play it";
    case ModuleVerdict::Crashed:
      return "the module player crashed on it";
    case ModuleVerdict::Hung:
      return "the module player got stuck on it";
    default:
      return "it could not be checked";
  }
}

// The player learns which of their modules are left out, each once per run.
void report(const std::string& path, const char* why) {
  // Keyed by path rather than by contents, so a module changed under the same path is not reported
  // a second time.
  if (!checks().reported.insert(path).second) return;
  std::fprintf(stderr, "Quarvent: %s is not played: %s\n", path.c_str(), why);
}

std::string pathOf(const FileEntry& entry) {
  return musicFilePath(entry);
}

// Keeps only the identity fields, which are what remember and storeModuleVerdict read, and leaves
// the image behind.
ModuleFile withoutImage(const ModuleFile& file) {
  ModuleFile copy;
  copy.path = file.path;
  copy.key = file.key;
  copy.size = file.size;
  copy.modifiedNanoseconds = file.modifiedNanoseconds;
  copy.hash = file.hash;
  return copy;
}

bool beginCheck(const ModuleFile& file) {
  if (!platform::moduleChecker().begin(file.image.data(), file.image.size())) {
    // Remembered for this run only, so the playlist does not ask again and again.
    verdicts().remember(file, ModuleVerdict::Unknown);
    report(file.path, verdictText(ModuleVerdict::Unknown));
    return false;
  }
  // poll takes the next finished verdict as the verdict for this file.
  checks().checking = withoutImage(file);
  return true;
}

// Starts the waiting module's check unless another is running (poll starts it once that ends).
// False when no check can run for it: it has been passed.
bool checkWaiting() {
  MusicCheckState& m = checks();
  // When the checker is busy the module stays waiting and poll starts its check later; only a
  // failed begin clears it.
  if (platform::moduleChecker().busy() || beginCheck(*m.waiting)) return true;
  m.waiting.reset();
  return false;
}

Pick pick(const FileEntry& entry) {
  ModuleFile file;
  const ModuleFileProblem problem = readModuleFile(pathOf(entry), file);
  if (problem != ModuleFileProblem::None) {
    report(file.path, problemText(problem));
    return Pick::Passed;
  }
  const std::optional<ModuleVerdict> verdict = verdicts().find(file);
  if (!verdict) {
    // The image moves into waiting, so the module can be loaded as soon as it is found Safe
    // without reading the file again.
    checks().waiting = std::move(file);
    return checkWaiting() ? Pick::Waiting : Pick::Passed;
  }
  if (*verdict != ModuleVerdict::Safe) {
    report(file.path, verdictText(*verdict));
    return Pick::Passed;
  }
  // The player can still refuse a module with a Safe verdict; it is then reported as refused, but
  // nothing is stored.
  if (!platform::modulePlayer().loadModule(file.image.data(), file.image.size())) {
    report(file.path, verdictText(ModuleVerdict::Refused));
    return Pick::Passed;
  }
  audioState.moduleLoaded = true;
  return Pick::Loaded;
}

void moveOn() {
  Catalogues& c = catalogues;
  // Steps the way the playlist last moved; settle then clears waiting and tries the new entry.
  c.currentMusic = stepEntry(c.musicList, c.currentMusic, audioState.forward);
  MusicChecks::settle();
}

void conclude(const ModuleFile& checked, ModuleVerdict verdict) {
  MusicCheckState& m = checks();
  verdicts().remember(checked, verdict);
  // Unknown is not written to disk, so a module that could not be checked is checked again on the
  // next run.
  if (verdict != ModuleVerdict::Unknown) storeModuleVerdict(checked, verdict);
  if (verdict != ModuleVerdict::Safe) report(checked.path, verdictText(verdict));
  // A verdict for a look-ahead check, or for a module no longer current, only updates the stored
  // verdicts and leaves the playlist alone.
  if (!m.waiting || !sameModule(*m.waiting, checked)) return;
  const ModuleFile file = std::move(*m.waiting);
  m.waiting.reset();
  if (verdict == ModuleVerdict::Safe) {
    if (platform::modulePlayer().loadModule(file.image.data(), file.image.size())) {
      audioState.moduleLoaded = true;
      return;
    }
    report(file.path, verdictText(ModuleVerdict::Refused));
  }
  // Reached for every verdict except Safe, and for a Safe module the player refuses.
  moveOn();
}

// Checks the next module of the playlist no check has looked at yet, so that stepping on later
// rarely has to wait; one file per call.
void lookAhead() {
  if (settings.musicOption == MusicNone) return;
  const Catalogues& c = catalogues;
  FileEntry* entry = c.currentMusic;
  // Walks at most count entries from the current one in the playlist's direction. The first entry
  // not looked at yet ends the call whether or not it starts a check, so each poll reads at most
  // one file.
  for (size_t i = 0; entry != nullptr && i < c.musicList.count;
       ++i, entry = stepEntry(c.musicList, entry, audioState.forward)) {
    if (!checks().lookedAhead.insert(entry->name).second) continue;
    ModuleFile file;
    const ModuleFileProblem problem = readModuleFile(pathOf(*entry), file);
    if (problem != ModuleFileProblem::None) {
      report(file.path, problemText(problem));
    } else if (!verdicts().find(file)) {
      beginCheck(file);
    }
    return;
  }
}

}  // namespace

namespace MusicChecks {

// Each entry is tried at most once. When none can play, playWanted is cleared so poll does not
// later try to play anything.
bool settle() {
  Catalogues& c = catalogues;
  MusicCheckState& m = checks();
  m.waiting.reset();
  for (size_t tried = 0; c.currentMusic != nullptr && tried < c.musicList.count; ++tried) {
    const Pick picked = pick(*c.currentMusic);
    if (picked == Pick::Loaded) return true;
    if (picked == Pick::Waiting) return false;
    c.currentMusic = stepEntry(c.musicList, c.currentMusic, audioState.forward);
  }
  m.playWanted = false;
  return false;
}

void poll() {
  MusicCheckState& m = checks();
  platform::ModuleChecker& checker = platform::moduleChecker();
  ModuleVerdict verdict = ModuleVerdict::Unknown;
  // A finished verdict is used only while checking holds a file; otherwise it is dropped.
  if (checker.finished(verdict) && m.checking) {
    const ModuleFile checked = std::move(*m.checking);
    m.checking.reset();
    conclude(checked, verdict);
  }
  // Only one check runs at a time, so nothing new starts until the checker is idle.
  if (checker.busy()) return;
  if (m.waiting) {
    // A waiting module whose check cannot begin is passed, and the playlist moves on.
    if (!checkWaiting()) moveOn();
    return;
  }
  lookAhead();
}

// Clears playWanted as well, so no later poll starts playback.
void cancel() {
  MusicCheckState& m = checks();
  platform::moduleChecker().cancel();
  m.checking.reset();
  m.waiting.reset();
  m.playWanted = false;
}

}  // namespace MusicChecks
