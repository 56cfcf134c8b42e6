// No window cuts a text it shows, in whatever fonts the machine has: every
// bank format's layout of the main window, and every dialog.

#include "cuttexts.h"
#include "foundation/prefs.h"
#include "platform/gui/formcombobox.h"
#include "platform/gui/formgeometry.h"
#include "platform/gui/textfit.h"
#include "ui/aboutdialog.h"
#include "ui/addaccountdialog.h"
#include "ui/companyinfodialog.h"
#include "ui/contactreportsdialog.h"
#include "ui/customformatdialog.h"
#include "ui/directurldialog.h"
#include "ui/exporthistorydialog.h"
#include "ui/exportwindow.h"
#include "ui/optionsdialog.h"
#include "ui/successmessageform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

std::string joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace

TEST(TextsFitTheirRoom, InEveryFormatLayoutOfTheMainWindow)
{
    ExportWindow w;
    w.manageBankList();
    // The status lines as a new build is announced.
    w.statusLine1->setText(QStringLiteral("- ALERT! There is a new build available!"));
    w.statusLine2->setText(QStringLiteral("- Pick Updates from the Help & Support menu to get the new build, 2.53."));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QStringList cut = cutTexts(&w);
    for (const QString &format : w.bankList->items()) {
        w.bankList->setText(format);
        QApplication::processEvents();
        for (const QString &line : cutTexts(&w))
            cut << format + QStringLiteral(": ") + line;
    }
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " cut:\n" << joined(cut);
}

TEST(TextsFitTheirRoom, InEveryDialog)
{
    ExportWindow window;
    window.manageBankList();
    QList<std::shared_ptr<QWidget>> dialogs;
    dialogs << std::make_shared<AboutDialog>() << std::make_shared<AddAccountDialog>()
            << std::make_shared<CompanyInfoDialog>() << std::make_shared<ContactReportsDialog>()
            << std::make_shared<ExportHistoryDialog>() << std::make_shared<OptionsDialog>()
            << std::make_shared<SuccessMessageForm>()
            << std::make_shared<DirectUrlDialog>(QStringLiteral("https://example.com/support"),
                                                 DesktopResult::failure(2, QStringLiteral("No browser was found.")))
            << std::make_shared<CustomFormatDialog>(window);
    QStringList cut;
    for (const std::shared_ptr<QWidget> &dialog : dialogs) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        cut << cutTexts(dialog.get());
        // The custom format editor shows its length column for fixed-width files.
        if (auto *editor = qobject_cast<CustomFormatDialog *>(dialog.get())) {
            editor->OptionFixed->click();
            cut << cutTexts(editor);
        }
        dialog->hide();
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " cut:\n" << joined(cut);
}

// A text too wide for its control takes the free room to its right; with a
// control beside it, a label wraps into the room below and above it; the
// next fitting starts again from the places in twips.
TEST(TextsFitTheirRoom, ATextTakesTheRoomBesideItOrWrapsAndGivesItBack)
{
    QWidget container;
    container.resize(600, 300);
    const qreal dpi = container.logicalDpiX();
    auto twips = [dpi](int pixels) { return int(pixels * 1440 / dpi); };
    const QString text = QStringLiteral("A caption much wider than its place");
    auto *free = new QLabel(text, &container);
    auto *boxed = new QLabel(text, &container);
    auto *box = new QLineEdit(&container);
    const int textWidth = free->fontMetrics().horizontalAdvance(text);
    const TwipsRect freePlace{twips(10), twips(10), twips(textWidth / 2), twips(20)};
    const TwipsRect boxedPlace{twips(10), twips(120), twips(textWidth * 2 / 3), twips(20)};
    setTwipsGeometry(free, freePlace);
    setTwipsGeometry(boxed, boxedPlace);
    setTwipsGeometry(box, {twips(10 + textWidth * 2 / 3 + 5), twips(120), twips(100), twips(20)});
    container.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&container));

    fitTextsToRoom(&container);
    EXPECT_GE(free->width(), textWidth);
    EXPECT_FALSE(free->wordWrap());
    EXPECT_TRUE(boxed->wordWrap());
    EXPECT_LT(boxed->geometry().right(), box->x());
    EXPECT_GT(boxed->height(), box->height());
    EXPECT_EQ(cutTexts(&container), QStringList());
    EXPECT_EQ(twipsGeometry(free), freePlace); // the places in twips stay

    // Short texts fit their places again: the room taken is given back.
    free->setText(QStringLiteral("Short"));
    boxed->setText(QStringLiteral("Short"));
    fitTextsToRoom(&container);
    for (QLabel *label : {free, boxed}) {
        const TwipsRect place = twipsGeometry(label);
        const QRect placed = label->geometry();
        setTwipsGeometry(label, place);
        EXPECT_EQ(label->geometry(), placed);
        EXPECT_FALSE(label->wordWrap());
    }
}
