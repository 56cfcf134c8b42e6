// The writers of the newer full template (Cambridge, Generic, Cadence, the
// fixed-width and the tab-separated formats) over report R, each format by
// its exact name, and the cases their formats single out.

#include "templatereport.h"

namespace {

// The whole format description, fixed at the writer's start.
FormatDescription newerFormat(int fileLayout, const QString &delimiter, bool bankSpecificFormat,
                              bool hasHeaderRecord = false, bool hasTrailerRecord = false, bool showRecordTypes = false)
{
    // Designated initializers must follow the fields' declared order; describeFormat is true for
    // every format built here. In newerFormats, layout 1 goes with an empty delimiter for the
    // fixed-width formats and 2 with a comma or tab for the delimited ones.
    // GenericTabKeepsItsDelimiter expects fileLayout 2 back from the run.
    return {.fileLayout = fileLayout,
            .delimiter = delimiter,
            .bankSpecificFormat = bankSpecificFormat,
            .describeFormat = true,
            .hasHeaderRecord = hasHeaderRecord,
            .hasTrailerRecord = hasTrailerRecord,
            .showRecordTypes = showRecordTypes};
}

// Shared by every delimited entry below; the tab string is also what
// result.formatDescription.delimiter must equal in the failed-open test.
const QString kComma = QStringLiteral(",");
const QString kTab = QStringLiteral("\t");

// Shared by the comma and tab Generic formats, which differ only in delimiter. Payee is the
// seventh entry, index 6 in the failed-open test.
QStringList genericDescriptions()
{
    return fieldLines({"Account Number|1|Numeric|-1|-1|-1|", "Routing Number|2|Numeric|-1|-1|-1|",
                       "Record Type|3|Issue/Void|-1|-1|-1|Issue for issue / Void for void",
                       "Check Number|4|Numeric|-1|-1|-1|", "Date|5|MM/DD/YYYY|-1|-1|-1|",
                       "Amount|6|#0.00|-1|-1|-1|Amount with decimal",
                       "Payee|7|USAlphaNumeric+|-1|-1|-1|AlphaNumeric with select punctuation."});
}

std::vector<TemplateFormat> newerFormats()
{
    // Each entry gives the format name, the golden base name, a number, the description, the field
    // lines, the reasons, an expected header line and an optional golden name. For a fixed-width
    // entry the number equals the last field's start plus its width less one; Truist gives 43 + 80
    // − 1 = 122. Each start is the previous start plus its width (Truist: 1 + 13 = 14, 14 + 10 =
    // 24). Every delimited entry has 0.
    return {
        {"Cambridge Savings Bank - CSV", "cambridge-savings-bank-csv", 0, newerFormat(2, kComma, true),
         fieldLines({"Account Number|1|Numeric|-1|-1|-1|", "Check Number|2|Numeric|-1|-1|-1|",
                     "Amount|3|#0.00|-1|-1|-1|Amount with decimal", "Date|4|MM/DD/YYYY|-1|-1|-1|",
                     "Payee|5|USAlphaNumeric+|-1|-1|-1|AlphaNumeric with select punctuation. No commas.",
                     "Record Type|6|I/V|-1|-1|-1|I for issue / V for void"}),
         templateReasons(), "", QString()},
        {"Generic Bank - CSV", "generic-bank-csv", 0, newerFormat(2, kComma, false), genericDescriptions(),
         templateReasons(), "", QString()},
        {"Generic Bank - TAB", "generic-bank-tab", 0, newerFormat(2, kTab, false), genericDescriptions(),
         templateReasons(), "", QString()},
        {"Cadence Bank - CSV", "cadence-bank-csv", 0, newerFormat(2, kComma, false, true),
         fieldLines({"Check Number|1|Numeric|-1|-1|-1|", "Record Type|2|I/V|-1|-1|-1|I for issue / V for void",
                     "Amount|3|#0.00|-1|-1|-1|Amount with decimal", "Date|4|MM/DD/YYYY|-1|-1|-1|",
                     "Payee|5|USAlphaNumeric+|-1|-1|-1|AlphaNumeric with select punctuation. No commas."}),
         templateReasons(), "Check Number,Record Type,Amount,Date,Issued Payee Name\r\n", QString()},
        {"First National Bank of Ohio", "first-national-bank-of-ohio", 145,
         newerFormat(1, QString(), true, false, true, true),
         fieldLines({"Record Code|1|Numeric|0|1|2|", "Account Number|2|Numeric|0|3|12|",
                     "Check Number|3|Numeric|0|15|10|", "Amount|4|#0|0|25|12|Amount in cents. No decimal",
                     "Issue Date|5|MMDDYYYY|0|37|8|", "Issue/Void|6|V|0|45|1|V for void",
                     "Payee 1|7|USAlphaNumeric+|0|46|40|AlphaNumeric with select punctuation.",
                     "Payee 2|8|USAlphaNumeric+|0|86|40|Unused", "Filler|9||0|126|20|Unused"}),
         templateReasons(), "", "first-national-bank-of-ohio-empty"},
        {"Truist Bank - BB&T Cash Manager - Fixed Width", "truist-bank-bbt-cash-manager-fixed-width", 122,
         newerFormat(1, QString(), true),
         fieldLines({"Account Number|1|Numeric|0|1|13|", "Check Number|2|Numeric|0|14|10|",
                     "Amount|3|#0.00|0|24|11|Amount with decimal", "Issue Date|4|MMDDYYYY|0|35|8|",
                     "Payee|5|USAlphaNumeric+|0|43|80|AlphaNumeric with select punctuation."}),
         // Voids are left out; 100000000.00 is 12 characters of an amount of 11.
         templateReasons({{kVoidNamedRow, "Voided"},
                          {kVoidBareRow, "Voided"},
                          {kClearedVoidRow, "Voided"},
                          {kTooLargeRow, kAmountTooLargeReason}}),
         "", QString()},
        {"First Citizens Bank - Fixed Width #1", "first-citizens-bank-fixed-width-1", 161,
         newerFormat(1, QString(), true),
         fieldLines({"Bank Code|1|Numeric|0|1|8|Always 001", "Routing Number|2|Numeric|0|9|9|",
                     "Account Number|3|Numeric|0|18|34|", "Issue/Void|4|I/V|0|52|1|I for issue / V for void",
                     "Amount|5|#0|0|53|11|Amount in cents. No decimal", "Issue Date|6|MMDDYYYY|0|64|8|",
                     "Check Number|7|Numeric|0|72|10|",
                     "Payee Name|8|USAlphaNumeric+|0|82|80|AlphaNumeric with select punctuation."}),
         templateReasons(), "", QString()},
        {"Citizens Bank - accessOPTIMA - Payee - Fixed Width", "citizens-bank-accessoptima-payee-fixed-width", 114,
         newerFormat(1, QString(), false),
         fieldLines({"Account Number|1|Numeric|0|1|10|", "Serial Number|2|Numeric|0|11|10|",
                     "Amount|3|#0.00|0|21|10|Amount with decimal", "Issue Date|4|MMDDYYYY|0|31|8|",
                     "Record Type|5|I/V|0|39|1|I for issue / V for void", "Additional Data|6||0|40|15|Unused",
                     "Payee Name|7|USAlphaNumeric+|0|55|60|AlphaNumeric with select punctuation."}),
         // 100000000.00 is 12 characters of an amount of 10.
         templateReasons({{kTooLargeRow, kAmountTooLargeReason}}), "", QString()},
        {"Citizens Bank - accessOPTIMA - Payee - CSV", "citizens-bank-accessoptima-payee-csv", 0,
         newerFormat(2, kComma, false),
         fieldLines({"Account Number|1|Numeric|10|-1|-1|", "Check Number|2|Numeric|10|-1|-1|",
                     "Amount|3|#0.00|10|-1|-1|Amount with decimal", "Issue Date|4|MMDDYYYY|8|-1|-1|",
                     "Record Type|5|I/V|1|-1|-1|I for issue / V for void", "Additional Data|6|Numeric|15|-1|-1|Unused",
                     "Payee Name|7|USAlphaNumeric+|60|-1|-1|AlphaNumeric with select punctuation. No commas."}),
         templateReasons(), "", QString()},
        {"Lowell Five Savings Bank - Tab", "lowell-five-savings-bank-tab", 0, newerFormat(2, kTab, true),
         fieldLines({"Account Number|1|Numeric|22|0|0|", "Issue Date|2|MM/DD/YYYY|10|0|10|",
                     "Amount|3| 000000000000000.00|18|0|0|Amount with decimal",
                     "Record Type|4|I/V|1|0|1|I for issue / V for void",
                     "Payee|5|USAlphaNumeric+|30|0|0|AlphaNumeric with select punctuation.",
                     "Check Number|6|Numeric|10|0|0|"}),
         templateReasons(), "", QString()},
        {"Northrim Bank - Tab", "northrim-bank-tab", 0, newerFormat(2, kTab, false),
         fieldLines({"Routing/ABA Number|1|Numeric|-1|0|0|", "Account Number|2|Numeric|17|0|0|",
                     "Check Number|3|Numeric|15|0|0|", "Amount|4|0.00|-1|0|0|Amount with decimal",
                     "Issue Date|5|MM/DD/YYYY|-1|0|0|", "Record Type|6|I/V|-1|0|0|I for issue / V for void",
                     "Payee|7|USAlphaNumeric+|96|0|0|AlphaNumeric with select punctuation."}),
         templateReasons(), "", QString()},
    };
}

// Parameterized over newerFormats; each of the three tests below runs once per entry.
class NewerTemplate : public TemplateFormatTest {};

} // namespace

