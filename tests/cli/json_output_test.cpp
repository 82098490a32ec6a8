#include "tools/wayscout-cli/output/json_output.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace wayscout::cli {
namespace {

std::string printed(const Json& value) {
    std::ostringstream out;
    printJson(out, value);
    return out.str();
}

struct TextCase {
    const char* text;
    const char* json;    // as printed
    const char* decoded; // as a reader gives it back
};

TEST(JsonOutput, EscapesWhatJsonRequiresAndReplacesInvalidUtf8) {
    const TextCase cases[] = {
        {"plain", "\"plain\"", "plain"},
        {"a\"b\\c/d", "\"a\\\"b\\\\c/d\"", "a\"b\\c/d"},
        {"\n\t\r\b\f", "\"\\n\\t\\r\\b\\f\"", "\n\t\r\b\f"},
        {"\x01\x1f", "\"\\u0001\\u001f\"", "\x01\x1f"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"",
         "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"x\xFFy", "\"x\xEF\xBF\xBDy\"", "x\xEF\xBF\xBDy"},
        {"cut \xC3", "\"cut \xEF\xBF\xBD\"", "cut \xEF\xBF\xBD"},
    };
    for (const TextCase& c : cases) {
        const std::string line = printed(c.text);
        EXPECT_EQ(line, std::string(c.json) + "\n") << c.text;
        EXPECT_EQ(Json::parse(line), c.decoded) << c.text;
    }
    // Overlong forms, lone surrogates and code points past U+10FFFF still give valid JSON.
    for (const char* text : {"\xC0\xAF", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_TRUE(Json::accept(printed(text))) << text;
    }
    EXPECT_EQ(printed(std::string("a\0b", 3)), "\"a\\u0000b\"\n");
}

TEST(JsonOutput, KeysKeepTheirOrderAndNonFiniteNumbersBecomeNull) {
    Json value;
    value["n"] = -3;
    value["big"] = std::int64_t{1} << 40;
    value["x"] = 0.25;
    value["inf"] = std::numeric_limits<double>::infinity();
    value["nan"] = std::numeric_limits<double>::quiet_NaN();
    value["list"] = {true, false, nullptr, Json::object(), Json::array(), "s"};
    value["cell"] = cellJson(cellIndex(3, 250));
    EXPECT_EQ(printed(value), "{\"n\":-3,\"big\":1099511627776,\"x\":0.25,\"inf\":null,"
                              "\"nan\":null,\"list\":[true,false,null,{},[],\"s\"],"
                              "\"cell\":{\"x\":3,\"y\":250}}\n");
}

TEST(JsonOutput, FloatsKeepTheirValue) {
    const Json read = Json::parse(printed({static_cast<double>(1.4f), 0.23345947265625}));
    EXPECT_EQ(static_cast<float>(read.at(0).get<double>()), 1.4f);
    EXPECT_EQ(read.at(1).get<double>(), 0.23345947265625);
}

} // namespace
} // namespace wayscout::cli
