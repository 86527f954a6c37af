/*
 * Serializes an XmModule into the byte layout of an Extended Module (XM) file. encodeXm writes the
 * song header and a 256-entry order table, then calls putPattern for each pattern and
 * putInstrument for each instrument in vector order. putPattern packs its cells through putCell.
 * Each instrument carries one 16-bit sample whose data is written as deltas.
 */
#include <algorithm>

#include "xm.h"

namespace {

// Writes exactly length bytes, cutting longer text and padding shorter text with zeros, so a
// full-length name has no terminator.
void putText(Bytes& out, const std::string& text, size_t length) {
  for (size_t i = 0; i < length; ++i)
    out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

// Packed cells: a lead byte with bit 7 set says which of the five fields follow, so empty cells
// cost one byte.
void putCell(Bytes& out, const XmCell& cell) {
  // A cell with only a note becomes two bytes, 0x81 then the note. Zero-valued fields are omitted,
  // so a zero value and an absent field are written the same way.
  uint8_t mask = 0x80;
  if (cell.note) mask |= 1;
  if (cell.instrument) mask |= 2;
  if (cell.volume) mask |= 4;
  if (cell.effect) mask |= 8;
  if (cell.param) mask |= 16;
  out.push_back(mask);
  if (cell.note) out.push_back(cell.note);
  if (cell.instrument) out.push_back(cell.instrument);
  if (cell.volume) out.push_back(cell.volume);
  if (cell.effect) out.push_back(cell.effect);
  if (cell.param) out.push_back(cell.param);
}

// Cells are read row-major with channels entries per row, so cells must hold at least rows *
// channels entries.
void putPattern(Bytes& out, const XmPattern& pattern, int channels) {
  Bytes packed;
  for (int row = 0; row < pattern.rows; ++row)
    for (int ch = 0; ch < channels; ++ch)
      putCell(packed, pattern.cells[static_cast<size_t>(row) * channels + ch]);
  // 9 is the size of this pattern header: 4 + 1 + 2 + 2 bytes.
  putU32(out, 9);
  out.push_back(0);
  putU16(out, static_cast<uint32_t>(pattern.rows));
  putU16(out, static_cast<uint32_t>(packed.size()));
  out.insert(out.end(), packed.begin(), packed.end());
}

void putInstrument(Bytes& out, const XmInstrument& instrument) {
  putU32(out, 263);
  putText(out, instrument.name, 22);
  out.push_back(0);
  putU16(out, 1);
  // 40 is the size of each sample header written below: 4 + 4 + 4 + six single bytes + 22 bytes of
  // name.
  putU32(out, 40);
  for (int i = 0; i < 96; ++i) out.push_back(0);
  // At most 12 envelope points are written, and unused slots are zero-filled to keep the fixed
  // size.
  size_t points = std::min<size_t>(instrument.envelope.size(), 12);
  for (size_t i = 0; i < 12; ++i) {
    putU16(out, i < points ? instrument.envelope[i].first : 0);
    putU16(out, i < points ? instrument.envelope[i].second : 0);
  }
  for (int i = 0; i < 48; ++i) out.push_back(0);  // no panning envelope
  out.push_back(static_cast<uint8_t>(points));
  out.push_back(0);
  // A negative sustainPoint writes 0 here and leaves the sustain bit out of volumeType below.
  out.push_back(static_cast<uint8_t>(std::max(0, instrument.sustainPoint)));
  out.push_back(0);
  out.push_back(0);
  out.push_back(0);
  out.push_back(0);
  out.push_back(0);
  uint8_t volumeType = points ? 1 : 0;
  if (points && instrument.sustainPoint >= 0) volumeType |= 2;
  out.push_back(volumeType);
  out.push_back(0);
  for (int i = 0; i < 4; ++i) out.push_back(0);  // no auto-vibrato
  putU16(out, instrument.fadeout);
  for (int i = 0; i < 22; ++i) out.push_back(0);

  const XmSample& s = instrument.sample;
  // Lengths are multiplied by 2 because they count bytes of 16-bit samples, not sample frames.
  putU32(out, static_cast<uint32_t>(s.data.size() * 2));
  putU32(out, s.loopStart * 2);
  putU32(out, s.loopLength * 2);
  out.push_back(s.volume);
  out.push_back(static_cast<uint8_t>(s.finetune));
  out.push_back(static_cast<uint8_t>((s.loopLength ? 1 : 0) | 0x10));  // 16-bit
  out.push_back(s.panning);
  out.push_back(static_cast<uint8_t>(s.relativeNote));
  out.push_back(0);
  putText(out, instrument.name, 22);
  // Sample data is stored as differences from the previous sample.
  int16_t previous = 0;
  for (int16_t v : s.data) {
    // Subtraction wraps in 16 bits: previous 100 and v 90 give 0xFFF6.
    putU16(out, static_cast<uint16_t>(static_cast<uint16_t>(v) - static_cast<uint16_t>(previous)));
    previous = v;
  }
}

}  // namespace

Bytes encodeXm(const XmModule& module) {
  Bytes out;
  putText(out, "Extended Module: ", 17);
  putText(out, module.name, 20);
  out.push_back(0x1A);
  putText(out, "Quarvent skingen", 20);
  putU16(out, 0x0104);
  putU32(out, 276);
  putU16(out, static_cast<uint32_t>(module.orders.size()));
  putU16(out, static_cast<uint32_t>(module.restart));
  putU16(out, static_cast<uint32_t>(module.channels));
  putU16(out, static_cast<uint32_t>(module.patterns.size()));
  putU16(out, static_cast<uint32_t>(module.instruments.size()));
  putU16(out, 1);  // linear frequency table
  putU16(out, static_cast<uint32_t>(module.speed));
  putU16(out, static_cast<uint32_t>(module.bpm));
  for (size_t i = 0; i < 256; ++i) out.push_back(i < module.orders.size() ? module.orders[i] : 0);
  for (const XmPattern& pattern : module.patterns) putPattern(out, pattern, module.channels);
  for (const XmInstrument& instrument : module.instruments) putInstrument(out, instrument);
  return out;
}
