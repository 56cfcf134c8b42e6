#include "ui/exportwindow.h"

#include "foundation/accountlist.h"
#include "foundation/bankformats.h"
#include "foundation/customformat.h"
#include "foundation/filepaths.h"
#include "foundation/lists.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "foundation/settingsfile.h"
#include "foundation/settingskeys.h"
#include "foundation/textutil.h"
#include "intake/checkinclusion.h"
#include "platform/gui/formcombobox.h"
#include "platform/gui/formgeometry.h"
#include "platform/gui/textfit.h"
#include "platform/messagesink.h"
#include "platform/regionalprofile.h"
#include "run/runjournal.h"
#include "ui/dialogframe.h"
#include "ui/exportruncontrols.h"
#include "ui/filepicker.h"
#include "ui/productlogo.h"
#include "ui/worddoclaunch.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// Size of the window's client area (below the menu bar), in twips.
constexpr int kWindowClientWidth = 8760;
constexpr int kWindowClientHeight = 7800;

// Rows of the window, in twips from the top of the client area.
constexpr int kAccountRow = 1200;
constexpr int kHintRow = 1650;
constexpr int kReportRow = 1950;
constexpr int kBankRow = 2700;
constexpr int kAlphaNumericRow = 5040;
constexpr int kSkipRow = 5400;
constexpr int kOutputRow = 5895;
constexpr int kReviewRow = 6375;
constexpr int kLineRow = 6900;
constexpr int kButtonRow = 7140;

// Columns: captions of the rows, their boxes, the buttons right of the boxes.
constexpr int kCaptionLeft = 255;
constexpr int kCaptionWidth = 1100;
constexpr int kBoxLeft = 1380;
constexpr int kBoxWidth = 5800;
constexpr int kBoxHeight = 315;
constexpr int kSideButtonLeft = 7305;
constexpr int kSideButtonWidth = 1215;
constexpr int kButtonHeight = 345;

// A pick list's Qt control, which takes the focus and stands for the list
// before assistive tools; any other control itself.
QWidget *focusTaker(QWidget *box)
{
    auto *pickList = qobject_cast<FormComboBox *>(box);
    return pickList ? static_cast<QWidget *>(pickList->control()) : box;
}

// Names a box for assistive tools; a pick list in its Qt control and in the
// list around it, which holds it.
void setAccessibleNameOf(QWidget *box, const QString &name)
{
    box->setAccessibleName(name);
    focusTaker(box)->setAccessibleName(name);
}

