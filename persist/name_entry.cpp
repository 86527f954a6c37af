#include "persist/name_entry.h"

NameBuffer nameBuffer;
void resetNameEntry() {}
void nameEntryAddChar(uint32_t) {}
void nameEntryBackspace() {}
void drawNameEntry() {}
