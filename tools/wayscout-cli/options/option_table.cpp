#include "tools/wayscout-cli/options/option_table.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <optional>

#include "tools/wayscout-cli/runner/usage_error.h"

namespace wayscout::cli {
namespace {

// What CLI11 hands a flag given without "=value": a one-character NUL, which no argument can
// be (each ends at its first NUL), so any value given with "=" is told apart.
const std::string kNoValue(1, '\0');

std::string primaryName(const std::string& names) {
    return names.substr(0, names.find(','));
}

// "--json,-h" as CLI11 declares flags with a default value: "--json{<NUL>},-h{<NUL>}".
std::string withNoValueDefaults(const std::string& names) {
    std::string declared;
    std::size_t from = 0;
    while (from <= names.size()) {
        const std::size_t comma = std::min(names.find(',', from), names.size());
        declared +=
            (declared.empty() ? "" : ",") + names.substr(from, comma - from) + "{" + kNoValue + "}";
        from = comma + 1;
    }
    return declared;
}

template <class Number> std::optional<Number> numberOf(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// CLI11's own check on the number as its shortest decimal text, which CLI11 reads back
// exactly (it would read a leading zero as octal).
template <class Number> std::string inRange(Number number, Number low, Number high) {
    char digits[32];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    return CLI::Range(low, high)(std::string(std::begin(digits), end));
}

// CLI11 reports the first of two exclusive options given as "--a excludes --b".
std::string giveOneOf(const CLI::ExcludesError& error) {
    const std::string pair = error.what();
    const std::size_t excludes = pair.find(" excludes ");
    return "give one of " + pair.substr(0, excludes) + " and " +
           pair.substr(excludes + std::string_view(" excludes ").size());
}

} // namespace

std::optional<std::int64_t> wholeNumberOf(std::string_view text) {
    return numberOf<std::int64_t>(text);
}

std::optional<double> decimalNumberOf(std::string_view text) {
    return numberOf<double>(text);
}

std::string inQuotes(std::string_view text) {
    std::string result(1, '\'');
    result += text;
    result += '\'';
    return result;
}

CLI::Validator refusing(const CLI::Validator& check,
                        std::function<std::string(const std::string& text)> refusal) {
    return CLI::Validator(
        [check, refusal = std::move(refusal)](std::string& text) {
            std::string failure;
            try {
                failure = check(text);
            } catch (const CLI::ValidationError& error) {
                failure = error.what();
            }
            if (!failure.empty()) {
                throw UsageError(refusal(text));
            }
            return std::string();
        },
        check.get_description());
}

CLI::Validator refusing(const CLI::Validator& check, const std::string& option,
                        const std::string& needs) {
    return refusing(check, [option, needs](const std::string& text) {
        return option + " needs " + needs + ", not " + inQuotes(text);
    });
}

CLI::Validator wholeNumberOption(const std::string& option, std::int64_t low, std::int64_t high) {
    const CLI::Validator wholeNumber(
        [low, high](std::string& text) {
            const auto number = wholeNumberOf(text);
            return number ? inRange(*number, low, high) : "not a whole number";
        },
        "INTEGER");
    return refusing(wholeNumber, option,
                    "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
}

std::int64_t wholeNumberInRange(std::string_view option, std::string_view text, std::int64_t low,
                                std::int64_t high) {
    std::string checked(text);
    wholeNumberOption(std::string(option), low, high)(checked);
    return *wholeNumberOf(checked);
}

CLI::Validator fileNameOption(const std::string& option) {
    const CLI::Validator named([](std::string& text) { return text.empty() ? "empty" : ""; },
                               "FILE");
    return refusing(named, [option](const std::string&) { return option + " needs a file name"; });
}

CLI::Validator decimalNumber(double low, double high) {
    return CLI::Validator(
        [low, high](std::string& text) {
            const auto number = decimalNumberOf(text);
            return number && std::isfinite(*number) ? inRange(*number, low, high) : "not a number";
        },
        "NUMBER");
}

OptionTable& OptionTable::text(std::string help) {
    entries_.push_back({{}, std::move(help), {}, {}, {}});
    return *this;
}

OptionTable& OptionTable::flag(std::string names, std::string help, Flag given) {
    entries_.push_back({std::move(names), std::move(help), std::move(given), {}, {}});
    return *this;
}

OptionTable& OptionTable::value(std::string names, std::string help, Value given,
                                CLI::Validator check) {
    entries_.push_back({std::move(names), std::move(help), {}, std::move(given), std::move(check)});
    return *this;
}

OptionTable& OptionTable::number(std::string names, std::string help, std::int64_t low,
                                 std::int64_t high, Number given) {
    CLI::Validator check = wholeNumberOption(primaryName(names), low, high);
    return value(
        std::move(names), std::move(help),
        [given = std::move(given)](const std::string& text) { given(*wholeNumberOf(text)); },
        std::move(check));
}

OptionTable& OptionTable::fileName(std::string names, std::string help, Value given) {
    CLI::Validator check = fileNameOption(primaryName(names));
    return value(std::move(names), std::move(help), std::move(given), std::move(check));
}

OptionTable& OptionTable::exclusive(std::string first, std::string second) {
    exclusive_.emplace_back(std::move(first), std::move(second));
    return *this;
}

std::string OptionTable::help() const {
    std::string text;
    for (const Entry& entry : entries_) {
        text += entry.help;
    }
    return text;
}

void OptionTable::parse(std::span<const std::string_view> args) const {
    CLI::App app;
    app.set_help_flag();                 // the table's own --help, with the table's text
    app.allow_extras();                  // reported below in the runner's words
    std::deque<std::string> flagResults; // CLI11 keeps references to them
    for (const Entry& entry : entries_) {
        if (entry.names.empty()) {
            continue;
        }
        const std::string name = primaryName(entry.names);
        CLI::Option* option = nullptr;
        if (entry.flag) {
            option = app.add_flag(withNoValueDefaults(entry.names), flagResults.emplace_back())
                         ->each([name, given = entry.flag](const std::string& result) {
                             if (result != kNoValue) {
                                 throw UsageError(name + " takes no value");
                             }
                             given();
                         });
        } else {
            option = app.add_option(entry.names, [given = entry.value](const CLI::results_t& r) {
                given(r.front());
                return true;
            });
            option->expected(1)->check(entry.check);
        }
        option->trigger_on_parse();
    }

    for (const auto& [first, second] : exclusive_) {
        app.get_option(first)->excludes(app.get_option(second));
    }

    std::vector<std::string> reversed(args.rbegin(), args.rend()); // CLI11 reads from the back
    // CLI11 checks exclusions once every value was read, before the arguments it did not know,
    // which the runner tells first.
    std::optional<std::string> excluded;
    try {
        app.parse(reversed);
    } catch (const CLI::ExcludesError& error) {
        excluded = giveOneOf(error);
    } catch (const CLI::ArgumentMismatch&) {
        // CLI11 takes an option's value whatever it looks like, so only the last argument
        // can lack one.
        const std::string last(args.back());
        throw UsageError(last.substr(0, last.find('=')) + " needs a value");
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    const std::vector<std::string> unknown = app.remaining();
    if (!unknown.empty()) {
        throw UsageError("unknown option '" + unknown.front() + "'");
    }
    if (excluded) {
        throw UsageError(*excluded);
    }
}

} // namespace wayscout::cli
