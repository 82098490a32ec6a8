// A small streaming JSON writer: objects, arrays, keys and scalar values, with commas
// placed by the nesting it tracks and strings escaped so any map name or report text
// yields valid JSON.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace wayscout::cli {

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(std::int64_t number);
    JsonWriter& value(int number) { return value(static_cast<std::int64_t>(number)); }
    JsonWriter& value(double number);
    JsonWriter& value(bool flag);
    JsonWriter& null();

private:
    void separate();

    std::ostream& out_;
    // One entry per open object or array: whether it holds an element yet.
    std::vector<bool> hasElement_;
    bool afterKey_ = false;
};

// The text as a JSON string literal, quotes included. Bytes that are not valid UTF-8
// become U+FFFD, so the output is always valid JSON.
std::string jsonString(std::string_view text);

} // namespace wayscout::cli
