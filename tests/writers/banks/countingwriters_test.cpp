// The twelve counting writers, each run by its bank format name over one
// report and compared byte for byte with its golden file. The counters tell
// the three families apart: voids written without a void step, voids written
// with one, and voids refused.

#include "fakemessagesink.h"
#include "foundation/outputfile.h"
#include "writertestkit.h"

namespace {

// The Parts' worked examples and every kind of row the formats treat
// differently, then the counted rows.
ReportTable countingReport()
{
    const QVector<CheckLine> lines{
        {"1234", "", "-1,500.00", "", "3/7/2024", "Acme Supply, Inc"},
        {"100", "", "-12.34", "", "4/3/2000", "Acme Supply Inc"},
        {"3001", "", "0.00", "VOID: 12.34", "5/1/2024", "Bolt Hardware"},
        {"3002", "", "0.00", "VOID: 12.3", "5/2/2024", "Cory Lane"},               // names no amount
        {"3003", "Reconciled", "-5.00", "VOID: 5.00", "5/3/2024", "Cleared Void"}, // an issue (not 0): cleared
        {"3004", "", "-2.50", "", "5/4/2024",
         "Zo\u00eb \"Zed\" Harper & Co., Landscaping\r\nand Garden Supplies for Homes, Offices and Public Parks of the "
         "County"},
        {"123456789012", "", "-1.00", "", "5/5/2024", "Dana Oak"},
        {"A-77", "", "-7.77", "", "5/6/2024", "Eve Stone"},
        {"3005", "", "-123,456,789.01", "", "5/7/2024", "Big Check"}, // 12 characters of amount
        {"3006", "Uncleared", "0.00", "", "5/8/2024", "Zero Check"},  // counted nowhere
    };
    return makeCheckReport(lines + countedRows());
}

// The counters of one family of the frame over countingReport(), before the
// amounts that do not fit a format.
struct Counters {
    int exported;
    int voided;
    int cleared;
};
// Voids written; a cleared check whose memo says "VOID" at a non-zero amount
// is an issue, and counts as cleared.
constexpr Counters kVoidsWritten{8, 0, 2};
// Voids written, with a void step: the same, as no void is left out.
constexpr Counters kVoidsWrittenWithVoidStep{8, 0, 2};
// Voids refused, every one of them counted as voided.
constexpr Counters kVoidsRefused{6, 2, 2};

const QString kAllAccepted = QStringLiteral(",1234,100,3001,3002,3004,123456789012,A-77,3005,Prior:1008");
const QString kNoVoids = QStringLiteral(",1234,100,3004,123456789012,A-77,3005,Prior:1008");
const QString kAmountsOfElevenCharacters = QStringLiteral(",1234,100,3001,3002,3004,123456789012,A-77,Prior:1008");

struct Format {
    const char *testName;
    const char *name;
    const char *golden;
    Counters counters;
    int tooLarge; // amounts longer than the format's amount field
    QString sent;
    int lineWidth = 0; // fixed width: every line's length before its CR LF
};

const Format kFormats[] = {
    {"FirstBankOfHighlandPark", "First Bank of Highland Park", "first-bank-of-highland-park", kVoidsWritten, 0,
     kAllAccepted},
    {"BancFirstPositivePay", "BancFirst - Positive Pay", "bancfirst-positive-pay", kVoidsWritten, 1,
     kAmountsOfElevenCharacters},
    {"FirstSecurityBank", "First Security Bank", "first-security-bank", kVoidsWritten, 0, kAllAccepted},
    {"CitizenUnionBank", "Citizen Union Bank", "citizen-union-bank", kVoidsWritten, 1, kAmountsOfElevenCharacters},
    {"CnbBankTrust", "CNB Bank & Trust", "cnb-bank-trust", kVoidsRefused, 0, kNoVoids},
    {"CaliforniaBankTrust", "California Bank Trust", "california-bank-trust", kVoidsWrittenWithVoidStep, 0,
     kAllAccepted},
    {"UmpquaBank", "Umpqua Bank", "umpqua-bank", kVoidsWrittenWithVoidStep, 0, kAllAccepted},
    {"CaliforniaBankOfCommerce", "California Bank of Commerce", "california-bank-of-commerce",
     kVoidsWrittenWithVoidStep, 0, kAllAccepted},
    {"CentennialBank", "Centennial Bank (My100Bank)", "centennial-bank", kVoidsRefused, 0, kNoVoids},
    {"FultonBank", "Fulton Bank", "fulton-bank", kVoidsWrittenWithVoidStep, 0, kAllAccepted},
    {"HeartlandBank", "Heartland Bank", "heartland-bank", kVoidsWrittenWithVoidStep, 0, kAllAccepted},
    {"DollarBankFixedWidth", "Dollar Bank - Fixed Width", "dollar-bank-fixed-width", kVoidsWrittenWithVoidStep, 0,
     kAllAccepted, 80},
};

void PrintTo(const Format &f, std::ostream *out)
{
    *out << f.name;
}

WriterContext countingContext(const ReportTable &report, const QString &path)
{
    WriterContext context = makeWriterContext(report, path);
    context.accountID = QStringLiteral("12,3456789012"); // a comma adds no column
    context.bankID = QStringLiteral("ignored");
    context.remoteID = QStringLiteral("ignored");
    context.batchID = QStringLiteral("ignored");
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kSentBeforeHistory);
    return context;
}

