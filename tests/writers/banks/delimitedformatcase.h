#pragma once
// One delimited format run by its bank format name over a shared report, as
// the table-driven delimited format tests check it: the file against its
// golden file, the counters, the sent list and the history; and the file of a
// report without checks or without a column.

#include "fakemessagesink.h"
#include "foundation/outputfile.h"
#include "writertestkit.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <ostream>
#include <string>

struct DelimitedFormat {
    const char *testName;
    const char *bankFormatName;
    const char *golden;
    int exported;
    int cleared;
    int voided;
    int blankNumber;
    int other; // amounts wider than the amount field, the deposit and the date
    const char *sent;
    const char *titleRowOnly; // the file of a report holding its title row alone
};

inline void PrintTo(const DelimitedFormat &f, std::ostream *os)
{
    *os << f.bankFormatName;
}

inline std::string delimitedFormatTestName(const ::testing::TestParamInfo<DelimitedFormat> &info)
{
    return info.param.testName;
}

// The report's values around a report and a file path.
using DelimitedContext = std::function<WriterContext(const ReportTable &report, const QString &path)>;

// Runs f over report with the alphanumeric option on: the golden file, the
// counters (priorCount checks sent before, counted rows in all), the result's
// empty description, and a sent list and history in which a check left out
// for its amount leaves no trace (storedNumbers: the history's numbers
// before the run).
inline void expectDelimitedRun(const DelimitedFormat &f, const DelimitedContext &makeContext, const ReportTable &report,
                               int priorCount, int counted, const QStringList &storedNumbers)
{
    alphaNumericChecksAllowed = true;
    FakeMessageSink messages;
    const QString path = bankFilePath(QLatin1String(f.golden) + QStringLiteral(".txt"));
    WriterContext context = makeContext(report, path);

    const ExportResult result = runBankFormat(QLatin1String(f.bankFormatName), context);

    EXPECT_EQ(readFileBytes(path), goldenBytes(QLatin1String(f.golden)));
    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(result.exportedCount, f.exported);
    EXPECT_EQ(result.clearedCount, f.cleared);
    EXPECT_EQ(result.voidedCount, f.voided);
    EXPECT_EQ(result.priorExportCount, priorCount);
    EXPECT_EQ(result.blankNumberCount, f.blankNumber);
    EXPECT_EQ(result.nonNumericNumberCount, 1);
    EXPECT_EQ(result.otherReasonCount, f.other);
    EXPECT_EQ(counterTotal(result), counted);
    EXPECT_FALSE(result.formatDescription.describeFormat);
    for (const QString &slot : result.fieldDescriptions)
        EXPECT_TRUE(slot.isEmpty());
    EXPECT_EQ(context.reviewRows.size(), 1);

    EXPECT_EQ(context.runCheckList.text(), QLatin1String(f.sent));
    EXPECT_EQ(historyNumbers(context.exportedTransactions.text()),
              historyAfterSending(QLatin1String(f.sent), storedNumbers));
}

// A report of its title row alone gives the file the format names
// (titleRowOnly); a report without its "Description" column an empty file.
// Neither counts, sends or records anything.
inline void expectFilesWithoutChecks(const DelimitedFormat &f, const DelimitedContext &makeContext)
{
    ReportTable noDescription = makeCheckReport({{"101", "", "-12.34"}});
    noDescription.setCell(1, DescriptionCol, QStringLiteral("Memo"));
    const struct {
        const char *what;
        ReportTable report;
        QByteArray file;
    } cases[] = {
        {"title row only", makeCheckReport({}), QByteArray(f.titleRowOnly)},
        {"no Description column", noDescription, QByteArray()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FakeMessageSink messages;
        const QString path = bankFilePath(QLatin1String(f.golden) + QStringLiteral("-empty.txt"));
        WriterContext context = makeContext(c.report, path);
        const QString history = context.exportedTransactions.text();

        const ExportResult result = runBankFormat(QLatin1String(f.bankFormatName), context);

        EXPECT_EQ(readFileBytes(path), c.file);
        EXPECT_GT(outputFileNumber, 0);
        EXPECT_EQ(messages.count(), 0);
        EXPECT_EQ(counterTotal(result), 0);
        EXPECT_EQ(context.runCheckList.text(), QString());
        EXPECT_EQ(context.exportedTransactions.text(), history);
    }
}