// The menu bar's style: the entry the keyboard is on is drawn highlighted,
// as an entry whose menu is open is. The desktop's usual style shows the
// keyboard's entry (after F10 or a tap of Alt) no differently from the others.
class KeyboardMenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget && widget->hasFocus()) {
            QStyleOptionMenuItem keyboardItem = *item;
            keyboardItem.state |= State_Sunken;
            QProxyStyle::drawControl(element, &keyboardItem, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

ExportWindow::ExportWindow(DialogServices *services, QWidget *parent)
    : QMainWindow(parent)
    , m_ownServices(services ? nullptr : std::make_unique<NullDialogServices>())
    , m_services(services ? services : m_ownServices.get())
{
    setObjectName(QStringLiteral("Export"));
    // Fixed size: no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Export"));
    QIcon icon;
    for (int side : {16, 32, 48, 64})
        icon.addPixmap(productLogo(QSize(side, side)));
    setWindowIcon(icon);
    // The window's design font; every control inherits it. The captions of
    // the per-format fields fit their twips widths in the design's font or
    // one of its metric twins; in wider fonts fitTextsToRoom gives them room.
    setFont(designFont(font()));

    buildControls();
    buildMenus();
    connectHandlers();
    fitTextsToRoom(centralWidget());

    adjustSize();
    setFixedSize(size());
}

ExportWindow::~ExportWindow() = default;

// ---------------------------------------------------------------- controls --

void ExportWindow::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    client->setFixedSize(twipsToPixels(kWindowClientWidth, client->logicalDpiX()),
                         twipsToPixels(kWindowClientHeight, client->logicalDpiY()));

    auto place = [](QWidget *control, const QString &name, const TwipsRect &rect) {
        control->setObjectName(name);
        setTwipsGeometry(control, rect);
    };
    auto label = [&](const QString &name, const QString &text, const TwipsRect &rect, bool bold = false) {
        auto *l = new QLabel(client);
        // Labels may show stored or downloaded text: never rich text.
        l->setTextFormat(Qt::PlainText);
        l->setText(text);
        if (bold) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        place(l, name, rect);
        return l;
    };
    auto button = [&](const QString &name, const QString &text, const TwipsRect &rect) {
        auto *b = new QPushButton(text, client);
        // Enter on a button that has the focus presses that button, as Space
        // does; only Enter that no control takes goes to Create.
        b->setAutoDefault(true);
        place(b, name, rect);
        return b;
    };
    auto textBox = [&](const QString &name, const TwipsRect &rect) {
        auto *e = new QLineEdit(client);
        place(e, name, rect);
        return e;
    };
    auto combo = [&](const QString &name, const QString &text, const TwipsRect &rect) {
        auto *c = new FormComboBox(client);
        c->setText(text);
        place(c, name, rect);
        return c;
    };
    auto checkBox = [&](const QString &name, const QString &text, const TwipsRect &rect) {
        auto *c = new QCheckBox(text, client);
        place(c, name, rect);
        return c;
    };
    auto captionOf = [](int row) { return TwipsRect{kCaptionLeft, row + 60, kCaptionWidth, 255}; };
    auto boxIn = [](int row) { return TwipsRect{kBoxLeft, row, kBoxWidth, kBoxHeight}; };
    auto sideButtonIn = [](int row) { return TwipsRect{kSideButtonLeft, row - 15, kSideButtonWidth, kButtonHeight}; };

    // Logo and status lines.
    Image1 = label("Image1", QString(), {kCaptionLeft, 150, 3600, 870});
    Image1->setPixmap(productLogo(Image1->size(), Image1->devicePixelRatioF()));
    statusLine1 = label("statusLine1", QString(), {4020, 240, 4500, 255});
    statusLine2 = label("statusLine2", QString(), {4020, 510, 4500, 510});
    statusLine2->setWordWrap(true);
    statusLine2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette alert = statusLine1->palette();
    alert.setColor(QPalette::WindowText, QColor(0xc0, 0x00, 0x00));
    statusLine1->setPalette(alert);
    statusLine2->setPalette(alert);
    QFont alertFont = statusLine1->font();
    alertFont.setBold(true);
    statusLine1->setFont(alertFont);

    // The controls whose values are kept bear the names of their settings.

    // Account.
    Label6 = label("Label6", QStringLiteral("Account"), captionOf(kAccountRow), true);
    myAccount = combo(Setting::myAccount.keyName(), QString(), boxIn(kAccountRow));
    acctDelete = button("acctDelete", QString(QChar(0x2612)), {kSideButtonLeft, kAccountRow - 15, 375, kButtonHeight});
    // The button shows a symbol only: its name says what it does.
    acctDelete->setAccessibleName(QStringLiteral("Delete Account"));
    QFont symbol = acctDelete->font();
    symbol.setPointSizeF(12);
    acctDelete->setFont(symbol);
    helpAdmonition = label("helpAdmonition",
                           QStringLiteral("Click Instructions (above) for steps to create and export the "
                                          "report from QuickBooks!"),
                           {kCaptionLeft, kHintRow, 8265, 255});
    QPalette hint = helpAdmonition->palette();
    hint.setColor(QPalette::WindowText, QColor(0x1f, 0x5f, 0x8b));
    helpAdmonition->setPalette(hint);

    // Report.
    reportFileNameLabel = label("reportFileNameLabel", QStringLiteral("Report"), captionOf(kReportRow), true);
    reportFileName = textBox(Setting::reportFileName.keyName(), boxIn(kReportRow));
    selectReport = button("selectReport", QStringLiteral("Browse"), sideButtonIn(kReportRow));

    // Bank format.
    Label7 = label("Label7", QStringLiteral("Bank"), captionOf(kBankRow), true);
    bankList = combo(Setting::bankList.keyName(), kPickBankPlaceholder, boxIn(kBankRow));
    editFormat = button("editFormat", QStringLiteral("Edit"), sideButtonIn(kBankRow));

    // Per-format fields, hidden until a format shows them; placed as the
    // neutral layout places them.
    auto hidden = [](auto *control) {
        control->hide();
        return control;
    };
    // A text box with its caption and, when markText is given, the mark
    // right of it.
    auto fieldGroup = [&](const QString &name, const QString &caption, int captionLeft, int boxLeft, int row,
                          const QString &markText) {
        QLabel *captionLabel = hidden(label(name + "Label", caption, {captionLeft, row + 60, 1425, 315}));
        QLineEdit *box = hidden(textBox(name, {boxLeft, row, 1700, 320}));
        captionLabel->setBuddy(box);
        QLabel *mark = nullptr;
        if (!markText.isEmpty()) {
            mark = hidden(label(name + "Label2", markText, {boxLeft + 1700 + 50, row, 180, 315}));
            QFont f = mark->font();
            f.setPointSize(12);
            mark->setFont(f);
        }
        return std::tuple(captionLabel, box, mark);
    };
    std::tie(remoteIDLabel, remoteID, remoteIDLabel2)
        = fieldGroup(Setting::remoteID.keyName(), "Remote ID", 255, 1380, 3420, "**");
    std::tie(batchIDLabel, batchID, batchIDLabel2)
        = fieldGroup(Setting::batchID.keyName(), "Batch ID", 255, 1380, 3840, "**");
    std::tie(bankIDLabel, bankID, bankIDLabel2)
        = fieldGroup(Setting::bankID.keyName(), "BankID", 3615, 5040, 3420, "*");
    std::tie(accountIDLabel, accountID, accountIDLabel2)
        = fieldGroup(Setting::accountID.keyName(), "Account Number", 3615, 5040, 3840, "*");
    std::tie(accountNumberLabel, accountNumber, std::ignore)
        = fieldGroup(Setting::accountNumber.keyName(), "Account Number", 3615, 5040, 4680, QString());
    bankCodeLabel = hidden(label("bankCodeLabel", QStringLiteral("Bank Code"), {255, 4740, 1425, 255}));
    bankCode
        = hidden(combo(Setting::bankCode.keyName(), QStringLiteral("<pick a bank number>"), {1380, 4680, 2715, 315}));
    bankCodeLabel->setBuddy(bankCode->control());
    providedByLabel
        = hidden(label("providedByLabel", QStringLiteral("* Values provided by your bank"), {1380, 4260, 6250, 315}));
    loadCoInfoSettings
        = hidden(button("loadCoInfoSettings", QStringLiteral("Company Address"), {1380, 4260, 1685, 320}));
    loadCoInfoSettingsLabel
        = hidden(label("loadCoInfoSettingsLabel", QStringLiteral("This bank format requires the company address"),
                       {3165, 4320, 3345, 255}));
    additionalReports = hidden(button("additionalReports", QStringLiteral("Select Reports"), {1380, 4680, 1685, 320}));
    additionalReportsLabel
        = hidden(label("additionalReportsLabel", QStringLiteral("This bank format requires additional report(s)"),
                       {3165, 4740, 3345, 255}));

    // Options of the run.
    includeAlphaNumericChecks
        = checkBox(Setting::includeAlphaNumericChecks.keyName(),
                   QStringLiteral("Include checks with alpha-numeric check numbers - numeric portion only"),
                   {kBoxLeft, kAlphaNumericRow, 7140, 255});
    includeAlphaNumericChecks->setToolTip(
        QStringLiteral("Select to include checks with numbers like \"A1234\" or \"DD1000\", but not \"ACH\" "
                       "because it contains no numbers."));
    skipPriorChecks
        = checkBox(Setting::skipPriorChecks.keyName(), QStringLiteral("Skip checks included in prior exports"),
                   {kBoxLeft, kSkipRow, 4800, 255});
    skipPriorChecks->setToolTip(QStringLiteral("Select if you export overlapping dates over time or want to "
                                               "make sure to never send the same checks more than once."));
    loadSkipExportSettings = button("loadSkipExportSettings", QStringLiteral("History"),
                                    {kSideButtonLeft, kSkipRow - 45, kSideButtonWidth, kButtonHeight});

    // Output file.
    Label4 = label("Label4", QStringLiteral("Output File"), captionOf(kOutputRow), true);
    fileName = textBox(Setting::fileName.keyName(), boxIn(kOutputRow));
    Select = button("Select", QStringLiteral("Browse"), sideButtonIn(kOutputRow));
    createReviewFile
        = checkBox(Setting::createReviewFile.keyName(),
                   QStringLiteral("Create a review file named 'PositivePay Summary Review.csv' for my records."),
                   {kBoxLeft, kReviewRow, 7140, 255});
    createReviewFile->setToolTip(QStringLiteral("Be sure to NOT send this file to your bank!"));

    // Each box is named by its caption, for the screen reader as on screen;
    // the per-format fields take the caption their format gives them.
    for (const auto &[caption, box] :
         {std::pair(Label6, static_cast<QWidget *>(myAccount)),
          std::pair(reportFileNameLabel, static_cast<QWidget *>(reportFileName)),
          std::pair(Label7, static_cast<QWidget *>(bankList)), std::pair(Label4, static_cast<QWidget *>(fileName))}) {
        caption->setBuddy(focusTaker(box));
        setAccessibleNameOf(box, caption->text());
    }
    loadCoInfoSettingsLabel->setBuddy(loadCoInfoSettings);
    additionalReportsLabel->setBuddy(additionalReports);

    // Command buttons under a grey line.
    Line1 = new QFrame(client);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    QPalette grey = Line1->palette();
    grey.setColor(QPalette::WindowText, QColor(0xa0, 0xa0, 0xa0));
    Line1->setPalette(grey);
    place(Line1, "Line1", {120, kLineRow, kWindowClientWidth - 240, 15});
    openDoc = hidden(button("openDoc", QStringLiteral("Read Instructions"), {kCaptionLeft, kButtonRow, 1800, 420}));
    saveSettings = button("saveSettings", QStringLiteral("Save"), {3165, kButtonRow, 1215, 420});
    Command1 = button("Command1", QStringLiteral("Close"), {4500, kButtonRow, 1215, 420});
    myCreate = button("myCreate", QStringLiteral("Create PositivePay File"), {5835, kButtonRow, 2685, 420});
    QFont bold = myCreate->font();
    bold.setBold(true);
    myCreate->setFont(bold);
}

void ExportWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    auto *barStyle = new KeyboardMenuBarStyle;
    barStyle->setParent(bar);
    bar->setStyle(barStyle);
    auto action = [this](QWidget *owner, const char *name, const QString &caption) {
        auto *a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        owner->addAction(a);
        return a;
    };
    // "&" before a letter makes it the access key (Alt and the letter, shown
    // underlined); a doubled ampersand shows as one "&".
    Options = action(bar, "Options", QStringLiteral("&Options"));
    AboutMe = action(bar, "AboutMe", QStringLiteral("&About && Purchase"));
    Backup = bar->addMenu(QStringLiteral("&Backup"));
    Backup->setObjectName(QStringLiteral("Backup"));
    Export = action(Backup, "Export", QStringLiteral("&Export Settings"));
    Import = action(Backup, "Import", QStringLiteral("&Import Settings"));
    Helpx = bar->addMenu(QStringLiteral("&Help && Support"));
    Helpx->setObjectName(QStringLiteral("Helpx"));
    viewUpdates = action(Helpx, "viewUpdates", QStringLiteral("&Updates"));
    supportRequest = action(Helpx, "supportRequest", QStringLiteral("&Support Request"));
    openHelp = action(bar, "openHelp", QStringLiteral("&Instructions"));
}

