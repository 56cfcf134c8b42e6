// The comma-separated writers of the newer full template over report R, each
// format by its exact name, the cases each format words for itself, and the
// second group over the formats' own examples.

#include "templatereport.h"

namespace {

// Builds the description the newer template keeps for most of its comma-separated formats: file
// layout 2, a comma delimiter, and the format described. Only bankSpecificFormat varies between
// callers. MidFirst Bank and First Horizon Bank spell out their own descriptions instead, because
// they also need hasHeaderRecord (and First Horizon needs showRecordTypes), which this helper
// leaves at their defaults.
FormatDescription newerCsvFormat(bool bankSpecificFormat)
{
    return {.fileLayout = 2,
            .delimiter = QStringLiteral(","),
            .bankSpecificFormat = bankSpecificFormat,
            .describeFormat = true};
}

// A payee field line with %1 as the column position and -1 in the three slots after the type.
// Example: kPayeeNoCommas.arg(6) gives "Payee|6|USAlphaNumeric+|-1|-1|-1|...". Formats that give
// the payee a length of their own write the whole line out instead.
const QString kPayeeNoCommas
    = QStringLiteral("Payee|%1|USAlphaNumeric+|-1|-1|-1|AlphaNumeric with select punctuation. No commas.");

// Takes two arguments: QString::arg fills the lowest-numbered marker first, so .arg(7).arg(128)
// puts 7 in the position slot and 128 in the length slot. Prosperity passes -1 to keep the length
// unset.
const QString kPayeeQuotedCommas = QStringLiteral(
    "Payee|%1|USAlphaNumeric+|%2|-1|-1|AlphaNumeric with select punctuation. Commas included using double-quote text "
    "qualifier.");

// The title line First Horizon's file must begin with, ending in CRLF. The last member of each
// TemplateFormat holds the header bytes expected at the top of the file, and is an empty
// QByteArray for formats that write none.
const QByteArray kFirstHorizonTitles = "Check Number,Check Date,Payee Name,Check Amount,Issue/Void,Account Number\r\n";

// One TemplateFormat per format name, in this order: the exact registry name, a hyphenated name, 0
// (as for every comma-separated format here; only the older suite's fixed-width formats put a
// number there), the stored description, the field lines, the per-row reasons, and the expected
// header bytes.
std::vector<TemplateFormat> newerCsvFormats()
{
    // One field list serves both Onpointe Treasury and Old National Bank, since the two names are
    // expected to describe and write identically (see BothNamesWriteTheSameFileAndResults).
    const QStringList onpointe = fieldLines({
        "ABA Routing Number|1|Numeric|9|-1|-1|",
        "Account Number|2|Numeric|10|-1|-1|",
        "Amount|3|#0.00|-1|-1|-1|Amount with decimal",
        "Check Number|4|Numeric|13|-1|-1|",
        "Date|5|MM/DD/YYYY|-1|-1|-1|",
        kPayeeNoCommas.arg(6),
        "Record Type|7|I/V|-1|-1|-1|I for issue / V for void",
    });
    // Busey Bank and FNB Bank pass three void rows of R to templateReasons with the text "Voided",
    // so those rows are expected to carry that reason. Every other entry takes templateReasons()
    // unchanged. Only MidFirst Bank and First Horizon Bank expect header bytes.
    return {
        {"Onpointe Treasury - CSV", "onpointe-old-national-csv", 0, newerCsvFormat(false), onpointe, templateReasons(),
         QByteArray()},
        {"Old National Bank - CSV", "onpointe-old-national-csv", 0, newerCsvFormat(false), onpointe, templateReasons(),
         QByteArray()},
        {"First National Bank of Pennsylvania - Positive Pay - CSV", "first-national-bank-of-pennsylvania-csv", 0,
         newerCsvFormat(false),
         fieldLines({"Check Number|1|Numeric|-1|-1|-1|", "Amount|2|#0.00|-1|-1|-1|Amount with decimal",
                     kPayeeNoCommas.arg(3), "Date|4|MM/DD/YYYY|-1|-1|-1|",
                     "Record Type|5|I/V|-1|-1|-1|I for issue / V for void"}),
         templateReasons(), QByteArray()},
        {"MidFirst Bank",
         "midfirst-bank",
         0,
         {.fileLayout = 2, .delimiter = QStringLiteral(","), .describeFormat = true, .hasHeaderRecord = true},
         fieldLines({"Routing Number|1|Numeric|-1|-1|-1|ABA/TRC", "Account Number|2|Numeric|-1|-1|-1|",
                     "Check Number|3|Numeric|-1|-1|-1|", "Amount|4|#0.00|-1|-1|-1|Amount with decimal",
                     "Issued Date|5|MMDDYY|-1|-1|-1|",
                     "Issue Type|6|Issue/Void|-1|-1|-1|Issue for issue / Void for void",
                     "Issue Action|7|Add|-1|-1|-1|Always 'Add'", kPayeeNoCommas.arg(8)}),
         templateReasons(),
         "ABA/TRC,Account,Check Number,Amount,Issued Date,Issue Type,Issue Action,Payee\r\n"},
        {"Citizens Business Bank - California", "citizens-business-bank-california", 0, newerCsvFormat(false),
         fieldLines({"Record Type|1|I/V|-1|-1|-1|I for issue / V for void", "Account Number|2|Numeric|-1|-1|-1|",
                     "Check Number|3|Numeric|-1|-1|-1|", "Date|4|MM/DD/YYYY|-1|-1|-1|",
                     "Amount|5|#0.00|-1|-1|-1|Amount with decimal",
                     "Payee|6|USAlphaNumeric+|-1|-1|-1|AlphaNumeric with select punctuation. Commas included using "
                     "double-quote text qualifier."}),
         templateReasons(), QByteArray()},
        {"First Citizens Bank - CSV #1", "first-citizens-bank-csv-1", 0, newerCsvFormat(true),
         fieldLines({"Bank Code|1|Numeric|3|-1|-1|", "ABA Routing Number|2|Numeric|9|-1|-1|",
                     "Account Number|3|Numeric|34|-1|-1|",
                     "Issue/Void Indicator|4|I/V|1|-1|-1|I for issue / V for void",
                     "Amount|5|#0|11|-1|-1|Amount in cents - without decimal", "Date|6|MMDDYYYY|8|-1|-1|",
                     "Check Number|7|Numeric|10|-1|-1|",
                     "Payee|8|USAlphaNumeric+|80|-1|-1|AlphaNumeric with select punctuation. No commas."}),
         templateReasons(), QByteArray()},
        {"Truist Bank - Digital Treasury - System Defined - CSV", "truist-bank-digital-treasury-csv", 0,
         newerCsvFormat(true),
         fieldLines({"Account Number|1|Numeric|34|-1|-1|", "Record Type|2|I/V|1|-1|-1|I for issue / V for void",
                     "Amount|3|#0|11|-1|-1|Amount in cents - without decimal", "Date|4|MMDDYYYY|8|-1|-1|",
                     "Check Number|5|Numeric|10|-1|-1|",
                     "Payee|6|USAlphaNumeric+|80|-1|-1|AlphaNumeric with select punctuation. No commas."}),
         templateReasons(), QByteArray()},
        {"Busey Bank", "busey-bank", 0, newerCsvFormat(true),
         fieldLines({"Check Number|1|Numeric|-1|-1|-1|", "Date|2|MM/DD/YYYY|-1|-1|-1|",
                     "Amount|3|#0.00|-1|-1|-1|Amount with decimal", kPayeeNoCommas.arg(4)}),
         templateReasons({{kVoidNamedRow, QStringLiteral("Voided")},
                          {kVoidBareRow, QStringLiteral("Voided")},
                          {kClearedVoidRow, QStringLiteral("Voided")}}),
         QByteArray()},
        {"Heritage Bank Northwest - Direct Check - CSV", "heritage-bank-northwest-direct-check-csv", 0,
         newerCsvFormat(true),
         fieldLines({"Account Number|1|Numeric|-1|-1|-1|", "Date|2|MMDDYYYY|-1|-1|-1|",
                     "Check Number|3|Numeric|-1|-1|-1|", "Amount|4|#0.00|-1|-1|-1|Amount with decimal",
                     kPayeeNoCommas.arg(5), "Record Type|6|I/V|-1|-1|-1|I for issue / V for void"}),
         templateReasons(), QByteArray()},
        {"Prosperity Bank - Payee - CSV", "prosperity-bank-payee-csv", 0, newerCsvFormat(false),
         fieldLines({"Record Type|1|I/V|-1|-1|-1|I for issue / V for void", "Account Number|2|Numeric|-1|-1|-1|",
                     "Check Number|3|Numeric|-1|-1|-1|", "Date|4|MM/DD/YYYY|-1|-1|-1|",
                     "Amount|5|#0.00|-1|-1|-1|Amount with decimal", kPayeeQuotedCommas.arg(6).arg(-1)}),
         templateReasons(), QByteArray()},
        {"First Horizon Bank - Payee - CSV",
         "first-horizon-bank-payee-csv",
         0,
         {.fileLayout = 2,
          .delimiter = QStringLiteral(","),
          .describeFormat = true,
          .hasHeaderRecord = true,
          .showRecordTypes = true},
         fieldLines({"Check Number|1|Numeric|-1|-1|-1|", "Date|2|MM/DD/YYYY|-1|-1|-1|",
                     "Payee|3|USAlphaNumeric+|80|-1|-1|AlphaNumeric with common punctuation and special characters "
                     "except double-quotes - because commas are included using double-quote text qualifier.",
                     "Amount|4|#0.00|-1|-1|-1|Amount with decimal", "Record Type|5|V|-1|-1|-1|V for void",
                     "Account Number|6|Numeric|14|-1|-1|"}),
         templateReasons(),
         kFirstHorizonTitles},
        {"Wells Fargo - CEO Fraud Manager - Payee - CSV", "wells-fargo-ceo-fraud-manager-payee-csv", 0,
         newerCsvFormat(true),
         fieldLines({"Routing Number|1|Numeric|-1|-1|-1|", "Account Number|2|Numeric|-1|-1|-1|",
                     "Check Number|3|Numeric|-1|-1|-1|", "Date|4|MM-DD-YYYY|-1|-1|-1|",
                     "Amount|5|#0.00|-1|-1|-1|Amount with decimal",
                     "Record Type|6|320/430|-1|-1|-1|320 for issue / 430 for void", kPayeeNoCommas.arg(7)}),
         templateReasons(), QByteArray()},
        {"ConnectOne Bank - CSV", "connectone-bank-csv", 0, newerCsvFormat(false),
         fieldLines({"Routing Number|1|Numeric|-1|-1|-1|", "Account Number|2|Numeric|17|-1|-1|",
                     "Check Number|3|Numeric|15|-1|-1|", "Amount|4|#0.00|-1|-1|-1|Amount with decimal",
                     "Date|5|MM/DD/YY|-1|-1|-1|", "Record Type|6|I/V|1|-1|-1|I for issue / V for void",
                     kPayeeQuotedCommas.arg(7).arg(128)}),
         templateReasons(), QByteArray()},
        {"BOK Financial Bank - CSV", "bok-financial-bank-csv", 0, newerCsvFormat(false),
         fieldLines({"Routing Number|1|Numeric|-1|-1|-1|", "Account Number|2|Numeric|17|-1|-1|",
                     "Amount|3|#0.00|-1|-1|-1|Amount with decimal", "Check Number|4|Numeric|15|-1|-1|",
                     "Date|5|MM/DD/YYYY|-1|-1|-1|", "Record Type|6|I/V|1|-1|-1|I for issue / V for void",
                     "Payee|7|USAlphaNumeric+|128|-1|-1|AlphaNumeric with select punctuation. No commas."}),
         templateReasons(), QByteArray()},
        {"First Financial Bank - CSV", "first-financial-bank-csv", 0, newerCsvFormat(false),
         fieldLines({"Record Type|1|V|1|-1|-1|V for void", "Date|2|YYYYMMDD|-1|-1|-1|",
                     "Amount|3|#0.00|10|-1|-1|Amount with decimal", "Check Number|4|Numeric|10|-1|-1|",
                     "Account Number|5|Numeric|10|-1|-1|", kPayeeQuotedCommas.arg(6).arg(120)}),
         templateReasons(), QByteArray()},
        // The check number and the date are described as they are written
        // (15 digits, MM/DD/YYYY): the bank is set up to the file.
        {"Columbia Bank - Payee Positive Pay - CSV", "columbia-bank-payee-positive-pay-csv", 0, newerCsvFormat(false),
         fieldLines({"Check Number|1|Numeric|15|-1|-1|", "Amount|2|#0.00|10|-1|-1|Amount with decimal",
                     "Issue Date|3|MM/DD/YYYY|10|-1|-1|",
                     "Payee Name|4|USAlphaNumeric|60|-1|-1|AlphaNumeric. Commas included using a single-quote text "
                     "qualifier.",
                     "Account|5|Numeric|10|-1|-1|", "Issue Type|6|I/V|1|-1|-1|I for issue / V for void"}),
         templateReasons(), QByteArray()},
        {"FNB Bank", "fnb-bank", 0, newerCsvFormat(false),
         fieldLines({"Date|1|MM/DD/YYYY|-1|-1|-1|", "Check Number|2|Numeric|-1|-1|-1|", kPayeeNoCommas.arg(3),
                     "Amount|4|#0.00|-1|-1|-1|Amount with decimal", "Account Number|5|Numeric|-1|-1|-1|"}),
         templateReasons({{kVoidNamedRow, QStringLiteral("Voided")},
                          {kVoidBareRow, QStringLiteral("Voided")},
                          {kClearedVoidRow, QStringLiteral("Voided")}}),
         QByteArray()},
    };
}

// Adds nothing to TemplateFormatTest. It exists so the newer comma-separated formats get a suite
// name of their own for TEST_P and INSTANTIATE_TEST_SUITE_P.
class NewerTemplateCsv : public TemplateFormatTest {};

// The formats' own examples: checks 1001 (150.00 to Acme Supply) and 1002 (a
// void to "Smith, Jones & Co." whose memo names 75.00), "Smith, Jones",
// "O'Brien", an empty payee, a 16-digit check number and a void whose memo
// names no amount, under a 20-character account typed with a comma.
ReportTable exampleReport()
{
    // Issued checks carry negative amounts and are written positive, so -150.00 becomes 150.00 in
    // the examples. Voids carry 0.00, with any amount only in the memo. The 16-digit check number
    // shows each format's length rule: ConnectOne (described length 15) keeps "234567890123456",
    // while Wells Fargo writes all 16 digits.
    return makeCheckReport({
        {"1001", "", "-150.00", "", "1/15/2024", "Acme Supply"},
        {"1002", "", "0.00", "VOID: 75.00", "1/16/2024", "Smith, Jones & Co."},
        {"1003", "", "-5.00", "", "1/17/2024", "Smith, Jones"},
        {"1004", "", "-6.00", "", "1/18/2024", "O'Brien"},
        {"1005", "", "-7.00", "", "1/19/2024", ""},
        {"1234567890123456", "", "-8.00", "", "1/20/2024", "Long Number Co"},
        {"1006", "", "0.00", "Void", "1/21/2024", "Bare Void Co"},
    });
}

// One parameter of NewerTemplateCsvExamples. The golden file is compared whole, and each part line
// is then looked for separately, so a failure names the rule that broke.
struct ExampleFormat {
    QString name;          // run by it through the registry
    QString golden;        // tests/data/writers/banks/<golden>.golden
    QStringList partLines; // lines the file must hold whole, as the format's rules give them
};

// gtest calls this to print a parameter in failure output. Printing only the name avoids dumping
// the struct's bytes.
void PrintTo(const ExampleFormat &format, std::ostream *os)
{
    *os << format.name.toStdString();
}

std::vector<ExampleFormat> exampleFormats()
{
    return {
        {"Heritage Bank Northwest - Direct Check - CSV",
         "heritage-bank-northwest-direct-check-csv-examples",
         {"12345678901234564567,01152024,1001,150.00,Acme Supply,I",
          "12345678901234564567,01162024,1002,75.00,Smith Jones & Co.,V"}},
        {"Prosperity Bank - Payee - CSV",
         "prosperity-bank-payee-csv-examples",
         {"I,12345678901234564567,1001,01/15/2024,150.00,Acme Supply",
          "V,12345678901234564567,1002,01/16/2024,75.00,\"Smith, Jones & Co.\"",
          "I,12345678901234564567,1005,01/19/2024,7.00,"}},
        {"First Horizon Bank - Payee - CSV",
         "first-horizon-bank-payee-csv-examples",
         {"1001,01/15/2024,Acme Supply,150.00,,12345678901234564567",
          "1002,01/16/2024,\"Smith, Jones & Co.\",75.00,V,12345678901234564567"}},
        {"Wells Fargo - CEO Fraud Manager - Payee - CSV",
         "wells-fargo-ceo-fraud-manager-payee-csv-examples",
         {"123456789,12345678901234564567,1001,01-15-2024,150.00,320,Acme Supply",
          "123456789,12345678901234564567,1002,01-16-2024,0.00,430,Smith Jones & Co.",
          "123456789,12345678901234564567,1234567890123456,01-20-2024,8.00,320,Long Number Co"}},
        {"ConnectOne Bank - CSV",
         "connectone-bank-csv-examples",
         {"123456789,45678901234564567,1001,150.00,01/15/24,I,Acme Supply",
          "123456789,45678901234564567,1002,75.00,01/16/24,V,\"Smith, Jones & Co.\"",
          "123456789,45678901234564567,234567890123456,8.00,01/20/24,I,Long Number Co"}},
        {"BOK Financial Bank - CSV",
         "bok-financial-bank-csv-examples",
         {"123456789,45678901234564567,150.00,1001,01/15/2024,I,Acme Supply",
          "123456789,45678901234564567,75.00,1002,01/16/2024,V,Smith Jones & Co."}},
        {"First Financial Bank - CSV",
         "first-financial-bank-csv-examples",
         {",20240115,150.00,1001,1234564567,\"Acme Supply\"", ",20240117,5.00,1003,1234564567,\"Smith, Jones\"",
          ",20240118,6.00,1004,1234564567,\"O'Brien\"", ",20240119,7.00,1005,1234564567,\"\"",
          "V,20240121,0.00,1006,1234564567,\"Bare Void Co\""}},
        {"Columbia Bank - Payee Positive Pay - CSV",
         "columbia-bank-payee-positive-pay-csv-examples",
         {"1001,150.00,01/15/2024,Acme Supply,1234564567,I", "1003,5.00,01/17/2024,'Smith, Jones',1234564567,I",
          "1004,6.00,01/18/2024,OBrien,1234564567,I"}},
        {"FNB Bank",
         "fnb-bank-examples",
         {"01/15/2024,1001,Acme Supply,150.00,45678901234564567", "01/17/2024,1003,Smith Jones,5.00,45678901234564567",
          "01/18/2024,1004,O'Brien,6.00,45678901234564567"}},
    };
}

// gtest accepts only alphanumeric parameter names, so everything else is dropped, e.g. "ConnectOne
// Bank - CSV" gives "ConnectOneBankCSV". The check below 128 comes first because isLetterOrNumber
// also accepts non-ASCII letters, which char() would truncate. The names in exampleFormats stay
// distinct after stripping, which gtest requires.
std::string exampleTestName(const ::testing::TestParamInfo<ExampleFormat> &info)
{
    std::string name;
    for (QChar c : info.param.name) {
        if (c.unicode() < 128 && c.isLetterOrNumber())
            name += char(c.unicode());
    }
    return name;
}

// Runs each ExampleFormat through the registry with the BankWriterTest setup.
class NewerTemplateCsvExamples : public BankWriterTest, public ::testing::WithParamInterface<ExampleFormat> {};

} // namespace

