// The program's help: our own HTML page shown in a window of its own, with Back, Forward and
// Home over the page. Contents opens the page at its top, Index at its index section, Find
// with a search field that finds the next match on each Enter and says when there is none.
// The window opens beside its main window where the screen has room, else centred on it.
#pragma once

#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace wayscout {

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void showContents();
    void showIndex();
    void showFind();

    QTextBrowser& browser() { return *browser_; }
    QLineEdit& searchField() { return *search_; }
    QWidget& searchBar() { return *searchBar_; }
    // "Not found" beside the field after a search without a match.
    QLabel& findStatus() { return *findStatus_; }
    QPushButton& backButton() { return *back_; }
    QPushButton& forwardButton() { return *forward_; }
    QPushButton& homeButton() { return *home_; }

    // The next occurrence of the search field's text, from the top again after the last.
    bool findNext();

private:
    void open(const QString& section);
    void showFound(bool found);

    QWidget* searchBar_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* findStatus_ = nullptr;
    QPalette searchPalette_;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* home_ = nullptr;
    QTextBrowser* browser_ = nullptr;
};

// Where a help window of the given frame size opens: to the right of the main window's frame
// if the screen area has room there, else to its left, else centred on it.
QPoint helpWindowPosition(const QRect& mainFrame, const QSize& helpFrame, const QRect& screen);

} // namespace wayscout
