#include "ui/customformatdialog.h"

#include "foundation/productinfo.h"
#include "foundation/settingskeys.h"
#include "foundation/textutil.h"
#include "platform/gui/formcombobox.h"
#include "platform/gui/formgeometry.h"
#include "platform/gui/textfit.h"
#include "platform/messagesink.h"
#include "ui/dialogframe.h"
#include "ui/exportwindow.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace {

// The client area, in twips.
constexpr int kClientWidth = 7935;
constexpr int kClientHeight = 7800;

// The rows of the eight field slots: captions stand 60 twips below their boxes.
constexpr int kSlotTop = 1860;
constexpr int kSlotPitch = 420;
constexpr int kRowHeight = 315;

constexpr int slotTop(int slot)
{
    return kSlotTop + kSlotPitch * (slot - 1);
}

// One of a pair of option buttons that may both be unselected: a click
// always selects it (never unselects it), and the dialog unselects the
// other one.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override { setChecked(true); }
};

bool within(const QWidget *widget, const QWidget *control)
{
    return widget == control || control->isAncestorOf(widget);
}

} // namespace

CustomFormatDialog::CustomFormatDialog(ExportWindow &mainWindow)
    : QDialog(&mainWindow, fixedDialogFlags())
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("CustomFormat"));
    setWindowTitle(QStringLiteral("Custom Format"));
    setModal(true);
    setDialogBackground(this);
    setFont(designFont(font()));
    buildControls();
    setFixedSize(twipsToPixels(kClientWidth, logicalDpiX()), twipsToPixels(kClientHeight, logicalDpiY()));

    connect(OptionCSV, &QRadioButton::clicked, this, &CustomFormatDialog::OptionCSV_Click);
    connect(OptionFixed, &QRadioButton::clicked, this, &CustomFormatDialog::OptionFixed_Click);
    connect(saveSettings, &QPushButton::clicked, this, &CustomFormatDialog::saveSettings_Click);
    connect(deleteFormat, &QPushButton::clicked, this, &CustomFormatDialog::deleteFormat_Click);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, &CustomFormatDialog::focusLeft);

    Form_Load();
}

CustomFormatDialog::~CustomFormatDialog()
{
    disconnect(m_focusWatch);
}

void CustomFormatDialog::buildControls()
{
    auto place = [](QWidget *control, const QString &name, const TwipsRect &rect) {
        control->setObjectName(name);
        setTwipsGeometry(control, rect);
    };
    auto label = [&](const QString &name, const QString &text, const TwipsRect &rect) {
        auto *l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);
        l->setText(text);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        place(l, name, rect);
        return l;
    };
    auto textBox = [&](const QString &name, const TwipsRect &rect) {
        auto *e = new QLineEdit(this);
        place(e, name, rect);
        return e;
    };
    auto combo = [&](const QString &name, const TwipsRect &rect) {
        auto *c = new FormComboBox(this);
        place(c, name, rect);
        return c;
    };
    auto option = [&](const QString &name, const QString &text, const TwipsRect &rect) {
        auto *o = new OptionButton(text, this);
        o->setAutoExclusive(false);
        place(o, name, rect);
        return o;
    };
    auto button = [&](const QString &name, const QString &text, const TwipsRect &rect) {
        auto *b = new QPushButton(text, this);
        b->setAutoDefault(false);
        place(b, name, rect);
        return b;
    };

    Label1 = label(QStringLiteral("Label1"),
                   QStringLiteral("Create a Custom file format: Select CSV or TXT, the fields you want to include in "
                                  "your custom output file, choose the date format, name the Custom Format and then "
                                  "click Save."),
                   {300, 180, 7140, 495});
    Label1->setWordWrap(true);
    OptionCSV = option(Setting::OptionCSV.keyName(), QStringLiteral("Comma Separated Values  (*.CSV)"),
                       {600, 840, 3075, 375});
    OptionFixed
        = option(Setting::OptionFixed.keyName(), QStringLiteral("Fixed Length Fields (*.TXT)"), {600, 1320, 3135, 375});

    for (int slot = 1; slot <= kCustomFieldSlots; ++slot) {
        const QString n = QString::number(slot);
        const int top = slotTop(slot);
        FieldLabel[slot - 1]
            = label(QStringLiteral("FieldLabel") + n, QStringLiteral("Field ") + n, {495, top + 60, 1200, kRowHeight});
        CustomField[slot - 1] = combo(Setting::CustomField.keyName() + n, {1700, top, 2955, kRowHeight});
        LengthLabel[slot - 1]
            = label(QStringLiteral("LengthLabel") + n, QStringLiteral("Length"), {5040, top + 60, 780, kRowHeight});
        FieldLength[slot - 1] = textBox(Setting::FieldLength.keyName() + n, {5880, top, 500, kRowHeight});
        FieldLength[slot - 1]->setAlignment(Qt::AlignCenter);
    }

    dateLabel = label(QStringLiteral("dateLabel"), QStringLiteral("Date Format"), {480, 5460, 1215, kRowHeight});
    dateFormat = combo(Setting::dateFormat.keyName(), {1695, 5400, 2955, kRowHeight});
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("Record Type Values"), {480, 6060, 3060, 255});
    VoidLabel = label(QStringLiteral("VoidLabel"), QStringLiteral("Void Value"), {480, 6420, 1200, kRowHeight});
    isVoidValue = textBox(Setting::isVoidValue.keyName(), {1695, 6360, 1815, kRowHeight});
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("Check Issue Value"), {3780, 6420, 1560, kRowHeight});
    isCheckIssue = textBox(Setting::isCheckIssue.keyName(), {5400, 6360, 1635, kRowHeight});

    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    QPalette grey = Line1->palette();
    grey.setColor(QPalette::WindowText, QColor(0xa0, 0xa0, 0xa0));
    Line1->setPalette(grey);
    place(Line1, QStringLiteral("Line1"), {15, 6900, 7905, 15});

    saveAsLabel = label(QStringLiteral("saveAsLabel"), QStringLiteral("Custom Format"), {420, 7200, 1200, kRowHeight});
    saveAsName = textBox(QStringLiteral("saveAsName"), {1700, 7140, 2835, kRowHeight});
    deleteFormat = button(QStringLiteral("deleteFormat"), QStringLiteral("Delete"), {4920, 7140, 1185, 425});
    saveSettings = button(QStringLiteral("saveSettings"), QStringLiteral("Save"), {6480, 7140, 1185, 425});
    QFont boldCaption = saveSettings->font();
    boldCaption.setBold(true);
    saveSettings->setFont(boldCaption);

    // Tab order: the options, row by row each slot and its length, then the
    // date pattern, the record-type values, the name and the two buttons.
    QList<QWidget *> order{OptionCSV, OptionFixed};
    for (int i = 0; i < kCustomFieldSlots; ++i)
        order << CustomField[i] << FieldLength[i];
    order << dateFormat << isVoidValue << isCheckIssue << saveAsName << deleteFormat << saveSettings;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void CustomFormatDialog::Form_Load()
{
    for (FormComboBox *slot : CustomField) {
        for (const QString &name : customFieldNames())
            slot->addItem(name);
    }
    for (const QString &pattern : customDatePatterns())
        dateFormat->addItem(pattern);
    firstActivation = true;
    // Lets the work already queued (a repaint of the main window, input) run
    // once before the dialog is filled and shown.
    QCoreApplication::processEvents();
}

