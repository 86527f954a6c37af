#pragma once
#include "xm.h"

// Every pitched sample is made at one rate and tuned so that the note C-4 plays it at its own
// pitch; looped ones hold whole periods of 128 samples, so their loops join without a click.
constexpr double kSampleRate = 261.6255653 * 128.0;

XmInstrument makePad(const char* name, float brightness, float detune);
XmInstrument makeBass(const char* name, float brightness);
// One-shot struck or plucked notes: wood bars, glass bells, a soft electric piano, a synth pluck.
enum class PluckKind { Marimba, Bell, Piano, Synth };
XmInstrument makePluck(const char* name, PluckKind kind);
// A sustained soft lead (pulse and triangle), looped.
XmInstrument makeLead(const char* name, float pulseWidth, float softness);
XmInstrument makeKick(const char* name);
XmInstrument makeSnare(const char* name, float tone);
XmInstrument makeHat(const char* name, float length);
