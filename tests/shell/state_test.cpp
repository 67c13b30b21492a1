/*
 * Checks that a new program state starts with sampled fields zero or empty.
 */
#include <gtest/gtest.h>

#include "shell/program_state.h"

TEST(ProgramState, StartsAtZero) {
  shell::ProgramState s;
  EXPECT_EQ(s.record.day, 0);
  EXPECT_TRUE(s.locationName.empty());
  EXPECT_EQ(s.continueAnswer, 0);
}
