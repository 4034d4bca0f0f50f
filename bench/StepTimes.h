#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace orvo::bench {

// The times of single measured steps (frames, physics steps), kept one by one so that a report
// shows the slow steps (p99) and the slowest as well as the mean.
class StepTimes {
  public:
    explicit StepTimes(std::size_t expected) { times_.reserve(expected); }

    void Add(double time) { times_.push_back(time); }
    double count() const { return static_cast<double>(times_.size()); }
    double Mean() const {
        double total = 0.0;
        for (double t : times_) total += t;
        return total / count();
    }
    // Sets the counters <prefix>mean_<unit>, <prefix>p99_<unit> and <prefix>max_<unit>.
    void Report(benchmark::State& state, const std::string& unit, const std::string& prefix = "") {
        if (times_.empty()) return;
        state.counters[prefix + "mean_" + unit] = Mean();
        std::sort(times_.begin(), times_.end());
        state.counters[prefix + "p99_" + unit] =
            times_[std::min(times_.size() - 1, times_.size() * 99 / 100)];
        state.counters[prefix + "max_" + unit] = times_.back();
    }

  private:
    std::vector<double> times_;
};

}  // namespace orvo::bench
