/*
 * Checks the about box as a user meets it, and the sound that goes with it. The first two tests
 * build the dialog on the stack, look at its child widgets and close it: the OK button accepts,
 * Escape rejects. The third reads the WAV from the Qt resources and checks header fields at fixed
 * offsets, with no dialog involved.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include "gui/about_dialog.h"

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

TEST(AboutDialog, EscapeClosesTheModalBoxAsCancel) {
    AboutDialog dialog;
    // exec() blocks, so the key press is queued first; the zero timer fires once the dialog's own
    // event loop runs.
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

// The sound is a plain PCM WAV, which QSoundEffect plays everywhere: mono, 8000 samples a
// second, about five seconds long.
TEST(AboutDialog, TheSoundIsAboutFiveSecondsOfMonoPcm) {
    QFile file(":/sounds/about.wav");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    // The furthest fixed read, u32(40), takes bytes 40 to 43, so 44 bytes keep the header reads in
    // range.
    ASSERT_GE(wav.size(), 44);
    const auto u16 = [&wav](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    const auto u32 = [&wav](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    EXPECT_EQ(wav.mid(0, 4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1); // PCM
    EXPECT_EQ(u16(22), 1); // mono
    EXPECT_EQ(u32(24), 8000u);
    EXPECT_EQ(wav.mid(36, 4), "data");
    // Data bytes over the bytes per second at offset 28: at one byte a sample, 40000 / 8000 gives
    // 5.0.
    const double seconds = static_cast<double>(u32(40)) / u32(28);
    EXPECT_GT(seconds, 4.5);
    EXPECT_LT(seconds, 5.5);
    EXPECT_EQ(static_cast<qsizetype>(u32(40)) + 44, wav.size());
}

} // namespace
} // namespace wayscout
