/*
 * Checks the ten-row high-score tables, one file per difficulty under Scores. It covers the
 * default table, whether a score qualifies and the row it takes, sorting, entered names, and the
 * 240-byte file of ten 24-byte slots with their scrambled fields. highScoreQualifies loads the
 * current difficulty's table, or the defaults, and sorts it, so each case starts from what is on
 * disk. saveNewHighScore inserts score, level and nameBuffer and replaces the file whole. Short
 * files read as the defaults, and a file that cannot be written leaves the new result only in
 * memory.
 */
#include "persist/high_scores.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/matching.h"
#include "game/playfield.h"
#include "persist/name_entry.h"
#include "persist/settings.h"
#include "support/state_names.h"
#include "support/temp_directory.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes readBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const char* path, const Bytes& bytes) {
  fs::create_directory("Scores");
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// One 24-byte slot as the file holds it, written out by hand.
void appendSlot(Bytes& bytes, const std::string& name, uint8_t level, int32_t score,
                std::array<uint8_t, 3> reserved = {}) {
  // Each slot stores 16 name bytes bit-inverted, so the zero padding becomes 0xFF. Next comes the
  // level XORed with 0x36, then the three reserved bytes as given, then the score XORed with
  // 0x829860A1 and written low byte first.
  for (size_t k = 0; k < 16; ++k) {
    const uint8_t plain = k < name.size() ? static_cast<uint8_t>(name[k]) : 0;
    bytes.push_back(static_cast<uint8_t>(~plain));
  }
  bytes.push_back(static_cast<uint8_t>(level ^ 0x36));
  bytes.insert(bytes.end(), reserved.begin(), reserved.end());
  const uint32_t scrambled = static_cast<uint32_t>(score) ^ 0x829860A1u;
  for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(scrambled >> (8 * k)));
}

// nameBuffer holds the typed text followed by the '_' cursor, and its length counts the cursor, as
// the name box leaves it.
void setName(const char* typed) {
  nameBuffer = NameBuffer{};
  std::snprintf(nameBuffer.text.data(), nameBuffer.text.size(), "%s_", typed);
  nameBuffer.length = static_cast<uint8_t>(std::strlen(nameBuffer.text.data()));
}

// highScoreNameLength stops at the first zero byte and is 16 for a name with none, as the
// unterminated-name test shows.
std::string nameOf(const HighScoreEntry& entry) {
  return std::string(entry.name.data(), highScoreNameLength(entry));
}

class HighScoresTest : public ::testing::Test {
 protected:
  // Each test starts on difficulty 0 (whose file is VESt.hs in the tests below) with score 0,
  // level 1 and an empty name.
  void SetUp() override {
    difficulty = 0;
    score = 0;
    level = 1;
    setName("");
  }
  TempDirectory folder;
};

TEST_F(HighScoresTest, DefaultTable) {
  loadHighScores();
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(nameOf(highScores[i]), "Marrowdene");
    EXPECT_EQ(highScores[i].score, 1000 - 100 * i);
    EXPECT_EQ(highScores[i].level, 1);
  }
  EXPECT_EQ(markedRow, 0);
}

TEST_F(HighScoresTest, QualificationAndPlaceAgainstTheDefaults) {
  struct Case {
    int32_t score;
    bool qualifies;
    uint8_t row;
  };
  // Each highScoreQualifies call reloads the defaults, 1000 down to 100, so the cases do not see
  // each other's inserts. 100 ties the last row and takes row 9, 99 misses, and 550 goes below 600
  // at row 5. A miss leaves markedRow at 0.
  for (Case c : {Case{100, true, 9}, Case{99, false, 0}, Case{1000, true, 0}, Case{550, true, 5},
                 Case{-1, false, 0}}) {
    score = c.score;
    EXPECT_EQ(highScoreQualifies(), c.qualifies) << c.score;
    insertHighScore(c.score, 2, "Zed_");
    EXPECT_EQ(markedRow, c.row) << c.score;
    // A new result equal to an old one ranks above it.
    if (c.qualifies) {
      EXPECT_EQ(nameOf(highScores[c.row]), "Zed");
      EXPECT_EQ(highScores[c.row].score, c.score);
      // The insert pushes out the old 100. The last row then holds 200, or the new 100 itself when
      // it took row 9.
      EXPECT_EQ(highScores[9].score, c.row == 9 ? 100 : 200);
    }
  }
}

