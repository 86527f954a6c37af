#include "skin/skin_layout.h"

SkinLayout skinLayout;
void loadSkinLayout() {}
