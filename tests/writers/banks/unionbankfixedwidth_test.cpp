/*
 * Checks the Union Bank fixed-width writers against golden files and against record lines built by
 * hand. The payee and no-payee formats are run through runBankFormat by their display names, while
 * the overflow and empty cases call the writers directly. Each test builds a fresh WriterContext
 * from a check report and an output path and runs one writer. It then compares the file's bytes,
 * the ExportResult counters and the run's check list.
 */
#include "fakemessagesink.h"
#include "writertestkit.h"

namespace {

class UnionBankFixedWidth : public BankWriterTest {};

// Date runs broken by rows that are not written, a run of voids only, and a
// date that comes back after another.
ReportTable unionReport()
{
    return makeCheckReport({
        {"2001", "", "-100.00", "", "7/1/2025", "Alpha Co"},
        {"2002", "", "-50.25", "", "7/1/2025", "beta, inc."},
        {"2003", "Cleared", "-10.00", "", "7/1/2025"}, // not written: 7/1 still ends at 2002
        {"2004", "", "-20.00", "", "7/2/2025", "Jos\u00e9 M\u00fcller"},
        {"2005", "", "0.00", "VOID: 30.00", "7/2/2025", "Void Co"}, // not in the subtotal
        {"2006", "", "0.00", "VOID", "7/3/2025", "Only Void"},      // a subtotal of nothing
        {"2007", "", "-5.00", "", "7/2/2025", "The Very Long Payee Name Incorporated of Springfield"},
        {"2008", "", "0.00", "", "7/2/2025"}, // not written: the file still ends with 7/2's subtotal
        {"", "", "", "", "", "Total for Checking"},
    });
}

} // namespace

TEST_F(UnionBankFixedWidth, EveryDateRunEndsWithTheSubtotalOfItsIssuedChecks)
{
    const struct {
        const char *format;
        const char *golden;
    } cases[] = {
        {"Union Bank - No Payee - Fixed Width", "union-bank-no-payee-fixed-width"},
        {"Union Bank - Payee - Fixed Width", "union-bank-payee-fixed-width"},
    };
    // Each format gets its own message sink, path and context built from a fresh report, so
    // nothing one run leaves in the context or messages reaches the next.
    for (const auto &c : cases) {
        FakeMessageSink messages;
        const QString path = bankFilePath(QStringLiteral("union.txt"));
        WriterContext context = makeWriterContext(unionReport(), path);

        const ExportResult result = runBankFormat(QLatin1String(c.format), context);

        EXPECT_EQ(readFileBytes(path), goldenBytes(QLatin1String(c.golden))) << c.format;
        EXPECT_EQ(messages.count(), 0) << c.format;
        // The expected total of 7 is the six written checks plus the cleared 2003, so neither the
        // zero-amount 2008 nor the total row adds to any counter.
        EXPECT_EQ(result.exportedCount, 6) << c.format;
        EXPECT_EQ(result.clearedCount, 1) << c.format;
        EXPECT_EQ(counterTotal(result), 7) << c.format;
        // The list keeps report order, not date order, with a comma before each number; 2003 and
        // 2008 do not appear.
        EXPECT_EQ(context.runCheckList.text(), QStringLiteral(",2001,2002,2004,2005,2006,2007")) << c.format;
    }
}

// 3001 and 3002 are 60,000,000.00 each, so taking 3002 would bring the 7/1 subtotal to
// 120,000,000.00. The expected file, counters and lists show 3002 skipped under other reasons,
// while 3003 after it still joins the run.
TEST_F(UnionBankFixedWidth, ACheckThatWouldOverflowItsSubtotalIsLeftOut)
{
    const QString path = bankFilePath(QStringLiteral("union-large.txt"));
    WriterContext context = makeWriterContext(makeCheckReport({
                                                  {"3001", "", "-60,000,000.00", "", "7/1/2025"},
                                                  {"3002", "", "-60,000,000.00", "", "7/1/2025"},
                                                  {"3003", "", "-1.00", "", "7/1/2025"},
                                              }),
                                              path);

    const ExportResult result = writeUnionBankNoPayeeFixedWidth(context);

    EXPECT_EQ(readFileBytes(path),
              crlfLines({
                  "012-34567800000030010701256000000000  0T",
                  "012-34567800000030030701250000000100  0T",
                  "012-34567800130000020701256000000100   X",
              }));
    EXPECT_EQ(result.exportedCount, 2);
    EXPECT_EQ(result.otherReasonCount, 1);
    EXPECT_EQ(context.runCheckList.text(), QStringLiteral(",3001,3003"));
    EXPECT_FALSE(context.exportedTransactions.text().contains(QStringLiteral("3002|")));
}

TEST_F(UnionBankFixedWidth, AReportWithoutChecksGivesAnEmptyFile)
{
    const QString path = bankFilePath(QStringLiteral("union-empty.txt"));
    WriterContext context = makeWriterContext(makeCheckReport({{"2001", "Cleared"}}), path);
    EXPECT_EQ(writeUnionBankPayeeFixedWidth(context).clearedCount, 1);
    // The report holds only a cleared check: it is counted, yet the file is created with no bytes
    // at all.
    EXPECT_EQ(readFileBytes(path), QByteArray());
}