TEST_F(HighScoresTest, SavedFileHasTheExactLayoutAndOnlyThatDifficultysFile) {
  difficulty = 2;
  score = 550;
  level = 3;
  setName("Ann");
  // Difficulty 2 writes Scores/HSt.hs. 550 at level 3 takes row 5, and the default 100 drops off
  // the end.
  saveNewHighScore();

  Bytes expected;
  for (int i = 0; i < 5; ++i) appendSlot(expected, "Marrowdene", 1, 1000 - 100 * i);
  appendSlot(expected, "Ann", 3, 550);
  for (int i = 5; i < 9; ++i) appendSlot(expected, "Marrowdene", 1, 1000 - 100 * i);
  EXPECT_EQ(readBytes("Scores/HSt.hs"), expected);
  // The first slot spelled out: ~'M', name padding 0xFF, level 1 ^ 0x36, score 1000 scrambled.
  EXPECT_EQ(expected[0], 0xB2);
  EXPECT_EQ(expected[15], 0xFF);
  EXPECT_EQ(expected[16], 0x37);
  // 1000 is 0x000003E8; XOR with 0x829860A1 gives 0x82986349, which is written low byte first.
  EXPECT_EQ((Bytes{expected.begin() + 20, expected.begin() + 24}), (Bytes{0x49, 0x63, 0x98, 0x82}));

  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator("Scores")) {
    files.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(files, std::vector<std::string>{"HSt.hs"});  // no temporary file left behind
}

TEST_F(HighScoresTest, SaveThenLoadGivesTheSameTableAndKeepsEachSlotsReservedBytes) {
  Bytes file;
  // Positive, small negative and large negative scores check the signed order. 3500 will go in at
  // row 2 and push out -2000000000.
  const int32_t scores[] = {5000, 4000, 3000, -2, -3, -4, -5, -6, -7, -2000000000};
  for (int i = 0; i < 10; ++i) {
    appendSlot(file, std::string(1, 'P').append(std::to_string(i)), static_cast<uint8_t>(i + 1),
               scores[i], {uint8_t(i), 0xAB, uint8_t(0xF0 + i)});
  }
  writeBytes("Scores/VESt.hs", file);
  score = 3500;
  level = 7;
  setName("Kim Lee");
  saveNewHighScore();
  EXPECT_EQ(markedRow, 2);
  const HighScoreTable saved = highScores;

  loadHighScores();
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(nameOf(highScores[i]), nameOf(saved[i]));
    EXPECT_EQ(highScores[i].score, saved[i].score);
    EXPECT_EQ(highScores[i].level, saved[i].level);
    // Reserved bytes stay with the slot position, not the result: row 2 keeps {2, 0xAB, 0xF2}
    // though Kim Lee now fills it, and each row below keeps its own too.
    EXPECT_EQ(highScores[i].reserved,
              (std::array<uint8_t, 3>{uint8_t(i), 0xAB, uint8_t(0xF0 + i)}));
  }
  EXPECT_EQ(nameOf(highScores[2]), "Kim Lee");
  EXPECT_EQ(highScores[2].level, 7);
  EXPECT_EQ(nameOf(highScores[3]), "P2");
  EXPECT_EQ(highScores[9].score, -7);  // the lowest was pushed out
}

