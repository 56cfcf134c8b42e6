// The comma-separated formats without header or trailer: one report through
// every writer, each file compared with its golden file.

#include "fakemessagesink.h"
#include "foundation/outputfile.h"
#include "writers/writerregistry.h"
#include "writertestkit.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

class CommaSeparatedFormats : public BankWriterTest {};

// Every kind of check the formats treat differently, then the rows they count.
ReportTable commaSeparatedReport()
{
    QVector<CheckLine> lines{
        {"1001", "", "-125.50", "", "7/4/2025", "O'Brien & Sons, Inc."},
        {"1002", "", "0.00", "VOID: 75.00", "7/5/2025", "Caf\u00e9 M\u00fcller, Inc."}, // void with its amount
        {"1003", "Reconciled", "0.00", "Void", "7/6/2025", "Smith & Jones"},            // cleared void naming no amount
        {"A-12345678901", "", "-12,345,678.90", "", "12/31/2024", // 11 digits; 11 characters of amount
         "Gro\u00dfe Stra\u00dfe Lieferungen, Bau- und Handelsgesellschaft mbH"},
        {"1005", "", "-123,456,789.01", "", "1/2/2025", "Big Check"}, // 12 characters of amount
        {"1006", "", "-0.01", "", "2/3/2025", "#&!"},                 // the cleaners leave nothing
        {"1010", "", "-1.00", "", "3/4/2025", "Line\r\nBreak\tCo \u00b5"},
    };
    // The seven checks are followed by countedRows(). In every format the test expects those rows
    // to yield exactly one cleared, one prior, one blank-number and one non-numeric count.
    return makeCheckReport(lines + countedRows());
}

// Every format starts from the same stored history, so each run's history can be checked by its
// suffix.
const QString kStoredHistory = kSentBeforeHistory;

// In every row, exported, voided and other add up to 9. With the four counts expected to be one
// each, that gives the 13 the test asserts.
struct Format {
    const char *name;
    WriterFunction writer;
    const char *golden;
    int exported;
    int voided;
    int other; // amounts too long for the column, the deposit and the date
    // Expected run list: a leading comma, then exactly the exported checks, as many as exported,
    // in report order, then Prior:1008. Voided checks do not appear.
    const char *sent;
    // For example, in the formats that list 1005, it appears neither in sent nor in the history.
    QStringList leftOut; // accepted by the check test, then left out: no trace
};

const Format kFormats[] = {
    {"Wells Fargo - ARP Register CSV - California",
     writeWellsFargoArpRegisterCsvCalifornia,
     "wells-fargo-arp-register-csv-california",
     6,
     0,
     3,
     ",1001,1002,1003,A-12345678901,1006,1010,Prior:1008",
     {"1005"}},
    {"Truist Bank - BB&T Cash Manager - CSV",
     writeTruistBankBbtCashManagerCsv,
     "truist-bank-bbt-cash-manager-csv",
     5,
     2,
     2,
     ",1001,A-12345678901,1005,1006,1010,Prior:1008",
     {}},
    {"Citizens Bank - MI/OH/WI",
     writeCitizensBankMiOhWi,
     "citizens-bank-mi-oh-wi",
     7,
     0,
     2,
     ",1001,1002,1003,A-12345678901,1005,1006,1010,Prior:1008",
     {}},
    {"American Bank - MD",
     writeAmericanBankMd,
     "american-bank-md",
     6,
     0,
     3,
     ",1001,1002,1003,A-12345678901,1006,1010,Prior:1008",
     {"1005"}},
    {"Jonah Bank of Wyoming",
     writeJonahBankOfWyoming,
     "jonah-bank-of-wyoming",
     7,
     0,
     2,
     ",1001,1002,1003,A-12345678901,1005,1006,1010,Prior:1008",
     {}},
    {"Eastern Bank",
     writeEasternBank,
     "eastern-bank",
     5,
     0,
     4,
     ",1001,1002,1003,1006,1010,Prior:1008",
     {"A-12345678901", "1005"}},
    {"Chase - CSV",
     writeChaseCsv,
     "chase-csv",
     6,
     0,
     3,
     ",1001,1002,1003,A-12345678901,1006,1010,Prior:1008",
     {"1005"}},
    {"JP Morgan Access - PWS Delimited CSV",
     writeJpMorganAccessPwsDelimitedCsv,
     "jp-morgan-access-pws-delimited-csv",
     6,
     0,
     3,
     ",1001,1002,1003,A-12345678901,1006,1010,Prior:1008",
     {"1005"}},
};

