// The counters-only fixed-width writers of one detail record per check
// (Signature Bank, City National Bank, Capital One Bank with its trailer,
// First Citizens Bank #2, Hampshire First Bank, MB Financial, KeyBank,
// Tompkins Trust Company), each run by its bank format name over one report
// that holds every kind of row they treat differently. The golden files are
// written by tests/data/writers/banks/counters-only-fixed-width.py.

#include "fakemessagesink.h"
#include "foundation/outputfile.h"
#include "countersonlyreport.h"

#include <QStringList>

namespace {

ReportTable sharedReport()
{
    return makeCheckReport(countersOnlyRows());
}

struct FormatCase {
    const char *bankFormatName;
    const char *golden;
    int width;        // every detail record
    int trailerWidth; // the last line's, where it is a trailer; 0 without
    int exported;
    int voided;
    int cleared;
    int otherReasons; // the deposit, the date and the amounts too wide
    const char *sentList;
    QByteArray titleRowOnly; // the file of a report of its title row alone
};

const char *const kVoidsSentList = ",1001,1002,1003,1004,A-1006,1007,Prior:1008,1015,Prior:1016";
const char *const kVoidsWideSentList = ",1001,1002,1003,1004,A-1006,1007,Prior:1008,1013,1015,Prior:1016";

const FormatCase kFormats[] = {
    {"Signature Bank - Std ARP", "signature-bank-std-arp", 37, 0, 7, 0, 2, 3, kVoidsSentList, {}},
    {"City National Bank - Fixed Width", "city-national-bank-fixed-width", 37, 0, 7, 0, 2, 3, kVoidsSentList, {}},
    {"City National Bank - Payee 50 - Fixed Width",
     "city-national-bank-payee-50-fixed-width",
     87,
     0,
     7,
     0,
     2,
     3,
     kVoidsSentList,
     {}},
    {"Capital One Bank - Payee with Trailer", "capital-one-bank-payee-with-trailer", 52, 64, 7, 0, 2, 3, kVoidsSentList,
     QByteArray("CONAARPPOSPAYTRAILER") + QByteArray(44, '0') + "\r\n"},
    {"First Citizens Bank - Fixed Width #2",
     "first-citizens-bank-fixed-width-2",
     160,
     0,
     7,
     0,
     2,
     3,
     kVoidsSentList,
     {}},
    {"Hampshire First Bank",
     "hampshire-first-bank",
     88,
     0,
     5,
     3,
     2,
     2,
     ",1001,A-1006,1007,Prior:1008,1013,1015,Prior:1016",
     {}},
    {"MB Financial - Fixed Width", "mb-financial-fixed-width", 88, 0, 8, 0, 2, 2, kVoidsWideSentList, {}},
    {"KeyBank", "keybank", 220, 0, 7, 0, 2, 3, kVoidsSentList, {}},
    {"Tompkins Trust Company", "tompkins-trust-company", 84, 0, 8, 0, 2, 2, kVoidsWideSentList, {}},
};

void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.bankFormatName;
}

std::string caseName(const ::testing::TestParamInfo<FormatCase> &info)
{
    return formatTestName(QLatin1String(info.param.bankFormatName));
}

// The history entry isCheckIncluded makes for a check of this run (batch 7).
QString entry(const QString &number, const QString &date, QString name)
{
    return number + QStringLiteral("|007|") + date + QLatin1Char('|') + name.replace(QLatin1Char(','), QLatin1Char(' '))
        + QLatin1Char(',');
}

class CountersOnlyFixedWidth : public BankWriterTest, public ::testing::WithParamInterface<FormatCase> {};

} // namespace

TEST_P(CountersOnlyFixedWidth, WritesItsGoldenFileAndCountsEveryRow)
{
    const FormatCase &c = GetParam();
    alphaNumericChecksAllowed = true;
    FakeMessageSink messages;
    const QString path = bankFilePath(QLatin1String(c.golden) + QStringLiteral(".txt"));
    WriterContext context = makeWriterContext(sharedReport(), path);
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kCountersOnlyHistory);

    const ExportResult result = runBankFormat(QLatin1String(c.bankFormatName), context);

    const QByteArray bytes = readFileBytes(path);
    EXPECT_EQ(bytes, goldenBytes(QLatin1String(c.golden)));
    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(messages.count(), 0);
    const QList<QByteArray> lines = bankFileLines(bytes);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool trailer = c.trailerWidth > 0 && i == lines.size() - 1;
        EXPECT_EQ(lines.at(i).size(), trailer ? c.trailerWidth : c.width) << "line " << i + 1;
    }

    EXPECT_EQ(result.exportedCount, c.exported);
    EXPECT_EQ(result.priorExportCount, 2);
    EXPECT_EQ(result.voidedCount, c.voided);
    EXPECT_EQ(result.clearedCount, c.cleared);
    EXPECT_EQ(result.blankNumberCount, 1);
    EXPECT_EQ(result.nonNumericNumberCount, 1);
    EXPECT_EQ(result.otherReasonCount, c.otherReasons);
    EXPECT_EQ(counterTotal(result), 16); // the two zero amounts and the total line count nowhere
    // Counters only: no review rows, no format description.
    EXPECT_TRUE(context.reviewRows.size() == 1 && context.reviewRows.first().reportRow == 0);
    EXPECT_FALSE(result.formatDescription.describeFormat);
    EXPECT_EQ(result.formatDescription.fileLayout, 0);
    for (const QString &slot : result.fieldDescriptions)
        EXPECT_TRUE(slot.isEmpty());

    // The history holds exactly the checks written (one left out for its
    // amount leaves no trace), newest first, before the stored entries.
    const QString sentList = QLatin1String(c.sentList);
    EXPECT_EQ(context.runCheckList.text(), sentList);
    const QStringList stored{QStringLiteral("1008"), QStringLiteral("1016")};
    EXPECT_EQ(historyNumbers(context.exportedTransactions.text()), sentNewestFirst(sentList) + stored);
}

