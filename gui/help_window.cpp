#include "gui/help_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

namespace wayscout {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Wayscout 2D Help"));
    searchBar_ = new QWidget(this);
    search_ = new QLineEdit(searchBar_);
    auto* next = new QPushButton(QStringLiteral("Find &Next"), searchBar_);
    auto* barLayout = new QHBoxLayout(searchBar_);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addWidget(new QLabel(QStringLiteral("Find:"), searchBar_));
    barLayout->addWidget(search_, 1);
    barLayout->addWidget(next);
    connect(search_, &QLineEdit::returnPressed, this, [this] { findNext(); });
    connect(next, &QPushButton::clicked, this, [this] { findNext(); });

    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    browser_->setSource(QUrl(QStringLiteral("qrc:/help/index.html")));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(searchBar_);
    layout->addWidget(browser_, 1);
    resize(640, 560);
}

void HelpWindow::showContents() {
    searchBar_->hide();
    present();
}

void HelpWindow::showFind() {
    searchBar_->show();
    present();
    search_->setFocus();
    search_->selectAll();
}

bool HelpWindow::findNext() {
    const QString text = search_->text();
    if (text.isEmpty()) {
        return false;
    }
    if (browser_->find(text)) {
        return true;
    }
    browser_->moveCursor(QTextCursor::Start);
    return browser_->find(text);
}

void HelpWindow::present() {
    show();
    raise();
    activateWindow();
}

} // namespace wayscout
