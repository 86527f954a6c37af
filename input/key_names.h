#pragma once
#include <cstdint>

constexpr int kKeyNameCount = 238;
constexpr int kKeyNameField = 15;

// Fixed 15-byte fields, NUL-terminated; an empty field means the key has no label.
extern const char KeyNameTable[kKeyNameCount][kKeyNameField];

// The name of a key code; empty for codes without a name and for 238 to 255.
const char* keyName(int code);
