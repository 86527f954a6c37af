/*
 * Tests the store that remembers one verdict per module file: safe, crashed, hung or refused. A
 * file is matched on four fields: its key, size, modification time in nanoseconds and hash.
 * Verdicts go out through toText and come back through fromText, and storeModuleVerdict and
 * loadModuleVerdicts keep them in a file under XDG_CACHE_HOME. The tests cover a round trip of
 * awkward names and extreme numbers, one entry per key, a cap on the count, and damaged text,
 * which is read as no verdicts at all.
 */
#include "audio/module_verdicts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scoped_env.h"
#include "support/temp_directory.h"

namespace {

using platform::ModuleVerdict;

// Builds a ModuleFile from its four matching fields, so each lookup can change exactly one of
// them.
ModuleFile fileOf(const std::string& key, uint64_t size, int64_t time, uint64_t hash) {
  ModuleFile file;
  file.key = key;
  file.size = size;
  file.modifiedNanoseconds = time;
  file.hash = hash;
  return file;
}

// The names carry a space, a percent sign, a tab, a newline and non-ASCII letters, and the numbers
// reach zero, a negative time, INT64_MIN + 1 and UINT64_MAX, so the text form must escape and
// parse all of them.
TEST(ModuleVerdicts, EveryNameAndNumberSurvivesTheFile) {
  const std::vector<ModuleFile> files = {
      fileOf("/home/me/Music/Plain.xm", 1234, 1700000000123456789, 0x0123456789ABCDEFu),
      fileOf("/home/me/My Music/100% dance\ttrack\n.xm", 0, -5, 0),
      fileOf("/home/me/Musik/Grüße.xm", UINT64_MAX, INT64_MIN + 1, UINT64_MAX),
  };
  ModuleVerdicts verdicts;
  verdicts.remember(files[0], ModuleVerdict::Safe);
  verdicts.remember(files[1], ModuleVerdict::Crashed);
  verdicts.remember(files[2], ModuleVerdict::Hung);
  const ModuleVerdicts read = ModuleVerdicts::fromText(verdicts.toText());
  EXPECT_EQ(read.find(files[0]), ModuleVerdict::Safe);
  EXPECT_EQ(read.find(files[1]), ModuleVerdict::Crashed);
  EXPECT_EQ(read.find(files[2]), ModuleVerdict::Hung);
  // A verdict holds for that very file only.
  EXPECT_FALSE(
      read.find(fileOf("/home/me/Music/Plain.xm", 1235, 1700000000123456789, 0x0123456789ABCDEFu)));
  // Each lookup from here down changes one field of the first file: the size by one (the lookup
  // above), then the time by one nanosecond, then the hash, then only the case of one letter in
  // the key; none of them finds the verdict.
  EXPECT_FALSE(
      read.find(fileOf("/home/me/Music/Plain.xm", 1234, 1700000000123456788, 0x0123456789ABCDEFu)));
  EXPECT_FALSE(read.find(fileOf("/home/me/Music/Plain.xm", 1234, 1700000000123456789, 1)));
  EXPECT_FALSE(
      read.find(fileOf("/home/me/Music/plain.xm", 1234, 1700000000123456789, 0x0123456789ABCDEFu)));
}

// A second verdict for the same key replaces the first, although its size, time and hash differ,
// so the store holds one entry.
TEST(ModuleVerdicts, ANewVerdictReplacesTheOldOneAndTheOldestGo) {
  ModuleVerdicts verdicts;
  verdicts.remember(fileOf("/m/A.xm", 1, 1, 1), ModuleVerdict::Safe);
  verdicts.remember(fileOf("/m/A.xm", 2, 2, 2), ModuleVerdict::Refused);
  EXPECT_EQ(verdicts.size(), 1u);
  EXPECT_EQ(verdicts.find(fileOf("/m/A.xm", 2, 2, 2)), ModuleVerdict::Refused);
  // A.xm plus 5000 new keys makes 5001 entries against a cap of 4000, so 1001 go: A.xm and 0.xm to
  // 999.xm, the oldest first.
  for (int i = 0; i < 5000; ++i) {
    verdicts.remember(fileOf("/m/" + std::to_string(i) + ".xm", 1, 1, 1), ModuleVerdict::Safe);
  }
  EXPECT_EQ(verdicts.size(), 4000u);
  EXPECT_FALSE(verdicts.find(fileOf("/m/999.xm", 1, 1, 1)));
  EXPECT_TRUE(verdicts.find(fileOf("/m/4999.xm", 1, 1, 1)));
  // The cap also holds after a round trip through the text form.
  EXPECT_EQ(ModuleVerdicts::fromText(verdicts.toText()).size(), 4000u);
}

// A file damaged anywhere is read as empty: every module is checked again, and nothing it says
// is believed.
TEST(ModuleVerdicts, ADamagedFileReadsAsEmpty) {
  const std::string header = "quarvent module verdicts 1\n";
  // One line has a verdict word, a decimal size and time, a 16-digit upper-case hex hash and the
  // escaped name; 00000000000000FF is the 255 looked up below.
  const std::string good = "safe 10 20 00000000000000FF /m/A.xm\n";
  // Each case breaks one rule of that format. The "NUL inside" text is built with an explicit
  // length of 36, so the string keeps every byte after the embedded NUL.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"no header", good},
      {"another header", "quarvent module verdicts 2\n" + good},
      {"unknown verdict", header + "fine 10 20 00000000000000FF /m/A.xm\n"},
      {"unknown never stored", header + "unknown 10 20 00000000000000FF /m/A.xm\n"},
      {"field missing", header + "safe 10 20 /m/A.xm\n"},
      {"field too many", header + "safe 10 20 00000000000000FF /m/A.xm x\n"},
      {"two spaces", header + "safe  10 20 00000000000000FF /m/A.xm\n"},
      {"size not a number", header + "safe 1O 20 00000000000000FF /m/A.xm\n"},
      {"size negative", header + "safe -10 20 00000000000000FF /m/A.xm\n"},
      {"size past 64 bits", header + "safe 18446744073709551616 20 00000000000000FF /m/A.xm\n"},
      {"time past 64 bits", header + "safe 10 9223372036854775808 00000000000000FF /m/A.xm\n"},
      {"hash short", header + "safe 10 20 0000000000000FF /m/A.xm\n"},
      {"hash in lower case", header + "safe 10 20 00000000000000ff /m/A.xm\n"},
      {"escape not hex", header + "safe 10 20 00000000000000FF /m/A%G0.xm\n"},
      {"escape cut off", header + "safe 10 20 00000000000000FF /m/A.xm%4\n"},
      {"raw tab in name", header + "safe 10 20 00000000000000FF /m/A\t.xm\n"},
      {"empty name", header + "safe 10 20 00000000000000FF \n"},
      {"blank line", header + good + "\n"},
      {"Windows line end", header + "safe 10 20 00000000000000FF /m/A.xm\r\n"},
      {"cut short", header + good.substr(0, good.size() - 4)},
      {"NUL inside", header + std::string("safe 10 2\0 00000000000000FF /m/A.xm\n", 36)},
      {"empty", ""},
  };
  // The same good line parses on its own, so each case below fails only because of its own damage.
  const ModuleVerdicts fine = ModuleVerdicts::fromText(header + good);
  ASSERT_EQ(fine.find(fileOf("/m/A.xm", 10, 20, 255)), ModuleVerdict::Safe);
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    // One good line before the damage is dropped as well.
    EXPECT_EQ(ModuleVerdicts::fromText(text).size(), 0u);
    // rfind at position 0 tests for the header as a prefix; only then can the good line be put
    // between the header and the damage.
    if (text.rfind(header, 0) == 0) {
      EXPECT_EQ(ModuleVerdicts::fromText(header + good + text.substr(header.size())).size(), 0u);
    }
  }
}