void ExportWindow::connectHandlers()
{
    auto onClick = [this](QPushButton *b, void (ExportWindow::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    auto onMenu = [this](QAction *a, void (ExportWindow::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    connect(myAccount, &FormComboBox::changed, this, &ExportWindow::myAccount_Change);
    connect(myAccount, &FormComboBox::clicked, this, &ExportWindow::myAccount_Click);
    connect(bankList, &FormComboBox::changed, this, &ExportWindow::bankList_Change);
    connect(bankList, &FormComboBox::clicked, this, &ExportWindow::bankList_Click);

    onClick(acctDelete, &ExportWindow::acctDelete_Click);
    onClick(selectReport, &ExportWindow::selectReport_Click);
    onClick(editFormat, &ExportWindow::editFormat_Click);
    onClick(loadCoInfoSettings, &ExportWindow::loadCoInfoSettings_Click);
    onClick(additionalReports, &ExportWindow::additionalReports_Click);
    onClick(loadSkipExportSettings, &ExportWindow::loadSkipExportSettings_Click);
    onClick(Select, &ExportWindow::Select_Click);
    onClick(openDoc, &ExportWindow::openDoc_Click);
    onClick(saveSettings, &ExportWindow::saveSettings_Click);
    onClick(Command1, &ExportWindow::Command1_Click);
    onClick(myCreate, &ExportWindow::myCreate_Click);

    onMenu(Options, &ExportWindow::Options_Click);
    onMenu(AboutMe, &ExportWindow::AboutMe_Click);
    onMenu(Export, &ExportWindow::Export_Click);
    onMenu(Import, &ExportWindow::Import_Click);
    onMenu(viewUpdates, &ExportWindow::viewUpdates_Click);
    onMenu(supportRequest, &ExportWindow::supportRequest_Click);
    onMenu(openHelp, &ExportWindow::openHelp_Click);
}

void ExportWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the Create button, Esc the Select Reports button, as the
    // window's default and cancel buttons: only for a key that no control
    // took (a button with the focus takes Enter itself). A key that closes an
    // open pick list belongs to the list alone.
    QPushButton *button = nullptr;
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            button = myCreate;
        else if (event->key() == Qt::Key_Escape)
            button = additionalReports;
        else if (event->key() == Qt::Key_F10) {
            focusMenuBar();
            event->accept();
            return;
        }
    }
    if (!button) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (button->isVisible() && button->isEnabled())
        button->click();
    event->accept();
}

void ExportWindow::focusMenuBar()
{
    // F10 does what a tap of Alt does: the menu bar takes the keyboard with its
    // first entry highlighted; the arrow keys move, Enter or Down opens, Esc
    // gives the keyboard back to the control that had it. The menu bar watches
    // the window's key events for the tap.
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(this, &altDown);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &altUp);
}

void ExportWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    if (const QScreen *s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

// ---------------------------------------------------------------- start-up --

void ExportWindow::Form_Load()
{
    // What loading the form stores (the account shown, a retired format's
    // new name) goes to the store in one commit at the end, and not at all
    // when it is stored as it is already.
    PrefBatch loadedValues;
    formLoading = true;
    m_services->downloadCurrentBuildsFile();
    currentProduct = getProductInfo();
    // Settings that cannot be read are told at once, naming the file; the
    // histories an earlier build kept in the settings file move out first.
    openSettingsAtStart();
    // An export that ended between its books and its bank file (the program
    // was killed) is settled before anything is shown.
    recoverInterruptedRuns();
    setWindowTitle(currentProduct.productTitle + QStringLiteral(" - build ")
                   + makeBuildVersion(VORLITH_VERSION_MAJOR, VORLITH_VERSION_REVISION));
    getAccountList();
    updateStatusMessagingAndActionButton();
    manageBankList();
    getUserSettings();

    dlgOpenReport.title = QStringLiteral("Pick your QuickBooks Online Report");
    dlgOpenReport.filter = QStringLiteral("XLSX Files (*.xlsx)|*.xlsx;");
    dlgOpenReport.filterIndex = 1;
    dlgOpenReport.fileName = reportFileName->text();

    dlgOpenFile.title = QStringLiteral("Enter a file name");
    dlgOpenFile.filter = QStringLiteral("TXT Files (*.txt)|*.txt|CSV Files (*.csv)|*.csv;");
    dlgOpenFile.filterIndex = 1;

    dlgBackup.title = QStringLiteral("Enter a file name");
    dlgBackup.filter = QStringLiteral("DAT Files (*.dat)|*.dat;");
    dlgBackup.filterIndex = 1;
    dlgBackup.fileName = m_services->getDefaultSettingsFilePath();

    bool isNumber = false;
    const qint64 exportCount = getSetting(Setting::exportCount).toWholeNumber(&isNumber);
    if (isNumber && exportCount > 5)
        helpAdmonition->hide();
    // The window opens with the focus in its first box, nothing selected.
    myAccount->setFocus();
    myAccount->control()->lineEdit()->deselect();
    formLoading = false;
}

void ExportWindow::updateStatusMessagingAndActionButton()
{
    myCreate->setEnabled(true);
    const std::optional<double> build = readNumber(currentProduct.buildVersion);
    const std::optional<double> latest = readNumber(currentProduct.latestBuild);
    if (build && latest && *build < *latest) {
        statusLine1->setText(QStringLiteral("- ALERT! There is a new build available!"));
        // The menu's caption shows its doubled ampersand as one "&".
        statusLine2->setText(QStringLiteral("- Pick Updates from the Help & Support menu to get the new build, ")
                             + currentProduct.latestBuild + QStringLiteral("."));
    }
    fitTextsToRoom(centralWidget());
    update();
}

// ------------------------------------------------------------ bank formats --

namespace {

// A file name with a ".txt" or ".csv" ending (any letter case) switched to
// the ending of extension ("TXT" or "CSV"), written in lower case; any other
// ending stays.
QString withBankFileEnding(const QString &name, const QString &extension)
{
    const QString ending = name.right(4).toUpper();
    if ((extension == QLatin1String("TXT") && ending == QLatin1String(".CSV"))
        || (extension == QLatin1String("CSV") && ending == QLatin1String(".TXT")))
        return name.left(name.size() - 3) + extension.toLower();
    return name;
}

// The controls of one per-format field.
struct FieldControls {
    QWidget *box;
    QLineEdit *textBox; // nullptr for the pick list
    QLabel *caption;
    QLabel *mark; // nullptr for the account number box and the pick list
};

constexpr FormatField kFormatFields[] = {FormatField::RemoteID,  FormatField::BankID,        FormatField::BatchID,
                                         FormatField::AccountID, FormatField::AccountNumber, FormatField::BankCode};

FieldControls fieldControls(const ExportWindow &w, FormatField field)
{
    switch (field) {
    case FormatField::RemoteID:
        return {w.remoteID, w.remoteID, w.remoteIDLabel, w.remoteIDLabel2};
    case FormatField::BankID:
        return {w.bankID, w.bankID, w.bankIDLabel, w.bankIDLabel2};
    case FormatField::BatchID:
        return {w.batchID, w.batchID, w.batchIDLabel, w.batchIDLabel2};
    case FormatField::AccountID:
        return {w.accountID, w.accountID, w.accountIDLabel, w.accountIDLabel2};
    case FormatField::AccountNumber:
        return {w.accountNumber, w.accountNumber, w.accountNumberLabel, nullptr};
    case FormatField::BankCode:
        break;
    }
    return {w.bankCode, nullptr, w.bankCodeLabel, nullptr};
}

// The buttons of the company address and contact reports dialogs with their
// captions.
std::array<QWidget *, 4> dialogButtons(const ExportWindow &w)
{
    return {w.loadCoInfoSettings, w.loadCoInfoSettingsLabel, w.additionalReports, w.additionalReportsLabel};
}

// Sets a field's caption and puts its box, caption and (when the placement
// has one) mark where the placement says; shows nothing. A box keeps its
// height, a caption too unless the placement gives one.
void placeField(const FieldControls &c, const FieldPlacement &p)
{
    c.caption->setText(p.caption);
    setAccessibleNameOf(c.box, p.caption);
    setTwipsGeometry(c.box, {p.boxLeft, p.boxTop(), p.width(), twipsGeometry(c.box).height});
    const int captionHeight = p.captionHeight != 0 ? p.captionHeight : twipsGeometry(c.caption).height;
    setTwipsGeometry(c.caption, {p.captionLeft, p.captionTop(), p.captionWidth, captionHeight});
    if (c.mark && p.mark != FieldMark::None) {
        c.mark->setText(p.mark == FieldMark::AutoIncrement ? QStringLiteral("**") : QStringLiteral("*"));
        setTwipsLeft(c.mark, p.markLeft());
        setTwipsTop(c.mark, p.boxTop());
    }
}

// The neutral layout every format starts from: every per-format control
// hidden, the text boxes in their two columns with their plain captions and
// "*" marks, the note empty. The values in the boxes are not touched. The pick
// list keeps its left, its caption its text and height: each format that
// shows them sets them.
void resetFormatFields(ExportWindow &w)
{
    for (FormatField field : kFormatFields) {
        const FieldControls c = fieldControls(w, field);
        c.box->hide();
        c.caption->hide();
        if (c.mark)
            c.mark->hide();
    }
    for (QWidget *control : dialogButtons(w))
        control->hide();
    w.providedByLabel->hide();

    w.providedByLabel->setText(QString());
    setTwipsGeometry(w.providedByLabel, {kFieldColumnLeft, fieldRowTop(3), kFieldNoteWidth, kFieldLabelHeight});
    for (const FieldPlacement &p : neutralFieldPlacements())
        placeField(fieldControls(w, p.field), p);
    setTwipsWidth(w.bankCode, kBankCodeWidth);
    setTwipsTop(w.bankCode, fieldRowTop(4));
    setTwipsLeft(w.bankCodeLabel, kFieldFirstCaptionLeft);
    setTwipsTop(w.bankCodeLabel, fieldRowTop(4) + kFieldCaptionDrop);
    setTwipsWidth(w.bankCodeLabel, kFieldCaptionWidth);
    setTwipsTop(w.loadCoInfoSettings, fieldRowTop(3));

    // Captions read from their top left, level with the text in their box.
    for (QLabel *label : {w.providedByLabel, w.remoteIDLabel, w.bankIDLabel, w.batchIDLabel, w.accountIDLabel,
                          w.accountNumberLabel, w.bankCodeLabel})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Shows the fields, note and buttons of one format's layout over the neutral
// one; a pick list is filled for the format before it is shown.
void layOutFormatFields(ExportWindow &w, const FormatFieldLayout &layout)
{
    for (const FieldPlacement &p : layout.fields) {
        const FieldControls c = fieldControls(w, p.field);
        if (p.field == FormatField::BankCode)
            w.fillBankCodeList();
        placeField(c, p);
        c.box->show();
        c.caption->show();
        if (c.mark && p.mark != FieldMark::None)
            c.mark->show();
    }
    if (!layout.note.isEmpty()) {
        w.providedByLabel->setText(layout.note);
        setTwipsGeometry(w.providedByLabel, {kFieldColumnLeft, layout.noteTop, layout.noteWidth, kFieldLabelHeight});
        w.providedByLabel->show();
    }
    if (layout.addressAndReportButtons) {
        // Each button right of its caption, in rows 3 and 4. The captions
        // reach to just before their buttons: the design's 3345 twips cut
        // the last letters off in the fonts this platform offers.
        constexpr int buttonLeft = 5040;
        constexpr int captionWidth = buttonLeft - kFieldColumnLeft - 60;
        for (const auto &[button, caption, row] : {std::tuple(w.loadCoInfoSettings, w.loadCoInfoSettingsLabel, 3),
                                                   std::tuple(w.additionalReports, w.additionalReportsLabel, 4)}) {
            setTwipsLeft(button, buttonLeft);
            setTwipsTop(button, fieldRowTop(row));
            setTwipsGeometry(
                caption,
                {kFieldColumnLeft, fieldRowTop(row) + kFieldCaptionDrop, captionWidth, twipsGeometry(caption).height});
        }
        for (QWidget *control : dialogButtons(w))
            control->show();
    }
}

// Tab goes through the shown per-format controls in the order of their
// places, top to bottom and left to right, between the bank list's button and
// the options of the run; the order they were made in says nothing.
void orderFormatFieldTabs(ExportWindow &w)
{
    QList<QWidget *> controls;
    for (FormatField field : kFormatFields)
        controls.append(fieldControls(w, field).box);
    controls << w.loadCoInfoSettings << w.additionalReports;
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget *a, const QWidget *b) {
        const TwipsRect first = twipsGeometry(a);
        const TwipsRect second = twipsGeometry(b);
        return std::pair(first.top, first.left) < std::pair(second.top, second.left);
    });
    // A pick list takes the focus in its Qt control.
    auto tabStop = [](QWidget *control) {
        auto *pickList = qobject_cast<FormComboBox *>(control);
        return pickList ? static_cast<QWidget *>(pickList->control()) : control;
    };
    QWidget *previous = w.editFormat;
    for (QWidget *control : std::as_const(controls)) {
        QWidget::setTabOrder(previous, tabStop(control));
        previous = tabStop(control);
    }
    QWidget::setTabOrder(previous, w.includeAlphaNumericChecks);
}

} // namespace

void ExportWindow::manageBankList()
{
    const QString remembered = bankList->text();
    bankList->clearItems();
    if (const std::optional<QStringList> names = listCustomFormatNames()) {
        for (const QString &name : *names)
            bankList->addItem(customFormatEntry(name));
    }
    for (const QString &name : builtInBankFormatNames())
        bankList->addItem(name);
    bankList->setText(remembered);
}

void ExportWindow::fillBankCodeList()
{
    bankCode->clearItems();
    const BankCodeList list = bankCodeListOf(bankList->text());
    if (!list.entries.isEmpty()) {
        bankCode->addItem(list.placeholder);
        for (const QString &entry : list.entries)
            bankCode->addItem(entry);
        bankCode->setText(list.placeholder);
    }
    bankCode->selectEntryMatchingText();
}

QString ExportWindow::getBankFileExtension() const
{
    return bankFileExtensionOf(bankList->text());
}

void ExportWindow::setExportFileName(bool alterExtension)
{
    const QString extension = getBankFileExtension();
    if (fileName->text().isEmpty()) {
        fileName->setText(getValidFilePath(QStringLiteral("PositivePay Export.txt")));
        // While the window loads it takes no focus: the start puts it in the
        // account box.
        if (!formLoading)
            fileName->setFocus();
        fileName->end(false);
    }
    fileName->setText(trimBlanks(fileName->text()));
    fileName->setText(getValidFilePath(fileName->text()));
    if (alterExtension)
        fileName->setText(withBankFileEnding(fileName->text(), extension));
    if (QFileInfo(fileName->text()).isFile())
        dlgOpenFile.fileName = fileName->text();
}

void ExportWindow::migrateBankName(const QString &accountKey, const QString &bankName)
{
    const QString current = currentNameOfRetiredFormat(bankName);
    if (current.isEmpty())
        return;
    saveSetting(Setting::bankList, accountKey, current);
    // The new name re-lays the per-format fields, which refills the bank code
    // list and puts its placeholder in the text; the account's stored bank
    // code is put back so that it stays chosen.
    const QString storedBankCode = bankCode->text();
    bankList->setText(current);
    bankCode->setText(storedBankCode);
    bankCode->selectEntryMatchingText();
}

void ExportWindow::bankList_Change()
{
    resetFormatFields(*this);
    // A typed or set text selects its entry; the selection runs this
    // procedure once more, nested, through the Click handler.
    if (bankList->listIndex() < 0)
        bankList->selectEntryMatchingText();
    const QString format = bankList->text();
    if (isCustomFormatEntry(format)) {
        editFormat->setText(QStringLiteral("Edit"));
    } else {
        editFormat->setText(QStringLiteral("Add"));
        setExportFileName(true);
    }
    layOutFormatFields(*this, formatFieldLayoutFor(format));
    orderFormatFieldTabs(*this);
    fitTextsToRoom(centralWidget());
    // Only an empty box gets the format's bank number: a typed value, even a
    // blank, stays. A number an earlier format put there and the user left
    // as it was is no value of a format without one (the box stands for a
    // routing number, a customer ID or a name there): it goes.
    const QString bankNumber = prefilledBankNumberOf(format);
    const bool untouchedPrefill = !prefilledBankID.isEmpty() && bankID->text() == prefilledBankID;
    if (bankNumber.isEmpty()) {
        if (untouchedPrefill)
            bankID->clear();
        prefilledBankID.clear();
    } else if (bankID->text().isEmpty()) {
        bankID->setText(bankNumber);
        prefilledBankID = bankNumber;
    } else if (!untouchedPrefill) {
        prefilledBankID.clear();
    }
    // A custom format's file ending follows its stored layout; the name is
    // otherwise left as it is.
    if (isCustomFormatEntry(format)) {
        if (const std::optional<bool> csv = customFormatIsCommaSeparated(format.mid(kCustomFormatPrefix.size())))
            fileName->setText(
                withBankFileEnding(fileName->text(), *csv ? QStringLiteral("CSV") : QStringLiteral("TXT")));
    }
}

void ExportWindow::bankList_Click()
{
    bankList_Change();
}

QList<ExportWindow::ShownFormatField> ExportWindow::shownFormatFields() const
{
    struct Placed {
        TwipsRect place;
        ShownFormatField field;
    };
    QList<Placed> placed;
    for (FormatField field : kFormatFields) {
        const FieldControls c = fieldControls(*this, field);
        if (c.box->isHidden())
            continue;
        const QString value = c.textBox ? c.textBox->text() : bankCode->text();
        placed.append({twipsGeometry(c.box), {field, c.caption->text(), trimBlanks(value)}});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return std::pair(a.place.top, a.place.left) < std::pair(b.place.top, b.place.left);
    });
    QList<ShownFormatField> shown;
    for (const Placed &p : placed)
        shown.append(p.field);
    return shown;
}

