/*
 * Tests how record layouts turn one check, or only the run totals, into a record string and a
 * field-description table. Fixture holds a writer context, one check, file totals, the checks
 * written so far and a fixed clock, and passes them to buildRecord through a RecordInput. A detail
 * record gets the check; an end record gets a null check. The tests cover fixed-width filling and
 * cutting, numbers that do not fit and so yield no record, delimiters and control characters
 * inside cell text, value sources and transforms, payee cleaning order, and describeRecord in both
 * description styles.
 */
#include "writertestkit.h"

#include <gtest/gtest.h>

namespace {

// One check as the frame derives it, and the inputs a record is built from.
struct Fixture {
    WriterContext context;
    CheckValues check;
    FileTotals totals;
    QVector<CheckValues> written;
    // The fixed clock keeps today and now fields repeatable: 2025-03-09 14:05:30 gives "250309" as
    // YYMMDD and "1405" as HHMM.
    QDateTime now{QDate(2025, 3, 9), QTime(14, 5, 30)};

    Fixture()
    {
        context.accountID = QStringLiteral("12-345678");
        check.row = 2;
        check.checkNumber = QStringLiteral("1001");
        check.payeeName = QStringLiteral("Acme Supply, Inc.");
        check.issueDate = QDate(2025, 7, 4);
        // 12550 cents reads as the amount "125.50".
        check.cents = 12550;
    }

    std::optional<QString> build(const RecordLayout &layout) const
    {
        // Passes the address of the check, so the check's own fields resolve. The fixture must
        // outlive nothing beyond this call.
        return buildRecord(layout, RecordInput(context, &check, totals, written, now));
    }
    std::optional<QString> buildEnd(const RecordLayout &layout) const
    {
        // A null check, as for header and trailer records, whose fields in these tests read only
        // the counts and totals.
        return buildRecord(layout, RecordInput(context, nullptr, totals, written, now));
    }
};

// Keeps only non-empty description slots. A field without a description, such as a constant,
// leaves an empty slot, so six fields can give five lines.
QStringList descriptions(const ExportResult &result)
{
    QStringList lines;
    for (const QString &slot : result.fieldDescriptions) {
        if (!slot.isEmpty())
            lines.append(slot);
    }
    return lines;
}

} // namespace

TEST(RecordLayout, FixedWidthFieldsFillToTheirWidths)
{
    Fixture f;
    // Widths 10+8+8+8+1+1+3 add up to the record width of 39. The 9-character account is
    // zero-filled to "012-345678", and the payee is cut to "Acme Sup". "125.50" is right-aligned
    // in 8, and the issued check's blank code takes one column.
    const RecordLayout layout
        = fixedRecord(39,
                      {
                          zeroFilled(10, Value::AccountID),
                          blankFilled(8, Value::Payee),
                          rightAligned(8, Value::Amount),
                          field(issueDate(QStringLiteral("YYYYMMDD"))),
                          field(recordCode(QStringLiteral(""), QStringLiteral("V"))), // an issued check leaves a blank
                          constant(QStringLiteral("X")),
                          filler(3),
                      });
    // The layout width is the sum of its field widths.
    EXPECT_EQ(layout.width(), 39);
    EXPECT_EQ(f.build(layout), QStringLiteral("012-345678Acme Sup  125.5020250704 X   "));

    // A void gives the void code "V" whatever the issue code is, even where the issue code is
    // empty or "P".
    f.check.isVoid = true;
    const RecordLayout codes = fixedRecord(2,
                                           {field(recordCode(QStringLiteral(""), QStringLiteral("V"))),
                                            field(recordCode(QStringLiteral("P"), QStringLiteral("V")))});
    EXPECT_EQ(f.build(codes), QStringLiteral("VV"));
}

