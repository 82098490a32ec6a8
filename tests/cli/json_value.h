// A strict little JSON reader for the runner's tests: it parses one value that must make up
// the whole text, so output that is not valid JSON fails the test that reads it.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wayscout::cli {

struct JsonValue {
    using Array = std::vector<JsonValue>;
    using Object = std::map<std::string, JsonValue>;
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> data;

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(data); }
    double number() const { return std::get<double>(data); }
    std::int64_t integer() const { return static_cast<std::int64_t>(number()); }
    bool boolean() const { return std::get<bool>(data); }
    const std::string& text() const { return std::get<std::string>(data); }
    const Array& array() const { return std::get<Array>(data); }
    const Object& object() const { return std::get<Object>(data); }
    // The member of an object; throws when it is missing.
    const JsonValue& operator[](const std::string& name) const { return object().at(name); }
    bool has(const std::string& name) const { return object().count(name) > 0; }
};

// Throws std::runtime_error on anything that is not exactly one JSON value.
JsonValue parseJson(std::string_view text);

} // namespace wayscout::cli
