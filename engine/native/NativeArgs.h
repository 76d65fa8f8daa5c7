#pragma once

#include <string>
#include <vector>

namespace engine {

// The arguments of a native callback as a script writes them, with the platform's conversions.
class NativeArgs {
  public:
    NativeArgs() = default;
    explicit NativeArgs(std::vector<std::string> values) : values_(std::move(values)) {}

    size_t size() const { return values_.size(); }
    // The i-th argument as text; empty when absent.
    std::string text(size_t i) const;
    // The i-th argument as a decimal integer (leading digits, clamped); 0 when absent.
    int integer(size_t i) const;
    // A bool byte is true when it is not 0; "true"/"false" are accepted too.
    bool boolean(size_t i) const;

  private:
    std::vector<std::string> values_;
};

}  // namespace engine
