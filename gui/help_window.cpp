/*
 * Shows one help page in a text browser and steers it from a row of buttons and a search bar. The
 * three show methods set the bar's visibility and then go through open, which loads the page,
 * places a window not yet visible and brings it to the front. Searching runs through findNext, and
 * showFound is the one place that shows or clears the sign of a failed search. helpWindowPosition
 * is plain geometry and depends on no window.
 */
#include "gui/help_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace wayscout {
namespace {

const QString kPage = QStringLiteral("qrc:/help/index.html");
const QColor kNotFoundBase(255, 200, 200);

} // namespace

// Qt::Window makes this a window of its own although it has a parent, which still owns it.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Wayscout 2D Help"));
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    browser_->setSource(QUrl(kPage));

    auto* navigation = new QHBoxLayout;
    back_ = new QPushButton(QStringLiteral("&Back"), this);
    forward_ = new QPushButton(QStringLiteral("&Forward"), this);
    home_ = new QPushButton(QStringLiteral("&Home"), this);
    for (QPushButton* button : {back_, forward_, home_}) {
        button->setAutoDefault(false);
        navigation->addWidget(button);
    }
    navigation->addStretch(1);
    // The page was loaded before the signals below are connected, so the starting state is set by
    // hand.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(home_, &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);

    searchBar_ = new QWidget(this);
    search_ = new QLineEdit(searchBar_);
    // Kept before any colouring, so that showFound can return to the normal look.
    searchPalette_ = search_->palette();
    findStatus_ = new QLabel(QStringLiteral("Not found"), searchBar_);
    findStatus_->hide();
    auto* next = new QPushButton(QStringLiteral("Find &Next"), searchBar_);
    next->setAutoDefault(false);
    auto* barLayout = new QHBoxLayout(searchBar_);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addWidget(new QLabel(QStringLiteral("Find:"), searchBar_));
    barLayout->addWidget(search_, 1);
    barLayout->addWidget(findStatus_);
    barLayout->addWidget(next);
    connect(search_, &QLineEdit::returnPressed, this, [this] { findNext(); });
    // Editing the text clears an earlier "Not found", which applied to the old text.
    connect(search_, &QLineEdit::textChanged, this, [this] { showFound(true); });
    connect(next, &QPushButton::clicked, this, [this] { findNext(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(navigation);
    layout->addWidget(searchBar_);
    layout->addWidget(browser_, 1);
    resize(640, 560);
}

void HelpWindow::showContents() {
    searchBar_->hide();
    open(QString());
}

void HelpWindow::showIndex() {
    searchBar_->hide();
    open(QStringLiteral("index"));
}

void HelpWindow::showFind() {
    searchBar_->show();
    open(QString());
    // The focus is set after open has shown and activated the window; selecting the old text lets
    // typing replace it.
    search_->setFocus();
    search_->selectAll();
}

bool HelpWindow::findNext() {
    const QString text = search_->text();
    if (text.isEmpty()) {
        return false;
    }
    // The search starts at the browser's cursor. On a miss it is repeated once from the top, so a
    // text that occurs once is found again on each call. After a full miss the cursor stays at the
    // top.
    bool found = browser_->find(text);
    if (!found) {
        browser_->moveCursor(QTextCursor::Start);
        found = browser_->find(text);
    }
    showFound(found);
    return found;
}

void HelpWindow::showFound(bool found) {
    findStatus_->setVisible(!found);
    // Starts from the saved palette each time, so a found match removes the red without a separate
    // reset.
    QPalette palette = searchPalette_;
    if (!found) {
        palette.setColor(QPalette::Base, kNotFoundBase);
    }
    search_->setPalette(palette);
}

void HelpWindow::open(const QString& section) {
    QUrl page(kPage);
    if (section.isEmpty()) {
        browser_->setSource(page);
        // Also drops any selection, so the next search begins at the top of the page.
        browser_->moveCursor(QTextCursor::Start);
    } else {
        page.setFragment(section);
        browser_->setSource(page);
    }
    // Only a hidden window is placed; one already open stays where the user has moved it.
    if (!isVisible() && parentWidget() != nullptr) {
        const QWidget& main = *parentWidget()->window();
        const QScreen* screen = main.screen();
        move(helpWindowPosition(main.frameGeometry(), frameGeometry().size(),
                                screen != nullptr ? screen->availableGeometry()
                                                  : main.frameGeometry()));
    }
    show();
    raise();
    activateWindow();
}

QPoint helpWindowPosition(const QRect& mainFrame, const QSize& helpFrame, const QRect& screen) {
    // Level with the main window's top, held inside the screen.
    const int top = std::clamp(mainFrame.top(), screen.top(),
                               std::max(screen.top(), screen.bottom() + 1 - helpFrame.height()));
    // QRect's right() is the last column inside, so the help starts one further. A main window
    // ending at 899 and a help width of 640 fill 900 to 1539, which fits a screen ending at 1919.
    if (mainFrame.right() + helpFrame.width() <= screen.right()) {
        return QPoint(mainFrame.right() + 1, top);
    }
    if (mainFrame.left() - helpFrame.width() >= screen.left()) {
        return QPoint(mainFrame.left() - helpFrame.width(), top);
    }
    return QPoint(mainFrame.left() + (mainFrame.width() - helpFrame.width()) / 2,
                  mainFrame.top() + (mainFrame.height() - helpFrame.height()) / 2);
}

} // namespace wayscout
