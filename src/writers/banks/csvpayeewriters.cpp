// Seven comma-separated formats of one line per check, with no title, header
// or trailer: "Bank of America - Cash Pro CSV IMPACS", "Heritage Bank
// Northwest - CSV", "M&T Bank - CSV (legacy format)", "MB Financial - Web
// Express - CSV", "Bank of the West", "Bank United - CSV" and "City National
// Bank - Payee 50 - CSV". Each takes its payee through its own cleaner, then
// removes every comma and keeps the first characters (no trim). The two that
// refuse voids count them; the five that take voids count the voids they
// leave out for another reason.

#include "writers/writerkit.h"

namespace {

// The punctuation an IMPACS payee keeps besides letters, digits and blanks:
// 30 characters, one backslash, the comma and last the left single quotation
// mark (which the accent folding has already made an apostrophe).
const QString kImpacsPunctuation = QStringLiteral("&'*@\\/{}:;,$=!<>-()#%.+?_|^[]\u2018");

QString withoutCommas(const QString &text)
{
    return withoutCharacters(text, QStringLiteral(","));
}

// The payee through cleanText with nothing further allowed or removed:
// letters, digits and blanks only.
TextSource plainCleanedPayee()
{
    return TextSource(Value::Payee).then([](const QString &payee) {
        return withoutCommas(cleanText(payee, QString(), QString()));
    });
}

// An IMPACS payee: cleaned with its punctuation, put between double quotes
// when it holds a comma, then stripped of every comma. It is never cut.
TextSource impacsPayee()
{
    return TextSource(Value::Payee).then([](const QString &payee) {
        QString cleaned = cleanTextWithoutAccents(payee, kImpacsPunctuation, QString());
        if (cleaned.contains(QLatin1Char(',')))
            cleaned = QLatin1Char('"') + cleaned + QLatin1Char('"');
        return withoutCommas(cleaned);
    });
}

const QString kSlashDate = QStringLiteral("MM/DD/YYYY");

ExportResult writeCsvLines(WriterContext &context, WriterPlan plan, std::initializer_list<Field> fields)
{
    plan.detail = delimitedRecord(QStringLiteral(","), fields);
    return runWriter(context, plan);
}

} // namespace

ExportResult writeBankOfAmericaCashProCsvImpacs(WriterContext &context)
{
    return writeCsvLines(context, writerProcedure(false),
                         {
                             zeroFilled(12, Value::AccountID),
                             zeroFilled(9, Value::BankID), // the routing number
                             zeroFilled(10, Value::CheckNumber),
                             zeroFilled(14, Value::Amount),
                             field(issueDate(kSlashDate)),
                             constant(QStringLiteral("I")),
                             field(impacsPayee()),
                         });
}

ExportResult writeHeritageBankNorthwestCsv(WriterContext &context)
{
    return writeCsvLines(context, countersOnlyFrame(true, true),
                         {
                             cutToLast(34, Value::AccountID),
                             field(issueDate(QStringLiteral("MMDDYYYY"))),
                             cutTo(9, Value::CheckNumber),
                             field(Value::Cents),
                             cutTo(40, plainCleanedPayee()),
                             cutTo(20, Value::BankID), // the bank's user data value
                             field(recordCode(QStringLiteral("R"), QStringLiteral("V"))),
                             constant(QStringLiteral("A")),
                         });
}

// The line ends with the comma of an empty last field.
ExportResult writeMtBankCsvLegacy(WriterContext &context)
{
    return writeCsvLines(context, countersOnlyFrame(true, true),
                         {
                             constant(QStringLiteral("M&T Bank")),
                             cutToLast(15, Value::AccountID),
                             cutTo(10, Value::CheckNumber),
                             cutTo(100, plainCleanedPayee().then(upperCase)),
                             field(issueDate(kSlashDate)),
                             zeroFilled(13, Value::Amount),
                             field(recordCode(QStringLiteral("IS"), QStringLiteral("CN"))),
                             constant(QString()),
                         });
}

ExportResult writeMbFinancialWebExpressCsv(WriterContext &context)
{
    return writeCsvLines(context, countersOnlyFrame(true, true),
                         {
                             cutToLast(10, Value::AccountID),
                             field(recordCode(QStringLiteral("10"), QStringLiteral("26"))),
                             field(issueDate(kSlashDate)),
                             cutTo(10, Value::CheckNumber),
                             cutTo(10, Value::Cents),
                             cutTo(40, payeeWithoutCommas()),
                         });
}

// No record code: voids are refused.
ExportResult writeBankOfTheWest(WriterContext &context)
{
    return writeCsvLines(context, writerProcedure(false),
                         {
                             cutTo(10, Value::CheckNumber),
                             cutTo(15, payeeWithoutCommas()),
                             field(Value::AccountID),
                             field(Value::Amount),
                             field(issueDate(kSlashDate)),
                         });
}

ExportResult writeBankUnitedCsv(WriterContext &context)
{
    return writeCsvLines(context, countersOnlyFrame(true, true),
                         {
                             cutToLast(34, Value::AccountID),
                             cutTo(11, Value::CheckNumber),
                             cutTo(11, Value::Amount),
                             field(issueDate(kSlashDate)),
                             field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                             cutTo(80, payeeWithoutCommas()),
                         });
}

ExportResult writeCityNationalBankPayee50Csv(WriterContext &context)
{
    return writeCsvLines(context, countersOnlyFrame(true, true),
                         {
                             cutToLast(9, Value::AccountID),
                             cutTo(10, Value::CheckNumber),
                             cutTo(10, Value::Amount),
                             field(issueDate(QStringLiteral("MM/DD/YY"))),
                             cutTo(50, plainCleanedPayee()),
                             field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                         });
}
