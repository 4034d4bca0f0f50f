#pragma once

#include <filesystem>
#include <string>

#include "support/EngineFixture.h"

namespace orvo::test {

// A fresh engine and a private copy of the shipped content folder that a test may damage. The
// copy lives in the test's own folder (unique per process and test) and goes with it; the loaded
// content is unloaded before and after each test.
class ContentCopyTest : public EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Unloads the content and puts back an undamaged copy, so that each case of a table starts
    // from the shipped files.
    void FreshCopy();
    // Replaces the first `from` in `file` (relative to the copy) with `to`; fails the test when
    // the text is not there, as the case would then check the undamaged files.
    void Replace(const std::string& file, const std::string& from, const std::string& to);
    // Loads the copy: the content error's text, or empty when it loads.
    std::string LoadError();

    std::filesystem::path folder_;
};

}  // namespace orvo::test