void CustomFormatDialog::keyPressEvent(QKeyEvent *event)
{
    // Neither button is the default one, so that Enter in a box presses
    // nothing; Enter on a button with the focus presses that button, as
    // Space does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    if (enter && focused && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        focused->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CustomFormatDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Form_Activate();
    fitTextsToRoom(this);
}

void CustomFormatDialog::Form_Activate()
{
    if (!firstActivation)
        return;
    // Cleared first, so that a message shown below cannot start it again.
    firstActivation = false;
    if (saveAsName->text().isEmpty())
        proposeDefaultName();
    else
        editedName = trimBlanks(saveAsName->text());
    loadCustomFormat();
}

void CustomFormatDialog::proposeDefaultName()
{
    const std::optional<QStringList> names = listCustomFormatNames();
    if (!names) {
        showMessage(QStringLiteral("GetAllSettings function call failed, which is a rights or system issue!\r\n\r\n"
                                   "As a result, any saved custom file formats did not load.\r\n\r\n"
                                   "Settings section: ")
                        + currentProduct.settingsAppName,
                    QStringLiteral("System Issue"), MessageIcon::Critical);
    }
    const qsizetype count = names ? names->size() : 0;
    saveAsName->setText(count == 0 ? QStringLiteral("Default") : QStringLiteral("Default %1").arg(count + 1));
}

void CustomFormatDialog::loadCustomFormat()
{
    const CustomFormatDefinition stored = loadCustomFormatDefinition(saveAsName->text());
    for (int i = 0; i < kCustomFieldSlots; ++i)
        CustomField[i]->setText(stored.fields[i]);
    isVoidValue->setText(stored.isVoidValue);
    isCheckIssue->setText(stored.isCheckIssue);
    dateFormat->setText(stored.dateFormat);
    setOption(OptionCSV, stored.optionCSV);
    setOption(OptionFixed, stored.optionFixed);
    for (int i = 0; i < kCustomFieldSlots; ++i)
        FieldLength[i]->setText(stored.lengths[i]);
}

void CustomFormatDialog::setOption(QRadioButton *button, bool value)
{
    if (!value)
        button->setChecked(false);
    else if (button == OptionCSV)
        OptionCSV_Click();
    else
        OptionFixed_Click();
}

void CustomFormatDialog::OptionCSV_Click()
{
    OptionFixed->setChecked(false);
    OptionCSV->setChecked(true);
    maintainOptionalFields();
}

void CustomFormatDialog::OptionFixed_Click()
{
    OptionCSV->setChecked(false);
    OptionFixed->setChecked(true);
    maintainOptionalFields();
}

void CustomFormatDialog::maintainOptionalFields()
{
    const bool fixed = OptionFixed->isChecked();
    for (int i = 0; i < kCustomFieldSlots; ++i) {
        FieldLength[i]->setVisible(fixed);
        LengthLabel[i]->setVisible(fixed);
    }
    fitTextsToRoom(this);
}

