// The described reasoned writers: OceanFirst, Bank of Greene County,
// Westamerica, Commerce Bank, Liberty Bank and First Citizens CSV #2, every
// name run by its exact name over one report, each file compared with its
// golden file (tests/data/writers/banks/described-reasoned-writers.py) and
// each description with the bank's field table.

#include "fakemessagesink.h"
#include "reasonedwriters.h"

namespace {

// Longer than every payee field the descriptions list (116 characters against at most 107 for
// Commerce Bank), with a comma and an "&".
const QString kLongPayee = QStringLiteral("Northern Regional Plumbing, Heating & Air Conditioning Supply Co. of the "
                                          "Greater Springfield Metropolitan Area, Inc.");

// Rows 2-7: the checks the formats treat differently; rows 8-15: countedRows().
ReportTable describedReport()
{
    const QVector<CheckLine> checks{
        {"1001", "", "-1,234.56", "", "4/3/2024", "Acme Supply"},
        {"1002", "", "0.00", "VOID: 250.00", "1/5/2024", "O'Brien & Sons, Inc."},
        {"1003", "", "0.00", "Void", "1/6/2024", "Ren\u00e9e\u2019s Caf\u00e9 / #2 (West)"}, // no amount named
        {"123456789012", "", "-12,345,678.90", "", "12/31/2024", kLongPayee},                // 11 characters of amount
        {"1005", "Cleared", "0.00", "VOID: 10.00", "1/7/2024", "Acme, Inc"},                 // taken where voids are
        {"1006", "", "-5.00", "", "2/9/2024", "***"}, // nothing left of the payee
    };
    return makeCheckReport(checks + countedRows());
}

// Passing skipPriorChecks with kSentBeforeHistory makes countedRows' check 1008 count as sent
// before: it appears as "Prior:1008" in every sent list and as prior=1 in every counter line.
WriterContext describedContext(const ReportTable &report, const QString &path)
{
    WriterContext context = makeWriterContext(report, path);
    context.accountID = QStringLiteral("98,765,432,1098765432101");
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kSentBeforeHistory);
    return context;
}

// One bank format with everything the run must give: the golden file, the counter line, the sent
// list, the history, the review rows, the description flags, and one Tab-separated line per
// described field.
struct Format {
    QString name;
    const char *golden;
    const char *titleOnlyGolden; // nullptr: an empty file
    int width;                   // fixed width: every line's length; 0 otherwise
    QString counters;
    QString sent;
    QStringList history; // the numbers, newest first
    QStringList review;
    FormatDescription flags;
    QStringList described;
};

// The counters of a format that writes all six checks of rows 2-7 (exported=6); the other eight
// are spread over the counted rows.
const QString kAllCounters
    = QStringLiteral("exported=6 prior=1 cleared=1 zeroAmount=2 blankNumber=1 nonNumeric=1 other=2");
const QString kAllSent = QStringLiteral(",1001,1002,1003,123456789012,1005,1006,Prior:1008");
const QStringList kAllHistory{"1006", "1005", "123456789012", "1003", "1002", "1001", "1008"};
// Rows 2-7 all pass review; countedReview(true) supplies the rows that countedRows() adds.
const QStringList kReviewAll = QStringList{"2|OK|", "3|OK|", "4|OK|", "5|OK|", "6|OK|", "7|OK|"} + countedReview(true);

// In the table, fixed-width formats pass layout 1 with no delimiter, and delimited ones pass
// layout 2 with a Tab or a comma.
FormatDescription described(int layout, const char *delimiter)
{
    return {.fileLayout = layout,
            .delimiter = QLatin1String(delimiter),
            .bankSpecificFormat = true,
            .describeFormat = true};
}

// Index 3 is report row 5, check 123456789012. Its amount "12345678.90" is 11 characters, one more
// than OceanFirst's 10-character Amount field. The check is left out, so OceanFirst's counters
// read exported=5 other=3, and 123456789012 is missing from its sent list and history.
QStringList oceanFirstReview()
{
    QStringList review = kReviewAll;
    review[3] = QStringLiteral("5|") + kTooLargeReview;
    return review;
}

