/*
 * The single audio record, registered with the game's state records.
 */
#include "audio/audio_state.h"

#include "core/state_records.h"

AudioState audioState;

namespace {
RegisteredRecord<AudioState> registration{audioState};
}  // namespace