TEST_F(HighScoresTest, SortIsDescendingAndSignedAndKeepsItsOrderOfEqualScores) {
  struct Case {
    int32_t scores[10];
    // Where each sorted result came from; of equal scores the exchange order decides.
    int from[10];
  } cases[] = {
      {{-1, 300, 300, 5, INT32_MIN, 1000, 0, 7, -1, INT32_MAX}, {9, 5, 1, 2, 7, 3, 6, 8, 0, 4}},
      {{3, 3, 4, 4, 1, 1, 4, 5, 5, 3}, {7, 8, 6, 2, 3, 0, 1, 9, 4, 5}},
  };
  for (const Case& c : cases) {
    resetHighScores();
    // Each result's name and level tell where it came from: "R<i>" at level i + 1.
    for (int i = 0; i < 10; ++i) {
      highScores[i].score = c.scores[i];
      highScores[i].reserved = {uint8_t(i), 0, 0};
      // The remaining name bytes of the array are zero, so each name ends after its two
      // characters.
      highScores[i].name = {'R', static_cast<char>('0' + i)};
      highScores[i].level = static_cast<uint8_t>(i + 1);
    }
    // In the first case the two 300s keep their order (1 then 2) while the two -1s come out
    // reversed (8 then 0). The expected order of equal scores follows the exchanges the sort
    // makes, not their order in the table.
    sortHighScores();
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(highScores[i].score, c.scores[c.from[i]]) << i;
      EXPECT_EQ(nameOf(highScores[i]), std::string("R") + static_cast<char>('0' + c.from[i])) << i;
      EXPECT_EQ(highScores[i].level, c.from[i] + 1) << i;
      EXPECT_EQ(highScores[i].reserved[0], i);  // reserved bytes stay with the slot
    }
  }
}

// A table saved by another program (or edited by hand) may be out of order: a new result still
// goes in at the place its score earns.
TEST_F(HighScoresTest, ANewResultGoesInAtItsPlaceInATableReadOutOfOrder) {
  Bytes file;
  // The file lists 100 to 1000 in ascending order. 550 still lands at row 5 below 600, so the
  // table is sorted before the insert and the lowest, 100, drops.
  for (int i = 0; i < 10; ++i) appendSlot(file, "Up" + std::to_string(i), 1, 100 + 100 * i);
  writeBytes("Scores/VESt.hs", file);
  score = 550;
  saveNewHighScore();
  EXPECT_EQ(markedRow, 5);
  const int32_t expected[] = {1000, 900, 800, 700, 600, 550, 500, 400, 300, 200};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(highScores[i].score, expected[i]) << i;
}

// A result too low for such a table goes straight to the table view, which must show it best
// first all the same.
TEST_F(HighScoresTest, ATableReadOutOfOrderIsShownInOrderAfterAResultThatMissesIt) {
  Bytes file;
  for (int i = 0; i < 10; ++i) appendSlot(file, "Up" + std::to_string(i), 1, 100 + 100 * i);
  writeBytes("Scores/VESt.hs", file);
  score = 50;
  // 50 misses even the lowest score, 100. The reload still leaves the table best first, so row i
  // holds Up(9 - i).
  EXPECT_FALSE(highScoreQualifies());
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(highScores[i].score, 1000 - 100 * i) << i;
    EXPECT_EQ(nameOf(highScores[i]), "Up" + std::to_string(9 - i)) << i;
  }
}

TEST_F(HighScoresTest, NegativeScoresQualifyOnlyAgainstLowerOnes) {
  Bytes file;
  // The stored scores run from -10 to -19, so -15 beats the lowest and qualifies while -20 beats
  // none. With the file removed, the defaults' lowest score of 100 shuts out -15.
  for (int i = 0; i < 10; ++i) appendSlot(file, "Low", 1, -10 - i);
  writeBytes("Scores/VESt.hs", file);
  score = -15;
  EXPECT_TRUE(highScoreQualifies());
  score = -20;
  EXPECT_FALSE(highScoreQualifies());
  fs::remove("Scores/VESt.hs");
  score = -15;
  EXPECT_FALSE(highScoreQualifies());
}

TEST_F(HighScoresTest, EnteredNameLosesOnlyItsCursor) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // "_" alone is only the cursor and stores an empty name. Fourteen letters plus the cursor make
  // 15 characters, and the last of the 16 name bytes stays zero in every case.
  for (Case c : {Case{"_", ""}, Case{"Bo_", "Bo"}, Case{"ABCDEFGHIJKLMN_", "ABCDEFGHIJKLMN"}}) {
    resetHighScores();
    insertHighScore(2000, 1, c.typed);
    EXPECT_EQ(nameOf(highScores[0]), c.stored);
    EXPECT_EQ(highScores[0].name[15], '\0');
  }
}

