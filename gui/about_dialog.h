// The modal About box: caption, version line, OK button and the program's grey picture.
#pragma once

#include <QDialog>

namespace wayscout {

inline constexpr const char* kAboutCaption = "About Wayscout";
inline constexpr const char* kAboutText = "Wayscout2D Version 1.23 FINAL";

class AboutDialog : public QDialog {
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace wayscout
