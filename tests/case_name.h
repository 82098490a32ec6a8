// Names each case of a parameterised test by its `name` field, so that a test's full name
// says what the case covers rather than where it stands in the list. A name written as words
// ("uniform straight") becomes one identifier ("UniformStraight"), as test names must be.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace wayscout {

inline std::string caseIdentifier(std::string_view words) {
    std::string identifier;
    bool wordStart = true;
    for (const char c : words) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) == 0) {
            wordStart = true;
            continue;
        }
        identifier += wordStart ? static_cast<char>(std::toupper(byte)) : c;
        wordStart = false;
    }
    return identifier;
}

struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return caseIdentifier(info.param.name);
    }
};

} // namespace wayscout
