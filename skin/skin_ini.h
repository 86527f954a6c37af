#pragma once
#include <cstddef>
#include <cstdint>

// The game's own small reader for "Skin.ini". It holds one file's text at a time.
//
// A section starts at any '[' in the file, even in the middle of a line or a value, and its name
// runs to the next ']'. Keys are found by prefix: after the section's ']' every text that follows
// it, a line feed or an '=' is a candidate, and the first one that begins with the key wins. The
// value starts one character after the key, whatever that character is, and is read like strtol.
// Skins rely on these quirks ("Width = 5" reads 0), so they stay.

// Reads the whole file; false (and no text held) when it cannot be opened or read.
bool skinIniLoad(const char* path);
// Loads text already in memory, as skinIniLoad does with a file's contents.
void skinIniLoadText(const char* text, size_t size);
// 0 when the section or the key is absent, when nothing is loaded, or when the value is no number.
int32_t skinIniGetInt(const char* section, const char* key);
void skinIniUnload();
