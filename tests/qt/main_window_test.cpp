#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QIcon>
#include <QTest>
#include <QTimer>

#include "app/workbench.h"
#include "host/search_host.h"
#include "platform/qt/main_window.h"
#include "platform/qt/menu_actions.h"
#include "platform/qt/workbench_canvas.h"
#include "world/world.h"

namespace wayscout {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    MainWindow window;

    void SetUp() override {
        window.showAtStartUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window.canvas().paintPending(); }));
    }
    World& world() { return window.workbench().world(); }
    const ShellState& shell() { return window.workbench().shell(); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&window.canvas(), static_cast<Qt::Key>(key), modifiers);
    }
    bool waitForTitleEnd(const QString& end) {
        return QTest::qWaitFor([&] { return window.windowTitle().endsWith(end); });
    }
    static QRgb iconCentre(const QIcon& icon) {
        return icon.pixmap(32, 32).toImage().pixel(16, 16);
    }
};

TEST_F(MainWindowTest, StartsMaximisedWithTheTimerAtTenFramesASecond) {
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_TRUE(window.frameTimer().isActive());
    EXPECT_EQ(window.frameTimer().interval(), 100);
    EXPECT_TRUE(window.canvas().testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(MainWindowTest, KeypadSlashAndMainSlashReachDifferentCommands) {
    press(Qt::Key_Slash, Qt::KeypadModifier);
    EXPECT_EQ(world().iterationsPerStep, 100);
    EXPECT_FALSE(shell().presearchView);
    QTest::keyClick(&window.canvas(), '/');
    EXPECT_TRUE(shell().presearchView);
    EXPECT_EQ(world().iterationsPerStep, 100);
}

TEST_F(MainWindowTest, TabReachesTheWindow) {
    press(Qt::Key_Tab);
    EXPECT_TRUE(shell().drawMode);
    EXPECT_TRUE(window.canvas().hasFocus());
    press(Qt::Key_Tab);
    EXPECT_FALSE(shell().drawMode);
}

TEST_F(MainWindowTest, TimerTickStepsAndRepaints) {
    press(Qt::Key_F1);
    // The next tick runs the one-move search and its paint shows the end in the title.
    ASSERT_TRUE(waitForTitleEnd(") " + QString(" ") + " [DONE] "));
    EXPECT_TRUE(window.workbench().host().isFound());
    EXPECT_TRUE(window.windowTitle().startsWith("Wayscout 2D v1.23 FINAL  -  AI 0  -  Frame 1  -"));
}

TEST_F(MainWindowTest, PaintAppliesTitleMenuAndIcon) {
    EXPECT_TRUE(window.menuActions().action(32819)->isChecked());
    EXPECT_FALSE(window.menuActions().action(32868)->isEnabled());
    EXPECT_EQ(window.menuActions().action(32894)->text(), "Game Mode (500 AIs - WARNING)");
    EXPECT_EQ(iconCentre(window.windowIcon()), iconCentre(QIcon(":/icons/running.png")));
    press(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.windowTitle().contains("[PAUSED]"); }));
    EXPECT_TRUE(window.menuActions().action(32824)->isChecked());
    EXPECT_EQ(iconCentre(window.windowIcon()), iconCentre(QIcon(":/icons/paused.png")));
    // A key of an item the status grayed sends nothing.
    press(Qt::Key_M);
    EXPECT_EQ(world().distanceMethod, 0);
    world().distanceMethod = 2;
    press(Qt::Key_M);
    EXPECT_EQ(world().distanceMethod, 2);
}

TEST_F(MainWindowTest, FrameRateCommandRestartsTheTimer) {
    window.menuActions().action(32776)->trigger();
    EXPECT_EQ(window.frameTimer().interval(), 1000);
    EXPECT_TRUE(window.frameTimer().isActive());
    EXPECT_EQ(shell().timerIntervalMs, 1000);
}

TEST_F(MainWindowTest, AltOOpensTheMapDialogRatherThanTheOptionsMenu) {
    QString title;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QTimer::singleShot(200, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            mode = dialog->fileMode();
            dialog->reject();
        }
    });
    press(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(title, "Load 256-color 200x200 TGA Map");
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
}

TEST_F(MainWindowTest, EscapeClosesTheWindowAndStopsTheTimer) {
    press(Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.frameTimer().isActive());
}

} // namespace
} // namespace wayscout
