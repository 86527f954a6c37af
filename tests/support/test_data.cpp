/*
 * Finds and reads test files below the QUARVENT_TESTS_DIR folder.
 */
#include "support/test_data.h"

#include <fstream>
#include <iterator>

std::filesystem::path testDataPath(const std::filesystem::path& relative) {
  return std::filesystem::path(QUARVENT_TESTS_DIR) / relative;
}

std::vector<uint8_t> readTestData(const std::filesystem::path& relative) {
  std::ifstream file(testDataPath(relative), std::ios::binary);
  // A stream that failed to open reads nothing, so the vector comes out empty.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file),
                              std::istreambuf_iterator<char>());
}
