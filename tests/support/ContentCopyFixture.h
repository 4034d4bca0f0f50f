#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "support/ShippedContentFixture.h"

namespace orvo::test {

// A change to one file of the content and a part of the error the load must report for it.
struct ContentDamage {
    const char* file;
    const char* from;
    const char* to;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& os, const ContentDamage& d) {
        return os << d.expected;
    }
};

// A private copy of the shipped content folder that a test may damage. The copy lives in the
// test's own folder (unique per process and test) and goes with it.
class ContentCopyTest : public ShippedContentTest {
  protected:
    void SetUp() override;

    // Unloads the content and puts back an undamaged copy, so that each case of a table starts
    // from the shipped files.
    void FreshCopy();
    // Replaces the first `from` in `file` (relative to the copy) with `to`; fails the test when
    // the text is not there, as the case would then check the undamaged files.
    void Replace(const std::string& file, const std::string& from, const std::string& to);
    // Loads the copy: the content error's text, or empty when it loads.
    std::string LoadError();
    // Makes the change on a fresh copy and loads it: the load must fail with an error that
    // contains `damage.expected`.
    void ExpectRefused(const ContentDamage& damage);

    std::filesystem::path folder_;
};

}  // namespace orvo::test
