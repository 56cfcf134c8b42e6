// The reasoned writers that describe nothing, and "Professional Bank Florida
// - CSV": every name run by its exact name over one report, each file
// compared with its golden file (tests/data/writers/banks/reasoned-writers.py).

#include "fakemessagesink.h"
#include "reasonedwriters.h"

namespace {

// 84 characters long, more than the 80 that Professional Bank Florida lists for its payee.
const QString kLongPayee
    = QStringLiteral("International Business Machines Corporation of the Americas and Associated Companies");

// Rows 2-7: the checks the formats treat differently; rows 8-15: countedRows().
ReportTable reasonedReport()
{
    // Rows 2 to 7. 1005 is a cleared void, written only where voids are taken; 1010 is the
    // billion-dollar check.
    const QVector<CheckLine> checks{
        {"1001", "", "-1,234.56", "", "4/3/2024", "Acme Supply"},
        {"1002", "", "0.00", "VOID: 250.00", "1/5/2024", "Ren\u00e9e\u2019s Caf\u00e9"},
        {"1003", "", "0.00", "Void", "1/6/2024", "Parts, Tools & Supply"}, // a void naming no amount
        {"123456789012", "", "-1,234.50", "", "12/31/2024", kLongPayee},
        {"1005", "Cleared", "0.00", "VOID: 10.00", "1/7/2024", "Acme, Inc"}, // taken where voids are
        {"1010", "", "-1,000,000,000.00", "", "1/8/2024", "Big Check"},      // 12 digits of cents
    };
    // Six checks plus eight counted rows: 14 reviewed rows, filling slots 2 to 15.
    return makeCheckReport(checks + countedRows());
}

WriterContext reasonedContext(const ReportTable &report, const QString &path)
{
    WriterContext context = makeWriterContext(report, path);
    context.accountID = QStringLiteral("12,345,678-90123");
    context.bankID = QStringLiteral("0710000139X");
    // With kSentBeforeHistory this yields prior=1 and the trailing "Prior:1008".
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kSentBeforeHistory);
    return context;
}

// Formats that take voids write all six checks.
const QStringList kReviewTakingVoids
    = QStringList{"2|OK|", "3|OK|", "4|OK|", "5|OK|", "6|OK|", "7|OK|"} + countedReview(true);
// Columbia State and First Northern review the three voids as "Voided".
const QStringList kReviewRefusingVoids
    = QStringList{"2|OK|", "3|" + kVoidedReview, "4|" + kVoidedReview, "5|OK|", "6|" + kVoidedReview, "7|OK|"}
    + countedReview(false);

// The field names match what expectReasonedRun and expectNoCheckButDescribed read from a case.
struct Format {
    QString name;
    const char *golden;
    QString counters;
    QString sent;
    QStringList history; // the numbers, newest first
    QStringList review;
    FormatDescription flags;
    QStringList described;
};

// Report order with the prior check last; kAllHistory holds the same numbers newest first.
const QString kAllSent = QStringLiteral(",1001,1002,1003,123456789012,1005,1010,Prior:1008");
const QStringList kAllHistory{"1010", "1005", "123456789012", "1003", "1002", "1001", "1008"};
// 6+1+1+2+1+1+2 = 14, one for each reviewed row.
const QString kAllCounters
    = QStringLiteral("exported=6 prior=1 cleared=1 zeroAmount=2 blankNumber=1 nonNumeric=1 other=2");

QStringList firstNorthernReview()
{
    QStringList review = kReviewRefusingVoids;
    // Index 5 is report row 7 (index 0 is row 2), the 1010 check. With three voids refused and
    // 1010 too large, only 2 of the six are exported and other rises to 3.
    review[5] = QStringLiteral("7|") + kTooLargeReview;
    return review;
}

