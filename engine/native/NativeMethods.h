#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One argument of a native call, as the game passes it: a string (UTF-8), an int or a bool.
using NativeValue = std::variant<std::string, int, bool>;
using NativeArguments = std::vector<NativeValue>;

// One recorded call of a static method.
struct NativeCall {
    std::string className;
    std::string methodName;
    std::string signature;
    NativeArguments arguments;
    bool operator==(const NativeCall&) const = default;
};

// A static method found by findStaticMethod: the key it was found under. Calling it after the
// entry was removed does nothing.
struct StaticMethod {
    std::string className;
    std::string methodName;
    std::string signature;
    auto operator<=>(const StaticMethod&) const = default;
};

// Stand-in for the native-method helper: a registry of the platform layer's static methods keyed
// by (class name, method name, signature), e.g. ("org/x/App", "showMore", "()V"). Every call is
// recorded. Main-loop thread only.
class NativeMethods {
  public:
    using Body = std::function<void(const NativeArguments&)>;

    static NativeMethods& instance();

    // Adds the method, or replaces the body registered under the same key.
    void registerStaticMethod(std::string className, std::string methodName, std::string signature,
                              Body body);
    // False when nothing was registered under the key.
    bool removeStaticMethod(std::string_view className, std::string_view methodName,
                            std::string_view signature);
    bool hasStaticMethod(std::string_view className, std::string_view methodName,
                         std::string_view signature) const;
    // Forgets every method and the record.
    void clear();

    // Fills `method` and returns true when registered; otherwise logs one line and returns false.
    bool findStaticMethod(StaticMethod& method, std::string_view className,
                          std::string_view methodName, std::string_view signature) const;
    // Records the call and runs the method with the arguments in order. Arguments that do not
    // match the signature's parameter types are refused with one log line, as is a method that
    // is no longer registered; both return false.
    bool callStaticVoidMethod(const StaticMethod& method, NativeArguments arguments = {});

    const std::vector<NativeCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

  private:
    using Key = StaticMethod;
    std::map<Key, Body> methods_;
    std::vector<NativeCall> calls_;
};

}  // namespace engine
