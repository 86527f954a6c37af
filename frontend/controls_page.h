/*
 * Declares the byte globals capturing and captureIndex without defining their storage.
 */
#pragma once
#include <cstdint>

extern uint8_t capturing;
extern uint8_t captureIndex;
