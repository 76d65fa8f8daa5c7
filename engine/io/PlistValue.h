#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One value of an XML property list. An Error value stands for a plist that could not be read;
// it carries the reason as its text. Lookups on the wrong type give empty results, never throw.
class PlistValue {
  public:
    enum class Type { Error, String, Integer, Real, Bool, Data, Date, Array, Dict };
    using Array = std::vector<PlistValue>;
    using Dict = std::map<std::string, PlistValue, std::less<>>;
    using Data = std::vector<uint8_t>;

    PlistValue() = default;
    static PlistValue error(std::string reason);
    static PlistValue string(std::string text);
    static PlistValue integer(int64_t value);
    static PlistValue real(double value);
    static PlistValue boolean(bool value);
    static PlistValue data(Data bytes);
    // The date as written (ISO 8601, e.g. "2024-05-01T12:00:00Z").
    static PlistValue date(std::string text);
    static PlistValue array(Array items);
    static PlistValue dict(Dict entries);

    Type type() const { return type_; }
    bool isError() const { return type_ == Type::Error; }

    // The text of a String, Date or Error value; empty otherwise.
    const std::string& text() const;
    // Integer, Real and Bool as numbers; a String holding a number is read as one (particle
    // plists store some numbers as strings). Anything else gives `fallback`.
    double number(double fallback = 0) const;
    int64_t integerValue(int64_t fallback = 0) const;
    bool boolValue(bool fallback = false) const;
    const Data& bytes() const;
    const Array& items() const;
    const Dict& entries() const;
    // The entry of a Dict, or null (also for other types).
    const PlistValue* find(std::string_view key) const;

  private:
    using Payload =
        std::variant<std::monostate, std::string, int64_t, double, bool, Data, Array, Dict>;
    PlistValue(Type type, Payload payload) : type_(type), payload_(std::move(payload)) {}

    Type type_ = Type::Error;
    Payload payload_;
};

}  // namespace engine
