#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "platform/qt/about_dialog.h"

namespace wayscout {
namespace {

TEST(AboutDialog, ShowsCaptionVersionPictureAndADefaultOk) {
    AboutDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "About Wayscout");
    bool version = false;
    bool picture = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        version = version || label->text() == "Wayscout2D Version 1.23 FINAL";
        if (!label->pixmap().isNull()) {
            picture = label->pixmap().size() == QSize(115, 144) &&
                      label->pixmap().toImage().isGrayscale();
        }
    }
    EXPECT_TRUE(version);
    EXPECT_TRUE(picture);
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), "OK");
    EXPECT_TRUE(buttons.front()->isDefault());
    dialog.show();
    buttons.front()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace wayscout
