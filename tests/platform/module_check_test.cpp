// The module check as the game runs it: a real child process (this test program started again,
// which runs the check like the game does), fed the module, judged by how it ends.
#include "platform/module_check.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <xmp.h>

#include <string>
#include <vector>

#include "support/scoped_env.h"
#include "support/test_data.h"
#include "support/tiny_mod.h"
#include "support/tiny_xm.h"

namespace {

using platform::ModuleVerdict;

// Waits for the end of the check; a child is always killed within a minute, so this ends too.
ModuleVerdict verdictOf(const std::vector<uint8_t>& image) {
  platform::ModuleChecker& checker = platform::moduleChecker();
  EXPECT_TRUE(checker.begin(image.data(), image.size()));
  ModuleVerdict verdict = ModuleVerdict::Unknown;
  while (!checker.finished(verdict)) usleep(2000);
  EXPECT_FALSE(checker.busy());
  return verdict;
}

std::vector<uint8_t> withSignature(std::vector<uint8_t> image) {
  const std::string signature = "Extended Module: ";
  std::copy(signature.begin(), signature.end(), image.begin());
  return image;
}

TEST(ModuleCheck, VerdictsOfTheChild) {
  std::vector<uint8_t> notXm = tinyXm();
  notXm[0] = 'X';
  const std::string garbage = "Extended Module: and then nothing a player could use";
  struct Case {
    const char* name;
    std::vector<uint8_t> image;
    ModuleVerdict verdict;
  };
  const Case cases[] = {
      {"a small module", tinyXm(), ModuleVerdict::Safe},
      {"a slow song", tinyXm({"slow", 64, 31, 32}), ModuleVerdict::Safe},
      {"no signature", notXm, ModuleVerdict::Refused},
      {"nothing after the signature", {garbage.begin(), garbage.end()}, ModuleVerdict::Refused},
      {"nothing at all", {}, ModuleVerdict::Refused},
      {"a Protracker module", tinyMod(), ModuleVerdict::Refused},
      // The fuzzer's modules with the signature put in front: libxmp takes them for
      // FastTracker 2 modules, but cannot load them.
      {"buffer overflow made an XM",
       withSignature(readTestData("audio/data/module-buffer-overflow.xm")), ModuleVerdict::Refused},
      {"invert loop made an XM", withSignature(readTestData("audio/data/module-invert-loop.xm")),
       ModuleVerdict::Refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(verdictOf(c.image), c.verdict);
  }
}

// The refusal of the Protracker module is the game's own: libxmp alone would play it.
TEST(ModuleCheck, TheProtrackerModuleIsOneLibxmpWouldPlay) {
  const std::vector<uint8_t> image = tinyMod();
  xmp_test_info info;
  ASSERT_EQ(xmp_test_module_from_memory(image.data(), static_cast<long>(image.size()), &info), 0);
  EXPECT_STRNE(info.type, "Fast Tracker II");
  xmp_context context = xmp_create_context();
  EXPECT_EQ(xmp_load_module_from_memory(context, image.data(), static_cast<long>(image.size())), 0);
  xmp_release_module(context);
  xmp_free_context(context);
}

TEST(ModuleCheck, AChildThatDiesHasCrashed) {
  ScopedEnv misbehave("QUARVENT_TEST_CHECK", "crash");
  EXPECT_EQ(verdictOf(tinyXm()), ModuleVerdict::Crashed);
}

TEST(ModuleCheck, AChildPastTheTimeLimitIsKilledAsStuck) {
  ScopedEnv misbehave("QUARVENT_TEST_CHECK", "sleep");
  platform::setModuleCheckWallLimit(200);
  EXPECT_EQ(verdictOf(tinyXm()), ModuleVerdict::Hung);
  platform::setModuleCheckWallLimit(60000);
}

TEST(ModuleCheck, OneCheckAtATimeAndCancelEndsIt) {
  ScopedEnv misbehave("QUARVENT_TEST_CHECK", "sleep");
  platform::ModuleChecker& checker = platform::moduleChecker();
  const std::vector<uint8_t> image = tinyXm();
  ASSERT_TRUE(checker.begin(image.data(), image.size()));
  EXPECT_FALSE(checker.begin(image.data(), image.size()));
  ModuleVerdict verdict;
  EXPECT_FALSE(checker.finished(verdict));
  checker.cancel();
  EXPECT_FALSE(checker.busy());
  EXPECT_FALSE(checker.finished(verdict));
}

}  // namespace
