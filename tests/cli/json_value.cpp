#include "json_value.h"

#include <cctype>
#include <charconv>

namespace wayscout::cli {
namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    JsonValue document() {
        JsonValue value = parseValue();
        skipSpace();
        if (pos_ != text_.size()) {
            fail("text after the value");
        }
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at " + std::to_string(pos_));
    }
    void skipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' ||
                                       text_[pos_] == '\r' || text_[pos_] == '\t')) {
            ++pos_;
        }
    }
    char peek() {
        skipSpace();
        if (pos_ >= text_.size()) {
            fail("unexpected end");
        }
        return text_[pos_];
    }
    void expect(char c) {
        if (peek() != c) {
            fail(std::string("expected '") + c + "'");
        }
        ++pos_;
    }
    bool literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) == word) {
            pos_ += word.size();
            return true;
        }
        return false;
    }

    JsonValue parseValue() {
        const char c = peek();
        if (c == '{') {
            return parseObject();
        }
        if (c == '[') {
            return parseArray();
        }
        if (c == '"') {
            return JsonValue{parseString()};
        }
        if (literal("true")) {
            return JsonValue{true};
        }
        if (literal("false")) {
            return JsonValue{false};
        }
        if (literal("null")) {
            return JsonValue{nullptr};
        }
        return parseNumber();
    }

    JsonValue parseObject() {
        expect('{');
        JsonValue::Object object;
        if (peek() == '}') {
            ++pos_;
            return JsonValue{std::move(object)};
        }
        for (;;) {
            if (peek() != '"') {
                fail("expected a key");
            }
            std::string key = parseString();
            expect(':');
            if (!object.emplace(key, parseValue()).second) {
                fail("duplicate key " + key);
            }
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            expect('}');
            return JsonValue{std::move(object)};
        }
    }

    JsonValue parseArray() {
        expect('[');
        JsonValue::Array array;
        if (peek() == ']') {
            ++pos_;
            return JsonValue{std::move(array)};
        }
        for (;;) {
            array.push_back(parseValue());
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            expect(']');
            return JsonValue{std::move(array)};
        }
    }

    unsigned hex4() {
        if (pos_ + 4 > text_.size()) {
            fail("short \\u escape");
        }
        unsigned value = 0;
        const auto [end, error] =
            std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, value, 16);
        if (error != std::errc() || end != text_.data() + pos_ + 4) {
            fail("bad \\u escape");
        }
        pos_ += 4;
        return value;
    }

    static void appendUtf8(std::string& out, unsigned codePoint) {
        if (codePoint < 0x80) {
            out += static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            out += static_cast<char>(0xC0 | (codePoint >> 6));
            out += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (codePoint >> 12));
            out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
    }

    std::string parseString() {
        expect('"');
        std::string out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') {
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                fail("raw control character in a string");
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) {
                break;
            }
            const char escape = text_[pos_++];
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                out += escape;
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u':
                appendUtf8(out, hex4()); // the writer never needs surrogate pairs
                break;
            default:
                fail("bad escape");
            }
        }
        fail("unterminated string");
    }

    JsonValue parseNumber() {
        const std::size_t begin = pos_;
        if (pos_ < text_.size() && text_[pos_] == '-') {
            ++pos_;
        }
        while (pos_ < text_.size() &&
               (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.' ||
                text_[pos_] == 'e' || text_[pos_] == 'E' || text_[pos_] == '+' ||
                text_[pos_] == '-')) {
            ++pos_;
        }
        double value = 0.0;
        const auto [end, error] = std::from_chars(text_.data() + begin, text_.data() + pos_, value);
        if (begin == pos_ || error != std::errc() || end != text_.data() + pos_) {
            fail("bad value");
        }
        return JsonValue{value};
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

JsonValue parseJson(std::string_view text) {
    return Reader(text).document();
}

} // namespace wayscout::cli
