#pragma once
#include <cstdint>
#include <vector>

// The smallest Protracker module ("M.K.", four channels) that plays a note: the kind of module
// libxmp plays happily but the game must not take for an Extended Module.
std::vector<uint8_t> tinyMod();
