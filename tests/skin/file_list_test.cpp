/*
 * Scans a sandboxed Skins or Music folder into the shared catalogue state and tests the calls that
 * use it: stepping with wrap-around, picking a saved skin, and reporting an absent one. The
 * expectations show each scan sorting names without regard to case, then reversing the list and
 * making the first entry current. A missing skin raises an error box, while missing music only
 * clears musicAvailable.
 */
#include "skin/file_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/error_box_recorder.h"
#include "support/skin_sandbox.h"
#include "support/state_names.h"

namespace fs = std::filesystem;

namespace {

// Follows next from first, so the result shows link order rather than any sorted view.
std::vector<std::string> namesFromFirst(const FileList& list) {
  std::vector<std::string> names;
  for (FileEntry* entry = list.first; entry; entry = entry->next) names.push_back(entry->name);
  return names;
}

class CatalogueTest : public ::testing::Test {
 protected:
  // Writes a one-byte file. Only the name matters to the scans.
  void touch(const fs::path& path) { writeFileBytes(sandbox.root() / path, "x"); }

  SkinSandbox sandbox;
};

TEST_F(CatalogueTest, ListsSkinsSortedThenReversed) {
  // Only files whose names end in .zip, in any case, are kept: notes.txt, the bare name zip and
  // the folder Folder.zip are all dropped. Sorted as alpha, Beta, Gamma and then reversed, the
  // list reads Gamma, Beta, alpha.
  for (const char* name : {"Gamma.zip", "alpha.zip", "Beta.ZIP", "notes.txt", "zip"})
    touch(fs::path("Skins") / name);
  fs::create_directory(sandbox.root() / "Skins" / "Folder.zip");
  scanSkins();
  EXPECT_EQ(namesFromFirst(skinList),
            (std::vector<std::string>{"Gamma.zip", "Beta.ZIP", "alpha.zip"}));
  EXPECT_EQ(skinList.count, 3u);
  EXPECT_EQ(skinList.last->name, "alpha.zip");
  EXPECT_EQ(currentSkin, skinList.first);
}

TEST_F(CatalogueTest, SteppingWrapsAroundBothWays) {
  for (const char* name : {"Alpha.zip", "Beta.zip", "Gamma.zip"}) touch(fs::path("Skins") / name);
  scanSkins();
  std::vector<std::string> forward;
  FileEntry* entry = skinList.first;
  for (int i = 0; i < 4; ++i) {
    entry = stepEntry(skinList, entry, true);
    forward.push_back(entry->name);
  }
  // From Gamma, forward follows next to Beta and then Alpha, then wraps from the last back to
  // Gamma and on to Beta.
  EXPECT_EQ(forward, (std::vector<std::string>{"Beta.zip", "Alpha.zip", "Gamma.zip", "Beta.zip"}));
  // Backward from the first wraps to the last entry; backward from the last goes to its
  // predecessor.
  EXPECT_EQ(stepEntry(skinList, skinList.first, false)->name, "Alpha.zip");
  EXPECT_EQ(stepEntry(skinList, skinList.last, false)->name, "Beta.zip");
}

TEST_F(CatalogueTest, ASingleEntryStaysPutAndAnEmptyListDoesNothing) {
  touch("Skins/Only.zip");
  scanSkins();
  // With one entry both directions return it. An empty list with a null current entry gives null
  // instead of failing.
  EXPECT_EQ(stepEntry(skinList, currentSkin, true), currentSkin);
  EXPECT_EQ(stepEntry(skinList, currentSkin, false), currentSkin);
  FileList empty;
  EXPECT_EQ(stepEntry(empty, nullptr, true), nullptr);
}

TEST_F(CatalogueTest, SelectsTheSavedSkinWithoutRegardToCase) {
  for (const char* name : {"Alpha.zip", "Beta.zip", "Gamma.zip"}) touch(fs::path("Skins") / name);
  scanSkins();
  selectSkin("bETA.ZIP");
  EXPECT_EQ(currentSkin->name, "Beta.zip");
  // An unknown name and a null name both fall back to the first entry rather than leaving the
  // previous choice.
  selectSkin("Removed.zip");
  EXPECT_EQ(currentSkin, skinList.first);
  selectSkin(nullptr);
  EXPECT_EQ(currentSkin, skinList.first);
}

TEST_F(CatalogueTest, NoSkinIsFatal) {
  ErrorBoxRecorder recorder;
  touch("Skins/readme.txt");
  scanSkins();
  EXPECT_EQ(skinList.first, nullptr);
  EXPECT_EQ(currentSkin, nullptr);
  // Without a skin the game cannot run, so exactly one error box is raised and nothing is current.
  EXPECT_EQ(recorder.boxes, std::vector<std::string>{"Skin not found"});
}

TEST_F(CatalogueTest, MusicIsOptional) {
  ErrorBoxRecorder recorder;
  scanMusic();
  EXPECT_FALSE(musicAvailable);
  EXPECT_EQ(currentMusic, nullptr);

  fs::create_directory(sandbox.root() / "Music");
  for (const char* name : {"one.xm", "Two.XM", "three.mod"}) touch(fs::path("Music") / name);
  scanMusic();
  EXPECT_TRUE(musicAvailable);
  // three.mod is not listed. one.xm and Two.XM sort as one, Two and are then reversed. The
  // recorder spans both scans, so the missing Music folder raised no box either.
  EXPECT_EQ(namesFromFirst(musicList), (std::vector<std::string>{"Two.XM", "one.xm"}));
  EXPECT_EQ(currentMusic, musicList.first);
  EXPECT_TRUE(recorder.boxes.empty());
}

}  // namespace
