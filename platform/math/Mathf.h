#pragma once

#include <cmath>
#include <cstdint>

namespace orvo {

// Scalar helpers shared by the game and the engine. All arithmetic is 32-bit float.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive denormal float, far too small to serve as a general comparison
    // tolerance.
    static constexpr float Epsilon = 1.401298e-45f;

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static float Abs(float v) { return std::fabs(v); }
    static float Sqrt(float v) { return std::sqrt(v); }
    // The float functions of the C library differ from one library to the next in the last bit
    // (glibc's and the browser build's musl do), and a seed must give the same game on both.
    // Worked in double, whose results the libraries give within an ulp, and rounded once, they
    // agree. Double arguments are refused so that no call widens by accident.
    static float Sin(float v) { return Narrow(std::sin(static_cast<double>(v))); }
    static float Cos(float v) { return Narrow(std::cos(static_cast<double>(v))); }
    static float Tan(float v) { return Narrow(std::tan(static_cast<double>(v))); }
    static float Asin(float v) { return Narrow(std::asin(static_cast<double>(v))); }
    static float Acos(float v) { return Narrow(std::acos(static_cast<double>(v))); }
    static float Atan2(float y, float x) {
        return Narrow(std::atan2(static_cast<double>(y), static_cast<double>(x)));
    }
    static float Pow(float b, float e) {
        return Narrow(std::pow(static_cast<double>(b), static_cast<double>(e)));
    }
    static float Sin(double) = delete;
    static float Cos(double) = delete;
    static float Tan(double) = delete;
    static float Asin(double) = delete;
    static float Acos(double) = delete;
    static float Floor(float v) { return std::floor(v); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    static float Narrow(double v) { return static_cast<float>(v); }

    // Nearest integer, exact halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static float Round(float v) { return std::nearbyint(v); }

    // Angle in degrees mapped into [0, 360).
    static float Repeat360(float degrees) {
        // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 in the next
        // step.
        float r = std::fmod(degrees, 360.0f);
        if (r < 0.0f) r += 360.0f;
        // A tiny negative such as -1e-8 plus 360 rounds to exactly 360, which must become 0.
        if (r >= 360.0f) r -= 360.0f;
        return r;
    }
};

}  // namespace orvo