bool ExportWindow::additionalReportsShown() const
{
    return !additionalReports->isHidden();
}

// ---------------------------------------------------------------- accounts --

namespace {

const QString &kAddNewEntry = kAddNewAccountEntry;
// The placeholders of the two boxes are their settings' defaults.
const QString kChooseAccount = Setting::myAccount.defaultValue().toText();
const QString kChooseBank = Setting::bankList.defaultValue().toText();

// Shows why a name cannot be an account name; false when it can be one.
// Keys are made of the name, the list is kept with "|" between names, the
// list's first entry is the placeholder, and the settings backup must carry
// the name: such names would be lost or could never be chosen.
bool refuseAccountName(const QString &name)
{
    QString problem;
    if (trimBlanks(name).isEmpty())
        problem = QStringLiteral("Please enter a name for the account.");
    else if (trimBlanks(name).toUpper() == kAddNewEntry.toUpper())
        problem = QStringLiteral("\"") + kAddNewEntry + QStringLiteral("\" cannot be used as an account name.");
    else if (name.contains(QLatin1Char('|')))
        problem = QStringLiteral("An account name cannot contain the character \"|\".");
    else if (const QString lost = accountNameBackupProblem(name); !lost.isEmpty())
        problem = QStringLiteral("An account name cannot contain ") + lost
            + QStringLiteral(": the account would be lost in a settings backup.");
    else
        return false;
    showMessage(problem + QStringLiteral("\r\n\r\nPlease choose another account name."), currentProduct.productTitle,
                MessageIcon::Critical);
    return true;
}

} // namespace

