/*
 * Runs the base fixture's step first, then unloads the content, both before and after a test.
 */
#include "support/ShippedContentFixture.h"

#include "authoring/content/GameContent.h"

namespace orvo::test {

void ShippedContentTest::SetUp() {
    EngineTest::SetUp();
    GameContent::Unload();
}

void ShippedContentTest::TearDown() {
    EngineTest::TearDown();
    GameContent::Unload();
}

}  // namespace orvo::test