// Columbia State exports 3 of the six, losing the three voids; the formats without descriptions
// pass an empty flag set and no lines.
const Format kFormats[] = {
    {"Professional Bank Florida - CSV",
     "professional-bank-florida-csv",
     kAllCounters,
     kAllSent,
     kAllHistory,
     kReviewTakingVoids,
     {.fileLayout = 2, .delimiter = ",", .bankSpecificFormat = true, .describeFormat = true},
     {"Account Number\t1\tNumeric\t-1\t-1\t-1\t", "Check Number\t2\tNumeric\t10\t-1\t-1\t",
      "Record Type\t3\tI/V\t1\t-1\t-1\tI for issue / V for void", "Amount\t4\t#0.00\t-1\t-1\t-1\tAmount with decimal",
      "Date\t5\tMM/DD/YYYY\t-1\t-1\t-1\t", "Payee\t6\tUSAlphaNumeric\t80\t-1\t-1\t"}},
    {"Bank of America - Cash Pro CSV",
     "bank-of-america-cash-pro-csv",
     kAllCounters,
     kAllSent,
     kAllHistory,
     kReviewTakingVoids,
     FormatDescription(),
     {}},
    {"Bank of America - Cash Pro CSV 2",
     "bank-of-america-cash-pro-csv-2",
     kAllCounters,
     kAllSent,
     kAllHistory,
     kReviewTakingVoids,
     FormatDescription(),
     {}},
    {"Capital One Bank - Payee - CSV",
     "capital-one-bank-payee-csv",
     kAllCounters,
     kAllSent,
     kAllHistory,
     kReviewTakingVoids,
     FormatDescription(),
     {}},
    {"Columbia State Bank - CSV",
     "columbia-state-bank-csv",
     "exported=3 prior=1 voided=3 cleared=1 zeroAmount=2 blankNumber=1 nonNumeric=1 other=2",
     ",1001,123456789012,1010,Prior:1008",
     {"1010", "123456789012", "1001", "1008"},
     kReviewRefusingVoids,
     FormatDescription(),
     {}},
    {"M&T Bank - Web InfoPLU$ CSV",
     "mt-bank-web-infoplus-csv",
     kAllCounters,
     kAllSent,
     kAllHistory,
     kReviewTakingVoids,
     FormatDescription(),
     {}},
    {"First Northern Bank",
     "first-northern-bank",
     "exported=2 prior=1 voided=3 cleared=1 zeroAmount=2 blankNumber=1 nonNumeric=1 other=3",
     ",1001,123456789012,Prior:1008",
     {"123456789012", "1001", "1008"},
     firstNorthernReview(),
     FormatDescription(),
     {}},
};

// Test names and failure messages name the format.
void PrintTo(const Format &f, std::ostream *os)
{
    *os << f.name.toStdString();
}

// Mixes the shared bank-writer fixture with the Format parameter.
class ReasonedWriters : public BankWriterTest, public ::testing::WithParamInterface<Format> {};

} // namespace

TEST_P(ReasonedWriters, WriteTheirGoldenFileAndReviewEveryRow)
{
    const Format &f = GetParam();
    FakeMessageSink messages;
    const QString path = bankFilePath(QStringLiteral("reasoned.csv"));
    WriterContext context = reasonedContext(reasonedReport(), path);

    const ExportResult result = runBankFormat(f.name, context);

    EXPECT_EQ(readFileBytes(path), goldenBytes(QLatin1String(f.golden)));
    EXPECT_EQ(messages.count(), 0);
    // The history text must start with the newest number followed by its '|' separator.
    EXPECT_TRUE(context.exportedTransactions.text().startsWith(f.history.first() + QLatin1Char('|')));
    EXPECT_EQ(context.reviewRows.size(), 16);
    expectReasonedRun(f, result, context);
}

TEST_P(ReasonedWriters, WriteAnEmptyFileForATitleOnlyReportAndStillDescribe)
{
    const Format &f = GetParam();
    FakeMessageSink messages;
    const QString path = bankFilePath(QStringLiteral("reasoned-empty.csv"));
    WriterContext context = reasonedContext(makeCheckReport({}), path);

    const ExportResult result = runBankFormat(f.name, context);

    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(readFileBytes(path), QByteArray());
    EXPECT_EQ(messages.count(), 0);
    // Slot 0 plus the title row.
    EXPECT_EQ(context.reviewRows.size(), 2);
    expectNoCheckButDescribed(f, result, context);
}

// formatTestName turns the bank name into a valid gtest test name.
INSTANTIATE_TEST_SUITE_P(Formats, ReasonedWriters, ::testing::ValuesIn(kFormats),
                         [](const ::testing::TestParamInfo<Format> &info) { return formatTestName(info.param.name); });

TEST(CashProPayee, KeepsItsThirtyCharactersAndFoldsCurlyApostrophes)
{
    EXPECT_EQ(kCashProPunctuation.size(), 30);
    EXPECT_EQ(kCashProPunctuation.count(QLatin1Char('\\')), 1);
    EXPECT_TRUE(kCashProPunctuation.endsWith(QChar(0x2018)));
    // The curly apostrophe folds to ' , while the double quotes and the tilde are dropped;
    // removing the tilde leaves two spaces before "[East]". Brackets, comma, percent and backslash
    // are kept.
    EXPECT_EQ(cleanTextWithoutAccents(QStringLiteral("O\u2019Neil \"Bros\" ~ [East], 50% \\ Co."), kCashProPunctuation,
                                      QString()),
              QStringLiteral("O'Neil Bros  [East], 50% \\ Co."));
}