void ExportWindow::removeAccountListElements()
{
    myAccount->clearItems();
}

void ExportWindow::getAccountList()
{
    removeAccountListElements();
    QStringList names;
    splitList(getSetting(Setting::savedAccts).toText(), QStringLiteral("|"), names);
    myAccount->addItem(kAddNewEntry);
    for (const QString &name : std::as_const(names)) {
        if (!name.isEmpty() && name != kAddNewEntry)
            myAccount->addItem(name);
    }
}

void ExportWindow::saveAccountList()
{
    // Just the names this window added go into the list as stored now (all
    // of the box's entries when none is stored yet): what another copy of the
    // program added or deleted meanwhile stays.
    QStringList added;
    for (const QString &name : std::as_const(accountsAdded)) {
        if (myAccount->items().contains(name))
            added.append(name);
    }
    addToAccountList(added, myAccount->items());
}

bool ExportWindow::addAccountIfNew(const QString &accountName)
{
    if (refuseAccountName(accountName))
        return false;
    const QString name = accountName.toUpper();
    // Entry 0, the placeholder, is never compared.
    for (int i = 1; i <= myAccount->listCount(); ++i) {
        if (i < myAccount->listCount()) {
            const int order = name.compare(myAccount->list(i).toUpper());
            if (order == 0)
                return true;
            if (order > 0)
                continue;
        }
        myAccount->insertItem(i, accountName);
        accountsAdded.append(accountName);
        // The first account takes what the user entered before choosing one,
        // unless it comes back with values stored before it was deleted; any
        // other new account starts without a bank format.
        if (promptValuesShown && !hasStoredValues(accountName)) {
            accountTakingShownValues = accountName;
            promptValuesShown = false;
        } else {
            accountTakingShownValues.clear();
            bankList->setText(kChooseBank);
        }
        saveAccountList();
        break;
    }
    return true;
}

