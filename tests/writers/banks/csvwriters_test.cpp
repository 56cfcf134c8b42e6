// The comma-separated formats of one line per check, with or without a title
// line: each run by its bank format name over one report and compared byte
// for byte with its golden file (tests/data/writers/banks/csv-writers.py
// writes them from the record tables).

#include "fakemessagesink.h"
#include "foundation/outputfile.h"
#include "writertestkit.h"

namespace {

const QString kLongPayee
    = QStringLiteral("Jos\u00e9 M\u00fcller & S\u00f6hne, Inc.\r\nLine\tTwo O\u2018Brien, Supply and "
                     "Gear for All Seasons of the Greater Springfield Metropolitan Area Ltd.");

// Every kind of row these formats treat differently, then the rows they
// count (writertestkit.h).
ReportTable csvReport()
{
    const QVector<CheckLine> lines{
        {"1001", "", "-1,234.56", "", "7/3/2026", kLongPayee},
        {"1002", "", "0.00", "VOID: 75.00", "2/3/2026", "Bolt, Hardware"},     // a void naming its amount
        {"1003", "", "0.00", "Void", "2/4/2026", "Cory Lane"},                 // a void naming none
        {"1004", "Reconciled", "0.00", "VOID: 40.00", "2/5/2026", "Dana Oak"}, // a cleared void of amount 0
        {"1005", "Cleared", "-40.00", "VOID", "2/6/2026", "Eve Stone"},        // an issue (not 0), cleared
        {"A-1234567890123456", "", "-5.25", "", "12/31/2025", "Frank & Co."},  // 16 digits
        {"1013", "", "-12,345,678.90", "", "1/2/2026", "Big Builder"},         // "0.00" of 11, cents of 10
        {"1014", "", "-1,234,567,890.12", "", "1/3/2026", "Bigger Builder"},   // "0.00" of 13, cents of 12
    };
    return makeCheckReport(lines + countedRows());
}

// The checks that isCheckIncluded accepts from csvReport, in report order.
const QStringList kAccepted{"1001", "1002", "1003", "1004", "A-1234567890123456", "1013", "1014"};

struct CsvFormat {
    const char *testName;
    const char *bankFormatName;
    const char *golden;
    const char *bankID;
    QStringList written;
    int voided; // 3: voids refused; 0: voids taken
    QByteArray titleRowOnly;
};

const QByteArray kNoFile;

const CsvFormat kFormats[] = {
    {"BankOfAmericaCashProCsvImpacs",
     "Bank of America - Cash Pro CSV IMPACS",
     "bank-of-america-cash-pro-csv-impacs",
     "071000013",
     {"1001", "A-1234567890123456", "1013", "1014"},
     3,
     kNoFile},
    {"HeritageBankNorthwestCsv", "Heritage Bank Northwest - CSV", "heritage-bank-northwest-csv",
     "HB26 user data value 0123", kAccepted, 0, kNoFile},
    {"MtBankCsvLegacy", "M&T Bank - CSV (legacy format)", "mt-bank-csv-legacy", "", kAccepted, 0, kNoFile},
    {"MbFinancialWebExpressCsv", "MB Financial - Web Express - CSV", "mb-financial-web-express-csv", "",
     kAccepted.mid(0, 6), 0, kNoFile},
    {"BankOfTheWest",
     "Bank of the West",
     "bank-of-the-west",
     "",
     {"1001", "A-1234567890123456", "1013", "1014"},
     3,
     kNoFile},
    {"BankUnitedCsv", "Bank United - CSV", "bank-united-csv", "", kAccepted.mid(0, 6), 0, kNoFile},
    {"CityNationalBankPayee50Csv", "City National Bank - Payee 50 - CSV", "city-national-bank-payee-50-csv", "",
     kAccepted.mid(0, 5), 0, kNoFile},
    {"ZionsBankCsv", "Zions Bank - CSV", "zions-bank-csv", "", kAccepted.mid(0, 6), 0,
     "Check Number,Amount,Date,Payee,Account number,Void\r\n"},
    {"FirstRepublicBankCsv", "First Republic Bank - CSV", "first-republic-bank-csv", "", kAccepted.mid(0, 6), 0,
     "Record Indicator,Acct Number,Check Number,Issue Amt,Issue Date,Payee Name\r\n"},
    {"BenningtonStateBank", "Bennington State Bank", "bennington-first-heritage-csv", "", kAccepted, 0,
     "Void,Account Number,Check Number,Issue Date,Amount,Payee Name\r\n"},
    {"FirstHeritageBankCsv", "First Heritage Bank - CSV", "bennington-first-heritage-csv", "", kAccepted, 0,
     "Void,Account Number,Check Number,Issue Date,Amount,Payee Name\r\n"},
    {"PncPinacleDelimitedPayee", "PNC Pinacle - Delimited - Payee", "pnc-pinacle-delimited-payee", "",
     kAccepted.mid(0, 6), 0, kNoFile},
    {"SuncrestBank", "Suncrest Bank", "suncrest-bank", "", kAccepted.mid(0, 6), 0, kNoFile},
    {"SignatureBankPayeeCsv", "Signature Bank - Payee - CSV", "signature-bank-payee-csv", "", kAccepted.mid(0, 6), 0,
     kNoFile},
};

class CsvWriters : public BankWriterTest, public ::testing::WithParamInterface<CsvFormat> {};

// The context of every run: the account with a comma (dropped by the record)
// and longer than every account field; check 1008 sent before, skipped.
WriterContext csvContext(const ReportTable &report, const QString &path, const CsvFormat &f)
{
    WriterContext context = makeWriterContext(report, path);
    context.accountID = QStringLiteral("12,3456789012345678901234567890123456789");
    context.bankID = QLatin1String(f.bankID);
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kSentBeforeHistory);
    return context;
}

} // namespace

