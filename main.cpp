#include "app/shell.h"
#include "platform/module_check.h"

int main(int argc, char** argv) {
  // The game checks each new module in a copy of itself started with a hidden option.
  platform::runModuleCheckIfAsked(argc, argv);
  return runGame();
}
