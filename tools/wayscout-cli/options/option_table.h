// A subcommand's options, declared in one place: each option's names, its lines of the help,
// the check its value must pass and what it does with the value, in the order the help
// shows them. CLI11 reads the arguments against the table ("--name value" and
// "--name=value" alike), checks each value with the option's validator and hands it to its
// handler as soon as it is read, so the first bad value is the one named; a refused value
// ends the parse with the runner's own line for it. The help is the table's texts in order,
// exactly as written.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wayscout::cli {

class OptionTable {
public:
    using Flag = std::function<void()>;
    using Value = std::function<void(const std::string&)>;
    using Number = std::function<void(std::int64_t)>;

    // Help text between options: a usage paragraph, a section heading.
    OptionTable& text(std::string help);
    // names: "--name" or "--name,-n". help: the option's lines as shown, or empty when a
    // neighbour's lines cover it.
    OptionTable& flag(std::string names, std::string help, Flag given);
    // check: what the value must pass before `given` hears it (see refusing).
    OptionTable& value(std::string names, std::string help, Value given, CLI::Validator check = {});
    // A whole number from low to high, else "--jobs needs a whole number from 1 to 1024, not
    // 'x'".
    OptionTable& number(std::string names, std::string help, std::int64_t low, std::int64_t high,
                        Number given);
    // A file name, else "--out needs a file name".
    OptionTable& fileName(std::string names, std::string help, Value given);
    // Two options that cannot both be given: "give one of --json and --csv", told once every
    // value was read and no argument was unknown.
    OptionTable& exclusive(std::string first, std::string second);

    std::string help() const;

    // A UsageError for a refused value, an unknown option or argument (after every value was
    // read), two exclusive options, a value given to a flag, a missing value, or whatever a
    // handler throws.
    void parse(std::span<const std::string_view> args) const;

private:
    struct Entry {
        std::string names; // empty for text
        std::string help;
        Flag flag;
        Value value;
        CLI::Validator check;
    };

    std::vector<Entry> entries_;
    std::vector<std::pair<std::string, std::string>> exclusive_;
};

// The check made the runner's: a value the check fails ends the parse with the line
// refusal makes of the text as given.
CLI::Validator refusing(const CLI::Validator& check,
                        std::function<std::string(const std::string& text)> refusal);
// The common refusal: "--directions needs 4 or 8, not '6'".
CLI::Validator refusing(const CLI::Validator& check, const std::string& option,
                        const std::string& needs);

// A whole number from low to high, else "--budget needs a whole number from 1 to
// 2147483647, not '0'".
CLI::Validator wholeNumberOption(const std::string& option, std::int64_t low, std::int64_t high);
// The text as a whole number from low to high, else a UsageError that names the option:
// "--budget needs a whole number from 1 to 2147483647, not '0'".
std::int64_t wholeNumberInRange(std::string_view option, std::string_view text, std::int64_t low,
                                std::int64_t high);

// A file name, refused when empty: "--map needs a file name".
CLI::Validator fileNameOption(const std::string& option);
// A finite number in decimal digits from low to high.
CLI::Validator decimalNumber(double low, double high);

// The text as a number in decimal digits (a whole one with a minus or none), or nothing;
// how every number the runner takes is read, whatever the locale.
std::optional<std::int64_t> wholeNumberOf(std::string_view text);
std::optional<double> decimalNumberOf(std::string_view text);

// 'text', as the messages quote a refused value.
std::string inQuotes(std::string_view text);

} // namespace wayscout::cli