TEST_P(CsvWriters, WritesItsGoldenFileAndCountsWhatItLeavesOut)
{
    const CsvFormat &f = GetParam();
    alphaNumericChecksAllowed = true;
    FakeMessageSink messages;
    const QString path = bankFilePath(QStringLiteral("csv-writer.csv"));
    WriterContext context = csvContext(csvReport(), path, f);

    const ExportResult result = runBankFormat(QLatin1String(f.bankFormatName), context);

    EXPECT_EQ(readFileBytes(path), goldenBytes(QLatin1String(f.golden)));
    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(messages.count(), 0);
    const int written = int(f.written.size());
    EXPECT_EQ(result.exportedCount, written);
    EXPECT_EQ(result.voidedCount, f.voided);
    // A cleared check whose memo says "VOID" at a non-zero amount is an
    // issue: it counts as cleared, never as voided.
    EXPECT_EQ(result.clearedCount, 2);
    EXPECT_EQ(result.priorExportCount, 1);
    EXPECT_EQ(result.blankNumberCount, 1);
    EXPECT_EQ(result.nonNumericNumberCount, 1);
    // The deposit, the date that is no date, and the checks whose amount is
    // wider than the format's amount field.
    const int tooLarge = f.voided == 3 ? 0 : int(kAccepted.size()) - written;
    EXPECT_EQ(result.otherReasonCount, 2 + tooLarge);
    EXPECT_EQ(counterTotal(result), 14);
    EXPECT_EQ(formatFlags(result.formatDescription), formatFlags(FormatDescription()));
    EXPECT_EQ(descriptionSlots(result), QStringList(kFieldDescriptionSlots, QString()));
    EXPECT_EQ(context.reviewRows.size(), 1);

    // Only the checks written are in the sent list and the history.
    EXPECT_EQ(context.runCheckList.text(),
              QLatin1Char(',') + f.written.join(QLatin1Char(',')) + QStringLiteral(",Prior:1008"));
    QStringList newestFirst(f.written.rbegin(), f.written.rend());
    EXPECT_EQ(historyNumbers(context.exportedTransactions.text()), newestFirst << QStringLiteral("1008"));
}

TEST_P(CsvWriters, AReportOfItsTitleRowAloneGivesTheFormatsEmptyFile)
{
    const CsvFormat &f = GetParam();
    const QString path = bankFilePath(QStringLiteral("csv-writer-empty.csv"));
    WriterContext context = csvContext(makeCheckReport({}), path, f);

    const ExportResult result = runBankFormat(QLatin1String(f.bankFormatName), context);

    EXPECT_EQ(readFileBytes(path), f.titleRowOnly);
    EXPECT_EQ(counterTotal(result), 0);
    EXPECT_EQ(context.runCheckList.text(), QString());
    EXPECT_EQ(context.exportedTransactions.text(), kSentBeforeHistory);
}

INSTANTIATE_TEST_SUITE_P(Formats, CsvWriters, ::testing::ValuesIn(kFormats),
                         [](const ::testing::TestParamInfo<CsvFormat> &info) { return info.param.testName; });

// The IMPACS payee: cleaned with the format's punctuation (accents and curly
// quotes folded first), quoted when it held a comma, then without commas;
// never cut.
class BankOfAmericaCashProCsvImpacs : public BankWriterTest {};

TEST_F(BankOfAmericaCashProCsvImpacs, PayeeQuotedWhenItHeldACommaThenWithoutCommas)
{
    const QString path = bankFilePath(QStringLiteral("impacs.csv"));
    WriterContext context = makeWriterContext(
        makeCheckReport({
            {"1", "", "-1.00", "", "7/3/2026", "Smith, Jones & Co."},
            {"2", "", "-1.00", "", "7/3/2026", "Smith Jones & Co."},
            {"3", "", "-1.00", "", "7/3/2026", "Caf\u00e9 M\u00fcller \u00c6ther"},
            {"4", "", "-1.00", "", "7/3/2026", "O\u2018Brien \u2019n Sons"},
            {"5", "", "-1.00", "", "7/3/2026", "A\\B/C ~\"x\" {1}:[2]; $=!<>-()#%.+?_|^*@"},
            {"6", "", "-1.00", "", "7/3/2026", QStringLiteral("W").repeated(120) + QStringLiteral(", End")},
        }),
        path);
    context.accountID = QStringLiteral("345");
    context.bankID = QStringLiteral("678");

    EXPECT_EQ(runBankFormat(QStringLiteral("Bank of America - Cash Pro CSV IMPACS"), context).exportedCount, 6);

    const QByteArray start = "000000000345,000000678,";
    const QByteArray middle = ",00000000001.00,07/03/2026,I,";
    EXPECT_EQ(readFileBytes(path),
              crlfLines({
                  start + "0000000001" + middle + "\"Smith Jones & Co.\"",
                  start + "0000000002" + middle + "Smith Jones & Co.",
                  start + "0000000003" + middle + "Cafe Muller Aether",
                  start + "0000000004" + middle + "O'Brien 'n Sons",
                  start + "0000000005" + middle + "A\\B/C x {1}:[2]; $=!<>-()#%.+?_|^*@",
                  start + "0000000006" + middle + "\"" + QByteArray(120, 'W') + " End\"",
              }));
}