TEST(RecordLayout, NumbersAreNeverCut)
{
    Fixture f;
    // A numeric field that cannot hold its value makes the whole record nullopt, never a cut
    // number. 100000 cents needs 6 digits in a 5-wide field, and "1000.00" needs 7 characters
    // under cutTo(6). Text is still cut: the account fits a 3-wide field.
    const struct {
        const char *what;
        Field field;
        qint64 cents;
        bool fits;
    } cases[] = {
        {"cents filling the field", zeroFilled(5, Value::Cents), 99999, true},
        {"cents one digit too long", zeroFilled(5, Value::Cents), 100000, false},
        {"0.00 amount cut to 6", cutTo(6, Value::Amount), 99999, true},        // 999.99
        {"0.00 amount longer than 6", cutTo(6, Value::Amount), 100000, false}, // 1000.00
        {"amount right-aligned", rightAligned(7, Value::Amount), 100000, true},
        {"a text is cut", zeroFilled(3, Value::AccountID), 0, true},
    };
    for (const auto &c : cases) {
        f.check.cents = c.cents;
        // One field per record, so whether the record exists depends only on that field.
        const std::optional<QString> record = f.build(delimitedRecord(QStringLiteral(","), {c.field}));
        EXPECT_EQ(record.has_value(), c.fits) << c.what;
    }
    // Counts and totals of header and trailer records too.
    f.totals.checks = 100;
    f.totals.cents = 123456;
    EXPECT_EQ(f.buildEnd(fixedRecord(10, {zeroFilled(3, Value::CheckCount), zeroFilled(7, Value::TotalCents)})),
              QStringLiteral("1000123456"));
    EXPECT_FALSE(f.buildEnd(fixedRecord(2, {zeroFilled(2, Value::CheckCount)})).has_value());
    EXPECT_FALSE(f.buildEnd(fixedRecord(5, {zeroFilled(5, Value::TotalCents)})).has_value());
}

TEST(RecordLayout, CellTextNeverAddsOrSplitsAField)
{
    Fixture f;
    // Both values hold the comma delimiter. The payee also holds quotes, CR LF and a tab.
    f.context.accountID = QStringLiteral("12,345");
    // Each CR, LF and tab becomes one blank, so CR LF turns into two blanks. In an unquoted comma
    // record, commas are dropped by default or become blanks with DelimiterInText::Blank.
    f.check.payeeName = QStringLiteral("Smith, \"Jo\"\r\nJones\tCo");
    const struct {
        const char *what;
        RecordLayout layout;
        const char *record;
    } cases[] = {
        {"commas dropped", delimitedRecord(QStringLiteral(","), {field(Value::AccountID), field(Value::Payee)}),
         "12345,Smith \"Jo\"  Jones Co"},
        {"commas as blanks",
         delimitedRecord(QStringLiteral(","), {field(Value::AccountID), field(Value::Payee)}, DelimiterInText::Blank),
         "12 345,Smith  \"Jo\"  Jones Co"},
        {"quoted: inner quotes doubled, commas kept",
         delimitedRecord(QStringLiteral(","), {field(Value::Payee).quoted()}), "\"Smith, \"\"Jo\"\"  Jones Co\""},
        {"cut before quoting", delimitedRecord(QStringLiteral(","), {cutTo(9, Value::Payee).quoted()}),
         "\"Smith, \"\"J\""},
        {"quoted only with a comma",
         delimitedRecord(QStringLiteral(","),
                         {field(Value::AccountID).quotedWhenContains(QStringLiteral(",")),
                          field(Value::CheckNumber).quotedWhenContains(QStringLiteral(","))}),
         "\"12,345\",1001"},
        {"another qualifier",
         delimitedRecord(QStringLiteral(","), {field(Value::CheckNumber).quoted(QLatin1Char('\''))}), "'1001'"},
        {"a tab-separated record",
         delimitedRecord(QStringLiteral("\t"), {field(Value::AccountID), field(Value::Payee)}),
         "12,345\tSmith, \"Jo\"  Jones Co"},
        {"a fixed record keeps its width", fixedRecord(20, {blankFilled(20, Value::Payee)}), "Smith, \"Jo\"  Jones C"},
        {"constants as given",
         titleRecord(QStringLiteral(","), {QStringLiteral("Account"), QStringLiteral("Amount, USD")}),
         "Account,Amount, USD"},
        {"every field quoted",
         delimitedRecord(QStringLiteral(","),
                         {field(Value::CheckNumber).quoted(), constant(QStringLiteral("I")).quoted()}),
         "\"1001\",\"I\""},
    };
    // Quoted fields keep commas and double inner quotes. cutTo(9) cuts the raw text to "Smith,
    // \"J" before quoting, so the quoted output runs past 9 characters. A tab delimiter leaves
    // commas in place, and titleRecord constants go out exactly as given.
    for (const auto &c : cases)
        EXPECT_EQ(f.build(c.layout), QString::fromLatin1(c.record)) << c.what;
}