void CustomFormatDialog::focusLeft(QWidget *from, QWidget *to)
{
    // Only a move to another control of this dialog runs a rule: not a
    // message box, a drop-down list or another window taking the focus.
    if (!from || !to || !isAncestorOf(to))
        return;
    const auto left = [&](const QWidget *control) { return within(from, control) && !within(to, control); };
    for (int slot = 1; slot <= kCustomFieldSlots; ++slot) {
        if (left(CustomField[slot - 1]))
            CustomField_Validate(slot);
        if (left(FieldLength[slot - 1]))
            FieldLength_Validate(slot);
    }
    if (left(dateFormat))
        dateFormat_Validate();
}

void CustomFormatDialog::CustomField_Validate(int slot)
{
    if (CustomField[slot - 1]->text() == QLatin1String("Date"))
        FieldLength[slot - 1]->setText(dateFieldLength(dateFormat->text()));
}

void CustomFormatDialog::dateFormat_Validate()
{
    for (int slot = 1; slot <= kCustomFieldSlots; ++slot)
        CustomField_Validate(slot);
}

void CustomFormatDialog::FieldLength_Validate(int slot)
{
    QLineEdit *box = FieldLength[slot - 1];
    box->setText(normalizeFieldLength(box->text()));
}

CustomFormatDefinition CustomFormatDialog::enteredDefinition() const
{
    CustomFormatDefinition d;
    for (int i = 0; i < kCustomFieldSlots; ++i) {
        d.fields[i] = CustomField[i]->text();
        d.lengths[i] = FieldLength[i]->text();
    }
    d.dateFormat = dateFormat->text();
    d.isVoidValue = isVoidValue->text();
    d.isCheckIssue = isCheckIssue->text();
    d.optionCSV = OptionCSV->isChecked();
    d.optionFixed = OptionFixed->isChecked();
    return d;
}

void CustomFormatDialog::saveSettings_Click()
{
    // Every "Date" slot takes the length of the pattern in force.
    dateFormat_Validate();
    const CustomFormatDefinition definition = enteredDefinition();
    // A slot's text is typed over its list: a text that names no field
    // would be left out of every file written, silently.
    for (int slot = 1; slot <= kCustomFieldSlots; ++slot) {
        const QString field = definition.fields[slot - 1];
        if (field.isEmpty() || customFieldNames().contains(field))
            continue;
        showMessage(QStringLiteral("Field ") + QString::number(slot) + QStringLiteral(" holds \"") + field
                        + QStringLiteral("\", which is not a field name. Pick a field from the list of Field ")
                        + QString::number(slot) + QStringLiteral(" or leave it empty, then press Save again."),
                    currentProduct.productTitle, MessageIcon::Critical);
        CustomField[slot - 1]->setFocus();
        return;
    }
    if (const std::optional<QString> problem = customFormatSaveProblem(definition)) {
        showMessage(*problem, currentProduct.productTitle, MessageIcon::Critical);
        return;
    }
    const QString name = trimBlanks(saveAsName->text());
    saveAsName->setText(name);
    // A format without a name could not be opened again.
    if (name.isEmpty()) {
        showMessage(QStringLiteral("To save a custom format, enter its name in the Custom Format box."),
                    currentProduct.productTitle, MessageIcon::Critical);
        saveAsName->setFocus();
        return;
    }
    // Another format of that name (not the one opened for editing) is
    // replaced only when the user agrees.
    if (name != editedName && customFormatExists(name)
        && askMessage(QStringLiteral("A custom format named \"") + name
                          + QStringLiteral("\" already exists. Replace it?"),
                      currentProduct.productTitle, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No)
            != MessageAnswer::Yes) {
        saveAsName->setFocus();
        return;
    }
    if (!saveCustomFormatDefinition(name, definition)) {
        // Closing now would drop the entries while the user believes them stored.
        showMessage(QStringLiteral("The custom format could not be saved. Check that the settings folder can be "
                                   "written to, then press Save again."),
                    currentProduct.productTitle, MessageIcon::Critical);
        return;
    }
    m_mainWindow.bankList->setText(customFormatEntry(name));
    m_mainWindow.manageBankList();
    m_mainWindow.bankList_Change();
    accept();
}

void CustomFormatDialog::deleteFormat_Click()
{
    // The format is stored under its name without surrounding blanks (Save
    // trims it), so blanks typed around the name do not matter here either.
    deleteCustomFormatDefinition(trimBlanks(saveAsName->text()));
    m_mainWindow.bankList->setText(QString());
    m_mainWindow.manageBankList();
    m_mainWindow.bankList_Change();
    accept();
}

void showCustomFormat(ExportWindow &mainWindow, const QString &saveAsName)
{
    // Loading lets queued input run once; a second opening it asks for is ignored.
    static bool open = false;
    if (open)
        return;
    const QScopedValueRollback<bool> guard(open, true);
    CustomFormatDialog dialog(mainWindow);
    dialog.saveAsName->setText(saveAsName);
    dialog.exec();
}
