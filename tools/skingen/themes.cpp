#include "theme.h"

// Jungle and Space come first: the game falls back on them for pictures, fonts and sounds.
std::vector<Theme> allThemes() {
  return {jungleTheme(), spaceTheme(), crystalTheme(), sunsetTheme()};
}
