// The counting writers: one record per check, no title, header or trailer,
// the rows left out counted by the counting chain whose number test follows
// the alphanumeric option. Comma-separated unless noted ("Citizen Union
// Bank" Tab-separated, "Dollar Bank - Fixed Width" 80 characters).

#include "writers/writerkit.h"

namespace {

// Shared by four of the writers below: the issue date as two-digit month and day, slash-separated,
// with a four-digit year.
TextSource monthDayYear()
{
    return issueDate(QStringLiteral("MM/DD/YYYY"));
}

// The record type most of these formats share: "I" for an issued check, "V" for a void.
TextSource issueOrVoid()
{
    return recordCode(QStringLiteral("I"), QStringLiteral("V"));
}

// Only for comma-separated formats; the Tab and fixed-width writers build their plans themselves
// because this helper hardwires the comma.
ExportResult writeCommaSeparated(WriterContext &context, bool includeVoids, bool voidStep,
                                 std::initializer_list<Field> fields)
{
    // The two flags go straight to the counting frame; the detail record is the only part this
    // helper sets, so the frame decides everything else about the file.
    WriterPlan plan = countingWriterFrame(includeVoids, voidStep);
    // Fields are written in the order listed, which is the column order of the line.
    plan.detail = delimitedRecord(QStringLiteral(","), fields);
    return runWriter(context, plan);
}

} // namespace

ExportResult writeFirstBankOfHighlandPark(WriterContext &context)
{
    // Voids are taken and coded by a whole word, "Issue" or "Void", rather than a letter.
    return writeCommaSeparated(context, true, false,
                               {
                                   field(recordCode(QStringLiteral("Issue"), QStringLiteral("Void"))),
                                   field(Value::CheckNumber),
                                   field(monthDayYear()),
                                   field(Value::Amount),
                                   field(payeeWithoutCommas()),
                               });
}

// Every field between double quotes: a comma of the account stays inside them.
ExportResult writeBancFirstPositivePay(WriterContext &context)
{
    // The check number and amount are cut before quoting, so the limits of 10 and 11 count only
    // the value, not the quotes.
    return writeCommaSeparated(context, true, false,
                               {
                                   field(Value::AccountID).quoted(),
                                   cutTo(10, Value::CheckNumber).quoted(),
                                   cutTo(11, Value::Amount).quoted(),
                                   field(monthDayYear()).quoted(),
                                   field(issueOrVoid()).quoted(),
                                   field(payeeWithoutCommas()).quoted(),
                               });
}

// No record type: a void is written with the amount "000", whatever its memo
// names.
ExportResult writeFirstSecurityBank(WriterContext &context)
{
    // Without a record code, the amount is the only place a void could show: it is forced to zero
    // cents here.
    const TextSource amount
        = centsOf([](const RecordInput &in) {
              // A void reads as 0 cents whatever its own cents value; an issued check keeps its
              // cents.
              return in.check().isVoid ? 0 : in.check().cents;
          }).then([](const QString &cents) { return cents == QLatin1String("0") ? QStringLiteral("000") : cents; });
    // The leading "0153" is written unchanged on every line.
    return writeCommaSeparated(context, true, false,
                               {
                                   constant(QStringLiteral("0153")),
                                   field(Value::AccountID),
                                   field(Value::CheckNumber),
                                   field(issueDate(QStringLiteral("MMDDYY"))),
                                   field(amount),
                                   field(payeeWithoutCommas()),
                               });
}

// Tab-separated, so it cannot go through the comma helper; it uses the same frame flags as the
// Highland Park and BancFirst writers.
ExportResult writeCitizenUnionBank(WriterContext &context)
{
    WriterPlan plan = countingWriterFrame(true, false);
    // The record type stands last here, after the amount, unlike the comma formats that put it
    // earlier.
    plan.detail = delimitedRecord(QStringLiteral("\t"),
                                  {
                                      field(monthDayYear()),
                                      cutTo(10, Value::CheckNumber),
                                      field(payeeWithoutCommas()),
                                      cutTo(11, Value::Amount),
                                      field(issueOrVoid()),
                                  });
    return runWriter(context, plan);
}

// Issued checks only.
ExportResult writeCnbBankTrust(WriterContext &context)
{
    // Voids are refused (first flag false), so the line carries no record code at all.
    return writeCommaSeparated(context, false, true,
                               {
                                   field(monthDayYear()),
                                   field(Value::CheckNumber),
                                   field(payeeWithoutCommas()),
                                   field(Value::Amount),
                               });
}

