/*
 * Builds the box once in the constructor: picture on the left, version text and OK button on the
 * right. The widgets are children of the dialog, which deletes them with itself.
 */
#include "gui/about_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "display/workbench_defaults.h"

namespace wayscout {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(kAboutCaption));
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/images/about.png")));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* text = new QLabel(QString::fromUtf8(kAboutText), this);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    // Enter presses OK as well.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* right = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addWidget(text, 1);
    top->addWidget(ok, 0, Qt::AlignTop);
    right->addLayout(top);
    // The stretch takes the spare height, keeping text and button at the top beside a taller
    // picture.
    right->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(right, 1);
    setMinimumWidth(345);
}

} // namespace wayscout