// Liberty Bank leaves out 1002, 1003 and the cleared 1005 as voids (voided=3, review rows 3, 4 and
// 6). It writes only 1001, 123456789012 and 1006, and it is the only format with a title-only
// golden file.
const Format kFormats[] = {
    {"OceanFirst - Fixed Width",
     "oceanfirst-fixed-width",
     nullptr,
     90,
     "exported=5 prior=1 cleared=1 zeroAmount=2 blankNumber=1 nonNumeric=1 other=3",
     ",1001,1002,1003,1005,1006,Prior:1008",
     {"1006", "1005", "1003", "1002", "1001", "1008"},
     oceanFirstReview(),
     described(1, ""),
     {"Account Number\t1\tNumeric\t0\t1\t16\t", "Check Number\t2\tNumeric\t0\t17\t10\t",
      "Amount\t3\t#0.00\t0\t27\t10\tAmount with decimal", "Issue Date\t4\tMMDDYYYY\t0\t37\t8\t",
      "Record Type\t5\tI/V\t0\t45\t1\tI for Issue & V for void", "Payee\t6\tUSAlphaNumeric\t0\t46\t45\t"}},
    {"Bank of Greene County",
     "bank-of-greene-county",
     nullptr,
     0,
     kAllCounters,
     kAllSent,
     kAllHistory,
     kReviewAll,
     described(2, "\t"),
     {"Account Number\t1\tNumeric\t22\t0\t0\t", "Issue Date\t2\tMM/DD/YYYY\t10\t0\t10\t",
      "Amount\t3\t#0.00\t18\t0\t0\tAmount with decimal", "Record Type\t4\tI/V\t1\t0\t1\tI for issue / V for void",
      "Payee\t5\tUSAlphaNumeric\t30\t0\t0\t", "Check Number\t6\tNumeric\t10\t0\t0\t"}},
    {"Westamerica Bank - CSV",
     "westamerica-bank-csv",
     nullptr,
     0,
     kAllCounters,
     kAllSent,
     kAllHistory,
     kReviewAll,
     described(2, ","),
     {"Account Number\t1\tNumeric\t19\t-1\t-1\t", "Date\t2\tMMDDYYYY\t8\t-1\t-1\t",
      "Check Number\t3\tNumeric\t9\t-1\t-1\t", "Amount\t4\tNumeric\t11\t-1\t-1\tAmount with decimal",
      "Payee\t5\tUSAlphaNumeric\t40\t-1\t-1\tAlphaNumeric only", "User Data\t6\t(blank)\t20\t-1\t-1\tAlphaNumeric only",
      "Record Type\t7\tR/V\t1\t-1\t-1\tR for issue - V for void",
      "Action Indicator\t8\tA/D\t1\t-1\t-1\tA for Add - D for Delete. Always set to Add"}},
    {"Commerce Bank",
     "commerce-bank",
     nullptr,
     149,
     kAllCounters,
     kAllSent,
     kAllHistory,
     kReviewAll,
     described(1, ""),
     {"Filler\t1\tText\t0\t1\t1\tFill with space", "Account Number\t2\tNumeric\t0\t2\t10\t",
      "Serial/Check Number\t3\tNumeric\t0\t12\t10\t", "Amount\t4\t#0\t0\t22\t11\tAmount in cents. No decimal",
      "Issue Date\t5\tMMDDYY\t0\t33\t6\t", "Ident Field\t6\tText\t0\t39\t3\tNot used. Fill with 999.",
      "Type Code\t7\tI/V\t0\t42\t1\tI for issue / V for void", "Payee & Address\t8\tUSAlphaNumeric\t0\t43\t107\t"}},
    {"Liberty Bank",
     "liberty-bank",
     "liberty-bank-title-only",
     0,
     "exported=3 prior=1 voided=3 cleared=1 zeroAmount=2 blankNumber=1 nonNumeric=1 other=2",
     ",1001,123456789012,1006,Prior:1008",
     {"1006", "123456789012", "1001", "1008"},
     QStringList{"2|OK|", "3|" + kVoidedReview, "4|" + kVoidedReview, "5|OK|", "6|" + kVoidedReview, "7|OK|"}
         + countedReview(false),
     described(2, "\t"),
     {"Issue Date\t1\tMM/DD/YYYY\t-1\t0\t0\t", "Amount\t2\t#0.00\t-1\t0\t0\tAmount with decimal",
      "Check Number\t3\tNumeric\t-1\t0\t0\t",
      "Payee Name\t4\tUSAlphaNumeric+\t-1\t0\t0\tLetters; numbers; commas; and also: .)($-?@#!%&_;:~|=+'"}},
    {"First Citizens Bank - CSV #2",
     "first-citizens-bank-csv-2",
     nullptr,
     0,
     kAllCounters,
     kAllSent,
     kAllHistory,
     kReviewAll,
     described(2, ","),
     {"Record Type\t1\t0/V\t1\t-1\t-1\t0 for issue / V for void", "Account Number\t2\tNumeric\t12\t-1\t-1\t",
      "Check Number\t3\tNumeric\t10\t-1\t-1\t",
      "Amount\t4\t#0.00\t10\t-1\t-1\tAmount with decimal (Length limit not enforced)", "Date\t5\tMMDDYYYY\t8\t-1\t-1\t",
      "Payee\t6\tUSAlphaNumeric\t15\t-1\t-1\t"}},
};

