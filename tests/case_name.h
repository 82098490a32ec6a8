// Names each case of a parameterised test by its `name` field, so that a test's full name
// says what the case covers rather than where it stands in the list.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace wayscout {

struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

} // namespace wayscout