void ExportWindow::myAccount_Change()
{
    // However the switch ends, what the box then shows is what picking
    // "<Add New>" and adding no account gives back.
    const auto rememberBox = qScopeGuard([this] {
        accountBoxText = myAccount->text();
        accountBoxChosen = myAccount->listIndex() >= 0;
    });
    if (myAccount->text() == kAddNewEntry) {
        if (formLoading)
            myAccount->setText(QString());
        if (!addingAccount && !formLoading) {
            const QString name = trimBlanks(m_services->showAddAccount());
            if (name.isEmpty() || refuseAccountName(name)) {
                // Cancelled or refused: the box shows the account it showed
                // before, with the values on screen as they are, and the
                // placeholder can be picked again.
                putBackAccountBox();
                return;
            }
            // The nested switch raised by the new text waits until the name
            // is in the list.
            addingAccount = true;
            myAccount->setText(name);
            addAccountIfNew(name);
            addingAccount = false;
        }
    }
    if (addingAccount)
        return;

    const QString wanted = myAccount->text().toUpper();
    for (int i = 0; i < myAccount->listCount(); ++i) {
        const QString entry = myAccount->list(i);
        if (entry.toUpper() != wanted)
            continue;
        myAccount->setText(entry);
        // A nested switch may have moved to another account (a name typed for
        // the placeholder opens the Add Account dialog): it has done the rest.
        if (myAccount->text() != entry)
            return;
        myAccount->setListIndex(i);
        saveSetting(Setting::myAccount, myAccount->text());
        if (accountTakingShownValues.isEmpty() || entry.toUpper() != accountTakingShownValues.toUpper())
            getUserSettings();
        myAccount->setFocus();
        return;
    }
}

