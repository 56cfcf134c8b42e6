#include "ui/contactreportsdialog.h"

#include "foundation/settingskeys.h"
#include "foundation/productinfo.h"
#include "foundation/textutil.h"
#include "platform/messagesink.h"
#include "ui/filepicker.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Width of the path boxes, in average characters of the dialog's font.
constexpr int kPathBoxChars = 60;

// Each path box bears the name of its setting.
const SettingKey &kVendor = Setting::vendorContactReportFileName;
const SettingKey &kCustomer = Setting::customerContactReportFileName;
const SettingKey &kEmployee = Setting::employeeContactReportFileName;

bool fileExists(const QString &path)
{
    return QFileInfo(path).isFile();
}

} // namespace

ContactReportsDialog::ContactReportsDialog(QWidget *parent)
    : AccountSettingsDialog("additionalReportFiles", QStringLiteral("Name Contact Reports"),
                            {"cancelClose", "saveSettings", QStringLiteral("Save")}, parent)
    , cancelClose(cancelButton)
    , saveSettings(saveButton)
{
    auto *titleLabel = new QLabel(QStringLiteral("Name Contact List Reports"), this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    makeBold(titleLabel);
    auto *label2 = new QLabel(
        QStringLiteral("Review the Instruction's Bank-Specific section for steps to create these reports."), this);
    label2->setObjectName(QStringLiteral("Label2"));

    auto *rows = new QGridLayout;
    rows->setHorizontalSpacing(6);
    rows->setVerticalSpacing(2);
    int row = 0;
    const int boxWidth = kPathBoxChars * fontMetrics().averageCharWidth();
    auto addReport = [&](const QString &name, const QString &caption, QLineEdit *&box, QPushButton *&browseButton) {
        auto *label = new QLabel(caption, this);
        label->setObjectName(name + QStringLiteral("Label"));
        box = new QLineEdit(this);
        box->setObjectName(name);
        box->setMinimumWidth(boxWidth);
        label->setBuddy(box);
        const QString browseName = name.chopped(QStringLiteral("FileName").size()) + QStringLiteral("SelectReport");
        browseButton = makeDialogButton(QStringLiteral("Browse"), qPrintable(browseName), this);
        if (row > 0)
            rows->setRowMinimumHeight(row++, 8);
        rows->addWidget(label, row++, 0, 1, 2);
        rows->addWidget(box, row, 0);
        rows->addWidget(browseButton, row++, 1);
    };
    addReport(kVendor.keyName(), QStringLiteral("Vendor Contact List *"), vendorContactReportFileName,
              vendorContactReportSelectReport);
    addReport(kCustomer.keyName(), QStringLiteral("Customer Contact List **"), customerContactReportFileName,
              customerContactReportSelectReport);
    addReport(kEmployee.keyName(), QStringLiteral("Employee Contact List **"), employeeContactReportFileName,
              employeeContactReportSelectReport);

    auto *label1 = new QLabel(QStringLiteral("* Required Reports    ** Optional Reports"), this);
    label1->setObjectName(QStringLiteral("Label1"));

    body()->addWidget(titleLabel);
    body()->addWidget(label2);
    body()->addSpacing(8);
    body()->addLayout(rows);
    body()->addSpacing(6);
    body()->addWidget(label1);

    connect(vendorContactReportSelectReport, &QPushButton::clicked, this,
            &ContactReportsDialog::vendorContactReportSelectReport_Click);
    connect(customerContactReportSelectReport, &QPushButton::clicked, this,
            &ContactReportsDialog::customerContactReportSelectReport_Click);
    connect(employeeContactReportSelectReport, &QPushButton::clicked, this,
            &ContactReportsDialog::employeeContactReportSelectReport_Click);
}

void ContactReportsDialog::load()
{
    customerContactReportFileName->setText(getSetting(kCustomer, accountKey).toText());
    employeeContactReportFileName->setText(getSetting(kEmployee, accountKey).toText());
    vendorContactReportFileName->setText(getSetting(kVendor, accountKey).toText());
}

void ContactReportsDialog::browse(QLineEdit *box)
{
    const QString current = box->text();
    // Titled and filtered as the main window's report picker: the contact
    // lists are QuickBooks Online reports saved as .xlsx too.
    dlgOpenReport.title = QStringLiteral("Pick your QuickBooks Online Report");
    dlgOpenReport.filter = QStringLiteral("XLSX Files (*.xlsx)|*.xlsx;");
    prepareReportPicker(dlgOpenReport, current);
    dlgOpenReport.fileName = current;
    if (const std::optional<QString> chosen = pickFile(FileDialogMode::Save, dlgOpenReport))
        box->setText(*chosen);
}

void ContactReportsDialog::vendorContactReportSelectReport_Click()
{
    browse(vendorContactReportFileName);
}

void ContactReportsDialog::customerContactReportSelectReport_Click()
{
    browse(customerContactReportFileName);
}

void ContactReportsDialog::employeeContactReportSelectReport_Click()
{
    browse(employeeContactReportFileName);
}

bool ContactReportsDialog::save()
{
    for (QLineEdit *box : {vendorContactReportFileName, customerContactReportFileName, employeeContactReportFileName})
        box->setText(trimBlanks(box->text()));
    const QString vendor = vendorContactReportFileName->text();
    const QString customer = customerContactReportFileName->text();
    const QString employee = employeeContactReportFileName->text();

    auto refuse = [](const char *text) {
        showMessage(QString::fromUtf8(text), currentProduct.productTitle, MessageIcon::Critical);
        return false;
    };
    if (vendor.isEmpty())
        return refuse("The Vendor Contact List is required for this bank format. To continue, pick the report "
                      "using the Browse button.");
    if (!fileExists(vendor))
        return refuse("The Vendor Contact List file does not exist. To continue, pick your report using the "
                      "Browse button.");
    if (!customer.isEmpty() && !fileExists(customer))
        return refuse("The Customer Contact List is optional for this bank format. However, the file entered "
                      "does not exist. To continue, either pick the report using the Browse button or clear the "
                      "filename field.");
    if (!employee.isEmpty() && !fileExists(employee))
        return refuse("The Employee Contact List is optional for this bank format. However, the file entered "
                      "does not exist. To continue, either pick the report using the Browse button or clear the "
                      "filename field.");

    return storeDialogSettings({{kCustomer.key(accountKey), customer},
                                {kEmployee.key(accountKey), employee},
                                {kVendor.key(accountKey), vendor}});
}

void showAdditionalReportFiles(const QString &accountKey, QWidget *parent)
{
    ContactReportsDialog dialog(parent);
    dialog.accountKey = accountKey;
    dialog.exec();
}
