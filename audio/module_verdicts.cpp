/*
 * Keeps the module-check verdicts in a text file in the per-user cache folder. In memory the
 * entries form a vector in the order they were remembered: find needs all four identity fields of
 * a file to match, and remember keeps one entry per key and drops the oldest past the cap. toText
 * and fromText turn the vector into lines and back, and fromText rejects the whole text if
 * anything in it is wrong. storeModuleVerdict reads the file again, adds the one verdict and
 * writes the file back.
 */
#include "audio/module_verdicts.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "platform/cache_files.h"
#include "platform/files.h"

namespace {

using platform::ModuleVerdict;

// fromText requires the first line to equal this exactly, so any other header makes the whole file
// read as empty.
constexpr const char* header = "quarvent module verdicts 1";
// The cap is enforced in two places: remember trims the oldest entries down to it, and fromText
// rejects a file that holds more.
constexpr size_t maxEntries = 4000;
// Far above maxEntries lines of long paths; a bigger file is not ours.
constexpr size_t maxFileBytes = 4u * 1024u * 1024u;

// Maps each stored verdict to the word written for it; toText and fromText both search it
// linearly.
struct VerdictName {
  ModuleVerdict verdict;
  const char* name;
};
// Unknown is never stored: it says nothing about the module.
constexpr VerdictName verdictNames[] = {
    {ModuleVerdict::Safe, "safe"},
    {ModuleVerdict::Refused, "refused"},
    {ModuleVerdict::Crashed, "crashed"},
    {ModuleVerdict::Hung, "hung"},
};

// Printable ASCII other than space and '%' is written as it is. Space is excluded so the key stays
// a single field. '%' is excluded so a literal percent sign is always escaped and unescapeName
// cannot mistake it for the start of an escape.
bool plainByte(unsigned char c) {
  return c > ' ' && c < 0x7F && c != '%';
}

// Names keep their bytes, with spaces, line ends and everything unusual as %XX.
std::string escapeName(const std::string& name) {
  std::string out;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (plainByte(byte)) {
      out += c;
    } else {
      char code[4];
      // For example, a space becomes "%20" and '%' becomes "%25". The hex digits are uppercase to
      // match hexDigit, and the buffer of four holds '%', two digits and the terminator.
      std::snprintf(code, sizeof code, "%%%02X", byte);
      out += code;
    }
  }
  return out;
}

// Only uppercase letters are accepted, matching the %02X of escapeName and the PRIX64 of toText,
// so lowercase hex is rejected.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reverses escapeName, so "Music/A%20B.xm" becomes "Music/A B.xm". It fails on any byte that is
// neither plain nor part of a complete %XX escape, and on an empty result.
bool unescapeName(const std::string& text, std::string& name) {
  name.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (plainByte(static_cast<unsigned char>(text[i]))) {
      name += text[i];
      continue;
    }
    // A remainder of fewer than 3 bytes means the '%' is not followed by two more characters.
    if (text[i] != '%' || text.size() - i < 3) return false;
    const int high = hexDigit(text[i + 1]);
    const int low = hexDigit(text[i + 2]);
    if (high < 0 || low < 0) return false;
    name += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return !name.empty();
}

bool parseUnsigned(const std::string& text, int base, uint64_t& value) {
  // Twenty digits is the length of UINT64_MAX in decimal; the 16-digit hash fits well within it.
  if (text.empty() || text.size() > 20) return false;
  value = 0;
  for (const char c : text) {
    const int digit = base == 16 ? hexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
    if (digit < 0 || digit >= base) return false;
    const auto b = static_cast<uint64_t>(base);
    const auto d = static_cast<uint64_t>(digit);
    // Checks for overflow before multiplying. In base 10 with value 1844674407370955161, a digit 6
    // gives a limit of 1844674407370955160, so the text is rejected; a digit 5 gives a limit of
    // 1844674407370955161, which passes and yields exactly UINT64_MAX.
    if (value > (UINT64_MAX - d) / b) return false;
    value = value * b + d;
  }
  return true;
}

bool parseSigned(const std::string& text, int64_t& value) {
  // A lone "-" leaves empty text, which parseUnsigned rejects, and a leading "+" fails as a
  // non-digit.
  const bool negative = !text.empty() && text[0] == '-';
  uint64_t magnitude = 0;
  if (!parseUnsigned(negative ? text.substr(1) : text, 10, magnitude)) return false;
  if (magnitude > static_cast<uint64_t>(INT64_MAX)) return false;
  value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

// Splits at every single space, so two spaces in a row produce an empty field and the line no
// longer has exactly five fields. When no space is left, substr with npos takes the rest of the
// line.
std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t space = line.find(' ', start);
    fields.push_back(line.substr(start, space - start));
    if (space == std::string::npos) return fields;
    start = space + 1;
  }
}

