#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace orvo {

// Thrown when content fails to load; the text lists every problem found, one per line, each
// naming the file, the field and what is wrong.
class ContentError : public std::runtime_error {
  public:
    explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};

// Collects the problems of one load so that a designer sees all of them at once.
class ContentErrors {
  public:
    void Add(std::string problem) { problems_.push_back(std::move(problem)); }
    bool empty() const { return problems_.empty(); }
    const std::vector<std::string>& problems() const { return problems_; }
    // Throws a ContentError listing every problem, if there is any.
    void ThrowIfAny() const;

  private:
    std::vector<std::string> problems_;
};

}  // namespace orvo
