#include "skin/skin_ini.h"

#include <cstring>
#include <vector>

#include "platform/files.h"
#include "skin/archive.h"
#include "skin/skin_files.h"

namespace {

char foldCase(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalNoCase(const char* a, const char* b, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (foldCase(a[i]) != foldCase(b[i])) return false;
  }
  return true;
}

// Where the body of the first section called `name` begins (just after its ']'), or -1. A header
// without ']' runs to the end of the file and so has no body.
long long findSectionBody(const char* name) {
  const char* text = skinFiles.iniText.data();
  size_t size = skinFiles.iniText.size();
  size_t nameLength = std::strlen(name);
  // Headers opened before the same ']' share it, so each byte is looked at once however many
  // '[' a damaged file holds.
  size_t close = 0;
  for (size_t open = 0; open < size; ++open) {
    if (text[open] != '[') continue;
    if (close <= open) {
      close = open + 1;
      while (close < size && text[close] != ']') ++close;
    }
    if (close >= size) return -1;
    if (close - open - 1 == nameLength && equalNoCase(text + open + 1, name, nameLength)) {
      return static_cast<long long>(close + 1);
    }
  }
  return -1;
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Like strtol with base 10 on the text up to the next line feed; out-of-range values stick to the
// 32-bit limits, as the game's long was 32 bits wide.
int32_t readValue(size_t position) {
  const char* text = skinFiles.iniText.data();
  size_t size = skinFiles.iniText.size();
  while (position < size && isBlank(text[position])) ++position;
  bool negative = false;
  if (position < size && (text[position] == '+' || text[position] == '-')) {
    negative = text[position] == '-';
    ++position;
  }
  int64_t magnitude = 0;
  const int64_t ceiling = negative ? 2147483648LL : 2147483647LL;
  while (position < size && text[position] >= '0' && text[position] <= '9') {
    magnitude = magnitude * 10 + (text[position] - '0');
    if (magnitude > ceiling) magnitude = ceiling;
    ++position;
  }
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

bool skinIniLoad(const char* path) {
  std::vector<uint8_t> data;
  skinFiles.iniText.clear();
  if (!path || !platform::readWholeFile(path, kTextEntryLimit, data)) return false;
  skinFiles.iniText.assign(data.begin(), data.end());
  return true;
}

void skinIniLoadText(const char* text, size_t size) {
  skinFiles.iniText.assign(text, text + size);
}

int32_t skinIniGetInt(const char* section, const char* key) {
  if (!section || !key) return 0;
  long long body = findSectionBody(section);
  if (body < 0) return 0;
  const char* text = skinFiles.iniText.data();
  size_t size = skinFiles.iniText.size();
  size_t keyLength = std::strlen(key);
  size_t candidate = static_cast<size_t>(body);
  for (;;) {
    if (candidate >= size || text[candidate] == '[') return 0;
    if (size - candidate >= keyLength && equalNoCase(text + candidate, key, keyLength)) {
      return readValue(candidate + keyLength + 1);
    }
    size_t next = candidate;
    while (next < size && text[next] != '\n' && text[next] != '=' && text[next] != '[') ++next;
    if (next >= size || text[next] == '[') return 0;
    candidate = next + 1;
  }
}

void skinIniUnload() {
  skinFiles.iniText.clear();
  skinFiles.iniText.shrink_to_fit();
}