TEST_P(NewerTemplate, WritesReportR)
{
    // Cadence alone sets a header record, and its header line is the expected first line. First
    // National Bank of Ohio alone sets a trailer record and record types.
    expectTemplateRun(GetParam());
}

TEST_P(NewerTemplate, WritesAReportOfTitlesOnly)
{
    // First National Bank of Ohio alone names its own golden file for this run.
    expectTitleOnlyRun(GetParam());
}

TEST_P(NewerTemplate, WritesNothingWhenAColumnIsMissing)
{
    expectMissingColumnRun(GetParam());
}

// templateTestName turns each entry into the instance's name.
INSTANTIATE_TEST_SUITE_P(Formats, NewerTemplate, ::testing::ValuesIn(newerFormats()), templateTestName);

namespace {

class NewerTemplateCases : public TemplateFormatTest {};

// The file that format writes for report with these account and bank IDs.
QByteArray fileOf(const QString &format, const ReportTable &report, const QString &accountID,
                  const QString &bankID = QString())
{
    const QString path = bankFilePath(QStringLiteral("newer-case.txt"));
    WriterContext context = templateContext(report, path);
    context.accountID = accountID;
    context.bankID = bankID;
    runBankFormat(format, context);
    return readFileBytes(path);
}

// The punctuation sets in the order the Lowell Five set keeps them, then two
// characters no set keeps.
const char kPunctuationPayee[] = "%*'+$|\\/(){}[]#@=_^<>?!&;:,.~-\"`";

} // namespace

