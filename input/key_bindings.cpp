/*
 * Defines a global set of key bindings, starting at the defaults.
 */
#include "input/key_bindings.h"

KeyBindings keyBindings = kDefaultKeyBindings;
