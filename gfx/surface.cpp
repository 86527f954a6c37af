#include "gfx/surface.h"

bool Surface::Create(int32_t, int32_t, bool) { return false; }
bool Surface::Create(const char*, bool) { return false; }
void Surface::Destroy() {}
bool Surface::Draw(Surface&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return true; }
void Surface::DrawClipped(Surface&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
bool Surface::DrawStretched(Surface&, const Rect&, const Rect&) { return true; }
void Surface::SetClip(int32_t, int32_t, int32_t, int32_t) {}
void Surface::assignPixels(int32_t, int32_t, std::vector<uint32_t>) {}
