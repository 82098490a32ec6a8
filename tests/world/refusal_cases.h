// The table the benchmark file readers' refusal tests share: a malformed text, the line the
// refusal must name and a part of its message.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "world/text_lines.h"

namespace wayscout {

struct RefusalCase {
    const char* name;
    std::string text;
    int line;
    const char* message; // a part of it
};

// parse(text, refusal) must refuse every case at its line with its message.
template <class Parse> void expectRefusals(std::span<const RefusalCase> cases, Parse parse) {
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        FileRefusal refusal;
        EXPECT_FALSE(parse(c.text, refusal));
        EXPECT_EQ(refusal.line, c.line);
        EXPECT_NE(refusal.message.find(c.message), std::string::npos) << refusal.message;
    }
}

} // namespace wayscout
