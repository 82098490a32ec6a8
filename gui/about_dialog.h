// The modal About box: caption, version line, OK button and the program's grey picture.
#pragma once

#include <QDialog>

namespace wayscout {

inline constexpr const char* kAboutCaption = "About Wayscout";

class AboutDialog : public QDialog {
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace wayscout
