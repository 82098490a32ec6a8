// Walks a subcommand's arguments one option at a time, taking "--name value" and
// "--name=value" alike, so every parser of the runner reads options the same way and names
// a missing or unwanted value in the same words.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace wayscout::cli {

class OptionReader {
public:
    explicit OptionReader(std::span<const std::string_view> args) : args_(args) {}

    // Moves to the next argument; false once they are all read.
    bool next();

    // The argument as given, and its option name without an "=value" part.
    std::string_view argument() const { return argument_; }
    std::string_view name() const { return name_; }
    bool hasInlineValue() const { return inlineValue_.has_value(); }
    bool hasMore() const { return next_ < args_.size(); }

    // The option's value: what follows its "=", else the next argument, which is then
    // used up. A UsageError when there is none.
    std::string_view value();
    // A UsageError when the option was given a value with "=".
    void takesNoValue() const;

private:
    std::span<const std::string_view> args_;
    std::size_t next_ = 0;
    std::string_view argument_;
    std::string_view name_;
    std::optional<std::string_view> inlineValue_;
};

} // namespace wayscout::cli