class CountingWriters : public BankWriterTest, public ::testing::WithParamInterface<Format> {};

} // namespace

TEST_P(CountingWriters, WritesItsGoldenFileAndCountsWhatItLeavesOut)
{
    const Format &f = GetParam();
    alphaNumericChecksAllowed = true;
    FakeMessageSink messages;
    const QString path = bankFilePath(QLatin1String(f.golden) + QStringLiteral(".txt"));
    WriterContext context = countingContext(countingReport(), path);

    const ExportResult result = runBankFormat(QLatin1String(f.name), context);

    const QByteArray bytes = readFileBytes(path);
    EXPECT_EQ(bytes, goldenBytes(QLatin1String(f.golden)));
    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(result.exportedCount, f.counters.exported - f.tooLarge);
    EXPECT_EQ(result.voidedCount, f.counters.voided);
    EXPECT_EQ(result.clearedCount, f.counters.cleared);
    EXPECT_EQ(result.priorExportCount, 1);
    EXPECT_EQ(result.blankNumberCount, 1);
    EXPECT_EQ(result.nonNumericNumberCount, 1);
    EXPECT_EQ(result.otherReasonCount, f.tooLarge + 2); // and the deposit and the date
    EXPECT_EQ(result.zeroAmountCount, 0);
    EXPECT_EQ(counterTotal(result), 15); // every row but the heading and the two zero amounts
    expectCountersOnly(result, context);

    // One line per check written; a check left out for its amount leaves no trace.
    EXPECT_EQ(bytes.count("\r\n"), result.exportedCount);
    if (f.lineWidth > 0) {
        for (const QByteArray &line : bytes.split('\n').mid(0, result.exportedCount))
            EXPECT_EQ(line.size(), f.lineWidth + 1) << line.constData(); // and its CR
    }
    EXPECT_EQ(context.runCheckList.text(), f.sent);
    EXPECT_EQ(historyNumbers(context.exportedTransactions.text()),
              historyAfterSending(f.sent, {QStringLiteral("1008")}));

    // A report of its title row alone gives an empty file.
    WriterContext empty = countingContext(makeCheckReport({}), path);
    const ExportResult emptyResult = runBankFormat(QLatin1String(f.name), empty);
    EXPECT_EQ(readFileBytes(path), QByteArray());
    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(counterTotal(emptyResult), 0);
    EXPECT_EQ(empty.runCheckList.text(), QString());
}

INSTANTIATE_TEST_SUITE_P(Formats, CountingWriters, ::testing::ValuesIn(kFormats),
                         [](const ::testing::TestParamInfo<Format> &info) { return std::string(info.param.testName); });