TEST(RecordLayout, SourcesForDatesCodesPayeesAndTotals)
{
    Fixture f;
    // Both checks go into the written list and the totals, so the totals hold 12550 issued cents
    // and 500 void cents.
    f.written.append(f.check);
    f.totals.add(f.check);
    CheckValues voided = f.check;
    voided.isVoid = true;
    voided.cents = 500;
    f.written.append(voided);
    f.totals.add(voided);

    // TotalAmount counts the void too: 12550+500 cents gives "130.50". The count of 2 covers both
    // checks. cleanedPayee("&.") keeps "&" and "." but drops the comma, and then() applies its
    // function to the source's text.
    const RecordLayout layout
        = delimitedRecord(QStringLiteral("|"),
                          {
                              field(issueDateByCode(6)),
                              field(todayDate(QStringLiteral("YYMMDD"))),
                              field(nowTime(QStringLiteral("HHMM"))),
                              field(cleanedPayee(QStringLiteral("&."))),
                              field(TextSource(Value::Payee).then([](const QString &p) { return p.toUpper(); })),
                              field(centsOf([](const RecordInput &in) { return in.totals().voidCents; })),
                              field(amountOf([](const RecordInput &in) { return in.totals().issueCents; })),
                              field(countOf([](const RecordInput &in) { return in.written().size(); })),
                              field(Value::TotalAmount),
                              field(Value::CheckCount),
                          });
    EXPECT_EQ(f.build(layout),
              QStringLiteral("07/04/2025|250309|1405|Acme Supply Inc.|ACME SUPPLY, INC.|500|125.50|2|130.50|2"));
}

TEST(RecordLayout, CommasLeaveThePayeeBeforeItsCleanerTrimsIt)
{
    Fixture f;
    // The payee starts with a comma and a blank.
    f.check.payeeName = QStringLiteral(", Acme, Inc.");
    // An empty keep list drops the comma and the period and trims the ends.
    const auto cleaned = [](const QString &payee) { return cleanText(payee, QString(), QString()); };
    const RecordLayout layout = delimitedRecord(
        QStringLiteral("|"),
        {
            field(payeeWithoutCommas()),
            field(payeeWithoutCommas().then(cleaned)),
            field(TextSource(Value::Payee).then(cleaned)), // the comma goes with the cleaner, after its trim
            field(cleanedPayeeWithoutCommas(QStringLiteral("&"))),
        });
    // Removing commas first turns ", Acme, Inc." into " Acme Inc.", which the cleaner then trims
    // to "Acme Inc". Cleaning the raw payee trims first and drops the comma afterwards, which
    // leaves the leading blank of " Acme Inc".
    EXPECT_EQ(f.build(layout), QStringLiteral(" Acme Inc.|Acme Inc| Acme Inc|Acme Inc"));

    // "é" comes out as "e". Without the comma step, the blank before the trailing comma survives
    // the trim, giving "Cafe & Co ".
    f.check.payeeName = QStringLiteral("Caf\u00e9 & Co. ,");
    EXPECT_EQ(f.build(delimitedRecord(
                  QStringLiteral("|"),
                  {field(cleanedPayeeWithoutCommas(QStringLiteral("&"))), field(cleanedPayee(QStringLiteral("&")))})),
              QStringLiteral("Cafe & Co|Cafe & Co "));
}