// Every format gets the same IDs, prior-check skipping and stored history, so between runs only
// the writer changes.
WriterContext formatContext(const ReportTable &report, const QString &path)
{
    WriterContext context = makeWriterContext(report, path);
    context.bankID = QStringLiteral("12100024800019");
    context.accountID = QStringLiteral("12,3456789012345678901234567890123456789"); // a comma adds no column
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kStoredHistory);
    return context;
}

} // namespace

TEST_F(CommaSeparatedFormats, WriteTheirGoldenFilesAndCountWhatTheyLeaveOut)
{
    alphaNumericChecksAllowed = true;
    for (const Format &f : kFormats) {
        FakeMessageSink messages;
        const QString path = bankFilePath(QStringLiteral("comma-separated.csv"));
        WriterContext context = formatContext(commaSeparatedReport(), path);

        // The run finds the writer by the bank list's exact text.
        const WriterEntry *entry = findWriterEntry(QLatin1String(f.name));
        ASSERT_NE(entry, nullptr) << f.name;
        EXPECT_EQ(entry->writer, f.writer) << f.name;
        // An empty optional stops this test through ASSERT_TRUE before the result is read.
        const std::optional<ExportResult> run = callBankWriter(QLatin1String(f.name), context);
        ASSERT_TRUE(run.has_value()) << f.name;
        const ExportResult &result = *run;

        // The golden file is found from the format's golden stem, for example
        // writers/banks/eastern-bank.golden.
        EXPECT_EQ(readFileBytes(path),
                  readFileBytes(testDataPath(QStringLiteral("writers/banks/%1.golden").arg(QLatin1String(f.golden)))))
            << f.name;
        EXPECT_GT(outputFileNumber, 0) << f.name;
        EXPECT_EQ(messages.count(), 0) << f.name;
        EXPECT_EQ(result.exportedCount, f.exported) << f.name;
        EXPECT_EQ(result.voidedCount, f.voided) << f.name;
        EXPECT_EQ(result.clearedCount, 1) << f.name;
        EXPECT_EQ(result.priorExportCount, 1) << f.name;
        EXPECT_EQ(result.blankNumberCount, 1) << f.name;
        EXPECT_EQ(result.nonNumericNumberCount, 1) << f.name;
        EXPECT_EQ(result.otherReasonCount, f.other) << f.name;
        EXPECT_EQ(counterTotal(result), 13) << f.name; // every row but the two counted nowhere
        EXPECT_FALSE(result.formatDescription.describeFormat) << f.name;
        EXPECT_EQ(context.reviewRows.size(), 1) << f.name;

        EXPECT_EQ(context.runCheckList.text(), QLatin1String(f.sent)) << f.name;
        const QString history = context.exportedTransactions.text();
        // The new entries go in front: the history must end with a comma followed by the stored
        // text, unchanged.
        EXPECT_TRUE(history.endsWith(QLatin1Char(',') + kStoredHistory)) << f.name;
        EXPECT_EQ(history.count(QLatin1Char(',')), f.exported + 1) << f.name; // one entry per check written
        // A comma is put in front of the history so the first entry also matches the pattern of
        // comma, number and bar. For example, key 1005 looks for ",1005|".
        for (const QString &key : f.leftOut)
            EXPECT_FALSE((QLatin1Char(',') + history).contains(QLatin1Char(',') + key + QLatin1Char('|')))
                << f.name << " " << key.toStdString();
    }
}

TEST_F(CommaSeparatedFormats, AReportWithoutChecksGivesAnEmptyFile)
{
    // Two reports, one empty and one with a cleared check and a zero amount. For both, every
    // format is expected to write nothing.
    const ReportTable reports[] = {
        makeCheckReport({}),
        makeCheckReport({{"1007", "Cleared", "-10.00"}, {"1009", "", "0.00"}}),
    };
    for (const Format &f : kFormats) {
        for (const ReportTable &report : reports) {
            FakeMessageSink messages;
            const QString path = bankFilePath(QStringLiteral("comma-separated-empty.csv"));
            WriterContext context = formatContext(report, path);

            // Here the writer is called through the table's function pointer rather than looked up
            // by name.
            const ExportResult result = f.writer(context);

            // The file must exist even when empty. The history must stay exactly the stored text,
            // and the run list must stay empty.
            EXPECT_TRUE(QFileInfo::exists(path)) << f.name;
            EXPECT_EQ(readFileBytes(path), QByteArray()) << f.name;
            EXPECT_GT(outputFileNumber, 0) << f.name;
            EXPECT_EQ(messages.count(), 0) << f.name;
            EXPECT_EQ(result.exportedCount, 0) << f.name;
            EXPECT_EQ(context.exportedTransactions.text(), kStoredHistory) << f.name;
            EXPECT_EQ(context.runCheckList.text(), QString()) << f.name;
        }
    }
}
