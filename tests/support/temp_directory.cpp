/*
 * Creates a uniquely named folder under the temporary path and makes it the working folder.
 * Destruction returns to the old working folder and deletes the new one.
 */
#include "support/temp_directory.h"

#include <stdlib.h>

#include <string>

TempDirectory::TempDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quarvent-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so pattern then holds the new folder's name.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::filesystem::filesystem_error("mkdtemp",
                                            std::error_code(errno, std::generic_category()));
  }
  path_ = pattern;
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(path_);
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}
