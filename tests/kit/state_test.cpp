/*
 * Pins the defaults of a newly constructed program state: day 0, an empty location name and answer
 * 0.
 */
#include <gtest/gtest.h>

#include "kit/program_state.h"

TEST(ProgramState, StartsAtZero) {
  kit::ProgramState s;
  EXPECT_EQ(s.record.day, 0);
  EXPECT_TRUE(s.locationName.empty());
  EXPECT_EQ(s.continueAnswer, 0);
}
