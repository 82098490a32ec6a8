// The program's help: our own HTML pages shown in a window of their own. Contents opens
// the first page; Find opens it with a search field that finds text in the page.
#pragma once

#include <QWidget>

class QLineEdit;
class QTextBrowser;

namespace wayscout {

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void showContents();
    void showFind();

    QTextBrowser& browser() { return *browser_; }
    QLineEdit& searchField() { return *search_; }
    QWidget& searchBar() { return *searchBar_; }

    // The next occurrence of the search field's text, from the top again after the last.
    bool findNext();

private:
    void present();

    QWidget* searchBar_ = nullptr;
    QLineEdit* search_ = nullptr;
    QTextBrowser* browser_ = nullptr;
};

} // namespace wayscout
