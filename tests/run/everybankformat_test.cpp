// Every name of the bank list exports: the run, as the Create button starts
// it, with the program's own writers, over a report of one issued check and
// one void, with the fields the format's layout shows filled in as a user
// would. Each name dispatches to a writer and leaves a bank file holding
// every check the account's history now says was sent, the issued check
// among them (a file of voids only holds the void and says why the issued
// check stayed out).

#include "../writers/writertestkit.h"
#include "foundation/bankformats.h"
#include "foundation/formatfields.h"
#include "foundation/productinfo.h"
#include "runtestkit.h"
#include "writers/writerregistry.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {

// The issued check; the void is another number, so that neither can pass
// for the other.
const QString kIssuedCheck = QStringLiteral("52817");
const QString kVoidedCheck = QStringLiteral("64309");
const QString kCompany = QStringLiteral("Main Street Co");

QList<ReportLine> issuedAndVoided()
{
    return {
        {QDate(2024, 1, 5), QStringLiteral("Check"), kIssuedCheck, QStringLiteral("Acme Paper Co."),
         QStringLiteral("Office supplies"), QString(), -125.5},
        {QDate(2024, 1, 9), QStringLiteral("Check"), kVoidedCheck, QStringLiteral("Northwind Freight"),
         QStringLiteral("VOID: 80.00"), QString(), 0},
    };
}

RunField runFieldOf(FormatField field)
{
    switch (field) {
    case FormatField::RemoteID:
        return RunField::RemoteID;
    case FormatField::BankID:
        return RunField::BankID;
    case FormatField::BatchID:
        return RunField::BatchID;
    case FormatField::AccountID:
        return RunField::AccountID;
    case FormatField::AccountNumber:
        return RunField::AccountNumber;
    case FormatField::BankCode:
        break;
    }
    return RunField::BankCode;
}

// n digits, never holding either check number.
QString digits(int n)
{
    QString text;
    for (int i = 0; i < n; ++i)
        text += QChar(u'1' + i % 9);
    return text;
}

// What a user types into a shown text box: by its caption a name, a routing
// number or an account number; otherwise digits, as many as the caption
// ("[7]", "(3-digits)") or, for a value the bank provides, the note ("4-digit
// value", "Up to 5 digit") asks, else six.
QString plausibleValue(const FieldPlacement &placement, const QString &note)
{
    static const QHash<QString, QString> byCaption = {
        {QStringLiteral("Routing Number"), QStringLiteral("071000013")},
        {QStringLiteral("ABA Number"), QStringLiteral("071000013")},
        {QStringLiteral("Account Number"), QStringLiteral("1234567890")},
        {QStringLiteral("Customer Name"), kCompany},
        {QStringLiteral("Legal Name"), kCompany},
        {QStringLiteral("Company Name"), kCompany},
        {QStringLiteral("CFP Acct Name"), kCompany},
        {QStringLiteral("Header Line"), kCompany},
        {QStringLiteral("Bank #"), QStringLiteral("123")},
        {QStringLiteral("Transit Number"), QStringLiteral("12345")},
        {QStringLiteral("File Control #"), QStringLiteral("41")},
    };
    if (const auto found = byCaption.constFind(placement.caption); found != byCaption.cend())
        return *found;
    static const QRegularExpression bracketed(QStringLiteral("\\[(\\d+)\\]"));
    static const QRegularExpression digitCount(QStringLiteral("(\\d+)[- ]digit"));
    for (const QRegularExpressionMatch &match :
         {bracketed.match(placement.caption), digitCount.match(placement.caption)}) {
        if (match.hasMatch())
            return digits(match.captured(1).toInt());
    }
    if (placement.mark == FieldMark::ProvidedByBank) {
        if (const QRegularExpressionMatch match = digitCount.match(note); match.hasMatch())
            return digits(match.captured(1).toInt());
    }
    return digits(6);
}

