/*
 * Exercises the help window through its public widgets: the page browser, the search bar and the
 * navigation buttons. The search tests type or set a phrase and then follow the browser's text
 * cursor, whose selection is the current match. The navigation tests read the scroll position and
 * the source URL after each jump. Two tests need no window: one feeds rectangles to the placement
 * function, the other compares the links and sections in the page's own HTML.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "gui/help_window.h"

namespace wayscout {
namespace {

TEST(HelpWindow, ContentsShowsThePagesAndFindAddsASearchField) {
    HelpWindow help;
    EXPECT_TRUE(help.browser().toPlainText().contains("Contents"));
    help.showContents();
    EXPECT_TRUE(help.isVisible());
    // A child widget counts as visible only while its window is shown, so this check means
    // something only after showContents() has opened the window.
    EXPECT_FALSE(help.searchBar().isVisible());
    help.showFind();
    EXPECT_TRUE(help.searchBar().isVisible());
    help.showContents();
    EXPECT_FALSE(help.searchBar().isVisible());
}

TEST(HelpWindow, FindNextSelectsEachOccurrenceAndWrapsAround) {
    HelpWindow help;
    help.showFind();
    help.searchField().setText("Draw Mode");
    ASSERT_TRUE(help.findNext());
    const int first = help.browser().textCursor().selectionStart();
    EXPECT_EQ(help.browser().textCursor().selectedText(), "Draw Mode");
    ASSERT_TRUE(help.findNext());
    EXPECT_GT(help.browser().textCursor().selectionStart(), first);
    // Walks on until the search wraps: with matches at 10, 50 and 90 the starts run 50, 90, 10,
    // and the loop ends at 10. A search that stopped at the last match instead would return false
    // and fail the ASSERT, so the loop cannot spin there.
    while (help.browser().textCursor().selectionStart() > first) {
        ASSERT_TRUE(help.findNext());
    }
    EXPECT_EQ(help.browser().textCursor().selectionStart(), first);
    help.searchField().setText("no such words anywhere");
    EXPECT_FALSE(help.findNext());
}

TEST(HelpWindow, EachEnterInTheSearchFieldFindsTheNextMatch) {
    HelpWindow help;
    help.showFind();
    QTest::keyClicks(&help.searchField(), "Draw Mode");
    // Starts below position 0, so even a match at the very start of the page counts as progress.
    // The three presses must each move forward, which needs at least three occurrences in the
    // page, because wrapping would make the position drop.
    int previous = -1;
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        QTest::keyClick(&help.searchField(), Qt::Key_Return);
        EXPECT_EQ(help.browser().textCursor().selectedText(), "Draw Mode");
        EXPECT_GT(help.browser().textCursor().selectionStart(), previous);
        previous = help.browser().textCursor().selectionStart();
    }
}

TEST(HelpWindow, FindSaysWhenNothingIsFound) {
    HelpWindow help;
    help.showFind();
    QTest::keyClicks(&help.searchField(), "no such words anywhere");
    QTest::keyClick(&help.searchField(), Qt::Key_Return);
    EXPECT_TRUE(help.findStatus().isVisible());
    EXPECT_EQ(help.findStatus().text(), "Not found");
    EXPECT_NE(help.searchField().palette().color(QPalette::Base),
              help.palette().color(QPalette::Base));
    // Typing again clears the verdict; a match leaves the field as it was.
    help.searchField().clear();
    EXPECT_FALSE(help.findStatus().isVisible());
    QTest::keyClicks(&help.searchField(), "Draw Mode");
    QTest::keyClick(&help.searchField(), Qt::Key_Return);
    EXPECT_FALSE(help.findStatus().isVisible());
    EXPECT_EQ(help.searchField().palette().color(QPalette::Base),
              help.palette().color(QPalette::Base));
}

// The top of the section's heading in the browser's viewport.
int sectionTop(QTextBrowser& browser, const QString& anchor) {
    // A named anchor is kept in the character format of a text fragment, not in the block, so each
    // block's fragments are searched. The first block that carries the name wins.
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(anchor)) {
                // cursorRect() is relative to the viewport, so the result changes with scrolling:
                // negative means above the visible part, and more than the viewport's height means
                // below it.
                return browser.cursorRect(QTextCursor(block)).top();
            }
        }
    }
    ADD_FAILURE() << "no section " << anchor.toStdString();
    return -1;
}

TEST(HelpWindow, IndexOpensAtTheIndexSectionAndContentsAtTheTop) {
    HelpWindow help;
    help.showIndex();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    // Scrolled as far as the section or the page's end allows.
    const int indexTop = sectionTop(help.browser(), "index");
    EXPECT_GT(help.browser().verticalScrollBar()->value(), 0);
    EXPECT_GE(indexTop, 0);
    EXPECT_LT(indexTop, help.browser().viewport()->height());
    help.showContents();
    EXPECT_EQ(help.browser().verticalScrollBar()->value(), 0);
    // With the page at its top the index lies below the visible part, which shows that showIndex()
    // really had to scroll to bring it into view.
    EXPECT_GT(sectionTop(help.browser(), "index"), help.browser().viewport()->height());
    help.showIndex();
    EXPECT_EQ(sectionTop(help.browser(), "index"), indexTop);
}

TEST(HelpWindow, BackForwardAndHomeFollowTheLinks) {
    HelpWindow help;
    help.showContents();
    EXPECT_FALSE(help.backButton().isEnabled());
    EXPECT_FALSE(help.forwardButton().isEnabled());
    help.browser().setSource(QUrl("qrc:/help/index.html#keys"));
    EXPECT_TRUE(help.backButton().isEnabled());
    help.backButton().click();
    EXPECT_EQ(help.browser().source(), QUrl("qrc:/help/index.html"));
    EXPECT_TRUE(help.forwardButton().isEnabled());
    help.forwardButton().click();
    EXPECT_EQ(help.browser().source(), QUrl("qrc:/help/index.html#keys"));
    help.homeButton().click();
    EXPECT_EQ(help.browser().source(), QUrl("qrc:/help/index.html"));
}

TEST(HelpWindow, OpensBesideTheMainWindowWhereThereIsRoomElseCentredOnIt) {
    const QRect screen(0, 0, 1920, 1080);
    const QSize help(640, 560);
    struct Case {
        const char* what;
        QRect mainFrame;
        QPoint expected;
    };
    // Centring on the full screen gives (1920 - 640) / 2 = 640 and (1080 - 560) / 2 = 260. The
    // window in the middle leaves 460 pixels on either side, less than the 640 needed, so it is
    // centred too. On the left the help ends where the main window begins: 900 - 640 = 260. The
    // low window would put the bottom at 700 + 560 = 1260, so the help moves up to 1080 - 560 =
    // 520.
    const Case cases[] = {
        {"maximised", screen, QPoint(640, 260)},
        {"1000 x 620 in the middle", QRect(460, 230, 1000, 620), QPoint(640, 260)},
        {"room on the right", QRect(0, 100, 1000, 620), QPoint(1000, 100)},
        {"room on the left only", QRect(900, 100, 1000, 620), QPoint(260, 100)},
        {"low on the screen", QRect(0, 700, 1000, 380), QPoint(1000, 520)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(helpWindowPosition(c.mainFrame, help, screen), c.expected) << c.what;
    }
}

TEST(HelpWindow, EveryLinkOfThePageLeadsToASectionOfIt) {
    QFile file(":/help/index.html");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    QSet<QString> sections;
    for (const auto& match : QRegularExpression(R"re(<a name="([^"]+)">)re").globalMatch(page)) {
        sections.insert(match.captured(1));
    }
    QSet<QString> linked;
    for (const auto& match : QRegularExpression(R"re(<a href="#([^"]+)">)re").globalMatch(page)) {
        linked.insert(match.captured(1));
    }
    // Two empty sets would also compare equal, so one known section proves that the pattern
    // matched something. The comparison after it works both ways: no link without a section, and
    // no section without a link.
    EXPECT_TRUE(sections.contains("drawmode"));
    EXPECT_EQ(linked, sections);
}

} // namespace
} // namespace wayscout
