// The manual ships beside the game and is opened from disk, often with no network at all: a link
// or an anchor that leads nowhere, or a picture or style sheet that lives elsewhere, is a fault
// the player meets with nothing to fall back on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_directory.h"

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> firstGroups(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    found.push_back((*it)[1].str());
  }
  return found;
}

std::vector<std::string> referencesIn(const std::string& text) {
  static const std::regex attribute(R"re(\b(?:href|src)\s*=\s*"([^"]*)")re");
  static const std::regex styleUrl(R"re(url\(\s*["']?([^"')]+))re");
  std::vector<std::string> references = firstGroups(text, attribute);
  for (std::string& url : firstGroups(text, styleUrl)) references.push_back(std::move(url));
  return references;
}

std::set<std::string> idsIn(const std::string& text) {
  static const std::regex id(R"re(\sid\s*=\s*"([^"]*)")re");
  std::vector<std::string> ids = firstGroups(text, id);
  return {ids.begin(), ids.end()};
}

// Empty when `reference`, written in `page`, leads to a file inside `root` and, with a "#name",
// to an element of that id in it; otherwise what is wrong with it.
std::string brokenReason(const fs::path& root, const fs::path& page, const std::string& reference) {
  const size_t hash = reference.find('#');
  const std::string file = reference.substr(0, hash);
  const std::string anchor = hash == std::string::npos ? "" : reference.substr(hash + 1);
  if (file.find(':') != std::string::npos || file.starts_with('/')) {
    return "leaves the shipped folder";
  }
  const fs::path target = file.empty() ? page : (page.parent_path() / file).lexically_normal();
  const fs::path inside = target.lexically_relative(root.lexically_normal());
  if (inside.empty() || *inside.begin() == "..") return "leaves the shipped folder";
  if (!fs::is_regular_file(target)) return "no such file";
  if (!anchor.empty() && idsIn(readText(target)).count(anchor) == 0) {
    return "no element with the id \"" + anchor + "\"";
  }
  return "";
}

std::vector<fs::path> pagesUnder(const fs::path& root) {
  std::vector<fs::path> pages;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& path = entry.path();
    if (path.extension() == ".html" || path.extension() == ".css") pages.push_back(path);
  }
  return pages;
}

fs::path shippedFolder() {
  return fs::path(QUARVENT_MANUAL_DIR);
}

TEST(ManualTest, EveryLinkOfTheShippedPagesLeadsSomewhere) {
  const fs::path shipped = shippedFolder();
  const std::vector<fs::path> pages = pagesUnder(shipped);
  ASSERT_FALSE(pages.empty()) << shipped;
  for (const fs::path& page : pages) {
    for (const std::string& reference : referencesIn(readText(page))) {
      EXPECT_EQ(brokenReason(shipped, page, reference), "")
          << page.lexically_relative(shipped) << ": " << reference;
    }
  }
}

// F9 and the menu open the manual, "Get More Skins" its part about skins.
TEST(ManualTest, ThePlacesTheGameOpensExist) {
  const fs::path shipped = shippedFolder();
  for (const char* reference : {"index.html", "index.html#skins"}) {
    EXPECT_EQ(brokenReason(shipped, shipped / "index.html", reference), "") << reference;
  }
}

// A check that never finds anything would let the two tests above pass whatever the pages say.
TEST(ManualTest, BrokenLinksAreFound) {
  TempDirectory folder;
  const fs::path root = folder.path() / "site";
  fs::create_directories(root / "images");
  writeText(root / "a.html", "<h2 id=\"here\">Here</h2>");
  writeText(root / "images" / "p.png", "not really a picture");
  struct Case {
    const char* reference;
    const char* reason;
  };
  const Case cases[] = {
      {"a.html", ""},
      {"#here", ""},
      {"a.html#here", ""},
      {"images/p.png", ""},
      {"images/../a.html", ""},
      {"a.html#gone", "no element with the id \"gone\""},
      {"#gone", "no element with the id \"gone\""},
      {"b.html", "no such file"},
      {"images", "no such file"},
      {"../a.html", "leaves the shipped folder"},
      {"/etc/hostname", "leaves the shipped folder"},
      {"https://example.org/style.css", "leaves the shipped folder"},
      {"//example.org/font.woff", "leaves the shipped folder"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(brokenReason(root, root / "a.html", c.reference), c.reason) << c.reference;
  }
  EXPECT_EQ(referencesIn("<img src=\"x.png\"><a href=\"y.html#z\">"
                         "<style>b { background: url('w.png') }</style>"),
            (std::vector<std::string>{"x.png", "y.html#z", "w.png"}));
}

}  // namespace
