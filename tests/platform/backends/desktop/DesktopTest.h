#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backends/desktop/DesktopBackend.h"
#include "support/EngineFixture.h"

namespace orvo::test {

// A real window (640 x 360, no sound) for every test of a suite; the tests skip when no display
// can be opened. tools/test starts a virtual display when there is none.
class DesktopTest : public EngineTest {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    struct Pixel {
        int r, g, b;
    };

  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // Runs one frame, reads the drawn picture, then shows it.
    void DrawFrame();
    // A pixel of the last drawn frame, x from the left and y from the bottom, as screen points
    // are counted.
    Pixel At(int x, int y) const;
    // Pixels in the rectangle [x0, x1) x [y0, y1) (bottom-up) for which `test` holds.
    template <class Test>
    int Count(int x0, int y0, int x1, int y1, Test&& test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
        }
        return n;
    }

    static DesktopBackend& backend() { return *s_backend; }

    std::vector<uint8_t> frame_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;

  private:
    static inline std::unique_ptr<DesktopBackend> s_backend;
    static inline std::string s_error;
};

}  // namespace orvo::test