void ExportWindow::putBackAccountBox()
{
    // The switches the box raises stop at once, as while an account is added:
    // nothing is loaded or stored.
    // Read first: the switches raised remember the box as it goes.
    const QString text = accountBoxText == kAddNewEntry ? QString() : accountBoxText;
    const bool chosen = accountBoxChosen;
    const QScopedValueRollback<bool> puttingBack(addingAccount, true);
    myAccount->setText(text);
    if (chosen)
        myAccount->selectEntryMatchingText();
}

QString ExportWindow::enteredAccountName() const
{
    const QString text = myAccount->text();
    if (myAccount->listIndex() < 0 && trimBlanks(text) == kChooseAccount)
        return QString();
    return text;
}

void ExportWindow::myAccount_Click()
{
    myAccount_Change();
}

void ExportWindow::acctDelete_Click()
{
    const QString account = myAccount->text();
    if (!account.isEmpty()
        && askMessage(QStringLiteral("Delete the account ") + account + QStringLiteral("?"),
                      QStringLiteral("Delete Account?"), MessageIcon::Critical, MessageButtons::YesNo,
                      MessageAnswer::No)
            == MessageAnswer::Yes) {
        if (myAccount->listIndex() < 0) {
            myAccount->setText(QString());
        } else {
            const QString name = myAccount->list(myAccount->listIndex());
            removeFromAccountList(name);
            accountsAdded.removeAll(name);
            myAccount->removeItem(myAccount->listIndex());
        }
    }
    saveAccountList();
}

// ------------------------------------------------------ per-account values --

namespace {

const QString kPayeeMatchFormat = QStringLiteral("Royal Bank of Canada - Payee Match 2.0");

// A stored value, or the default when the store gave none.
PrefValue storedValue(const PrefValue &value, const SettingKey &setting)
{
    return value.kind() == PrefValue::Kind::Empty ? setting.defaultValue() : value;
}

// Check boxes are stored as their state number: 0 unticked, 1 ticked, 2 grey.
int checkStateNumber(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    case Qt::Unchecked:
        break;
    }
    return 0;
}

// A value that is no state number leaves the box as it was.
void setCheckStateNumber(QCheckBox *box, const PrefValue &value)
{
    bool isNumber = false;
    const qint64 state = value.toWholeNumber(&isNumber);
    if (!isNumber || state < 0 || state > 2)
        return;
    box->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

// A File Control # read as a whole number; none when it is no number or too
// large to count on.
std::optional<qint64> wholeFileControlNumber(const QString &text)
{
    const std::optional<double> number = readNumber(text);
    if (!number)
        return std::nullopt;
    const double whole = std::nearbyint(*number); // half to even
    if (std::fabs(whole) >= 2147483648.0)
        return std::nullopt;
    return qint64(whole);
}

} // namespace

// One per-account value of the window: its setting and the control that
// shows it; exactly one of the control pointers is set.
struct ExportWindow::AccountValue {
    const SettingKey *setting = nullptr;
    QLineEdit *textBox = nullptr;
    FormComboBox *comboBox = nullptr;
    QCheckBox *checkBox = nullptr;
    bool storedTrimmed = false;
};

QList<ExportWindow::AccountValue> ExportWindow::accountValues() const
{
    // In the order they are loaded: the bank format before the values whose
    // fields and pick list it lays out.
    return {
        {&Setting::reportFileName, reportFileName, nullptr, nullptr, false},
        {&Setting::bankList, nullptr, bankList, nullptr, false},
        {&Setting::remoteID, remoteID, nullptr, nullptr, true},
        {&Setting::batchID, batchID, nullptr, nullptr, true},
        {&Setting::bankID, bankID, nullptr, nullptr, true},
        {&Setting::accountID, accountID, nullptr, nullptr, true},
        {&Setting::accountNumber, accountNumber, nullptr, nullptr, true},
        {&Setting::bankCode, nullptr, bankCode, nullptr, true},
        {&Setting::includeAlphaNumericChecks, nullptr, nullptr, includeAlphaNumericChecks, false},
        {&Setting::skipPriorChecks, nullptr, nullptr, skipPriorChecks, false},
        {&Setting::fileName, fileName, nullptr, nullptr, true},
        {&Setting::createReviewFile, nullptr, nullptr, createReviewFile, false},
    };
}

bool ExportWindow::hasStoredValues(const QString &accountName) const
{
    // A text no value can be.
    const QString absent = QStringLiteral("\x01absent");
    for (const AccountValue &value : accountValues()) {
        if (getPref(value.setting->key(accountName), absent).toText() != absent)
            return true;
    }
    return false;
}

void ExportWindow::getUserSettings()
{
    // Either may run the account switch, which loads the same account's
    // values nested in this load.
    myAccount->setText(storedValue(getSetting(Setting::myAccount), Setting::myAccount).toText());
    myAccount->selectEntryMatchingText();

    for (const AccountValue &value : accountValues()) {
        const PrefValue stored = storedValue(getSetting(*value.setting, myAccount->text()), *value.setting);
        if (value.textBox)
            value.textBox->setText(stored.toText());
        else if (value.comboBox)
            value.comboBox->setText(stored.toText());
        else
            setCheckStateNumber(value.checkBox, stored);
    }

    // Values loaded from the store are the account's, none put there by a format.
    prefilledBankID.clear();
    migrateBankName(myAccount->text(), bankList->text());
    setExportFileName(false);
    bankList->selectEntryMatchingText();
    bankCode->selectEntryMatchingText();
    if (bankCode->listIndex() < 0)
        bankCode->setText(bankList->text() == kPayeeMatchFormat ? QStringLiteral("<pick currency>") : QString());
    if (bankList->text() == kPayeeMatchFormat)
        prepareFileControlNumber();
    promptValuesShown = myAccount->listIndex() < 0 && trimBlanks(myAccount->text()) == kChooseAccount;
    accountTakingShownValues.clear();
}

