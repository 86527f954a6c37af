#pragma once
#include <cstdint>

// The game's key codes: the PC keyboard scan codes, extended keys with 0x80 added. They are
// stored in "Config.sav", so they stay the same whatever the platform reports.
namespace KeyCode {
constexpr uint8_t Escape = 1;
constexpr uint8_t Return = 28;
constexpr uint8_t LeftControl = 29;
constexpr uint8_t LeftAlt = 56;
constexpr uint8_t Space = 57;
constexpr uint8_t P = 25;
constexpr uint8_t F1 = 59;
constexpr uint8_t F2 = 60;
constexpr uint8_t F3 = 61;
constexpr uint8_t F4 = 62;
constexpr uint8_t F5 = 63;
constexpr uint8_t F6 = 64;
constexpr uint8_t F7 = 65;
constexpr uint8_t F8 = 66;
constexpr uint8_t F9 = 67;
constexpr uint8_t RightControl = 157;
constexpr uint8_t Pause = 197;
constexpr uint8_t Up = 200;
constexpr uint8_t Left = 203;
constexpr uint8_t Right = 205;
constexpr uint8_t Down = 208;
}  // namespace KeyCode
