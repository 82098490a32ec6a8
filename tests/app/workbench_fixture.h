// A workbench started as the window starts it, on a fake window that records what the shell
// asks of it: the ground of the app suites' fixtures.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/workbench.h"
#include "host/search_host.h"
#include "tests/app/fake_shell_platform.h"
#include "world/world.h"

namespace wayscout {

class WorkbenchFixture : public ::testing::Test {
protected:
    FakeShellPlatform platform;
    std::unique_ptr<Workbench> bench = std::make_unique<Workbench>(platform);

    World& world() { return bench->world(); }
    SearchHost& host() { return bench->host(); }
    ShellState& shell() { return bench->shell(); }
};

} // namespace wayscout
