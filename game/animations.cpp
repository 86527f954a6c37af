/*
 * Holds the single Animations record and registers it through RegisteredRecord.
 */
#include "game/animations.h"

#include "core/state_records.h"

Animations animations;

namespace {
RegisteredRecord<Animations> registration{animations};
}  // namespace
