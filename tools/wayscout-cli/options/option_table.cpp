#include "tools/wayscout-cli/options/option_table.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <deque>

#include "tools/wayscout-cli/options/shared_options.h"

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

} // namespace

OptionTable& OptionTable::text(std::string help) {
    entries_.push_back({{}, std::move(help), {}, {}});
    return *this;
}

OptionTable& OptionTable::flag(std::string names, std::string help, Flag given) {
    entries_.push_back({std::move(names), std::move(help), std::move(given), {}});
    return *this;
}

OptionTable& OptionTable::value(std::string names, std::string help, Value given) {
    entries_.push_back({std::move(names), std::move(help), {}, std::move(given)});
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
            option->expected(1);
        }
        option->trigger_on_parse();
    }

    std::vector<std::string> reversed(args.rbegin(), args.rend()); // CLI11 reads from the back
    try {
        app.parse(reversed);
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
}

} // namespace wayscout::cli