// Each of the three tests hands the same TemplateFormat entry to a TemplateFormatTest helper. This
// one runs the format over report R.
TEST_P(NewerTemplateCsv, WritesReportR)
{
    expectTemplateRun(GetParam());
}

// The same format over a report that has titles but no rows.
TEST_P(NewerTemplateCsv, WritesAReportOfTitlesOnly)
{
    expectTitleOnlyRun(GetParam());
}

// The same format over a report that lacks one of the columns it needs; no file content is
// expected.
TEST_P(NewerTemplateCsv, WritesNothingWhenAColumnIsMissing)
{
    expectMissingColumnRun(GetParam());
}

// Every entry of newerCsvFormats runs all three tests above, named by templateTestName.
INSTANTIATE_TEST_SUITE_P(Formats, NewerTemplateCsv, ::testing::ValuesIn(newerCsvFormats()), templateTestName);

namespace {

// One check report and the IDs it runs with, and the file one format gives.
struct NewerCsvCase {
    // Used verbatim as the gtest parameter name, so it must be alphanumeric and unique.
    const char *name; // the test's name
    // The exact name passed to runBankFormat.
    const char *format;
    // Copied into the context as Latin-1 after makeWriterContext, replacing whatever it set; the
    // account ID is handled the same way.
    const char *bankID;
    const char *accountID;
    // Rows for makeCheckReport; their count is also the expected exported counter.
    QVector<CheckLine> checks;
    // The expected file bytes, compared whole.
    QByteArray file;
};

// Prints the format name in gtest failure output, which is more readable than the raw struct.
void PrintTo(const NewerCsvCase &c, std::ostream *os)
{
    *os << c.format;
}

// MidFirst's title line without its line end; crlfLines adds "\r\n". It is the same text as the
// header bytes in MidFirst's TemplateFormat entry.
const char kMidFirstTitle[] = "ABA/TRC,Account,Check Number,Amount,Issued Date,Issue Type,Issue Action,Payee";

// Worked values: First Citizens turns "-1,234.56" into 123456 cents and the memo "VOID: 80.10"
// into 8010. It strips the commas from "021,000,021" and always writes 001 as the bank code.
// MidFirst writes 3/5/2024 as 030524, and the account "12,345" as 12345.
const NewerCsvCase kNewerCsvCases[] = {
    // An empty routing number leaves its field empty: the line begins with the delimiter.
    {"MidFirstBankWithoutRoutingNumber",
     "MidFirst Bank",
     "",
     "12,345",
     {{"1001", "", "-250.00", "", "3/5/2024", "Smith, Jones & Co."}},
     crlfLines({kMidFirstTitle, ",12345,1001,250.00,030524,Issue,Add,Smith Jones & Co."})},
    // Whole cents without separators, a void at the amount its memo names.
    {"FirstCitizensBankCSV1Cents",
     "First Citizens Bank - CSV #1",
     "021,000,021",
     "12345",
     {{"1001", "", "-1,234.56", "", "3/5/2024", "Acme Supply"},
      {"1002", "", "0.00", "VOID: 80.10", "3/6/2024", "Bolt Hardware"}},
     crlfLines({"001,021000021,12345,I,123456,03052024,1001,Acme Supply",
                "001,021000021,12345,V,8010,03062024,1002,Bolt Hardware"})},
    {"FirstCitizensBankCSV1WithoutRoutingNumber",
     "First Citizens Bank - CSV #1",
     "",
     "12345",
     {{"1001", "", "-1.00", "", "3/5/2024", "Acme Supply"}},
     crlfLines({"001,,12345,I,100,03052024,1001,Acme Supply"})},
    // An account of 40 characters (its commas removed first) keeps its first 34.
    {"TruistBankDigitalTreasurySystemDefinedCSVLongAccount",
     "Truist Bank - Digital Treasury - System Defined - CSV",
     "",
     "1234567890,1234567890,1234567890,1234567890",
     {{"1001", "", "-250.00", "", "3/5/2024", "Acme Supply"}},
     crlfLines({"1234567890123456789012345678901234,I,25000,03052024,1001,Acme Supply"})},
    // Nothing is cut to the described maximum lengths; an empty routing number leaves its field empty.
    {"OnpointeTreasuryCSVLongValuesWithoutRoutingNumber",
     "Onpointe Treasury - CSV",
     "",
     "123456789012345",
     {{"123456789012345", "", "-250.00", "", "3/5/2024", "Acme Supply"}},
     crlfLines({",123456789012345,250.00,123456789012345,03/05/2024,Acme Supply,I"})},
    // No bank or account value reaches the file.
    {"FirstNationalBankofPennsylvaniaPositivePayCSVIgnoresTheIDs",
     "First National Bank of Pennsylvania - Positive Pay - CSV",
     "999,999",
     "55,55",
     {{"1001", "", "-250.00", "", "3/5/2024", "Acme Supply"}},
     crlfLines({"1001,250.00,Acme Supply,03/05/2024,I"})},
};

// Parameterised over kNewerCsvCases; each case writes to its own context.
class NewerCsvCases : public BankWriterTest, public ::testing::WithParamInterface<NewerCsvCase> {};
// Unparameterised: its single test compares two runs with each other.
class OnpointeOldNational : public BankWriterTest {};

// The results of one run of a format over R, to compare two runs whole.
struct RunOverR {
    QByteArray bytes;
    ExportResult result;
    // The text of the exported-transactions history after the run; sentList below is the run check
    // list's text.
    QString history;
    QString sentList;
    QStringList review;
};

// Builds a fresh context from R for each call, so each run's history, run check list and flagged
// rows hold only that run's entries. Both runs write to the same r.csv path, so the bytes are read
// right after the run, before the next call overwrites the file.
RunOverR runOverR(const QString &format)
{
    const QString path = bankFilePath(QStringLiteral("r.csv"));
    WriterContext context = templateContext(templateReport(), path);
    RunOverR run;
    run.result = runBankFormat(format, context);
    run.bytes = readFileBytes(path);
    run.history = context.exportedTransactions.text();
    run.sentList = context.runCheckList.text();
    run.review = reviewTexts(context.reviewRows);
    return run;
}

} // namespace

