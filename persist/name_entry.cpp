/*
 * Edits the shared name buffer in ScoreTables: the typed characters sit before a cursor character,
 * the length counts that cursor, and adding or cycling first resets a buffer whose length lies
 * outside 1 to 15.
 */
#include "persist/name_entry.h"

#include <cstring>

#include "persist/high_scores.h"

namespace {
constexpr uint8_t kMaxLength = 15;  // 14 typed characters and the cursor
constexpr char kLetterRound[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789";
// sizeof counts the string's terminator, so one is taken off, giving 26 letters, the space and 10
// digits: 37.
constexpr int kLetterCount = static_cast<int>(sizeof(kLetterRound)) - 1;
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
  // Guards the writes below: a length of 0 would write before the buffer and one above 15 past its
  // end.
  if (nameBuffer.length < 1 || nameBuffer.length > kMaxLength) resetNameEntry();
  // Full at 14 typed characters plus the cursor, so text[15] stays the terminator; for example
  // "AB_" (length 3) plus 'C' becomes "ABC_" with length 4.
  if (nameBuffer.length >= kMaxLength) return;
  nameBuffer.text[nameBuffer.length - 1] = static_cast<char>(character);
  nameBuffer.text[nameBuffer.length] = kNameCursor;
  ++nameBuffer.length;
}

void nameEntryBackspace() {
  NameBuffer& nameBuffer = scoreTables.nameBuffer;
  // Only the cursor is there, so there is nothing to delete.
  if (nameBuffer.length < 2) return;
  if (nameBuffer.length > kMaxLength) {
    resetNameEntry();
    return;
  }
  --nameBuffer.length;
  nameBuffer.text[nameBuffer.length - 1] = kNameCursor;
  nameBuffer.text[nameBuffer.length] = 0;
}

void nameEntryCycleLetter(int step) {
  NameBuffer& nameBuffer = scoreTables.nameBuffer;
  if (nameBuffer.length < 2 || nameBuffer.length > kMaxLength) {
    nameEntryAddChar(static_cast<uint8_t>(kLetterRound[0]));
    return;
  }
  char& last = nameBuffer.text[nameBuffer.length - 2];
  // The zero check is needed because strchr would otherwise match the round's own terminator.
  const char* found = last != 0 ? std::strchr(kLetterRound, last) : nullptr;
  if (found == nullptr) {
    last = kLetterRound[0];
    return;
  }
  const int index = static_cast<int>(found - kLetterRound);
  // The second modulo keeps a backward step in range: index 0 with step -1 gives (-1 % 37 + 37) %
  // 37 = 36, the '9'.
  last = kLetterRound[((index + step) % kLetterCount + kLetterCount) % kLetterCount];
}