// Splitting on LF leaves each CR on its line, so a full line is width + 1 bytes. The piece after
// the last LF must be empty, which means the file ends in CR LF. A width of 0 marks a delimited
// format and skips the check; an empty file passes, since it splits into one empty piece.
void expectLineWidths(const QByteArray &bytes, int width)
{
    if (width == 0)
        return;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines.at(i).size(), width + 1) << "line " << i + 1; // CR included
    EXPECT_TRUE(lines.last().isEmpty());
}

// Test names and failure messages name the format.
void PrintTo(const Format &f, std::ostream *os)
{
    *os << f.name.toStdString();
}

class DescribedReasonedWriters : public BankWriterTest, public ::testing::WithParamInterface<Format> {};

} // namespace

// Each format runs by its exact name over the same report. Besides the bytes, it must review all
// 16 rows and match the counters, sent list, history and descriptions of its table row.
TEST_P(DescribedReasonedWriters, WriteTheirGoldenFileReviewEveryRowAndDescribeTheirFields)
{
    const Format &f = GetParam();
    FakeMessageSink messages;
    const QString path = bankFilePath(QStringLiteral("described.txt"));
    WriterContext context = describedContext(describedReport(), path);

    const ExportResult result = runBankFormat(f.name, context);

    const QByteArray bytes = readFileBytes(path);
    EXPECT_EQ(bytes, goldenBytes(QLatin1String(f.golden)));
    expectLineWidths(bytes, f.width);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(context.reviewRows.size(), 16);
    expectReasonedRun(f, result, context);
}

// Renaming the Cleared heading in title row 1 to "Status" leaves the report without its Cleared
// column. The format must still create the file, empty, with no title line.
TEST_P(DescribedReasonedWriters, DescribeThemselvesAlsoForATitleOnlyReportOrAMissingColumn)
{
    const Format &f = GetParam();
    ReportTable noCleared = describedReport();
    noCleared.setCell(1, ClearedCol, QStringLiteral("Status"));
    const struct {
        const char *what;
        ReportTable report;
        QByteArray bytes;
    } cases[] = {
        {"title row only", makeCheckReport({}),
         f.titleOnlyGolden ? goldenBytes(QLatin1String(f.titleOnlyGolden)) : QByteArray()},
        {"a required column missing", noCleared, QByteArray()}, // not even a title line
    };
    for (const auto &c : cases) {
        FakeMessageSink messages;
        const QString path = bankFilePath(QStringLiteral("described-empty.txt"));
        WriterContext context = describedContext(c.report, path);

        const ExportResult result = runBankFormat(f.name, context);

        // The file must exist even when nothing at all is written to it.
        EXPECT_TRUE(QFile::exists(path)) << c.what;
        EXPECT_EQ(readFileBytes(path), c.bytes) << c.what;
        EXPECT_EQ(messages.count(), 0) << c.what;
        // The trace is set only here, so it covers only the description checks; the expectations
        // above name the case through their own messages.
        SCOPED_TRACE(c.what);
        expectNoCheckButDescribed(f, result, context);
    }
}

// formatTestName turns each format name into its test name.
INSTANTIATE_TEST_SUITE_P(Formats, DescribedReasonedWriters, ::testing::ValuesIn(kFormats),
                         [](const ::testing::TestParamInfo<Format> &info) { return formatTestName(info.param.name); });