class EveryBankFormat : public RunTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        ASSERT_TRUE(writeTransactionReportWorkbook(reportPath, issuedAndVoided()));
        // Each format starts from an account without history.
        for (const char *key : {"exportedTransactions", "batchNum"})
            deletePref(QStringLiteral("Main") + QLatin1String(key));
    }

    // The window as a user leaves it for the format: its fields filled in,
    // the first entry of its pick list chosen, its contact lists and company
    // address given.
    void fillInFieldsOf(const QString &name)
    {
        window.bankFormat = name;
        window.skipPrior = true;
        window.reviewFile = true;
        const FormatFieldLayout layout = formatFieldLayoutFor(name);
        for (const FieldPlacement &placement : layout.fields) {
            const RunField field = runFieldOf(placement.field);
            window.shown.insert(field);
            window.captions[field] = placement.caption;
            if (placement.field == FormatField::BankCode) {
                const BankCodeList list = bankCodeListOf(name);
                ASSERT_FALSE(list.entries.isEmpty()) << "a pick list without entries";
                window.texts[field] = list.entries.first();
                window.bankCodeSelected = true;
            } else {
                window.texts[field] = plausibleValue(placement, layout.note);
            }
            // The bank number the window fills in for the format.
            if (placement.field == FormatField::BankID && !prefilledBankNumberOf(name).isEmpty())
                window.texts[field] = prefilledBankNumberOf(name);
        }
        window.texts[RunField::FileName]
            = scratchPath(QStringLiteral("out/") + QString::fromStdString(formatTestName(name)) + QLatin1Char('.')
                          + bankFileExtensionOf(name).toLower());
        if (layout.addressAndReportButtons) {
            window.contactsShown = true;
            const QString vendors = scratchPath(QStringLiteral("reports/Vendors.xlsx"));
            ASSERT_TRUE(writeVendorContactListWorkbook(vendors));
            savePref(QStringLiteral("MainvendorContactReportFileName"), vendors);
            const struct {
                const char *key;
                QString value;
            } payer[] = {{"payer1", kCompany},
                         {"payerStreet1", QStringLiteral("1 Main St")},
                         {"payerCity", QStringLiteral("Dayton")},
                         {"payerState", QStringLiteral("OH")},
                         {"payerZIP", QStringLiteral("45402")},
                         {"payerCountry", QStringLiteral("United States")}};
            for (const auto &p : payer)
                savePref(QStringLiteral("Main") + QLatin1String(p.key), p.value);
        }
    }

    QString filledIn() const
    {
        QStringList shown;
        for (auto it = window.texts.cbegin(); it != window.texts.cend(); ++it) {
            if (window.shown.contains(it.key()))
                shown << window.captions.value(it.key()) + QStringLiteral("=") + it.value();
        }
        shown.sort();
        return shown.join(QStringLiteral(", "));
    }
};

} // namespace

// A format's name in a failure message.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << text.toStdString();
}

TEST_P(EveryBankFormat, ExportsItsIssuedCheck)
{
    const QString name = GetParam();
    const WriterEntry *entry = findWriterEntry(name);
    ASSERT_NE(entry, nullptr) << "no registry row";
    EXPECT_NE(entry->writer, nullptr) << "the registry row is still PLANNED";
    fillInFieldsOf(name);
    if (HasFatalFailure())
        return;
    SCOPED_TRACE(filledIn().toStdString());

    EXPECT_TRUE(createPositivePayFile(window, programBankWriters()));

    EXPECT_EQ(messages.count(), 0) << messages.texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(window.summaries.size(), 1);
    const QString bankFile = window.texts[RunField::FileName];
    ASSERT_TRUE(QFile::exists(bankFile)) << "no bank file";
    const QByteArray bytes = readFileBytes(bankFile);

    // The checks the books say went to the bank; each is in the file, its
    // number as the format writes it, with or without leading zeros.
    QStringList sent;
    for (const QString &entry :
         getPref(QStringLiteral("MainexportedTransactions"), "").toText().split(QLatin1Char(','))) {
        if (!entry.isEmpty())
            sent << entry.section(QLatin1Char('|'), 0, 0);
    }
    for (const QString &number : sent) {
        EXPECT_TRUE(bytes.contains(number.toLatin1())) << number.toStdString() << " not in\n" << bytes.toStdString();
    }
    // The issued check goes out, except from a file of voids only, which
    // tells the user why it left the check out.
    const bool voidsOnly
        = window.summaries.first().contains(QStringLiteral("Skipped 1 check(s) because the check(s) are not voided."));
    EXPECT_EQ(sent.contains(kIssuedCheck), !voidsOnly) << sent.join(QLatin1Char(' ')).toStdString();
    if (voidsOnly) {
        EXPECT_EQ(sent, QStringList{kVoidedCheck});
    }
    expectRestored();
}

INSTANTIATE_TEST_SUITE_P(AllBankFormats, EveryBankFormat, ::testing::ValuesIn(builtInBankFormatNames()),
                         [](const ::testing::TestParamInfo<QString> &info) { return formatTestName(info.param); });
