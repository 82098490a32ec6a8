// Qt draws texts and charts only inside an application object; without a display the
// offscreen platform serves. The object lives for one subcommand's drawing, so its fonts
// are released before the program exits.
#pragma once

#include <QApplication>
#include <optional>

namespace wayscout::cli {

class OffscreenQt {
public:
    OffscreenQt();

    OffscreenQt(const OffscreenQt&) = delete;
    OffscreenQt& operator=(const OffscreenQt&) = delete;

private:
    int argc_ = 1;
    char name_[13] = "wayscout-cli";
    char* argv_[2] = {name_, nullptr};
    // A widgets application, as the chart module needs; text drawing needs less but is
    // served by the same.
    std::optional<QApplication> app_;
};

} // namespace wayscout::cli
