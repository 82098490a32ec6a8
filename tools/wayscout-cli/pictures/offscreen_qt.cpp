#include "tools/wayscout-cli/pictures/offscreen_qt.h"

#include <QLoggingCategory>
#include <cstdlib>

namespace wayscout::cli {

OffscreenQt::OffscreenQt() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // Offscreen whatever the environment names: the runner never needs a display, and a
    // platform that cannot start (xcb without a display) would abort the program.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt's uncategorised start-up warnings (such as a missing runtime directory) are no
    // concern of the picture; the runner's own messages stay the only ones.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    app_.emplace(argc_, argv_);
}

} // namespace wayscout::cli
