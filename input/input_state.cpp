/*
 * Defines the shared InputState and registers it as a state record.
 */
#include "input/input_state.h"

#include "core/state_records.h"

InputState inputState;

namespace {
RegisteredRecord<InputState> registration{inputState};
}  // namespace