// A case passes only if the file matches byte for byte and exported is the sole non-zero counter.
// Example: the First Citizens cents case has two checks, so "exported=2" is expected, meaning no
// row was skipped or held back.
TEST_P(NewerCsvCases, WritesTheCase)
{
    const NewerCsvCase &c = GetParam();
    const QString path = bankFilePath(QStringLiteral("case.csv"));
    WriterContext context = makeWriterContext(makeCheckReport(c.checks), path);
    context.bankID = QLatin1String(c.bankID);
    context.accountID = QLatin1String(c.accountID);

    const ExportResult result = runBankFormat(QLatin1String(c.format), context);

    EXPECT_EQ(readFileBytes(path), c.file);
    EXPECT_EQ(nonZeroCounters(result), QStringLiteral("exported=%1").arg(c.checks.size()));
}

// Names each test by NewerCsvCase::name rather than an index, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(Cases, NewerCsvCases, ::testing::ValuesIn(kNewerCsvCases),
                         [](const ::testing::TestParamInfo<NewerCsvCase> &info) {
                             return std::string(info.param.name);
                         });

// The two names lead to one writer: the same report gives the same file and the same results.
TEST_F(OnpointeOldNational, BothNamesWriteTheSameFileAndResults)
{
    // Both runs use the same report and IDs through runOverR; only the format name differs.
    const RunOverR onpointe = runOverR(QStringLiteral("Onpointe Treasury - CSV"));
    const RunOverR oldNational = runOverR(QStringLiteral("Old National Bank - CSV"));

    // Stops here on an empty file, so two empty outputs cannot pass the equality checks below.
    ASSERT_FALSE(onpointe.bytes.isEmpty());
    EXPECT_EQ(oldNational.bytes, onpointe.bytes);
    EXPECT_EQ(nonZeroCounters(oldNational.result), nonZeroCounters(onpointe.result));
    EXPECT_EQ(formatFlags(oldNational.result.formatDescription), formatFlags(onpointe.result.formatDescription));
    EXPECT_EQ(descriptionSlots(oldNational.result), descriptionSlots(onpointe.result));
    EXPECT_EQ(oldNational.history, onpointe.history);
    EXPECT_EQ(oldNational.sentList, onpointe.sentList);
    EXPECT_EQ(oldNational.review, onpointe.review);
}