TEST_P(CountersOnlyFixedWidth, AReportOfItsTitleRowAloneGivesTheFileItsLayoutNames)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(titleRowOnlyFile(QLatin1String(c.bankFormatName), QLatin1String(c.golden), QStringLiteral("071000013")),
              c.titleRowOnly);
}

INSTANTIATE_TEST_SUITE_P(Formats, CountersOnlyFixedWidth, ::testing::ValuesIn(kFormats), caseName);

// The frame's history text, entry by entry, for a format that takes voids
// and one that counts them.
TEST_F(BankWriterTest, CountersOnlyFixedWidthHistoryTextOfKeyBankAndHampshireFirstBank)
{
    // A void's entry carries the marker that keeps it apart from its issued check.
    const auto voidEntry = [&](const QString &number, const QString &date, const QString &payee) {
        QString e = entry(number, date, payee);
        e.insert(e.size() - 1, QStringLiteral("|VOID"));
        return e;
    };
    const QString long_ = entry(QStringLiteral("1007"), QStringLiteral("12/31/2024"), kCountersOnlyLongPayee);
    const struct {
        const char *bankFormatName;
        QString added;
    } cases[] = {
        {"KeyBank",
         entry(QStringLiteral("1015"), QStringLiteral("01/02/2025"), QString()) + long_
             + entry(QStringLiteral("A-1006"), QStringLiteral("07/04/2024"), QStringLiteral("Smith, Jones & Co"))
             + voidEntry(QStringLiteral("1004"), QStringLiteral("02/05/2025"), QStringLiteral("Dana Oak"))
             + voidEntry(QStringLiteral("1003"), QStringLiteral("02/04/2025"), QStringLiteral("Cory Lane"))
             + voidEntry(QStringLiteral("1002"), QStringLiteral("02/03/2025"), QStringLiteral("Bolt Hardware"))
             + entry(QStringLiteral("1001"), QStringLiteral("01/15/2025"), QStringLiteral("Acme Supply"))},
        {"Hampshire First Bank",
         entry(QStringLiteral("1015"), QStringLiteral("01/02/2025"), QString())
             + entry(QStringLiteral("1013"), QStringLiteral("03/01/2024"), QStringLiteral("Big Builder")) + long_
             + entry(QStringLiteral("A-1006"), QStringLiteral("07/04/2024"), QStringLiteral("Smith, Jones & Co"))
             + entry(QStringLiteral("1001"), QStringLiteral("01/15/2025"), QStringLiteral("Acme Supply"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bankFormatName);
        alphaNumericChecksAllowed = true;
        WriterContext context = makeWriterContext(sharedReport(), bankFilePath(QStringLiteral("history.txt")));
        context.skipPriorChecks = true;
        context.exportedTransactions = ExportHistory(kCountersOnlyHistory);
        runBankFormat(QLatin1String(c.bankFormatName), context);
        EXPECT_EQ(context.exportedTransactions.text(), c.added + kCountersOnlyHistory);
    }
}

// Tompkins Trust Company writes the check date as the year and the day of
// the year (positions 76-82).
TEST_F(BankWriterTest, TompkinsTrustCompanyWritesTheDayOfTheYear)
{
    const struct {
        const char *date;
        const char *written;
    } cases[] = {
        {"1/1/2025", "2025001"},   {"3/1/2024", "2024061"},   {"3/1/2025", "2025060"},
        {"12/31/2024", "2024366"}, {"12/31/2025", "2025365"}, {"2/29/2024", "2024060"},
    };
    QVector<CheckLine> rows;
    for (const auto &c : cases)
        rows.append(CheckLine(QString::number(2001 + rows.size()), QString(), QStringLiteral("-1.00"), QString(),
                              QLatin1String(c.date)));
    const QString path = bankFilePath(QStringLiteral("tompkins-days.txt"));
    WriterContext context = makeWriterContext(makeCheckReport(rows), path);

    EXPECT_EQ(runBankFormat(QStringLiteral("Tompkins Trust Company"), context).exportedCount, int(rows.size()));

    const QList<QByteArray> lines = bankFileLines(readFileBytes(path));
    ASSERT_EQ(lines.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i)
        EXPECT_EQ(lines.at(i).mid(75, 7), QByteArray(cases[i].written)) << cases[i].date;
}
