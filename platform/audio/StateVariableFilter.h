/*
 * Filters a stream of samples one at a time, carrying two state values from call to call.
 * SetCutoff must run before the first Process, since until then the gain is zero and a low-pass
 * gives only silence; it may run again before each sample to sweep.
 */
#pragma once

#include <cmath>

#include "platform/audio/SynthParameters.h"

namespace orvo {

// A two-pole state-variable filter in the trapezoidal form, which stays stable while its cutoff
// moves every sample (filter sweeps and envelopes).
class StateVariableFilter {
  public:
    // Damping falls as resonance rises: 0 gives 2, and the ceiling of 0.97 leaves 0.06, so it
    // stays above zero and the ringing dies out.
    StateVariableFilter(SynthFilter type, float resonance, float sampleRate)
        : type_(type),
          damping_(2.0f -
                   2.0f * (resonance < 0.0f ? 0.0f : (resonance > 0.97f ? 0.97f : resonance))),
          sampleRate_(sampleRate) {}

    void SetCutoff(float hertz) {
        float limit = 0.45f * sampleRate_;
        // The tangent grows without bound towards half the sample rate, so the cutoff stops at
        // 19845 Hz for a rate of 44100.
        float f = hertz < 10.0f ? 10.0f : (hertz > limit ? limit : hertz);
        g_ = std::tan(3.14159265f * f / sampleRate_);
        a1_ = 1.0f / (1.0f + g_ * (g_ + damping_));
    }

    float Process(float in) {
        if (type_ == SynthFilter::None) return in;
        float v3 = in - ic2_;
        float v1 = a1_ * (ic1_ + g_ * v3);
        float v2 = ic2_ + g_ * v1;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        switch (type_) {
            case SynthFilter::LowPass:
                return v2;
            case SynthFilter::BandPass:
                return v1 * damping_;
            case SynthFilter::HighPass:
                return in - damping_ * v1 - v2;
            case SynthFilter::None:
                break;
        }
        return in;
    }

  private:
    SynthFilter type_;
    float damping_;
    float sampleRate_;
    float g_ = 0.0f;
    float a1_ = 1.0f;
    float ic1_ = 0.0f;
    float ic2_ = 0.0f;
};

}  // namespace orvo
