/*
 * Passes skin notes to the listener in skinNoteHook when one is set; with none, the helpers return
 * before building any string.
 */
#include "skin/skin_notes.h"

#include "core/state_records.h"

SkinNoteHook skinNoteHook;

namespace {
RegisteredRecord<SkinNoteHook> registration{skinNoteHook};
}  // namespace

void noteSkin(const SkinNote& note) {
  if (skinNoteHook.listener) skinNoteHook.listener(note);
}

void noteSkinFallBack(const char* entryName, const std::string& fallbackArchive) {
  if (!skinNoteHook.listener) return;
  noteSkin(SkinNote{SkinNoteKind::FallBack, entryName ? entryName : "", fallbackArchive, 0, 0});
}

void noteSkinClamp(const char* section, const char* key, int32_t read, int32_t used) {
  // Only values the clamp changed are noted, with a detail such as "[Block] Size".
  if (!skinNoteHook.listener || read == used) return;
  noteSkin(SkinNote{SkinNoteKind::Clamped, "Skin.ini", std::string("[") + section + "] " + key,
                    read, used});
}
