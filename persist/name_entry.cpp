#include "persist/name_entry.h"

#include "persist/high_scores.h"

namespace {
constexpr uint8_t kMaxLength = 15;  // 14 typed characters and the cursor
}  // namespace

void resetNameEntry() {
  NameBuffer& nameBuffer = scoreTables.nameBuffer;
  nameBuffer.text.fill(0);
  nameBuffer.text[0] = kNameCursor;
  nameBuffer.length = 1;
}

void nameEntryAddChar(uint32_t character) {
  NameBuffer& nameBuffer = scoreTables.nameBuffer;
  // Only printable ASCII: the fonts have no glyphs for anything else, and the name is stored.
  if (character < 32 || character > 126) return;
  if (nameBuffer.length < 1 || nameBuffer.length > kMaxLength) resetNameEntry();
  if (nameBuffer.length >= kMaxLength) return;
  nameBuffer.text[nameBuffer.length - 1] = static_cast<char>(character);
  nameBuffer.text[nameBuffer.length] = kNameCursor;
  ++nameBuffer.length;
}

void nameEntryBackspace() {
  NameBuffer& nameBuffer = scoreTables.nameBuffer;
  if (nameBuffer.length < 2) return;
  if (nameBuffer.length > kMaxLength) {
    resetNameEntry();
    return;
  }
  --nameBuffer.length;
  nameBuffer.text[nameBuffer.length - 1] = kNameCursor;
  nameBuffer.text[nameBuffer.length] = 0;
}
