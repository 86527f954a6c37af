#pragma once
#include "canvas.h"
#include "theme.h"

// Sheets laid out as the game reads them: variants side by side, frames one under the other.
Image8 makeBackStuffSheet(const Theme& theme);
Image8 makeParticleSheet(const Theme& theme);
