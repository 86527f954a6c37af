#include "game/random.h"

#include <gtest/gtest.h>

#include "support/state_names.h"

TEST(Random, FirstValuesFromTheStartStateAreTheWellKnownSequence) {
  seedRandom(1);
  for (int32_t expected : {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464}) {
    EXPECT_EQ(nextRandom(), expected);
  }
}

TEST(Random, StateWrapsAtThirtyTwoBits) {
  seedRandom(0xFFFFFFFFu);
  nextRandom();
  EXPECT_EQ(randomState, 0xFFFFFFFFu * 214013u + 2531011u);
}

TEST(Random, BelowTakesTheNextValueModuloN) {
  seedRandom(1);
  EXPECT_EQ(randomBelow(10), 41 % 10);
  EXPECT_EQ(randomBelow(100), 18467 % 100);
  // An empty range (a skin with a zero size) yields 0 instead of dividing by zero.
  EXPECT_EQ(randomBelow(0), 0);
  EXPECT_EQ(randomBelow(7), 26500 % 7);
}
