#include "persist/config.h"

void loadConfig() {}
void saveConfig() {}
