#include "frontend/name_box_pad.h"

#include "core/state_records.h"
#include "input/pad.h"
#include "persist/name_entry.h"
#include "platform/clock.h"

NameBoxPad nameBoxPad;

namespace {

RegisteredRecord<NameBoxPad> registration{nameBoxPad};

// Slow enough that one press is one letter; after that quick enough to run through the round.
constexpr uint32_t kFirstRepeat = 400;
constexpr uint32_t kRepeat = 110;

void step(PadControl direction) {
  switch (direction) {
    case PadControl::Up:
      nameEntryCycleLetter(1);
      break;
    case PadControl::Down:
      nameEntryCycleLetter(-1);
      break;
    case PadControl::Left:
      nameEntryBackspace();
      break;
    default:
      nameEntryAddChar('A');
      break;
  }
}

}  // namespace

void nameBoxPadInput() {
  NameBoxPad& pad = nameBoxPad;
  const uint32_t now = platform::tickCount();
  for (int d = 0; d < 4; ++d) {
    const auto direction = static_cast<PadControl>(d);
    // Only a press made in the name box counts: a direction still held from the game does not
    // type.
    if (!Pad::isHeldForName(direction)) {
      pad.held[d] = 0;
      continue;
    }
    if (pad.held[d] == 0) {
      pad.held[d] = 1;
      pad.delay[d] = kFirstRepeat;
    } else if (now - pad.lastStep[d] > pad.delay[d]) {
      pad.delay[d] = kRepeat;
    } else {
      continue;
    }
    pad.lastStep[d] = now;
    step(direction);
  }
}
