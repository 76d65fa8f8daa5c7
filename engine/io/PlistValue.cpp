/*
 * Holds one plist value as a type tag beside a variant. The factories set both together, and that
 * pairing is what lets the numeric readers call std::get without a check. The reference getters go
 * through payloadAs(), which looks at the payload alone and falls back to a shared empty object,
 * so a wrong type yields empty results instead of an exception.
 */
#include "engine/io/PlistValue.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// One static per type, so that a reference to "nothing" stays valid after the call returns.
template <class T>
const T& emptyOf() {
    static const T empty{};
    return empty;
}

template <class T>
const T& payloadAs(const auto& payload) {
    const T* value = std::get_if<T>(&payload);
    return value ? *value : emptyOf<T>();
}

// The whole text must be a finite number: "1.5" passes, while "1.5x", " 1.5" and "inf" do not.
bool parseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

}  // namespace

PlistValue PlistValue::error(std::string reason) {
    return {Type::Error, std::move(reason)};
}
PlistValue PlistValue::string(std::string text) {
    return {Type::String, std::move(text)};
}
PlistValue PlistValue::integer(int64_t value) {
    return {Type::Integer, value};
}
PlistValue PlistValue::real(double value) {
    return {Type::Real, value};
}
PlistValue PlistValue::boolean(bool value) {
    return {Type::Bool, value};
}
PlistValue PlistValue::data(Data bytes) {
    return {Type::Data, std::move(bytes)};
}
PlistValue PlistValue::date(std::string text) {
    return {Type::Date, std::move(text)};
}
PlistValue PlistValue::array(Array items) {
    return {Type::Array, std::move(items)};
}
PlistValue PlistValue::dict(Dict entries) {
    return {Type::Dict, std::move(entries)};
}

const std::string& PlistValue::text() const {
    return payloadAs<std::string>(payload_);
}

double PlistValue::number(double fallback) const {
    switch (type_) {
        case Type::Integer:
            return static_cast<double>(std::get<int64_t>(payload_));
        case Type::Real:
            return std::get<double>(payload_);
        case Type::Bool:
            return std::get<bool>(payload_) ? 1 : 0;
        case Type::String: {
            double value = 0;
            return parseNumber(text(), value) ? value : fallback;
        }
        default:
            return fallback;
    }
}

// An Integer is returned directly, since a trip through double can lose digits above 2^53. Other
// types go through number() and are cut toward zero, so a String "3.7" gives 3.
int64_t PlistValue::integerValue(int64_t fallback) const {
    if (type_ == Type::Integer) {
        return std::get<int64_t>(payload_);
    }
    const double value = number(static_cast<double>(fallback));
    // Out-of-range reals would be undefined to convert.
    if (!(value >= -9.2e18 && value <= 9.2e18)) {
        return fallback;
    }
    return static_cast<int64_t>(value);
}

// Only the exact words "true" and "false" are matched as text; otherwise number() decides, so "0"
// is false and "2" is true. The fallback travels through it as 1 or 0.
bool PlistValue::boolValue(bool fallback) const {
    if (type_ == Type::Bool) {
        return std::get<bool>(payload_);
    }
    if (type_ == Type::String && (text() == "true" || text() == "false")) {
        return text() == "true";
    }
    const double value = number(fallback ? 1 : 0);
    return value != 0;
}

const PlistValue::Data& PlistValue::bytes() const {
    return payloadAs<Data>(payload_);
}

const PlistValue::Array& PlistValue::items() const {
    return payloadAs<Array>(payload_);
}

const PlistValue::Dict& PlistValue::entries() const {
    return payloadAs<Dict>(payload_);
}

// Dict's std::less<> compares the string_view directly, without building a std::string.
const PlistValue* PlistValue::find(std::string_view key) const {
    const Dict& all = entries();
    const auto it = all.find(key);
    return it == all.end() ? nullptr : &it->second;
}

}  // namespace engine
