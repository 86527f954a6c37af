#include "persist/name_entry.h"

#include "gfx/font.h"
#include "gfx/video.h"
#include "skin/skin_layout.h"
#include "skin/skin_loader.h"

namespace {
constexpr char kCursor = '_';
constexpr uint8_t kMaxLength = 15;  // 14 typed characters and the cursor
}  // namespace

// Starts in the reset state, so a character arriving before the first game has a cursor to take.
NameBuffer nameBuffer{{kCursor}, 1};

void resetNameEntry() {
  nameBuffer.text.fill(0);
  nameBuffer.text[0] = kCursor;
  nameBuffer.length = 1;
}

void nameEntryAddChar(uint32_t character) {
  // Only printable ASCII: the fonts have no glyphs for anything else, and the name is stored.
  if (character < 32 || character > 126) return;
  if (nameBuffer.length < 1 || nameBuffer.length > kMaxLength) resetNameEntry();
  if (nameBuffer.length >= kMaxLength) return;
  nameBuffer.text[nameBuffer.length - 1] = static_cast<char>(character);
  nameBuffer.text[nameBuffer.length] = kCursor;
  ++nameBuffer.length;
}

void nameEntryBackspace() {
  if (nameBuffer.length < 2) return;
  if (nameBuffer.length > kMaxLength) {
    resetNameEntry();
    return;
  }
  --nameBuffer.length;
  nameBuffer.text[nameBuffer.length - 1] = kCursor;
  nameBuffer.text[nameBuffer.length] = 0;
}

void drawNameEntry() {
  Surface& box = skinPicture(SkinPicture::NameEntryBox);
  box.Draw(backBuffer, skinLayout.enterNameX, skinLayout.enterNameY, 0, 0, box.width(),
           box.height());
  drawText(skinLayout.enterNameTextX, skinLayout.enterNameTextY, nameBuffer.text.data(),
           static_cast<int32_t>(nameBuffer.text.size()), false);
}
