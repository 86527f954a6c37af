#include "skin_check.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "check_folder.h"
#include "check_parts.h"
#include "core/report.h"
#include "core/state_records.h"
#include "headless_session.h"
#include "preview.h"
#include "skin/file_list.h"

namespace {

// The game's boxes and notices while a skin is checked: the load's own words, kept for the
// report instead of shown.
std::string lastFatal;
void keepFatal(const char* text) {
  lastFatal = text ? text : "";
}
void keepNotice(const char*) {}

// Sinks and listener in place for one check, put back whatever happens.
class LoadWatch {
 public:
  LoadWatch(CheckState& state, const std::string& skinName) {
    lastFatal.clear();
    fatal_ = setFatalErrorSink(keepFatal);
    notice_ = setNoticeSink(keepNotice);
    skinNoteHook.listener = [&state, skinName](const SkinNote& note) {
      // Once the game gives up on the skin it loads another one: that one's notes are not ours.
      const FileEntry* current = catalogues.currentSkin;
      if (current == nullptr || current->name != skinName) return;
      state.notes.push_back(note);
      state.layout = skinLayout;
    };
  }
  ~LoadWatch() {
    skinNoteHook.listener = nullptr;
    setFatalErrorSink(fatal_);
    setNoticeSink(notice_);
  }
  LoadWatch(const LoadWatch&) = delete;
  LoadWatch& operator=(const LoadWatch&) = delete;

 private:
  FatalErrorSink fatal_ = nullptr;
  NoticeSink notice_ = nullptr;
};

// Each skin is checked from the game's start values, whatever the one before left behind.
class FreshRecords {
 public:
  FreshRecords() { saveAllRecords(); }
  ~FreshRecords() { restoreAllRecords(); }
  FreshRecords(const FreshRecords&) = delete;
  FreshRecords& operator=(const FreshRecords&) = delete;
};

void loadAndCheck(CheckState& state, const CheckFolder& folder, const CheckOptions& options) {
  FreshRecords fresh;
  // The sounds are loaded and the screens drawn without a window or a loudspeaker.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SessionOptions session;
  session.gameFolder = folder.root();
  session.skinName = folder.skinName();
  HeadlessSession run(session);
  std::string error;
  {
    LoadWatch watch(state, folder.skinName());
    const bool started = run.start(error);
    const FileEntry* current = catalogues.currentSkin;
    state.loaded = started && current != nullptr && current->name == folder.skinName();
    if (state.loaded) state.layout = skinLayout;
  }
  checkEntries(state);
  if (!state.loaded) {
    const bool said = std::any_of(state.problems.begin(), state.problems.end(),
                                  [](const SkinProblem& p) { return p.unusable; });
    if (!said) {
      state.add("(skin)", "the game could not use it" + (lastFatal.empty() ? "" : ": " + lastFatal),
                true);
    }
    return;
  }
  checkContents(state);
  checkLayout(state);
  if (options.previewFolder.empty()) return;
  if (!writePreviews(run, options.previewFolder, skinTitle(state.archivePath), error)) {
    state.add("(preview)", error);
  }
}

}  // namespace

int SkinReport::exitCode() const {
  if (problems.empty()) return 0;
  for (const SkinProblem& problem : problems) {
    if (problem.unusable) return 2;
  }
  return 1;
}

SkinReport checkSkin(const std::string& archivePath, const CheckOptions& options) {
  CheckState state;
  // The load runs inside the throw-away folder, so the archive is read by its full path.
  std::error_code failed;
  state.archivePath = std::filesystem::absolute(archivePath, failed).string();
  SkinReport report;
  report.archive = archivePath;
  if (!platform::listZipEntries(archivePath, state.entries)) {
    report.problems.push_back(
        {"(archive)", "is not a zip archive the game can open: pack the skin with zip", true});
    return report;
  }
  CheckFolder folder(archivePath, options.gameFolder);
  if (!folder.ready()) {
    report.problems.push_back({"(archive)", "no temporary folder to load it in", true});
    return report;
  }
  loadAndCheck(state, folder, options);
  report.problems = state.problems;
  return report;
}

std::string formatReport(const SkinReport& report) {
  std::string text;
  for (const SkinProblem& problem : report.problems) {
    text += report.archive + ": " + problem.entry + " " + problem.text + "\n";
  }
  if (report.problems.empty()) text += report.archive + ": no problems found\n";
  return text;
}
