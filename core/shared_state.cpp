/*
 * Defines the shared state, registered so saveAllRecords can set it aside.
 */
#include "core/shared_state.h"

#include "core/state_records.h"

SharedState shared;

namespace {
RegisteredRecord<SharedState> registration{shared};
}  // namespace
