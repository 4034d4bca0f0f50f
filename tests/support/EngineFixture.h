#pragma once

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace orvo::test {

// A fresh engine for every test: no objects, no scenes, no delayed calls, time scale 1, an
// empty log and a seeded generator.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `count` frames of `seconds` real time each.
    static void RunFrames(int count, double seconds = 0.02);
};

}  // namespace orvo::test
