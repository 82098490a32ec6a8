// A subcommand's options, declared in one place: each option's names, its lines of the help
// and what it does with its value, in the order the help shows them. CLI11 reads the
// arguments against the table ("--name value" and "--name=value" alike); each value goes to
// its handler as soon as it is read, so the first bad value is the one named. The help is
// the table's texts in order, exactly as written.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wayscout::cli {

class OptionTable {
public:
    using Flag = std::function<void()>;
    using Value = std::function<void(const std::string&)>;

    // Help text between options: a usage paragraph, a section heading.
    OptionTable& text(std::string help);
    // names: "--name" or "--name,-n". help: the option's lines as shown, or empty when a
    // neighbour's lines cover it.
    OptionTable& flag(std::string names, std::string help, Flag given);
    OptionTable& value(std::string names, std::string help, Value given);

    std::string help() const;

    // A UsageError for an unknown option or argument (after every value was read), a value
    // given to a flag, a missing value, or whatever a handler throws.
    void parse(std::span<const std::string_view> args) const;

private:
    struct Entry {
        std::string names; // empty for text
        std::string help;
        Flag flag;
        Value value;
    };

    std::vector<Entry> entries_;
};

} // namespace wayscout::cli
