/*
 * Tests the skin archive reader: extractEntry copies one named entry of a skin zip into a private
 * extraction folder, and these tests check what it refuses, from damaged or oversized archives to
 * links and folders others can reach. Every test works in the fixture's SkinSandbox, adding skins
 * before extracting from them and choosing a skin with useSkin before loading pictures. Small
 * helpers write zip files byte by byte where the shared builder cannot. Parameterised suites run
 * one check over lists of labelled damage or folder set-ups, and the last tests cover
 * loadSkinBitmap's fallback to the Jungle skin and the failure it records.
 */
#include "skin/archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/bitmap.h"
#include "support/case_name.h"
#include "support/error_box_recorder.h"
#include "support/skin_sandbox.h"
#include "support/test_bitmap_file.h"

namespace fs = std::filesystem;

namespace {

class ArchiveTest : public ::testing::Test {
 protected:
  fs::path extracted(const char* name) const { return sandbox.extractionFolder() / name; }
  // symlink_status, not status, so a dangling link left in the folder still counts as existing;
  // plain exists would report it gone.
  bool extractedExists(const char* name) const {
    return fs::exists(fs::symlink_status(extracted(name)));
  }

  SkinSandbox sandbox;
};

TEST_F(ArchiveTest, WritesTheEntryIntoAPrivateFolderReplacingAnOlderFile) {
  sandbox.addSkin("A.zip", {{"Skin.ini", "first"}});
  extractEntry("Skins/A.zip", "Skin.ini");
  EXPECT_EQ(readFileBytes(extracted("Skin.ini")), "first");
  sandbox.addSkin("A.zip", {{"Skin.ini", "second"}});
  extractEntry("Skins/A.zip", "Skin.ini");
  EXPECT_EQ(readFileBytes(extracted("Skin.ini")), "second");

  // lstat rather than stat, because stat would follow a link to a directory and pass S_ISDIR,
  // while here the folder itself must be a directory with mode 0700.
  struct stat info {};
  ASSERT_EQ(lstat(sandbox.extractionFolder().c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(ArchiveTest, MatchesEntryNamesWithTheirCase) {
  sandbox.addSkin("A.zip", {{"blocks.bmp", "x"}});
  // Entry names match exactly: asking for Blocks.bmp when the zip holds blocks.bmp extracts
  // nothing under either spelling.
  extractEntry("Skins/A.zip", "Blocks.bmp");
  EXPECT_FALSE(extractedExists("Blocks.bmp"));
  EXPECT_FALSE(extractedExists("blocks.bmp"));
}

TEST_F(ArchiveTest, AFailedExtractionLeavesNoFileNotEvenAnOldOne) {
  sandbox.addSkin("A.zip", {{"Skin.ini", "old"}});
  extractEntry("Skins/A.zip", "Skin.ini");
  ASSERT_TRUE(extractedExists("Skin.ini"));
  // Extracting from an archive that does not exist must also remove the Skin.ini the previous call
  // left, so no stale file can be picked up.
  extractEntry("Skins/Missing.zip", "Skin.ini");
  EXPECT_FALSE(extractedExists("Skin.ini"));
}

struct DamageCase {
  const char* label;
  void (*build)(const fs::path& archive);
};

// Lets gtest print a case by its label instead of its raw bytes in failure messages.
void PrintTo(const DamageCase& c, std::ostream* out) {
  *out << c.label;
}

void notAZip(const fs::path& archive) {
  writeFileBytes(archive, "this is plain text, not a zip");
}
void emptyFile(const fs::path& archive) {
  writeFileBytes(archive, "");
}
void truncated(const fs::path& archive) {
  writeZip(archive, {{"Skin.ini", std::string(5000, 'k')}});
  std::string bytes = readFileBytes(archive);
  // Keeps the first half of the bytes, which cuts off the end of the archive.
  writeFileBytes(archive, bytes.substr(0, bytes.size() / 2));
}
void damagedData(const fs::path& archive) {
  std::string text;
  // Thousands of distinct numbers, so the entry's data is long enough for the bytes inverted
  // below.
  for (int i = 0; i < 4000; ++i) text += std::to_string(i * 7919) + ",";
  writeZip(archive, {{"Skin.ini", text}});
  std::string bytes = readFileBytes(archive);
  // The deflated data starts after the 30-byte local header and the name.
  for (size_t i = 30 + 8 + 20; i < 30 + 8 + 60; ++i) bytes[i] = static_cast<char>(~bytes[i]);
  // The 8 in the offsets is the length of Skin.ini, so bytes 20 to 59 of the entry's data are
  // inverted before the archive is written back.
  writeFileBytes(archive, bytes);
}
void folderEntry(const fs::path& archive) {
  writeZip(archive, {{"Skin.ini", "", true}});
}
void missingEntry(const fs::path& archive) {
  writeZip(archive, {{"Other.ini", "x"}});
}
void textTooLarge(const fs::path& archive) {
  // One byte over the text limit, so a Skin.ini of this size must be refused.
  writeZip(archive, {{"Skin.ini", std::string(kTextEntryLimit + 1, ' ')}});
}
void headerUnderstatesTheSize(const fs::path& archive) {
  // A Skin.ini of zeros twice the text limit, then its recorded size patched to 100, so the header
  // and the data disagree.
  writeZeroFilledZip(archive, "Skin.ini", 2 * kTextEntryLimit);
  patchRecordedSize(archive, 100);
}

class DamagedArchive : public ArchiveTest, public ::testing::WithParamInterface<DamageCase> {};

// Each case builds Skins/Bad.zip in the sandbox, and every one must leave no Skin.ini behind.
TEST_P(DamagedArchive, ExtractsNothing) {
  GetParam().build(sandbox.root() / "Skins" / "Bad.zip");
  extractEntry("Skins/Bad.zip", "Skin.ini");
  EXPECT_FALSE(extractedExists("Skin.ini")) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedArchive,
    ::testing::Values(DamageCase{"not a zip", notAZip}, DamageCase{"an empty file", emptyFile},
                      DamageCase{"a truncated archive", truncated},
                      DamageCase{"damaged entry data", damagedData},
                      DamageCase{"a folder entry", folderEntry},
                      DamageCase{"no such entry", missingEntry},
                      DamageCase{"a text file over 1 MiB", textTooLarge},
                      DamageCase{"a header that lies about the size", headerUnderstatesTheSize}),
    LabelName());

// Reflected CRC-32 as zip uses it: 0u - (crc & 1u) is all ones when the low bit is set and zero
// otherwise, so the polynomial is XORed in only when a 1 is shifted out. The empty string gives
// ~0xFFFFFFFF, that is 0.
uint32_t crc32Of(const std::string& data) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : data) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Little-endian, as zip fields are: put16 of 0x1234 appends 0x34 then 0x12, and put32 writes its
// low half first.
void put16(std::string& out, uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}
void put32(std::string& out, uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

// An archive as zip tools write it to a pipe: the local header cannot know the sizes and CRC
// yet, so it says 0 and flags a data descriptor after the data, which carries them.
std::string streamedZip(const std::string& name, const std::string& data, uint32_t crc) {
  // Laid out as local header, name and data, data descriptor, central directory entry and end
  // record. For Skin.ini with 16 bytes of text the descriptor ends at 30 + 8 + 16 + 16 = 70, which
  // becomes centralStart.
  std::string out;
  put32(out, 0x04034b50);
  put16(out, 20);
  put16(out, 0x0008);
  put16(out, 0);  // stored
  put16(out, 0);
  put16(out, 0x21);
  // CRC, compressed and uncompressed size are all 0 here; only the descriptor and the central
  // directory carry the real values.
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  put16(out, static_cast<uint32_t>(name.size()));
  put16(out, 0);
  out += name + data;
  put32(out, 0x08074b50);
  put32(out, crc);
  // Stored, so the compressed and uncompressed sizes are the same.
  put32(out, static_cast<uint32_t>(data.size()));
  put32(out, static_cast<uint32_t>(data.size()));
  const auto centralStart = static_cast<uint32_t>(out.size());
  put32(out, 0x02014b50);
  put16(out, 20);
  put16(out, 20);
  put16(out, 0x0008);
  put16(out, 0);
  put16(out, 0);
  put16(out, 0x21);
  put32(out, crc);
  put32(out, static_cast<uint32_t>(data.size()));
  put32(out, static_cast<uint32_t>(data.size()));
  put16(out, static_cast<uint32_t>(name.size()));
  for (int i = 0; i < 4; ++i) put16(out, 0);  // extra, comment, disk, internal attributes
  put32(out, 0);
  put32(out, 0);  // the entry's local header is at the start
  out += name;
  // A 46-byte central header plus the name: 54 bytes for Skin.ini.
  const auto centralSize = static_cast<uint32_t>(out.size()) - centralStart;
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  // One entry on this disk and one in all.
  put16(out, 1);
  put16(out, 1);
  put32(out, centralSize);
  put32(out, centralStart);
  put16(out, 0);
  return out;
}

TEST_F(ArchiveTest, AnArchiveWithDataDescriptorsIsReadAndItsCrcStillChecked) {
  const std::string text = "[Block]\nSize=18\n";
  writeFileBytes(sandbox.root() / "Skins" / "Piped.zip",
                 streamedZip("Skin.ini", text, crc32Of(text)));
  extractEntry("Skins/Piped.zip", "Skin.ini");
  EXPECT_EQ(readFileBytes(extracted("Skin.ini")), text);

  writeFileBytes(sandbox.root() / "Skins" / "Damaged.zip",
                 streamedZip("Skin.ini", text, crc32Of(text) ^ 1u));
  extractEntry("Skins/Damaged.zip", "Skin.ini");
  EXPECT_FALSE(extractedExists("Skin.ini"));
}

TEST_F(ArchiveTest, SizeLimitsDependOnTheKindOfEntry) {
  // Pictures and sounds get 16 MiB and text files 1 MiB, chosen by the extension whatever its
  // case.
  EXPECT_EQ(entrySizeLimit("Blocks.bmp"), 16u << 20);
  EXPECT_EQ(entrySizeLimit("CLICK.WAV"), 16u << 20);
  EXPECT_EQ(entrySizeLimit("Skin.ini"), 1u << 20);
  EXPECT_EQ(entrySizeLimit("Font1.fs"), 1u << 20);
  // Big.bmp is one byte over the text limit but is a picture, so unlike textTooLarge it is still
  // extracted in full.
  sandbox.addSkin("A.zip", {{"Skin.ini", std::string(kTextEntryLimit, ' ')},
                            {"Big.bmp", std::string(kTextEntryLimit + 1, ' ')}});
  extractEntry("Skins/A.zip", "Skin.ini");
  extractEntry("Skins/A.zip", "Big.bmp");
  EXPECT_EQ(fs::file_size(extracted("Skin.ini")), kTextEntryLimit);
  EXPECT_EQ(fs::file_size(extracted("Big.bmp")), kTextEntryLimit + 1);
}

TEST_F(ArchiveTest, AZipBombFillsNothing) {
  // 100 MiB of zeros compresses to under 1 MiB yet expands past the 16 MiB picture limit, so
  // nothing may be written.
  ASSERT_TRUE(writeZeroFilledZip(sandbox.root() / "Skins" / "Bomb.zip", "Blocks.bmp", 100u << 20));
  EXPECT_LT(fs::file_size(sandbox.root() / "Skins" / "Bomb.zip"), 1u << 20);
  extractEntry("Skins/Bomb.zip", "Blocks.bmp");
  EXPECT_FALSE(extractedExists("Blocks.bmp"));
}

TEST_F(ArchiveTest, NeverFollowsALinkInTheFolder) {
  // Creates the extraction folder first, so the two links can be planted in it before any
  // extraction.
  ASSERT_TRUE(makeTempFolder());
  fs::path victim = sandbox.root() / "victim.txt";
  writeFileBytes(victim, "precious");
  fs::create_symlink(victim, extracted("Skin.ini"));
  fs::create_symlink(victim, extracted("Font1.fs"));
  sandbox.addSkin("A.zip", {{"Skin.ini", "from the skin"}});
  extractEntry("Skins/A.zip", "Skin.ini");
  // Font1.fs is not in A.zip: the planted link must go like any stale file, and victim must not be
  // written through it.
  extractEntry("Skins/A.zip", "Font1.fs");
  EXPECT_EQ(readFileBytes(victim), "precious");
  EXPECT_FALSE(fs::is_symlink(extracted("Skin.ini")));
  EXPECT_EQ(readFileBytes(extracted("Skin.ini")), "from the skin");
  EXPECT_FALSE(extractedExists("Font1.fs"));
}

struct RefusalCase {
  const char* label;
  // Puts something at the folder's path; returns false when this machine cannot set it up.
  bool (*prepare)(const fs::path& folder, const fs::path& elsewhere);
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.label;
}

bool aLinkToAnotherFolder(const fs::path& folder, const fs::path& elsewhere) {
  fs::create_directories(elsewhere);
  // The target is private, so the refusal must come from the link itself, not from the target's
  // mode.
  chmod(elsewhere.c_str(), 0700);
  fs::create_directory_symlink(elsewhere, folder);
  return true;
}
bool aFolderOpenToOthers(const fs::path& folder, const fs::path&) {
  fs::create_directory(folder);
  return chmod(folder.c_str(), 0777) == 0;
}
bool aFolderOpenToTheGroup(const fs::path& folder, const fs::path&) {
  fs::create_directory(folder);
  return chmod(folder.c_str(), 0750) == 0;
}
bool aPlainFile(const fs::path& folder, const fs::path&) {
  writeFileBytes(folder, "");
  return true;
}
// Returns false when chown fails, so the case is skipped rather than failing.
bool someoneElsesFolder(const fs::path& folder, const fs::path&) {
  fs::create_directory(folder);
  chmod(folder.c_str(), 0700);
  // Only possible with the rights to give a folder away.
  return chown(folder.c_str(), 65534, 65534) == 0;
}

class RefusedFolder : public ArchiveTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedFolder, IsNeverWrittenTo) {
  fs::path folder = sandbox.userFolder();
  fs::path elsewhere = sandbox.root() / "elsewhere";
  // A set-up this machine cannot make skips the case instead of passing it unchecked.
  if (!GetParam().prepare(folder, elsewhere)) GTEST_SKIP() << "cannot set up " << GetParam().label;
  sandbox.addSkin("A.zip", {{"Skin.ini", "[Block]\nSize=18\n"}});

  EXPECT_FALSE(makeTempFolder()) << GetParam().label;
  extractEntry("Skins/A.zip", "Skin.ini");
  EXPECT_EQ(extractedPath("Skin.ini"), "");
  EXPECT_FALSE(fs::exists(elsewhere / "Skin.ini"));
  std::error_code ignored;
  // Only a real directory is looked into; symlink_status keeps a link from counting as one, and
  // the error_code overload keeps a missing path from throwing.
  if (fs::is_directory(fs::symlink_status(folder, ignored))) {
    EXPECT_FALSE(fs::exists(folder / "Skin.ini")) << GetParam().label;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedFolder,
                         ::testing::Values(RefusalCase{"a link", aLinkToAnotherFolder},
                                           RefusalCase{"open to others", aFolderOpenToOthers},
                                           RefusalCase{"open to the group", aFolderOpenToTheGroup},
                                           RefusalCase{"a plain file", aPlainFile},
                                           RefusalCase{"owned by another user",
                                                       someoneElsesFolder}),
                         LabelName());

TEST_F(ArchiveTest, APictureMissingFromTheSkinComesFromJungle) {
  // Mine.zip holds blocks.bmp in lower case, which exact-case lookup misses, so the 3 x 2 picture
  // comes from Jungle.zip; the empty extraction folder shows that loading leaves no file behind.
  sandbox.addSkin("Jungle.zip", {{"Blocks.bmp", makeSolidBmp(3, 2, 0x00FF00)}});
  sandbox.addSkin("Mine.zip", {{"blocks.bmp", makeSolidBmp(5, 5, 0xFF0000)}});
  sandbox.useSkin("Mine.zip");
  platform::Bitmap bitmap;
  EXPECT_TRUE(loadSkinBitmap("Blocks.bmp", bitmap));
  EXPECT_EQ(bitmap.width, 3);
  EXPECT_EQ(bitmap.height, 2);
  EXPECT_TRUE(sandbox.extractionFolderContents().empty());
}

TEST_F(ArchiveTest, ABrokenPictureInTheSkinAlsoFallsBack) {
  std::string absurd = makeSolidBmp(4, 4, 0xFFFFFF);
  // Bytes 18 and 21 lie in the width field of the BMP header; both Pause.bmp and THS.bmp then fail
  // to load from Mine.zip and get Jungle's widths 7 and 9.
  absurd[18] = '\xFF';  // width 0x7FFFFF04
  absurd[21] = '\x7F';
  sandbox.addSkin("Jungle.zip", {{"Pause.bmp", makeSolidBmp(7, 1, 0x0000FF)},
                                 {"THS.bmp", makeSolidBmp(9, 1, 0x0000FF)}});
  sandbox.addSkin("Mine.zip", {{"Pause.bmp", absurd}, {"THS.bmp", "BM broken header"}});
  sandbox.useSkin("Mine.zip");
  platform::Bitmap bitmap;
  EXPECT_TRUE(loadSkinBitmap("Pause.bmp", bitmap));
  EXPECT_EQ(bitmap.width, 7);
  EXPECT_TRUE(loadSkinBitmap("THS.bmp", bitmap));
  EXPECT_EQ(bitmap.width, 9);
  EXPECT_TRUE(sandbox.extractionFolderContents().empty());
}

TEST_F(ArchiveTest, APictureMissingEverywhereMakesTheSkinUnusable) {
  ErrorBoxRecorder recorder;
  sandbox.addSkin("Jungle.zip", {{"Other.bmp", makeSolidBmp(1, 1, 0)}});
  sandbox.addSkin("Mine.zip", {{"Skin.ini", ""}});
  sandbox.useSkin("Mine.zip");
  // Clears any failure left by earlier loads, so the message checked below comes from these two
  // calls.
  clearSkinLoadFailure();
  platform::Bitmap bitmap;
  EXPECT_FALSE(loadSkinBitmap("Numb.bmp", bitmap));
  EXPECT_FALSE(loadSkinBitmap("Pause.bmp", bitmap));
  EXPECT_TRUE(sandbox.extractionFolderContents().empty());
  // The first entry missing is the one the player hears of.
  EXPECT_EQ(skinLoadFailure(), "Can't load Numb.bmp from Skins/Mine.zip");
  EXPECT_TRUE(recorder.boxes.empty()) << "the skin load decides what the player is told";
}

TEST_F(ArchiveTest, TheFallBackSkinIsFoundWhateverTheCaseOfItsName) {
  sandbox.addSkin("JUNGLE.ZIP", {{"Blocks.bmp", makeSolidBmp(3, 2, 0x00FF00)}});
  sandbox.addSkin("Mine.zip", {{"Skin.ini", ""}});
  sandbox.useSkin("Mine.zip");
  // Archive names, unlike entry names, are found whatever their case.
  EXPECT_EQ(fallbackArchivePath(kPictureFallbackSkin), "Skins/JUNGLE.ZIP");
  platform::Bitmap bitmap;
  EXPECT_TRUE(loadSkinBitmap("Blocks.bmp", bitmap));
  EXPECT_EQ(bitmap.width, 3);
}

}  // namespace
