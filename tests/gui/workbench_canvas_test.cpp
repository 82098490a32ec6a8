#include "gui/workbench_canvas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QHideEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <utility>
#include <vector>

#include "app/workbench.h"
#include "gui/main_window.h"
#include "world/world.h"

namespace wayscout {
namespace {

// The real window on a clear map (the F1 preset: start (10, 10), goal (11, 10)).
class CanvasMouseTest : public ::testing::Test {
protected:
    MainWindow window;

    void SetUp() override {
        window.showAtStartUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window.canvas(), Qt::Key_F1);
        ASSERT_EQ(world().terrainAt(30, 40), 0);
    }
    World& world() { return window.workbench().world(); }
    const ShellState& shell() { return window.workbench().shell(); }
    // The canvas point in the coordinates of the window's own surface.
    QPoint inWindow(QPoint point) { return window.canvas().mapTo(window.window(), point); }
};

TEST_F(CanvasMouseTest, LeftAndRightClicksPlaceTheStartAndTheGoal) {
    QTest::mouseClick(&window.canvas(), Qt::LeftButton, {}, QPoint(30, 40));
    EXPECT_EQ(world().start, cellIndex(30, 40));
    EXPECT_EQ(world().goalPlaced, 0);
    QTest::mouseClick(&window.canvas(), Qt::RightButton, {}, QPoint(50, 60));
    EXPECT_EQ(world().goal, cellIndex(50, 60));
    EXPECT_EQ(world().goalPlaced, 1);
    EXPECT_EQ(std::make_pair(shell().lastCellX, shell().lastCellY), std::make_pair(50, 60));
}

TEST_F(CanvasMouseTest, TheMiddleButtonSwitchesDrawModeAndTheLeftButtonPaints) {
    QTest::mouseClick(&window.canvas(), Qt::MiddleButton, {}, QPoint(10, 10));
    ASSERT_TRUE(shell().drawMode);
    QTest::mouseClick(&window.canvas(), Qt::LeftButton, {}, QPoint(530, 5));   // terrain 0 ...
    QTest::mouseClick(&window.canvas(), Qt::LeftButton, {}, QPoint(530, 125)); // ... then 6
    ASSERT_EQ(shell().brushValue, 6);
    QTest::mousePress(&window.canvas(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(shell().strokeActive);
    QTest::mouseMove(&window.canvas(), QPoint(110, 100));
    QTest::mouseRelease(&window.canvas(), Qt::LeftButton, {}, QPoint(110, 100));
    EXPECT_FALSE(shell().strokeActive);
    for (int x = 50; x <= 55; ++x) {
        EXPECT_EQ(world().terrainAt(x, 50), 6) << x;
    }
    EXPECT_EQ(world().terrainAt(56, 50), 0);
    // Moves reach the shell with no button held too; without a stroke they paint nothing.
    QTest::mouseMove(&window.canvas(), QPoint(140, 100));
    EXPECT_EQ(world().terrainAt(70, 50), 0);
}

// A stroke ends when its release cannot reach the canvas: a modal dialog takes it, the
// window loses the keyboard or stops showing, or a move comes with no button held. Moves
// after that paint nothing, even those that still report the left button down.
TEST_F(CanvasMouseTest, AStrokeEndsWhereItsReleaseCannotArrive) {
    QWidget& canvas = window.canvas();
    const auto send = [&canvas](QEvent&& event) { QApplication::sendEvent(&canvas, &event); };
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"About box",
         [&] {
             auto* poll = new QTimer;
             QObject::connect(poll, &QTimer::timeout, [poll] {
                 if (QWidget* modal = QApplication::activeModalWidget()) {
                     poll->deleteLater();
                     modal->close();
                 }
             });
             poll->start(10);
             QTest::keyClick(&canvas, Qt::Key_Slash, Qt::AltModifier);
         }},
        {"keyboard lost", [&] { send(QFocusEvent(QEvent::FocusOut, Qt::PopupFocusReason)); }},
        {"window deactivated", [&] { send(QEvent(QEvent::WindowDeactivate)); }},
        {"hidden", [&] { send(QHideEvent()); }},
        {"move with no button",
         [&] {
             const QPointF at(120, 100);
             send(QMouseEvent(QEvent::MouseMove, at, canvas.mapToGlobal(at), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier));
         }},
    };
    QTest::mouseClick(&canvas, Qt::MiddleButton, {}, QPoint(10, 10));
    ASSERT_TRUE(shell().drawMode);
    for (const auto& [what, loseTheRelease] : cases) {
        SCOPED_TRACE(what);
        QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(100, 100));
        ASSERT_TRUE(shell().strokeActive);
        loseTheRelease();
        EXPECT_FALSE(shell().strokeActive);
        // QTest still has the left button down: these moves report it held.
        QTest::mouseMove(&canvas, QPoint(140, 100));
        QTest::mouseMove(&canvas, QPoint(140, 140));
        for (const auto& [x, y] : {std::pair{60, 50}, {70, 50}, {70, 70}}) {
            EXPECT_EQ(world().terrainAt(x, y), 0) << x << "," << y;
        }
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(140, 140));
    }
}

TEST_F(CanvasMouseTest, ADoubleClickIsTwoPresses) {
    QTest::mouseDClick(window.windowHandle(), Qt::MiddleButton, {}, inWindow(QPoint(10, 10)));
    EXPECT_FALSE(shell().drawMode);
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, inWindow(QPoint(30, 40)));
    EXPECT_EQ(world().start, cellIndex(30, 40));
    QTest::mouseClick(window.windowHandle(), Qt::MiddleButton, {}, inWindow(QPoint(10, 10)));
    EXPECT_TRUE(shell().drawMode);
}

TEST_F(CanvasMouseTest, TheRightButtonOpensNoContextMenu) {
    EXPECT_EQ(window.canvas().contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_TRUE(window.canvas().hasMouseTracking());
}

} // namespace
} // namespace wayscout