// Check 1001 of -150.00 dated 15 January 2024, as each format writes it.
TEST_F(NewerTemplateCases, WritesTheWorkedExamples)
{
    // The amount -150.00 is written unsigned as 150.00 by every format. Lowell Five zero-fills it
    // to 18 characters ("000000000000150.00") and the check number to 10 ("0000001001"), matching
    // the widths in its field lines. Cambridge drops the payee's comma; the tab formats keep it.
    const struct {
        const char *format;
        const char *accountID;
        const char *bankID;
        const char *payee;
        const char *line;
    } cases[] = {
        {"Cambridge Savings Bank - CSV", "12345", "", "ACME Supply, Inc.",
         "12345,1001,150.00,01/15/2024,ACME Supply Inc.,I"},
        {"Lowell Five Savings Bank - Tab", "12345", "", "ACME Supply, Inc.",
         "12345\t01/15/2024\t000000000000150.00\tI\tACME Supply, Inc.\t0000001001"},
        {"Northrim Bank - Tab", "12345", "123456780", "ACME Supply, Inc.",
         "123456780\t12345\t1001\t150.00\t01/15/2024\tI\tACME Supply, Inc."},
        // The account and routing number lose their commas in both variants,
        // the payee in the comma-separated one only; an empty routing number
        // leaves its field empty.
        {"Generic Bank - CSV", "12,345,678", "", "Smith, Jones & Co.",
         "12345678,,Issue,1001,01/15/2024,150.00,Smith Jones & Co."},
        {"Generic Bank - TAB", "12,345,678", "", "Smith, Jones & Co.",
         "12345678\t\tIssue\t1001\t01/15/2024\t150.00\tSmith, Jones & Co."},
        // Each set whole, its one backslash included; Northrim's opening quote
        // is U+2018, so the apostrophe goes.
        {"Lowell Five Savings Bank - Tab", "12345", "", kPunctuationPayee,
         "12345\t01/15/2024\t000000000000150.00\tI\t%*'+$|\\/(){}[]#@=_^<>?!&;:,.~-\t0000001001"},
        {"Northrim Bank - Tab", "12345", "123456780", kPunctuationPayee,
         "123456780\t12345\t1001\t150.00\t01/15/2024\tI\t+/()#@&;:,.-"},
    };
    // One check per report, so each expected file is that single line with its CR LF.
    for (const auto &c : cases) {
        const ReportTable report
            = makeCheckReport({{"1001", "", "-150.00", "", "1/15/2024", QString::fromUtf8(c.payee)}});
        EXPECT_EQ(fileOf(QLatin1String(c.format), report, QLatin1String(c.accountID), QLatin1String(c.bankID)),
                  crlfLines({c.line}))
            << c.format << " / " << c.payee;
    }
}

