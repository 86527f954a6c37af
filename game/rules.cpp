/*
 * Holds the one GameRules object and hands it to a RegisteredRecord.
 */
#include "game/rules.h"

#include "core/state_records.h"

GameRules rules;

namespace {
RegisteredRecord<GameRules> registration{rules};
}  // namespace