// The void flag "V" or nothing; the payee's commas are dropped by the record
// before its cut.
ExportResult writeCaliforniaBankTrust(WriterContext &context)
{
    // A void is flagged "V" and an issued check gets an empty field, so the line still has the
    // same number of commas either way.
    return writeCommaSeparated(context, true, true,
                               {
                                   field(Value::AccountID),
                                   field(Value::CheckNumber),
                                   field(recordCode(QString(), QStringLiteral("V"))),
                                   field(monthDayYear()),
                                   field(Value::Amount),
                                   cutTo(40, Value::Payee),
                               });
}

// The payee whole between double quotes, its commas kept.
ExportResult writeUmpquaBank(WriterContext &context)
{
    // Quoting the whole payee lets its commas stay without splitting the column.
    return writeCommaSeparated(context, true, true,
                               {
                                   field(Value::AccountID),
                                   field(monthDayYear()),
                                   field(issueOrVoid()),
                                   field(Value::CheckNumber),
                                   field(Value::Amount),
                                   field(Value::Payee).quoted(),
                               });
}

ExportResult writeCaliforniaBankOfCommerce(WriterContext &context)
{
    // The date is written without slashes (MMDDYYYY), unlike the other comma formats here.
    return writeCommaSeparated(context, true, true,
                               {
                                   field(issueDate(QStringLiteral("MMDDYYYY"))),
                                   field(Value::AccountID),
                                   field(Value::CheckNumber),
                                   field(Value::Amount),
                                   field(issueOrVoid()),
                                   cutTo(44, payeeWithoutCommas()),
                               });
}

// Issued checks only; the amount after a dollar sign.
ExportResult writeCentennialBank(WriterContext &context)
{
    // Like CNB, voids are refused, so no record code is needed.
    return writeCommaSeparated(
        context, false, true,
        {
            field(Value::AccountID),
            field(monthDayYear()),
            field(Value::CheckNumber),
            field(payeeWithoutCommas()),
            field(TextSource(Value::Amount).then([](const QString &amount) { return QLatin1Char('$') + amount; })),
        });
}

// The account's last 10 characters; the payee in letters, digits and blanks.
ExportResult writeFultonBank(WriterContext &context)
{
    // Keeping the account's last 10 characters drops any leading part of a longer account.
    return writeCommaSeparated(context, true, true,
                               {
                                   cutToLast(10, Value::AccountID),
                                   field(issueDate(QStringLiteral("MMDDYYYY"))),
                                   field(Value::CheckNumber),
                                   field(Value::Amount),
                                   cutTo(80, payeeWithoutCommas().then([](const QString &payee) {
                                       // Commas are already gone; cleanText with nothing extra
                                       // allowed then leaves letters, digits and blanks before the
                                       // cut to 80.
                                       return cleanText(payee, QString(), QString());
                                   })),
                                   field(issueOrVoid()),
                               });
}

ExportResult writeHeartlandBank(WriterContext &context)
{
    // The account comes after the record code, near the end of the line.
    return writeCommaSeparated(context, true, true,
                               {
                                   field(monthDayYear()),
                                   field(Value::CheckNumber),
                                   field(Value::Amount),
                                   field(issueOrVoid()),
                                   field(Value::AccountID),
                                   field(payeeWithoutCommas()),
                               });
}

// 80 characters: the payee as the report has it (commas kept), in 20 places.
ExportResult writeDollarBankFixedWidth(WriterContext &context)
{
    // Fixed width, so a plan of its own: 10 + 10 + 12 + 8 (MMDDYYYY) + 1 + 20 + 19 makes the 80
    // characters.
    WriterPlan plan = countingWriterFrame(true, true);
    // An issued check gets a blank in the one-character code position, so the payee always begins
    // at the same offset.
    plan.detail = fixedRecord(80,
                              {
                                  zeroFilled(10, Value::AccountID),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(12, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYYYY"))),
                                  field(recordCode(QStringLiteral(" "), QStringLiteral("V"))),
                                  blankFilled(20, Value::Payee),
                                  filler(19),
                              });
    // Runs the same way as the comma writers; only the record shape differs.
    return runWriter(context, plan);
}
