// The success window: its caption, texts and controls, the summary shown
// line by line, and OK or the frame ending the modal showing.

#include "foundation/productinfo.h"
#include "modalwatcher.h"
#include "run/runsummary.h"
#include "platform/gui/formgeometry.h"
#include "ui/exportwindow.h"
#include "ui/productlogo.h"
#include "ui/successmessageform.h"
#include "windowtestsupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

TEST(SuccessWindow, CaptionControlsAndTheSummaryLineByLine)
{
    SuccessMessageForm form;
    EXPECT_EQ(form.objectName(), "successMessageForm");
    EXPECT_EQ(form.windowTitle(),
              QStringLiteral("QVN Vorlith - QB Online - ")
                  + makeBuildVersion(VORLITH_VERSION_MAJOR, VORLITH_VERSION_REVISION));
    EXPECT_EQ(successMessageCaption(), form.windowTitle());
    EXPECT_EQ(form.Label1->text(), "PositivePay File Created");
    EXPECT_TRUE(form.Label1->font().bold());
    EXPECT_EQ(form.OKButton->text(), "OK");
    EXPECT_TRUE(form.OKButton->isDefault());
    EXPECT_TRUE(form.finalMessage->isReadOnly());
    EXPECT_EQ(twipsGeometry(form.finalMessage), (TwipsRect{300, 900, 9375, 3675}));
    EXPECT_EQ(twipsGeometry(form.OKButton), (TwipsRect{8220, 4980, 1215, 425}));
    EXPECT_TRUE(form.finalMessage->toPlainText().isEmpty());
    // Every control lies inside the window.
    for (QWidget *control : {static_cast<QWidget *>(form.Image1), static_cast<QWidget *>(form.Label1),
                             static_cast<QWidget *>(form.finalMessage), static_cast<QWidget *>(form.OKButton)})
        EXPECT_TRUE(form.rect().contains(control->geometry())) << control->objectName().toStdString();

    // A long summary wraps at the box's width and scrolls.
    QString summary = QStringLiteral("Created /out/bank.txt with 2 check records.\r\n\r\nAdditional Information:");
    for (int i = 0; i < 40; ++i)
        summary += QStringLiteral("\r\n - Skipped 1 check for other reasons, and this line is long enough to wrap "
                                  "at the width of the text box that shows it.");
    form.setMessage(summary);
    EXPECT_EQ(form.message(), summary);
    QString shown = summary;
    EXPECT_EQ(form.finalMessage->toPlainText(), shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(form.finalMessage->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    form.show();
    EXPECT_GT(form.finalMessage->verticalScrollBar()->maximum(), 0);
}

TEST(SuccessWindow, OkOrTheFrameEndsTheShowing)
{
    for (const bool byFrame : {false, true}) {
        SCOPED_TRACE(byFrame ? "frame" : "OK");
        QString seen;
        whenModalShown([&](QWidget *dialog) {
            auto *form = qobject_cast<SuccessMessageForm *>(dialog);
            ASSERT_NE(form, nullptr);
            seen = form->finalMessage->toPlainText();
            if (byFrame)
                form->close();
            else
                form->OKButton->click();
        });
        showSuccessMessage(nullptr, QStringLiteral("first\r\nsecond"));
        EXPECT_EQ(seen, "first\nsecond");
    }
}

// The logo's words stay inside the logo wherever it is shown: the small one
// of this window as the main window's wide one.
TEST(SuccessWindow, TheLogoWordsFitTheirRoom)
{
    SuccessMessageForm form;
    RecordingServices services;
    ExportWindow window(&services);
    const auto fits = [](const QString &text, bool bold, int pixels, qreal width) {
        QFont font = QApplication::font();
        font.setBold(bold);
        font.setPixelSize(pixels);
        return QFontMetricsF(font).horizontalAdvance(text) <= width;
    };
    for (const QLabel *image : {form.Image1, window.Image1}) {
        SCOPED_TRACE(image->window()->objectName().toStdString());
        const QSize size = image->size();
        const LogoTextLayout layout = productLogoTextLayout(size);
        EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(layout.textArea));
        ASSERT_GT(layout.titlePixels, 0);
        EXPECT_TRUE(fits(productLogoTitle(), true, layout.titlePixels, layout.textArea.width()));
        if (layout.subtitlePixels > 0) {
            EXPECT_TRUE(fits(productLogoSubtitle(), false, layout.subtitlePixels, layout.textArea.width()));
        }
    }
    // The main window's logo has room for the line under the name.
    EXPECT_GE(productLogoTextLayout(window.Image1->size()).subtitlePixels, 8);
    // A square logo (the window icon) has no words.
    EXPECT_EQ(productLogoTextLayout(QSize(32, 32)).titlePixels, 0);
}

// On a scaled screen the logo holds a device pixel for each pixel the screen
// shows (a picture of the plain size would be stretched and soft), drawn the
// same: as much of it is covered at every ratio.
TEST(ProductLogo, IsDrawnInTheScreensDevicePixels)
{
    const QSize size(240, 60);
    auto coveredShare = [](const QPixmap &pixmap) {
        const QImage image = pixmap.toImage();
        qint64 covered = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                covered += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        }
        return double(covered) / (image.width() * image.height());
    };
    const double plain = coveredShare(productLogo(size));
    for (qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        const QPixmap logo = productLogo(size, ratio);
        EXPECT_EQ(logo.size(), QSize(qRound(240 * ratio), qRound(60 * ratio)));
        EXPECT_EQ(logo.devicePixelRatio(), ratio);
        EXPECT_EQ(logo.deviceIndependentSize(), QSizeF(size));
        EXPECT_NEAR(coveredShare(logo), plain, 0.03);
    }
}

// The summary of an everyday run, with its usual reasons and every note: all of
// it shows without scrolling; Enter in the summary presses OK and adds no line.
TEST(SuccessWindow, TheWholeSummaryShowsAndEnterPressesOk)
{
    RunSummaryInputs inputs;
    inputs.result.exportedCount = 42;
    inputs.result.clearedCount = 17;
    inputs.result.priorExportCount = 35;
    inputs.result.voidedCount = 3;
    inputs.result.formatDescription.describeFormat = true;
    inputs.outputFileName = QStringLiteral("/home/bookkeeper/Documents/Positive Pay/Operating account March.txt");
    inputs.skipPriorChecks = true;
    const QString summary = runSummaryText(inputs);

    bool shown = false;
    whenModalShown([&](QWidget *dialog) {
        auto *form = qobject_cast<SuccessMessageForm *>(dialog);
        ASSERT_NE(form, nullptr);
        shown = true;
        EXPECT_EQ(form->finalMessage->verticalScrollBar()->maximum(), 0);
        if (const QScreen *screen = form->screen()) {
            EXPECT_LE(form->height(), screen->availableGeometry().height());
        }
        EXPECT_TRUE(form->rect().contains(form->OKButton->geometry()));
        EXPECT_GT(form->OKButton->y(), form->finalMessage->geometry().bottom());
        form->finalMessage->setFocus();
        QTest::keyClick(form->finalMessage, Qt::Key_Return);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->result(), QDialog::Accepted);
        EXPECT_EQ(form->finalMessage->toPlainText(),
                  QString(summary).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    });
    showSuccessMessage(nullptr, summary);
    EXPECT_TRUE(shown);
}
