/*
 * Checks that catalogues hand over their entry chains by move. The destination takes the very same
 * FileEntry nodes, the source is left with null ends and a zero count, and a pointer such as
 * currentSkin keeps working. A second scan must replace the lists, not add to them. The sanitizer
 * build shows any entry that is freed twice or lost on the way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "skin/file_list.h"
#include "support/skin_sandbox.h"

namespace {

// Walks from first along next, so order checks see the chain exactly as it is linked.
std::vector<std::string> names(const FileList& list) {
  std::vector<std::string> result;
  for (FileEntry* entry = list.first; entry; entry = entry->next) result.push_back(entry->name);
  return result;
}

// Adds the names in argument order. The expectations below show each new name going to the front,
// so {"Alpha.zip", "Beta.zip"} reads Beta, then Alpha.
FileList listOf(std::initializer_list<const char*> added) {
  FileList list;
  for (const char* name : added) addFileName(list, name);
  return list;
}

// The catalogues are handed from record to record around every test; an entry freed twice or
// lost shows in the sanitizer build.
TEST(CatalogueOwnership, MovingAListHandsOverItsEntriesAndEmptiesTheSource) {
  FileList from = listOf({"Alpha.zip", "Beta.zip"});
  // Kept before the move so that node identity, not just equal names, can be compared afterwards.
  FileEntry* const first = from.first;

  FileList to = std::move(from);
  EXPECT_EQ(to.first, first) << "the entries themselves move, so pointers into them stay valid";
  EXPECT_EQ(names(to), (std::vector<std::string>{"Beta.zip", "Alpha.zip"}));
  EXPECT_EQ(to.count, 2u);
  EXPECT_EQ(from.first, nullptr);
  EXPECT_EQ(from.last, nullptr);
  EXPECT_EQ(from.count, 0u);

  FileList other = listOf({"Gamma.zip"});
  other = std::move(to);  // Gamma's entry is freed
  EXPECT_EQ(names(other), (std::vector<std::string>{"Beta.zip", "Alpha.zip"}));
  // last must follow the moved chain as well; a stale last would still point at Gamma's freed
  // node.
  EXPECT_EQ(other.last->name, "Alpha.zip");
  EXPECT_EQ(to.count, 0u);

  FileList& self = other;
  // A self-move must keep both entries and the count. A move that released the destination's
  // entries before taking the source's would leave the list empty.
  other = std::move(self);
  EXPECT_EQ(other.count, 2u);
}

TEST(CatalogueOwnership, TheCurrentEntriesStayValidWhenTheCataloguesMove) {
  Catalogues kept;
  addFileName(kept.skinList, "Jungle.zip");
  addFileName(kept.skinList, "Space.zip");
  // last is Jungle, because the later add went to the front.
  kept.currentSkin = kept.skinList.last;
  Catalogues moved = std::move(kept);
  ASSERT_NE(moved.currentSkin, nullptr);
  EXPECT_EQ(moved.currentSkin->name, "Jungle.zip");
  // Forward from the last entry wraps to the first, Space. That works only if the moved list's
  // ends point at the same nodes currentSkin does.
  EXPECT_EQ(stepEntry(moved.skinList, moved.currentSkin, true)->name, "Space.zip");
  EXPECT_EQ(kept.skinList.first, nullptr);
}

TEST(CatalogueOwnership, ScanningAgainReplacesTheCatalogue) {
  SkinSandbox sandbox;
  for (const char* name : {"Skins/Alpha.zip", "Skins/Beta.zip", "Music/one.xm"}) {
    std::filesystem::create_directories((sandbox.root() / name).parent_path());
    writeFileBytes(sandbox.root() / name, "x");
  }
  // Two passes over the same folders must still leave two skins, not four. Music files must not
  // leak into the skin list.
  for (int scan = 0; scan < 2; ++scan) {
    scanSkins();
    scanMusic();
  }
  EXPECT_EQ(names(catalogues.skinList), (std::vector<std::string>{"Beta.zip", "Alpha.zip"}));
  EXPECT_EQ(catalogues.skinList.count, 2u);
  EXPECT_EQ(names(catalogues.musicList), std::vector<std::string>{"one.xm"});
}

}  // namespace
