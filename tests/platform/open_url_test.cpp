#include "platform/open_url.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/case_name.h"
#include "support/scoped_env.h"
#include "support/temp_directory.h"

namespace {

struct OpenerCase {
  const char* label;
  const char* script;  // the opener's body; nullptr: there is no opener at all
  bool taken;
};

void PrintTo(const OpenerCase& c, std::ostream* out) {
  *out << c.label;
}

class DesktopOpener : public ::testing::TestWithParam<OpenerCase> {};

// The player is told when the manual did not open, so a missing or failing opener must not pass
// for success.
TEST_P(DesktopOpener, TellsWhetherTheAddressWasTaken) {
  TempDirectory folder;
  const OpenerCase& c = GetParam();
  if (c.script != nullptr) {
    const std::filesystem::path opener = folder.path() / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\n" << c.script << "\n";
    chmod(opener.c_str(), 0755);
  }
  ScopedEnv path{"PATH", folder.path().string()};
  EXPECT_EQ(platform::openUrlOnDesktop("file:///tmp/index.html"), c.taken);
}

INSTANTIATE_TEST_SUITE_P(Openers, DesktopOpener,
                         ::testing::Values(OpenerCase{"no opener", nullptr, false},
                                           OpenerCase{"no browser found", "exit 3", false},
                                           OpenerCase{"opened", "exit 0", true},
                                           OpenerCase{"still running the browser",
                                                      "exec /bin/sleep 5", true}),
                         LabelName());

}  // namespace