TEST(RecordLayout, TheTableDescribesItsFields)
{
    // Positions run from 1 over the whole record: D takes 1, the check number 2-11, the amount
    // 12-21, the date 22-27, the payee 28-39 and the type 40. The constant gets no description, so
    // the field numbers start at the check number.
    const RecordLayout fixed = fixedRecord(
        40,
        {
            constant(QStringLiteral("D")),
            zeroFilled(10, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            zeroFilled(10, Value::Cents).describe(QStringLiteral("Amount")),
            field(issueDate(QStringLiteral("MMDDYY"))).describe(QStringLiteral("Issue Date")),
            blankFilled(12, Value::Payee)
                .describe(QStringLiteral("Payee"), QStringLiteral("AlphaNumeric"), QStringLiteral("Cut, not filled")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
        });
    ExportResult r;
    r.formatDescription.fileLayout = 1;
    // In the fixed table, a comma in a comment becomes " -". A cents field gets the format "#0"
    // and a default comment, and a record code gets its codes joined by "/".
    describeRecord(r, fixed, DescriptionStyle::Older);
    EXPECT_EQ(descriptions(r),
              (QStringList{
                  QStringLiteral("Check Number\t1\tNumeric\t0\t2\t10\t"),
                  QStringLiteral("Amount\t2\t#0\t0\t12\t10\tAmount in cents. No decimal"),
                  QStringLiteral("Issue Date\t3\tMMDDYY\t0\t22\t6\t"),
                  QStringLiteral("Payee\t4\tAlphaNumeric\t0\t28\t12\tCut - not filled"),
                  QStringLiteral("Record Type\t5\tI/V\t0\t40\t1\tI for issue / V for void"),
              }));

    // Delimited fields show -1 where a fixed record shows a position or width. Only cutTo and
    // withMaxLength fill the fourth column in the Older style.
    const RecordLayout delimited
        = delimitedRecord(QStringLiteral(","),
                          {
                              field(Value::AccountID).describe(QStringLiteral("Account")),
                              cutTo(10, Value::CheckNumber).describe(QStringLiteral("Check Number")),
                              field(Value::Amount).describe(QStringLiteral("Amount")),
                              field(Value::Cents).describe(QStringLiteral("Cents")),
                              field(issueDateByCode(16)).describe(QStringLiteral("Date")),
                              field(recordCode(QStringLiteral(" "), QStringLiteral("V")))
                                  .describe(QStringLiteral("Type"))
                                  .withMaxLength(1),
                          });
    // The Newer style also puts the length limit in the last numeric column, and gives the
    // 8-character date a length of 8. It leaves out the blank issue code from the format and the
    // comment.
    const struct {
        int fileLayout;
        DescriptionStyle style;
        QStringList lines;
    } cases[] = {
        {2,
         DescriptionStyle::Older,
         {QStringLiteral("Account\t1\t\t-1\t-1\t-1\t"), QStringLiteral("Check Number\t2\t\t10\t-1\t-1\t"),
          QStringLiteral("Amount\t3\t#0.00\t-1\t-1\t-1\tAmount with decimal"),
          QStringLiteral("Cents\t4\t#0\t-1\t-1\t-1\tAmount in cents - without decimal"),
          QStringLiteral("Date\t5\tYYYYMMDD\t-1\t-1\t-1\t"),
          // The older writers take a blank issue code as a code.
          QStringLiteral("Type\t6\t /V\t1\t-1\t-1\t for issue / V for void")}},
        {3,
         DescriptionStyle::Newer,
         {QStringLiteral("Account\t1\t\t-1\t-1\t-1\t"), QStringLiteral("Check Number\t2\t\t10\t-1\t10\t"),
          QStringLiteral("Amount\t3\t#0.00\t-1\t-1\t-1\tAmount with decimal"),
          QStringLiteral("Cents\t4\t#0\t-1\t-1\t-1\tAmount in cents - without decimal"),
          QStringLiteral("Date\t5\tYYYYMMDD\t8\t-1\t8\t"),
          // The newer ones do not.
          QStringLiteral("Type\t6\tV\t1\t-1\t1\tV for void")}},
    };
    for (const auto &c : cases) {
        ExportResult result;
        result.formatDescription.fileLayout = c.fileLayout;
        // Each case describes into a fresh result, so lines from the two styles never mix.
        describeRecord(result, delimited, c.style);
        EXPECT_EQ(descriptions(result), c.lines) << c.fileLayout;
    }
}
