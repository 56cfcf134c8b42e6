#include "ui/companyinfodialog.h"

#include "foundation/productinfo.h"
#include "platform/messagesink.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Widths of the text boxes, in average characters of the dialog's font: the
// name, street and country boxes span the row that city, state and ZIP share.
constexpr int kWideBoxChars = 44;
constexpr int kStateBoxChars = 4;
constexpr int kZipBoxChars = 12;

} // namespace

CompanyInfoDialog::CompanyInfoDialog(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("coInfo"));
    setWindowTitle(QStringLiteral("Company Information"));
    setModal(true);

    const int charWidth = fontMetrics().averageCharWidth();
    // Each box bears the name of its setting.
    auto textBox = [&](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    payer1 = textBox(Setting::payer1.name);
    payer2 = textBox(Setting::payer2.name);
    payerStreet1 = textBox(Setting::payerStreet1.name);
    payerStreet2 = textBox(Setting::payerStreet2.name);
    payerCity = textBox(Setting::payerCity.name);
    payerState = textBox(Setting::payerState.name);
    payerZIP = textBox(Setting::payerZIP.name);
    payerCountry = textBox(Setting::payerCountry.name);
    payer1->setMinimumWidth(kWideBoxChars * charWidth);
    payerState->setFixedWidth(kStateBoxChars * charWidth + 12);
    payerZIP->setFixedWidth(kZipBoxChars * charWidth + 12);

    auto *intro
        = new QLabel(QStringLiteral("Enter your company name and address as it should appear on checks:"), this);
    intro->setObjectName(QStringLiteral("introLabel"));

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->setVerticalSpacing(6);
    int row = 0;
    auto addRow = [&](const QString &caption, QWidget *field, QLayout *fieldLayout = nullptr) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        fields->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        if (fieldLayout)
            fields->addLayout(fieldLayout, row, 1);
        else
            fields->addWidget(field, row, 1);
        ++row;
    };
    addRow(QStringLiteral("Payer Name *"), payer1);
    addRow(QStringLiteral("Payer Name 2"), payer2);
    addRow(QStringLiteral("Street *"), payerStreet1);
    addRow(QStringLiteral("Street 2"), payerStreet2);
    auto *cityRow = new QHBoxLayout;
    cityRow->setSpacing(6);
    cityRow->addWidget(payerCity, 1);
    cityRow->addWidget(payerState);
    cityRow->addWidget(payerZIP);
    addRow(QStringLiteral("City, ST ZIP *"), payerCity, cityRow);
    addRow(QStringLiteral("Country *"), payerCountry);

    auto *requiredNote = new QLabel(QStringLiteral("* Required fields"), this);
    requiredNote->setObjectName(QStringLiteral("requiredNote"));

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    cancelClose = new QPushButton(QStringLiteral("Cancel"), this);
    cancelClose->setObjectName(QStringLiteral("cancelClose"));
    // Enter presses the button with the focus, else Save.
    cancelClose->setAutoDefault(true);
    okSave = new QPushButton(QStringLiteral("Save"), this);
    okSave->setObjectName(QStringLiteral("okSave"));
    okSave->setDefault(true);
    QFont bold = okSave->font();
    bold.setBold(true);
    okSave->setFont(bold);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancelClose);
    buttons->addWidget(okSave);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addWidget(intro);
    layout->addSpacing(6);
    layout->addLayout(fields);
    layout->addWidget(requiredNote);
    layout->addSpacing(4);
    layout->addWidget(separator);
    layout->addLayout(buttons);

    connect(okSave, &QPushButton::clicked, this, &CompanyInfoDialog::okSave_Click);
    connect(cancelClose, &QPushButton::clicked, this, &CompanyInfoDialog::cancelClose_Click);
}

QLineEdit *CompanyInfoDialog::box(const PayerAddressField &field) const
{
    return findChild<QLineEdit *>(field.setting.keyName(), Qt::FindDirectChildrenOnly);
}

PayerAddress CompanyInfoDialog::enteredAddress() const
{
    PayerAddress address;
    for (const PayerAddressField &field : kPayerAddressFields)
        address.*field.value = box(field)->text();
    return address;
}

void CompanyInfoDialog::fillFromSettings()
{
    const PayerAddress stored = loadPayerAddress(accountKey);
    for (const PayerAddressField &field : kPayerAddressFields)
        box(field)->setText(stored.*field.value);
}

void CompanyInfoDialog::showEvent(QShowEvent *event)
{
    fillFromSettings();
    QDialog::showEvent(event);
}

void CompanyInfoDialog::okSave_Click()
{
    const PayerAddressCheck check = checkPayerAddress(enteredAddress());
    if (check.zipText != payerZIP->text())
        payerZIP->setText(check.zipText);
    if (check.problem) {
        showMessage(check.problem->message, check.problem->title, MessageIcon::Critical);
        return;
    }
    if (!savePayerAddress(accountKey, payerAddressToStore(enteredAddress()))) {
        // Closing now would drop the entries while the user believes them stored.
        showMessage(QStringLiteral("The company information could not be saved. Check that the settings "
                                   "folder can be written to, then press Save again."),
                    currentProduct.productTitle, MessageIcon::Critical);
        return;
    }
    accept();
}

void CompanyInfoDialog::cancelClose_Click()
{
    reject();
}

void showCompanyInfo(const QString &accountKey, QWidget *parent)
{
    CompanyInfoDialog dialog(parent);
    dialog.accountKey = accountKey;
    dialog.exec();
}
