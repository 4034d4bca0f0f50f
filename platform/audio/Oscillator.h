#pragma once

#include <cmath>

#include "platform/audio/NoiseSource.h"
#include "platform/audio/SynthParameters.h"

namespace orvo {

// One band-limited oscillator. Saw and square waves get a polynomial correction at each jump
// (polyBLEP), so that high notes do not fold back into audible whistles; triangle and sine are
// smooth already.
class Oscillator {
  public:
    Oscillator(SynthWave wave, float duty, uint32_t noiseSeed)
        : wave_(wave), duty_(duty), noise_(noiseSeed) {}

    void SetPhase(double phase) { phase_ = phase - std::floor(phase); }

    // The next sample at `increment` cycles per sample (frequency / sample rate).
    float Next(double increment) {
        const double t = phase_;
        float out = 0.0f;
        switch (wave_) {
            case SynthWave::Sine:
                out = static_cast<float>(std::sin(6.283185307179586 * t));
                break;
            case SynthWave::Triangle:
                out = static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
                break;
            case SynthWave::Sawtooth:
                out = static_cast<float>(2.0 * t - 1.0 - Blep(t, increment));
                break;
            case SynthWave::Square: {
                double v = t < duty_ ? 1.0 : -1.0;
                v += Blep(t, increment);
                double shifted = t - duty_ + (t < duty_ ? 1.0 : 0.0);
                v -= Blep(shifted, increment);
                out = static_cast<float>(v);
                break;
            }
            case SynthWave::Noise:
                out = noise_.Next();
                break;
        }
        phase_ += increment;
        phase_ -= std::floor(phase_);
        return out;
    }

  private:
    // The correction of a unit jump at phase 0 for a wave sampled every `dt` cycles.
    static double Blep(double t, double dt) {
        if (dt <= 0.0) return 0.0;
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }

    SynthWave wave_;
    double duty_;
    NoiseSource noise_;
    double phase_ = 0.0;
};

}  // namespace orvo
