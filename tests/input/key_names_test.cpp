/*
 * Checks the key-name table behind keyName. Chosen codes give their names, while codes without a
 * name and codes outside 0 to 255 give an empty string. Every table entry must also end inside its
 * fixed-width field.
 */
#include "input/key_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct NameCase {
  int code;
  const char* name;
};

TEST(KeyNames, SpotChecks) {
  const NameCase cases[] = {
      {0, "_"},
      {1, "ESCAPE"},
      {14, "BACK"},
      {28, "RETURN"},
      {56, "LALT"},
      {57, "SPACE"},
      {84, ""},
      {85, ""},
      {86, "OEM_102"},
      {89, ""},
      {141, "NUMPADEQUALS"},
      {156, "NUMPADENTER"},
      {157, "RCONTROL"},
      {183, "SYSRQ"},
      {197, "PAUSE"},
      {201, "PRIOR"},
      {209, "NEXT"},
      {230, "WEBFAVORITES"},
      {237, "MEDIASELECT"},
      {-1, ""},
      {256, ""},
  };
  for (const NameCase& c : cases) {
    EXPECT_STREQ(keyName(c.code), c.name) << "code " << c.code;
  }
  // MEDIASELECT at 237 is the last name, so every code after it up to 255 is expected to be
  // unnamed.
  for (int code = 238; code <= 255; ++code) {
    EXPECT_STREQ(keyName(code), "") << "code " << code;
  }
}

// The controls page draws a name with its length; a name filling its field would run into the
// next one.
TEST(KeyNames, EveryNameIsTerminatedInsideItsField) {
  for (int code = 0; code < kKeyNameCount; ++code) {
    EXPECT_LT(strnlen(KeyNameTable[code], kKeyNameField), static_cast<size_t>(kKeyNameField))
        << "code " << code;
    // EXPECT_EQ compares the pointers here, so keyName must hand back the table's own entry rather
    // than a copy of it.
    EXPECT_EQ(keyName(code), KeyNameTable[code]);
  }
}

}  // namespace