// The format is fixed at the start: a file that cannot be made still says
// how it would have been laid out.
TEST_F(NewerTemplateCases, GenericTabKeepsItsDelimiterWhenTheFileCannotBeMade)
{
    // The sink exists before the run so that it receives the open failure's message.
    FakeMessageSink messages;
    WriterContext context
        = templateContext(templateReport(), testScratchDir() + QStringLiteral("/no/such/folder/generic.txt"));

    const ExportResult result = runBankFormat(QStringLiteral("Generic Bank - TAB"), context);

    EXPECT_EQ(outputFileNumber, -1);
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(counterTotal(result), 0);
    // The description is returned even though nothing was written; the seventh field line joins
    // its parts with the tab.
    EXPECT_EQ(result.formatDescription.delimiter, QStringLiteral("\t"));
    EXPECT_EQ(result.formatDescription.fileLayout, 2);
    EXPECT_EQ(result.fieldDescriptions[6].left(6), QStringLiteral("Payee\t"));
    // No check was sent, so the history is as seeded.
    EXPECT_EQ(context.exportedTransactions.text(), kSentBeforeHistory);
}

// accessOPTIMA keeps the account's last 10 characters in both files and
// zero-fills a shorter one in the fixed-width file only.
TEST_F(NewerTemplateCases, AccessOptimaCutsAndFillsTheAccount)
{
    const ReportTable report = makeCheckReport({{"1001", "", "-2.50", "", "1/15/2024", "A"}});
    const struct {
        const char *accountID;
        const char *fixedWidth;
        const char *csv;
    } cases[] = {
        {"123456789012", "3456789012", "3456789012"},
        {"12345", "0000012345", "12345"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(fileOf(QStringLiteral("Citizens Bank - accessOPTIMA - Payee - Fixed Width"), report,
                         QLatin1String(c.accountID))
                      .left(30),
                  QByteArray(c.fixedWidth) + "00000010010000002.50")
            << c.accountID;
        // The CSV leaves the Additional Data field empty between "I" and "A".
        EXPECT_EQ(
            fileOf(QStringLiteral("Citizens Bank - accessOPTIMA - Payee - CSV"), report, QLatin1String(c.accountID)),
            crlfLines({QByteArray(c.csv) + ",1001,2.50,01152024,I,,A"}))
            << c.accountID;
    }
}

// The amounts written as "0.00" into a zero-filled field: the largest that
// fits is written whole, a cent more is left out as "Amount Too Large",
// never cut.
TEST_F(NewerTemplateCases, ZeroFilledAmountsAreNeverCut)
{
    // The field width sets the limit. accessOPTIMA's amount is 10 wide, so "9999999.99" (10
    // characters) fits and "10000000.00" (11) does not. Truist's is 11 wide, so it fits
    // "99999999.99" but not "100000000.00".
    const struct {
        const char *format;
        const char *amount;
        int start;           // where the amount field begins, counted from 0
        const char *written; // "" : left out
    } cases[] = {
        {"Citizens Bank - accessOPTIMA - Payee - Fixed Width", "-9,999,999.99", 20, "9999999.99"},
        {"Citizens Bank - accessOPTIMA - Payee - Fixed Width", "-10,000,000.00", 20, ""},
        {"Truist Bank - BB&T Cash Manager - Fixed Width", "-99,999,999.99", 23, "99999999.99"},
        {"Truist Bank - BB&T Cash Manager - Fixed Width", "-100,000,000.00", 23, ""},
    };
    for (const auto &c : cases) {
        const QString path = bankFilePath(QStringLiteral("newer-amount.txt"));
        WriterContext context
            = templateContext(makeCheckReport({{"1001", "", QLatin1String(c.amount), "", "1/15/2024", "A"}}), path);

        const ExportResult result = runBankFormat(QLatin1String(c.format), context);

        const QByteArray bytes = readFileBytes(path);
        const bool written = *c.written != '\0';
        // For a left-out case the expected text is empty, so this comparison passes trivially; the
        // next line checks that the file is empty instead.
        EXPECT_EQ(bytes.mid(c.start, qstrlen(c.written)), QByteArray(c.written)) << c.format << " " << c.amount;
        // The check is the report's only one, so leaving it out leaves nothing in the file.
        EXPECT_EQ(bytes.isEmpty(), !written) << c.format << " " << c.amount;
        EXPECT_EQ(result.exportedCount, written ? 1 : 0) << c.format << " " << c.amount;
        EXPECT_EQ(result.otherReasonCount, written ? 0 : 1) << c.format << " " << c.amount;
        // Review row 2 is the one check's row, after the title row.
        EXPECT_EQ(context.reviewRows.value(2).reason, written ? QStringLiteral("OK") : kAmountTooLargeReason);
        // Only a written check enters the run list.
        EXPECT_EQ(context.runCheckList.text(), written ? QStringLiteral(",1001") : QString());
    }
}
