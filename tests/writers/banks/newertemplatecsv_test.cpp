// The comma-separated writers of the newer full template over report R, each
// format by its exact name, and the cases each format words for itself.

#include "templatereport.h"

namespace {

FormatDescription newerCsvFormat(bool bankSpecificFormat)
{
    return {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = bankSpecificFormat,
            .describeFormat = true};
}

const QString kPayeeNoCommas =
    QStringLiteral("Payee|%1|USAlphaNumeric+|-1|-1|-1|AlphaNumeric with select punctuation. No commas.");

std::vector<TemplateFormat> newerCsvFormats()
{
    const QStringList onpointe = fieldLines({
        "ABA Routing Number|1|Numeric|9|-1|-1|", "Account Number|2|Numeric|10|-1|-1|",
        "Amount|3|#0.00|-1|-1|-1|Amount with decimal", "Check Number|4|Numeric|13|-1|-1|",
        "Date|5|MM/DD/YYYY|-1|-1|-1|", kPayeeNoCommas.arg(6), "Record Type|7|I/V|-1|-1|-1|I for issue / V for void",
    });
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
        {"MidFirst Bank", "midfirst-bank", 0,
         {.fileLayout = 2, .delimiter = QStringLiteral(","), .describeFormat = true, .hasHeaderRecord = true},
         fieldLines({"Routing Number|1|Numeric|-1|-1|-1|ABA/TRC", "Account Number|2|Numeric|-1|-1|-1|",
                     "Check Number|3|Numeric|-1|-1|-1|", "Amount|4|#0.00|-1|-1|-1|Amount with decimal",
                     "Issued Date|5|MMDDYY|-1|-1|-1|", "Issue Type|6|Issue/Void|-1|-1|-1|Issue for issue / Void for void",
                     "Issue Action|7|Add|-1|-1|-1|Always 'Add'", kPayeeNoCommas.arg(8)}),
         templateReasons(), "ABA/TRC,Account,Check Number,Amount,Issued Date,Issue Type,Issue Action,Payee\r\n"},
        {"Citizens Business Bank - California", "citizens-business-bank-california", 0, newerCsvFormat(false),
         fieldLines({"Record Type|1|I/V|-1|-1|-1|I for issue / V for void", "Account Number|2|Numeric|-1|-1|-1|",
                     "Check Number|3|Numeric|-1|-1|-1|", "Date|4|MM/DD/YYYY|-1|-1|-1|",
                     "Amount|5|#0.00|-1|-1|-1|Amount with decimal",
                     "Payee|6|USAlphaNumeric+|-1|-1|-1|AlphaNumeric with select punctuation. Commas included using "
                     "double-quote text qualifier."}),
         templateReasons(), QByteArray()},
        {"First Citizens Bank - CSV #1", "first-citizens-bank-csv-1", 0, newerCsvFormat(true),
         fieldLines({"Bank Code|1|Numeric|3|-1|-1|", "ABA Routing Number|2|Numeric|9|-1|-1|",
                     "Account Number|3|Numeric|34|-1|-1|", "Issue/Void Indicator|4|I/V|1|-1|-1|I for issue / V for void",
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
    };
}

class NewerTemplateCsv : public TemplateFormatTest {};

} // namespace

TEST_P(NewerTemplateCsv, WritesReportR)
{
    expectTemplateRun(GetParam());
}

TEST_P(NewerTemplateCsv, WritesAReportOfTitlesOnly)
{
    expectTitleOnlyRun(GetParam());
}

TEST_P(NewerTemplateCsv, WritesNothingWhenAColumnIsMissing)
{
    expectMissingColumnRun(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Formats, NewerTemplateCsv, ::testing::ValuesIn(newerCsvFormats()), templateTestName);

namespace {

// One check report and the IDs it runs with, and the file one format gives.
struct NewerCsvCase {
    const char *name; // the test's name
    const char *format;
    const char *bankID;
    const char *accountID;
    QVector<CheckLine> checks;
    QByteArray file;
};

void PrintTo(const NewerCsvCase &c, std::ostream *os)
{
    *os << c.format;
}

const char kMidFirstTitle[] = "ABA/TRC,Account,Check Number,Amount,Issued Date,Issue Type,Issue Action,Payee";

const NewerCsvCase kNewerCsvCases[] = {
    // An empty routing number leaves its field empty: the line begins with the delimiter.
    {"MidFirstBankWithoutRoutingNumber", "MidFirst Bank", "", "12,345", {{"1001", "", "-250.00", "", "3/5/2024", "Smith, Jones & Co."}},
     crlfLines({kMidFirstTitle, ",12345,1001,250.00,030524,Issue,Add,Smith Jones & Co."})},
    // Whole cents without separators, a void at the amount its memo names.
    {"FirstCitizensBankCSV1Cents", "First Citizens Bank - CSV #1", "021,000,021", "12345",
     {{"1001", "", "-1,234.56", "", "3/5/2024", "Acme Supply"},
      {"1002", "", "0.00", "VOID: 80.10", "3/6/2024", "Bolt Hardware"}},
     crlfLines({"001,021000021,12345,I,123456,03052024,1001,Acme Supply",
                "001,021000021,12345,V,8010,03062024,1002,Bolt Hardware"})},
    {"FirstCitizensBankCSV1WithoutRoutingNumber", "First Citizens Bank - CSV #1", "", "12345", {{"1001", "", "-1.00", "", "3/5/2024", "Acme Supply"}},
     crlfLines({"001,,12345,I,100,03052024,1001,Acme Supply"})},
    // An account of 40 characters (its commas removed first) keeps its first 34.
    {"TruistBankDigitalTreasurySystemDefinedCSVLongAccount", "Truist Bank - Digital Treasury - System Defined - CSV", "", "1234567890,1234567890,1234567890,1234567890",
     {{"1001", "", "-250.00", "", "3/5/2024", "Acme Supply"}},
     crlfLines({"1234567890123456789012345678901234,I,25000,03052024,1001,Acme Supply"})},
    // Nothing is cut to the described maximum lengths; an empty routing number leaves its field empty.
    {"OnpointeTreasuryCSVLongValuesWithoutRoutingNumber", "Onpointe Treasury - CSV", "", "123456789012345", {{"123456789012345", "", "-250.00", "", "3/5/2024", "Acme Supply"}},
     crlfLines({",123456789012345,250.00,123456789012345,03/05/2024,Acme Supply,I"})},
    // No bank or account value reaches the file.
    {"FirstNationalBankofPennsylvaniaPositivePayCSVIgnoresTheIDs",
     "First National Bank of Pennsylvania - Positive Pay - CSV", "999,999", "55,55",
     {{"1001", "", "-250.00", "", "3/5/2024", "Acme Supply"}}, crlfLines({"1001,250.00,Acme Supply,03/05/2024,I"})},
};

class NewerCsvCases : public BankWriterTest, public ::testing::WithParamInterface<NewerCsvCase> {};
class OnpointeOldNational : public BankWriterTest {};

// The results of one run of a format over R, to compare two runs whole.
struct RunOverR {
    QByteArray bytes;
    ExportResult result;
    QString history;
    QString sentList;
    QStringList review;
};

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

INSTANTIATE_TEST_SUITE_P(Cases, NewerCsvCases, ::testing::ValuesIn(kNewerCsvCases),
                         [](const ::testing::TestParamInfo<NewerCsvCase> &info) { return std::string(info.param.name); });

// The two names lead to one writer: the same report gives the same file and the same results.
TEST_F(OnpointeOldNational, BothNamesWriteTheSameFileAndResults)
{
    const RunOverR onpointe = runOverR(QStringLiteral("Onpointe Treasury - CSV"));
    const RunOverR oldNational = runOverR(QStringLiteral("Old National Bank - CSV"));

    ASSERT_FALSE(onpointe.bytes.isEmpty());
    EXPECT_EQ(oldNational.bytes, onpointe.bytes);
    EXPECT_EQ(nonZeroCounters(oldNational.result), nonZeroCounters(onpointe.result));
    EXPECT_EQ(formatFlags(oldNational.result.formatDescription), formatFlags(onpointe.result.formatDescription));
    EXPECT_EQ(descriptionSlots(oldNational.result), descriptionSlots(onpointe.result));
    EXPECT_EQ(oldNational.history, onpointe.history);
    EXPECT_EQ(oldNational.sentList, onpointe.sentList);
    EXPECT_EQ(oldNational.review, onpointe.review);
}
