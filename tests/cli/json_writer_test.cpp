#include "json_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "json_value.h"

namespace wayscout::cli {
namespace {

struct EscapeCase {
    const char* text;
    const char* json;
};

TEST(JsonString, EscapesWhatJsonRequiresAndReplacesInvalidUtf8) {
    const EscapeCase cases[] = {
        {"plain", "\"plain\""},
        {"a\"b\\c/d", "\"a\\\"b\\\\c/d\""},
        {"\n\t\r\b\f", "\"\\n\\t\\r\\b\\f\""},
        {"\x01\x1f\x7f", "\"\\u0001\\u001f\\u007f\""},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
        {"x\xFFy", "\"x\\ufffdy\""},
        {"cut \xC3", "\"cut \\ufffd\""},
        {"\xC0\xAF", "\"\\ufffd\\ufffd\""},                       // overlong '/'
        {"\xE0\x80\x80", "\"\\ufffd\\ufffd\\ufffd\""},            // overlong NUL
        {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},            // a lone surrogate
        {"\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""}, // above U+10FFFF
    };
    for (const EscapeCase& c : cases) {
        EXPECT_EQ(jsonString(c.text), c.json) << c.text;
        EXPECT_NO_THROW(parseJson(jsonString(c.text))) << c.text;
    }
    EXPECT_EQ(jsonString(std::string_view("a\0b", 3)), "\"a\\u0000b\"");
}

TEST(JsonWriter, NestingPlacesCommasAndNonFiniteNumbersBecomeNull) {
    std::ostringstream out;
    JsonWriter json(out);
    json.beginObject();
    json.key("n").value(-3).key("big").value(std::int64_t{1} << 40);
    json.key("x").value(0.25).key("inf").value(std::numeric_limits<double>::infinity());
    json.key("list").beginArray().value(true).value(false).null().beginObject().endObject();
    json.beginArray().endArray().value("s").endArray();
    json.key("empty").beginObject().endObject();
    json.endObject();
    EXPECT_EQ(out.str(), "{\"n\":-3,\"big\":1099511627776,\"x\":0.25,\"inf\":null,"
                         "\"list\":[true,false,null,{},[],\"s\"],\"empty\":{}}");
    const JsonValue value = parseJson(out.str());
    EXPECT_EQ(value["big"].integer(), std::int64_t{1} << 40);
    EXPECT_TRUE(value["inf"].isNull());
    EXPECT_EQ(value["list"].array().size(), 6u);
}

TEST(JsonWriter, FloatsKeepTheirValue) {
    std::ostringstream out;
    JsonWriter json(out);
    json.beginArray().value(static_cast<double>(1.4f)).value(0.23345947265625).endArray();
    const JsonValue value = parseJson(out.str());
    EXPECT_EQ(static_cast<float>(value.array()[0].number()), 1.4f);
    EXPECT_EQ(value.array()[1].number(), 0.23345947265625);
}

} // namespace
} // namespace wayscout::cli
