#pragma once

#include "support/EngineFixture.h"

namespace orvo::test {

// A fresh engine with no game content loaded, before and after each test: the loaded content is
// process-wide, so a test that loads it must not hand it on to the next one.
class ShippedContentTest : public EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace orvo::test