void ExportWindow::prepareFileControlNumber()
{
    // The store keeps the File Control # last used; the box offers the next.
    QString number = trimBlanks(batchID->text());
    if (number.isEmpty() || !readsAsNumber(number))
        number = QStringLiteral("1");
    if (number.size() > 4)
        number = number.right(4);
    lastFileControlNumber = number;
    if (const std::optional<qint64> last = wholeFileControlNumber(number))
        number = QString::number(*last + 1);
    if (number.size() > 4)
        number = number.right(4);
    if (number == QLatin1String("0000"))
        number = QStringLiteral("1");
    batchID->setText(number);
    nextFileControlNumber = number;
}

void ExportWindow::saveUserSettings()
{
    // One commit of the store for all of them.
    PrefBatch values;
    saveSetting(Setting::myAccount, myAccount->text());
    for (const AccountValue &value : accountValues()) {
        PrefValue shown;
        if (value.checkBox)
            shown = checkStateNumber(value.checkBox);
        else {
            const QString text = value.textBox ? value.textBox->text() : value.comboBox->text();
            shown = value.storedTrimmed ? trimBlanks(text) : text;
        }
        saveSetting(*value.setting, myAccount->text(), shown);
    }
    saveAccountList();
    alphaNumericChecksAllowed = includeAlphaNumericChecks->checkState() != Qt::Unchecked;
    // An untouched File Control # box keeps the last number used in the store.
    if (bankList->text() == kPayeeMatchFormat && batchID->text() == nextFileControlNumber)
        saveSetting(Setting::batchID, myAccount->text(), trimBlanks(lastFileControlNumber));
}

// ----------------------------------------------- file pickers and backup --

void ExportWindow::selectReport_Click()
{
    prepareReportPicker(dlgOpenReport, reportFileName->text());
    dlgOpenReport.fileName = reportFileName->text();
    // A save dialog, its button reading "Open": the name of a file that does
    // not exist yet is taken too.
    if (const std::optional<QString> chosen = pickFile(FileDialogMode::Save, dlgOpenReport))
        reportFileName->setText(*chosen);
}

void ExportWindow::Select_Click()
{
    dlgOpenFile.filterIndex = getBankFileExtension() == QLatin1String("CSV") ? 2 : 1;
    dlgOpenFile.fileName = fileName->text();
    const std::optional<QString> chosen = pickFile(FileDialogMode::Save, dlgOpenFile);
    if (!chosen)
        return;
    const QString ending = trimBlanks(*chosen).right(4).toUpper();
    if (ending == QLatin1String(".CSV") || ending == QLatin1String(".TXT"))
        fileName->setText(*chosen);
    else
        fileName->setText(trimBlanks(*chosen)
                          + (dlgOpenFile.filterIndex == 2 ? QStringLiteral(".csv") : QStringLiteral(".txt")));
}

void ExportWindow::Export_Click()
{
    const std::optional<QString> chosen = pickFile(FileDialogMode::Save, dlgBackup);
    if (!chosen)
        return;
    QString path = *chosen;
    if (trimBlanks(path).right(4).toUpper() != QLatin1String(".DAT"))
        path += QStringLiteral(".DAT");
    if (QFileInfo(path).isFile()
        && askMessage(QStringLiteral("File exists. Replace file?"), QStringLiteral("Calderin"),
                      MessageIcon::Information, MessageButtons::YesNo, MessageAnswer::Yes)
            == MessageAnswer::No)
        return;
    m_services->exportSettings(path);
}

void ExportWindow::Import_Click()
{
    dlgBackup.title = QStringLiteral("Pick a settings *.dat file");
    const std::optional<QString> chosen = pickFile(FileDialogMode::Open, dlgBackup);
    if (!chosen)
        return;
    m_services->importSettings(*chosen);
    // Reload as the start-up loads: the account list first, so that the next
    // save stores the imported list and not the one shown before; and
    // without asking for a new account when "<Add New>" came as the current
    // account.
    const QScopedValueRollback<bool> reloading(formLoading, true);
    getAccountList();
    manageBankList();
    getUserSettings();
}

// ---------------------------------------------------------------- commands --

void ExportWindow::Options_Click()
{
    m_services->showGeneralOptions(trimBlanks(myAccount->text()));
}

void ExportWindow::AboutMe_Click()
{
    m_services->showAbout();
}

void ExportWindow::viewUpdates_Click()
{
    m_services->viewReleaseNotes();
}

void ExportWindow::supportRequest_Click()
{
    m_services->openSupportRequest(currentProduct);
}

void ExportWindow::openHelp_Click()
{
    instructionsAction();
}

void ExportWindow::openDoc_Click()
{
    instructionsAction();
}

void ExportWindow::instructionsAction()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    openDoc->setEnabled(false);
    m_services->showWordDoc(kInstructionsDocumentName);
    openDoc->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void ExportWindow::editFormat_Click()
{
    const QString caption = editFormat->text();
    if (caption == QLatin1String("Add"))
        m_services->showCustomFormat(*this, QString());
    else if (caption == QLatin1String("Edit"))
        m_services->showCustomFormat(*this, trimBlanks(bankList->text().mid(kCustomFormatPrefix.size())));
}

void ExportWindow::loadCoInfoSettings_Click()
{
    m_services->showCompanyInfo(myAccount->text());
}

void ExportWindow::additionalReports_Click()
{
    m_services->showAdditionalReportFiles(myAccount->text());
}

void ExportWindow::loadSkipExportSettings_Click()
{
    m_services->showPriorExport(myAccount->text(), Setting::exportedTransactions.keyName());
}

void ExportWindow::saveSettings_Click()
{
    saveUserSettings();
}

void ExportWindow::Command1_Click()
{
    saveUserSettings();
    close();
}

void ExportWindow::myCreate_Click()
{
    // The run's account step may switch the account, which gives the account
    // box the focus with its text selected: the next key typed would replace
    // the name. The focus goes back where the user had it, nothing selected.
    const QPointer<QWidget> focused = focusWidget();
    {
        ExportRunControls controls(*this);
        createPositivePayFile(controls);
    }
    if (focused && focused != focusWidget())
        focused->setFocus();
    myAccount->control()->lineEdit()->deselect();
}

void ExportWindow::setFileControlNumbers(const QString &last, const QString &next)
{
    lastFileControlNumber = last;
    nextFileControlNumber = next;
}
