#include "input/key_names.h"

const char KeyNameTable[kKeyNameCount][kKeyNameField] = {};
const char* keyName(int) { return ""; }
