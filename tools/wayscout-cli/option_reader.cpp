#include "option_reader.h"

#include <string>

#include "cli_options.h"

namespace wayscout::cli {

bool OptionReader::next() {
    if (next_ >= args_.size()) {
        return false;
    }
    argument_ = args_[next_++];
    name_ = argument_;
    inlineValue_.reset();
    if (const std::size_t equals = argument_.find('=');
        argument_.starts_with("--") && equals != std::string_view::npos) {
        name_ = argument_.substr(0, equals);
        inlineValue_ = argument_.substr(equals + 1);
    }
    return true;
}

std::string_view OptionReader::value() {
    if (inlineValue_) {
        return *inlineValue_;
    }
    if (next_ >= args_.size()) {
        throw UsageError(std::string(name_) + " needs a value");
    }
    return args_[next_++];
}

void OptionReader::takesNoValue() const {
    if (inlineValue_) {
        throw UsageError(std::string(name_) + " takes no value");
    }
}

} // namespace wayscout::cli
