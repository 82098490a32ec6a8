#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>

#include "gui/help_window.h"

namespace wayscout {
namespace {

TEST(HelpWindow, ContentsShowsThePagesAndFindAddsASearchField) {
    HelpWindow help;
    EXPECT_TRUE(help.browser().toPlainText().contains("Contents"));
    help.showContents();
    EXPECT_TRUE(help.isVisible());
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
    while (help.browser().textCursor().selectionStart() > first) {
        ASSERT_TRUE(help.findNext());
    }
    EXPECT_EQ(help.browser().textCursor().selectionStart(), first);
    help.searchField().setText("no such words anywhere");
    EXPECT_FALSE(help.findNext());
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
    EXPECT_TRUE(sections.contains("drawmode"));
    EXPECT_EQ(linked, sections);
}

} // namespace
} // namespace wayscout
