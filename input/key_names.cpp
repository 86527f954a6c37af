/*
 * Maps each game key code below 238 to a printable name held in one fixed table of 15-byte,
 * NUL-terminated fields. keyName is the guarded way in: any int, negative or past the table,
 * yields an empty string instead of an index outside the array. Codes without a label also hold
 * empty fields, so callers such as the controls page see the same empty result for both cases.
 */
#include "input/key_names.h"

// The names are the old DirectInput key names, indexed by the codes stored in "Config.sav".
// Unnamed codes stay empty: the controls page draws nothing for them.
// clang-format off
const char KeyNameTable[kKeyNameCount][kKeyNameField] = {
    /*   0 */ "_", "ESCAPE", "1", "2", "3", "4", "5", "6",
    /*   8 */ "7", "8", "9", "0", "MINUS", "EQUALS", "BACK", "TAB",
    /*  16 */ "Q", "W", "E", "R", "T", "Y", "U", "I",
    /*  24 */ "O", "P", "LBRACKET", "RBRACKET", "RETURN", "LCONTROL", "A", "S",
    /*  32 */ "D", "F", "G", "H", "J", "K", "L", "SEMICOLON",
    /*  40 */ "APOSTROPHE", "GRAVE", "LSHIFT", "BACKSLASH", "Z", "X", "C", "V",
    /*  48 */ "B", "N", "M", "COMMA", "PERIOD", "SLASH", "RSHIFT", "MULTIPLY",
    /*  56 */ "LALT", "SPACE", "CAPITAL", "F1", "F2", "F3", "F4", "F5",
    /*  64 */ "F6", "F7", "F8", "F9", "F10", "NUMLOCK", "SCROLL", "NUMPAD7",
    /*  72 */ "NUMPAD8", "NUMPAD9", "SUBTRACT", "NUMPAD4", "NUMPAD5", "NUMPAD6", "ADD", "NUMPAD1",
    /*  80 */ "NUMPAD2", "NUMPAD3", "NUMPAD0", "DECIMAL", "", "", "OEM_102", "F11",
    /*  88 */ "F12", "", "", "", "", "", "", "",
    /*  96 */ "", "", "", "", "F13", "F14", "F15", "",
    /* 104 */ "", "", "", "", "", "", "", "",
    /* 112 */ "KANA", "", "", "ABNT_C1", "", "", "", "",
    /* 120 */ "", "CONVERT", "", "NOCONVERT", "", "YEN", "ABNT_C2", "",
    /* 128 */ "", "", "", "", "", "", "", "",
    /* 136 */ "", "", "", "", "", "NUMPADEQUALS", "", "",
    /* 144 */ "PREVTRACK", "AT", "COLON", "UNDERLINE", "KANJI", "STOP", "AX", "UNLABELED",
    /* 152 */ "", "NEXTTRACK", "", "", "NUMPADENTER", "RCONTROL", "", "",
    /* 160 */ "MUTE", "CALCULATOR", "PLAYPAUSE", "", "MEDIASTOP", "", "", "",
    /* 168 */ "", "", "", "", "", "", "VOLUMEDOWN", "",
    /* 176 */ "VOLUMEUP", "", "WEBHOME", "NUMPADCOMMA", "", "DIVIDE", "", "SYSRQ",
    /* 184 */ "RALT", "", "", "", "", "", "", "",
    /* 192 */ "", "", "", "", "", "PAUSE", "", "HOME",
    /* 200 */ "UP", "PRIOR", "", "LEFT", "", "RIGHT", "", "END",
    /* 208 */ "DOWN", "NEXT", "INSERT", "DELETE", "", "", "", "",
    /* 216 */ "", "", "", "LWIN", "RWIN", "APPS", "POWER", "SLEEP",
    /* 224 */ "", "", "", "WAKE", "", "WEBSEARCH", "WEBFAVORITES", "WEBREFRESH",
    /* 232 */ "WEBSTOP", "WEBFORWARD", "WEBBACK", "MYCOMPUTER", "MAIL", "MEDIASELECT",
};
// clang-format on

const char* keyName(int code) {
  // kKeyNameCount is 238, so codes 238 to 255 (and -1, or 300) land here; for example keyName(250)
  // returns "".
  if (code < 0 || code >= kKeyNameCount) {
    return "";
  }
  // The pointer aims into static storage and stays valid for the whole run; callers must not free
  // or write through it.
  return KeyNameTable[code];
}
