#include "app/hotkeys.h"
#include "app/startup.h"

void openWebPage() {}
void getMoreSkins() {}