TEST_F(HighScoresTest, DamagedFiles) {
  struct Case {
    const char* what;
    Bytes bytes;
    bool defaults;
  };
  Bytes full;
  for (int i = 0; i < 10; ++i) appendSlot(full, "X", 2, 50);
  // A file longer than 240 bytes is read for its first ten slots. A 239-byte file, one byte short
  // of a table, gives the defaults, as does an empty one.
  Bytes longer = full;
  longer.resize(300, 0x55);
  Bytes shorter = full;
  shorter.resize(239);
  const Case cases[] = {{"empty", {}, true},
                        {"one byte short", shorter, true},
                        {"longer than a table", longer, false},
                        {"exact", full, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeBytes("Scores/VESt.hs", c.bytes);
    loadHighScores();
    EXPECT_EQ(highScores[0].score, c.defaults ? 1000 : 50);
    EXPECT_EQ(nameOf(highScores[9]), c.defaults ? "Marrowdene" : "X");
  }
}

TEST_F(HighScoresTest, ANameWithoutTerminatorEndsAfterSixteenBytes) {
  // Zero bytes unscramble to name bytes 0xFF, level 0x36 and score 0x829860A1 read as a signed
  // 32-bit value, which is negative. Hence any large positive score takes row 0.
  Bytes file(240, 0x00);  // every name byte reads 0xFF, no terminator anywhere
  writeBytes("Scores/VESt.hs", file);
  loadHighScores();
  for (const HighScoreEntry& entry : highScores) {
    EXPECT_EQ(highScoreNameLength(entry), 16u);
    EXPECT_EQ(nameOf(entry), std::string(16, '\xFF'));
  }
  // Inserting still works on such a table and the file stays 240 bytes.
  score = 2000000000;
  setName("Q");
  // Saving still writes exactly ten slots, and the new name reads back up to its terminator even
  // though the names around it have none.
  saveNewHighScore();
  EXPECT_EQ(readBytes("Scores/VESt.hs").size(), 240u);
  EXPECT_EQ(nameOf(highScores[0]), "Q");
}

TEST_F(HighScoresTest, AnUnknownDifficultyReadsAndWritesNoFile) {
  writeBytes("Scores/VESt.hs", Bytes(240, 0x11));
  difficulty = 4;
  // Difficulty 4 has no file name, so the table comes from the defaults. Saving touches no file:
  // VESt.hs keeps its 0x11 bytes and stays the only entry.
  EXPECT_EQ(highScoreFileName(4), nullptr);
  score = 5000;
  EXPECT_TRUE(highScoreQualifies());
  EXPECT_EQ(highScores[1].score, 900);  // the defaults
  saveNewHighScore();
  EXPECT_EQ(std::distance(fs::directory_iterator("Scores"), fs::directory_iterator{}), 1);
  EXPECT_EQ(readBytes("Scores/VESt.hs"), Bytes(240, 0x11));
}

TEST_F(HighScoresTest, ANewTableReplacesTheOldFileWhole) {
  Bytes old;
  for (int i = 0; i < 10; ++i) appendSlot(old, "Old", 1, 10 - i);
  // Difficulty 1 uses ESt.hs. The old scores run from 10 down to 1; the new 5 ties the old 5 and
  // goes above it at row 5, and the old 1 drops.
  writeBytes("Scores/ESt.hs", old);
  difficulty = 1;
  score = 5;
  setName("New");
  saveNewHighScore();
  Bytes expected;
  for (int i = 0; i < 5; ++i) appendSlot(expected, "Old", 1, 10 - i);
  appendSlot(expected, "New", 1, 5);
  for (int i = 5; i < 9; ++i) appendSlot(expected, "Old", 1, 10 - i);
  EXPECT_EQ(readBytes("Scores/ESt.hs"), expected);
  EXPECT_EQ(std::distance(fs::directory_iterator("Scores"), fs::directory_iterator{}), 1);
}

TEST_F(HighScoresTest, AScoresPathThatIsAFileLosesTheEntryQuietly) {
  { std::ofstream("Scores") << "not a folder"; }
  score = 5000;
  // "Scores" exists as an ordinary file, so no table file can be written beneath it.
  // saveNewHighScore still puts 5000 at row 0 in memory and leaves that file as it was.
  saveNewHighScore();
  EXPECT_TRUE(fs::is_regular_file("Scores"));
  EXPECT_EQ(markedRow, 0);
  EXPECT_EQ(highScores[0].score, 5000);
}

}  // namespace
