#include "gfx/font.h"

BitmapFont font1;
BitmapFont font2;
bool parseFontWidths(const uint8_t*, size_t, BitmapFont&) {
  return false;
}
void loadFonts() {}
int32_t drawText(int32_t, int32_t, const char*, int32_t, bool) {
  return 0;
}
int32_t drawTextCentred(int32_t, int32_t, const char*, int32_t, bool) {
  return 0;
}
