/*
 * Finds, checks, records and runs the registered bodies that stand for static platform methods. A
 * caller first obtains a key through findStaticMethod and then passes it to callStaticVoidMethod,
 * which looks the key up again, so a removal in between is noticed. The signature is parsed at
 * call time, not at registration, and decides which argument types are accepted. Only accepted
 * calls enter the record.
 */
#include "engine/native/NativeMethods.h"

#include <optional>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The order must follow the alternatives of NativeValue, because matches() compares these values
// with variant indices: String is 0, Int is 1, Bool is 2.
enum class Parameter { String, Int, Bool };

// The parameter types of a "(...)V" signature; nullopt for a form the stand-in cannot pass
// (other types, or a method that returns a value).
std::optional<std::vector<Parameter>> parameters(std::string_view signature) {
    if (!signature.starts_with('(') || !signature.ends_with(")V")) {
        return std::nullopt;
    }
    // The shortest signature that gets here is "()V", so the subtraction cannot wrap; it leaves an
    // empty list and no parameters. "(Ljava/lang/String;IZ)V" leaves "Ljava/lang/String;IZ", read
    // as String, Int, Bool.
    std::string_view list = signature.substr(1, signature.size() - 3);
    std::vector<Parameter> out;
    while (!list.empty()) {
        if (list.starts_with("Ljava/lang/String;")) {
            out.push_back(Parameter::String);
            list.remove_prefix(std::string_view("Ljava/lang/String;").size());
        } else if (list.front() == 'I' || list.front() == 'Z') {
            out.push_back(list.front() == 'I' ? Parameter::Int : Parameter::Bool);
            list.remove_prefix(1);
        } else {
            return std::nullopt;
        }
    }
    return out;
}

bool matches(const std::vector<Parameter>& expected, const NativeArguments& arguments) {
    if (expected.size() != arguments.size()) {
        return false;
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        if (static_cast<size_t>(expected[i]) != arguments[i].index()) {
            return false;
        }
    }
    return true;
}

// Builds an owning key, since the map's default comparison cannot look up by string views.
StaticMethod keyOf(std::string_view className, std::string_view methodName,
                   std::string_view signature) {
    return {std::string(className), std::string(methodName), std::string(signature)};
}

}  // namespace

NativeMethods& NativeMethods::instance() {
    static NativeMethods methods;
    return methods;
}

void NativeMethods::registerStaticMethod(std::string className, std::string methodName,
                                         std::string signature, Body body) {
    methods_.insert_or_assign(
        Key{std::move(className), std::move(methodName), std::move(signature)}, std::move(body));
}

bool NativeMethods::removeStaticMethod(std::string_view className, std::string_view methodName,
                                       std::string_view signature) {
    const auto it = methods_.find(keyOf(className, methodName, signature));
    if (it == methods_.end()) {
        return false;
    }
    methods_.erase(it);
    return true;
}

bool NativeMethods::hasStaticMethod(std::string_view className, std::string_view methodName,
                                    std::string_view signature) const {
    return methods_.find(keyOf(className, methodName, signature)) != methods_.end();
}

void NativeMethods::clear() {
    methods_.clear();
    calls_.clear();
}

bool NativeMethods::findStaticMethod(StaticMethod& method, std::string_view className,
                                     std::string_view methodName,
                                     std::string_view signature) const {
    if (!hasStaticMethod(className, methodName, signature)) {
        log("NativeMethods: static method %.*s.%.*s%.*s not found",
            static_cast<int>(className.size()), className.data(),
            static_cast<int>(methodName.size()), methodName.data(),
            static_cast<int>(signature.size()), signature.data());
        return false;
    }
    // Filled only on success; after a failed lookup the caller's `method` keeps its earlier
    // content.
    method = keyOf(className, methodName, signature);
    return true;
}

bool NativeMethods::callStaticVoidMethod(const StaticMethod& method, NativeArguments arguments) {
    const auto it = methods_.find(method);
    if (it == methods_.end()) {
        log("NativeMethods: static method %s.%s%s is not registered", method.className.c_str(),
            method.methodName.c_str(), method.signature.c_str());
        return false;
    }
    // A signature that parameters() cannot read is refused here, even though registration accepted
    // it.
    const std::optional<std::vector<Parameter>> expected = parameters(method.signature);
    if (!expected || !matches(*expected, arguments)) {
        log("NativeMethods: arguments do not match %s.%s%s", method.className.c_str(),
            method.methodName.c_str(), method.signature.c_str());
        return false;
    }
    // The body may register or remove methods, so run a copy.
    const Body body = it->second;
    // Recorded before the body runs, so calls made from inside the body come later in the record.
    // The arguments are copied because the body still needs them.
    calls_.push_back({method.className, method.methodName, method.signature, arguments});
    // An empty body is allowed: the call is recorded and succeeds, whereas invoking an empty
    // std::function would throw.
    if (body) {
        body(arguments);
    }
    return true;
}

}  // namespace engine