// An empty result means there is no cache folder; every caller treats it as nothing to read or
// write.
std::string verdictsPath() {
  const std::string folder = platform::userCacheFolder();
  return folder.empty() ? folder : folder + "/module-verdicts";
}

}  // namespace

// A linear search. An entry with the same key but a different size, time or hash does not match,
// so a changed file is checked again.
std::optional<ModuleVerdict> ModuleVerdicts::find(const ModuleFile& file) const {
  for (const Entry& entry : entries_) {
    if (entry.key == file.key && entry.size == file.size &&
        entry.modifiedNanoseconds == file.modifiedNanoseconds && entry.hash == file.hash) {
      return entry.verdict;
    }
  }
  return std::nullopt;
}

void ModuleVerdicts::remember(const ModuleFile& file, ModuleVerdict verdict) {
  if (verdict == ModuleVerdict::Unknown) return;
  // One entry per name: the file's earlier versions are of no more use.
  std::erase_if(entries_, [&](const Entry& entry) { return entry.key == file.key; });
  entries_.push_back({file.key, file.size, file.modifiedNanoseconds, file.hash, verdict});
  // New entries go to the back, so erasing from the front drops the oldest; at 4001 entries the
  // first one goes.
  if (entries_.size() > maxEntries) {
    entries_.erase(entries_.begin(), entries_.end() - static_cast<ptrdiff_t>(maxEntries));
  }
}

std::string ModuleVerdicts::toText() const {
  std::string text = std::string(header) + "\n";
  for (const Entry& entry : entries_) {
    const char* name = nullptr;
    for (const VerdictName& known : verdictNames) {
      if (known.verdict == entry.verdict) name = known.name;
    }
    // Skips entries whose verdict has no word, such as Unknown.
    if (name == nullptr) continue;
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "%s %" PRIu64 " %" PRId64 " %016" PRIX64 " ", name,
                  entry.size, entry.modifiedNanoseconds, entry.hash);
    // The key is written last and escaped, so spaces or line ends in a name cannot shift the
    // fields or split the line.
    text += numbers + escapeName(entry.key) + "\n";
  }
  return text;
}

ModuleVerdicts ModuleVerdicts::fromText(const std::string& text) {
  ModuleVerdicts verdicts;
  // The final newline is required so every line, including the last, ends in '\n' and find never
  // returns npos; this also rejects a file that was cut off partway through a line.
  if (text.size() > maxFileBytes || text.empty() || text.back() != '\n') return verdicts;
  size_t start = 0;
  bool first = true;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    if (first) {
      if (line != header) return ModuleVerdicts{};
      first = false;
      continue;
    }
    const std::vector<std::string> fields = splitFields(line);
    Entry entry;
    bool named = false;
    for (const VerdictName& known : verdictNames) {
      if (!fields.empty() && fields[0] == known.name) {
        entry.verdict = known.verdict;
        named = true;
      }
    }
    // Each line must have exactly five fields in the form toText writes, with a hash of exactly 16
    // digits. One bad line discards every entry, including those already read.
    if (fields.size() != 5 || !named || !parseUnsigned(fields[1], 10, entry.size) ||
        !parseSigned(fields[2], entry.modifiedNanoseconds) || fields[3].size() != 16 ||
        !parseUnsigned(fields[3], 16, entry.hash) || !unescapeName(fields[4], entry.key)) {
      return ModuleVerdicts{};
    }
    verdicts.entries_.push_back(std::move(entry));
  }
  if (verdicts.entries_.size() > maxEntries) return ModuleVerdicts{};
  return verdicts;
}

ModuleVerdicts loadModuleVerdicts() {
  const std::string path = verdictsPath();
  std::vector<uint8_t> bytes;
  // A missing cache folder or a failed read gives an empty set rather than an error.
  if (path.empty() || !platform::readWholeFile(path, maxFileBytes, bytes)) return {};
  return ModuleVerdicts::fromText(std::string(bytes.begin(), bytes.end()));
}

void storeModuleVerdict(const ModuleFile& file, ModuleVerdict verdict) {
  const std::string path = verdictsPath();
  if (path.empty()) return;
  // Reads the file again instead of using this process's in-memory set, so verdicts that another
  // copy of the game wrote in the meantime are kept.
  ModuleVerdicts stored = loadModuleVerdicts();
  stored.remember(file, verdict);
  platform::replaceCacheFile(path, stored.toText());
}
