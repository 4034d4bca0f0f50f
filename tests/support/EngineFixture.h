#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"

namespace orvo::test {

// A fresh engine for every test: no objects, no scenes, no delayed calls, time scale 1, an
// empty log and a seeded generator. The data and config folders point into a folder of the test's
// own, removed afterwards, so no test reads or writes the user's save file or preferences.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::string dataFolder_;
    std::string configFolder_;

    // Runs `count` frames of `seconds` real time each.
    static void RunFrames(int count, double seconds = 0.02);
};

}  // namespace orvo::test