// The account is typed with a comma and the bank ID is nine digits, as in the examples in
// exampleFormats.
TEST_P(NewerTemplateCsvExamples, WritesTheExamples)
{
    const ExampleFormat &f = GetParam();
    const ReportTable report = exampleReport();
    const QString path = bankFilePath(QStringLiteral("template-examples.txt"));
    WriterContext context = makeWriterContext(report, path);
    context.accountID = QStringLiteral("1234,5678901234564567");
    context.bankID = QStringLiteral("123456789");

    // The result is not checked; only the file is compared.
    runBankFormat(f.name, context);

    const QByteArray bytes = readFileBytes(path);
    EXPECT_EQ(bytes, goldenBytes(f.golden));
    // Splitting on '\n' leaves '\r' at the end of each line and an empty last element. Each part
    // line therefore gets '\r' appended, and contains() requires a whole line to match.
    const QList<QByteArray> lines = bytes.split('\n');
    for (const QString &line : f.partLines)
        EXPECT_TRUE(lines.contains(line.toLatin1() + '\r')) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formats, NewerTemplateCsvExamples, ::testing::ValuesIn(exampleFormats()), exampleTestName);

// Each list of the characters a payee keeps, over one payee that holds every
// punctuation character of set 29, a comma and a double quote.
TEST(NewerTemplateCsvPunctuation, PayeesKeepTheirFormatsCharacters)
{
    // Pins the punctuation set to 29 characters with exactly one backslash, so the payee below
    // stays a complete sample of that set.
    EXPECT_EQ(kTemplatePunctuation.size(), 29);
    EXPECT_EQ(kTemplatePunctuation.count(QLatin1Char('\\')), 1);
    // In the C++ literal, "\\" is a single backslash. The payee ends with a double quote, which
    // none of the three formats keeps.
    const QString payee = QStringLiteral("a'b&c/d\\e*f(g)h#i.j-k=l_m$n,o%p+q|r{s}t[u]v@w^x<y>z?!;:~\"");
    const struct {
        const char *format;
        const char *line;
    } cases[] = {
        {"Wells Fargo - CEO Fraud Manager - Payee - CSV",
         "1,2,7,01-02-2024,1.00,320,a'b&c/d\\e*f(g)h#i.j-k=l_m$nopqrstuvwxyz"},
        {"ConnectOne Bank - CSV", "1,2,7,1.00,01/02/24,I,\"a'b&c/def(g)h#i.j-klmn,op+qrstuv@wxyz;:\""},
        {"Columbia Bank - Payee Positive Pay - CSV", "7,1.00,01/02/2024,'abcdefghijklmn,opqrstuvwxyz',2,I"},
    };
    // Wells Fargo keeps the punctuation up to "$" and drops every later mark. ConnectOne keeps ' &
    // / ( ) # . - , + @ ; : and quotes the field because of the comma. Columbia keeps only letters
    // and the comma, inside single quotes.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format);
        // Every case writes to the same path, so each run's file replaces the previous one before
        // it is read.
        const QString path = bankFilePath(QStringLiteral("template-punctuation.txt"));
        WriterContext context = makeWriterContext(makeCheckReport({{"7", "", "-1.00", "", "1/2/2024", payee}}), path);
        context.bankID = QStringLiteral("1");
        context.accountID = QStringLiteral("2");
        runBankFormat(QString::fromLatin1(c.format), context);
        // One check yields exactly one CRLF-ended line, with no header.
        EXPECT_EQ(readFileBytes(path), QByteArray(c.line) + "\r\n");
    }
}