// storeModuleVerdict writes to <XDG_CACHE_HOME>/quarvent/module-verdicts, and loadModuleVerdicts
// reads it back.
TEST(ModuleVerdicts, TheFileLivesInThePrivateCacheFolder) {
  TempDirectory folder;
  ScopedEnv cache("XDG_CACHE_HOME", (folder.path() / "cache").string());
  const ModuleFile file = fileOf("/m/A.xm", 10, 20, 30);
  storeModuleVerdict(file, ModuleVerdict::Crashed);
  EXPECT_EQ(loadModuleVerdicts().find(file), ModuleVerdict::Crashed);
  const std::filesystem::path stored = folder.path() / "cache" / "quarvent" / "module-verdicts";
  EXPECT_TRUE(std::filesystem::is_regular_file(stored));

  // Whatever lands there instead, even far too big, is not believed and not fatal.
  std::ofstream(stored, std::ios::binary | std::ios::trunc) << std::string(5 << 20, 's');
  // 5 << 20 is 5242880 bytes of 's'; that content loads as an empty store.
  EXPECT_EQ(loadModuleVerdicts().size(), 0u);
  // The next verdict writes a sound file again.
  storeModuleVerdict(file, ModuleVerdict::Safe);
  // A store after the damaged read replaces the file, so the verdict can be read back.
  EXPECT_EQ(loadModuleVerdicts().find(file), ModuleVerdict::Safe);
}

}  // namespace
