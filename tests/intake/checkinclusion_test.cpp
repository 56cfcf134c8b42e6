#include "checkreport.h"
#include "intake/checkinclusion.h"

#include <gtest/gtest.h>

#include <memory>

#include <QElapsedTimer>
#include <QRandomGenerator>

namespace {

struct Options {
    bool unclearedOnly = true;
    bool includeAll = false;
    bool includeVoids = true;
    bool skipPriorChecks = true;
    int batchNum = 7;
};

struct Outcome {
    bool included = false;
    bool isVoid = false;
    bool previouslySent = false;
};

CheckPass passOver(const ReportTable &report, ExportHistory &history, RunCheckList &sent, const Options &o)
{
    return CheckPass(report, kCheckColumns,
                     InclusionRules{o.unclearedOnly, o.includeAll, o.includeVoids, o.skipPriorChecks}, o.batchNum,
                     history, sent);
}

Outcome outcomeOf(const CheckVerdict &verdict)
{
    return Outcome{verdict.taken(), verdict.isVoid, verdict.previouslySent};
}

// One row of the report, as a writer that writes every check taken.
Outcome decide(const ReportTable &report, int row, ExportHistory &history, RunCheckList &sent,
               const Options &o = Options())
{
    return outcomeOf(passOver(report, history, sent, o).offer(row));
}

// Every row of the report in order, as a writer's pass does it.
QVector<bool> decideAll(const ReportTable &report, ExportHistory &history, RunCheckList &sent,
                        const Options &o = Options())
{
    CheckPass pass = passOver(report, history, sent, o);
    QVector<bool> included;
    for (int row = 2; row <= report.rowCount(); ++row)
        included.append(pass.offer(row).taken());
    return included;
}

class CheckInclusion : public ::testing::Test {
protected:
    void TearDown() override { alphaNumericChecksAllowed = false; }
};

} // namespace

TEST_F(CheckInclusion, NumberClearedVoidAmountAndDateRules)
{
    Options voidsTaken;
    Options noVoids;
    noVoids.includeVoids = false;
    Options includeAll;
    includeAll.includeAll = true;
    includeAll.unclearedOnly = false;
    Options neither;
    neither.unclearedOnly = false;

    const struct {
        const char *what;
        CheckLine line;
        Options options;
        bool alphaNumeric;
        bool included;
        bool isVoid;
    } cases[] = {
        {"plain check", {"501"}, voidsTaken, false, true, false},
        {"number with blanks around", {" 501 "}, voidsTaken, false, true, false},
        {"number with thousands separator", {"1,234"}, voidsTaken, false, true, false},
        {"empty number", {""}, voidsTaken, false, false, false},
        {"blanks only", {"   "}, voidsTaken, true, false, false},
        {"A123 without the option", {"A123"}, voidsTaken, false, false, false},
        {"A123 with the option", {"A123"}, voidsTaken, true, true, false},
        {"123-B with the option", {"123-B"}, voidsTaken, true, true, false},
        {"ABC with the option", {"ABC"}, voidsTaken, true, false, false},
        {"Cleared", {"501", "Cleared"}, voidsTaken, false, false, false},
        {"Reconciled", {"501", "Reconciled"}, voidsTaken, false, false, false},
        {"Uncleared", {"501", "Uncleared"}, voidsTaken, false, true, false},
        {"uncleared in lower case", {"501", "uncleared"}, voidsTaken, false, false, false},
        {"includeAll takes cleared checks", {"501", "Reconciled"}, includeAll, false, true, false},
        {"no flag takes nothing", {"501"}, neither, false, false, false},
        {"cleared void of 0 with voids", {"501", "Reconciled", "0.00", "Void"}, voidsTaken, false, true, true},
        {"cleared void of 0 without voids", {"501", "Reconciled", "0.00", "Void"}, noVoids, false, false, true},
        {"cleared VOIDX of 0 is no void", {"501", "Reconciled", "0.00", "VOIDX"}, voidsTaken, false, false, false},
        {"uncleared void of 0 with voids", {"501", "", "0.00", "VOID: 250.00"}, voidsTaken, false, true, true},
        {"void without voids", {"501", "", "0.00", "VOIDED - 250.00"}, noVoids, false, false, true},
        {"Voided - ", {"501", "", "0", "Voided - 125.00"}, voidsTaken, false, true, true},
        {"VOID - ", {"501", "", "0", "VOID - 125.00"}, voidsTaken, false, true, true},
        {"voided : ", {"501", "", "0", "voided : 125.00"}, voidsTaken, false, true, true},
        {"Void : ", {"501", "", "0", "Void :  125.00"}, voidsTaken, false, true, true},
        {"VOIDED: with a blank", {"501", "", "0", "VOIDED: 125.00"}, voidsTaken, false, true, true},
        {"VOIDED:125.00 is no void", {"501", "", "0", "VOIDED:125.00"}, voidsTaken, false, false, false},
        {"Void check 501", {"501", "", "0", "Void check 501"}, voidsTaken, false, true, true},
        {"memo starting with a blank", {"501", "", "0", " VOID"}, voidsTaken, false, false, false},
        {"voidance is no void", {"501", "", "0", "voidance"}, voidsTaken, false, false, false},
        // A memo that marks a void on a non-zero amount: money paid out, an
        // issued check, whether or not the format takes voids.
        {"Void memo on -75.10 is an issue", {"501", "", "-75.10", "Void"}, voidsTaken, false, true, false},
        {"VOIDED - on -60.00 without voids", {"501", "", "-60.00", "VOIDED - 60.00"}, noVoids, false, true, false},
        {"cleared VOID memo on -10.00 stays cleared",
         {"501", "Cleared", "-10.00", "VOID"},
         voidsTaken,
         false,
         false,
         false},
        {"zero amount", {"501", "", "0.00"}, voidsTaken, false, false, false},
        {"amount under half a cent is zero", {"501", "", "-0.004"}, voidsTaken, false, false, false},
        {"half a cent rounds to even zero", {"501", "", "-0.005"}, voidsTaken, false, false, false},
        {"amount over half a cent is a cent", {"501", "", "-0.006"}, voidsTaken, false, true, false},
        {"cleared void under a cent with voids",
         {"501", "Reconciled", "-0.004", "Void"},
         voidsTaken,
         false,
         true,
         true},
        {"whole number with a zero fraction", {"2034.0"}, voidsTaken, false, true, false},
        {"number with a fraction", {"2034.5"}, voidsTaken, false, false, false},
        {"fraction with the option", {"2034.5"}, voidsTaken, true, false, false},
        {"number with an exponent", {"1E+20"}, voidsTaken, false, false, false},
        {"exponent with the option", {"1E+20"}, voidsTaken, true, false, false},
        {"amount not a number", {"501", "", "abc"}, voidsTaken, false, false, false},
        {"VOID memo, amount not a number", {"501", "", "abc", "VOID"}, voidsTaken, false, false, false},
        {"positive amount", {"501", "", "10.00"}, voidsTaken, false, false, false},
        {"empty date", {"501", "", "-10.00", "", ""}, voidsTaken, false, false, false},
        {"date that is no date", {"501", "", "-10.00", "", "13/45/2024"}, voidsTaken, false, false, false},
    };
    for (const auto &c : cases) {
        alphaNumericChecksAllowed = c.alphaNumeric;
        const ReportTable report = makeCheckReport({c.line});
        ExportHistory history;
        RunCheckList sent;
        const Outcome out = decide(report, 2, history, sent, c.options);
        EXPECT_EQ(out.included, c.included) << c.what;
        EXPECT_EQ(out.isVoid, c.isVoid) << c.what;
        EXPECT_FALSE(out.previouslySent) << c.what;
        // Only an included check leaves a trace.
        EXPECT_EQ(history.text().isEmpty(), !c.included) << c.what;
        EXPECT_EQ(sent.text(), c.included ? QLatin1Char(',') + c.line.number : QString()) << c.what;
    }
}

TEST_F(CheckInclusion, HistoryEntriesAreAddedNewestFirstInTheirStoredForm)
{
    const ReportTable report = makeCheckReport({
        {"501", "", "-10.00", "", "1/5/2024", "Acme, Inc"},
        {"502", "", "-20.00", "", "1/5/2024", "Bolt Co"},
    });
    ExportHistory history;
    RunCheckList sent;
    EXPECT_EQ(decideAll(report, history, sent), (QVector<bool>{true, true}));
    EXPECT_EQ(history.text(), QStringLiteral("502|007|01/05/2024|Bolt Co,501|007|01/05/2024|Acme  Inc,"));
    EXPECT_EQ(sent.text(), QStringLiteral(",501,502"));

    const struct {
        CheckLine line;
        int batchNum;
        QString entry;
    } entries[] = {
        {{"1,234", "", "-1", "", "12/31/2023", "Zed"}, 1234, "1 234|1234|12/31/2023|Zed,"},
        {{" 501 ", "", "-1", "", "2/29/2024", " Pad "}, 42, " 501 |042|02/29/2024| Pad ,"},
        {{"77", "", "-1", "", "7/4/2024", "A,B,C"}, 0, "77|000|07/04/2024|A B C,"},
    };
    for (const auto &e : entries) {
        ExportHistory one;
        RunCheckList list;
        Options o;
        o.batchNum = e.batchNum;
        EXPECT_TRUE(decide(makeCheckReport({e.line}), 2, one, list, o).included) << e.entry.toStdString();
        EXPECT_EQ(one.text(), e.entry);
    }
}

// When another run stored the batch number this run read, the run's entries
// are stored under another one: only their batch part changes, also for a
// check number holding "|" and a payee named like a void's marker.
TEST_F(CheckInclusion, TheRunsEntriesCanTakeAnotherBatchNumberWhenStored)
{
    alphaNumericChecksAllowed = true;
    const ReportTable report = makeCheckReport({
        {"501", "", "-10.00", "", "1/5/2024", "VOID"},
        {"12|34", "", "-20.00", "", "1/5/2024", "Bolt|Co"},
    });
    ExportHistory history;
    RunCheckList sent;
    EXPECT_EQ(decideAll(report, history, sent), (QVector<bool>{true, true}));
    const QString stored = QStringLiteral("400|006|01/01/2024|Old,");
    EXPECT_EQ(history.textOver(stored), "12|34|007|01/05/2024|Bolt Co,501|007|01/05/2024|VOID," + stored);
    EXPECT_EQ(history.textOver(stored, 1234), "12|34|1234|01/05/2024|Bolt Co,501|1234|01/05/2024|VOID," + stored);
    EXPECT_EQ(history.textOver(QString(), 8), "12|34|008|01/05/2024|Bolt Co,501|008|01/05/2024|VOID,");
    EXPECT_EQ(history.addedKeys(), (QStringList{"501", "12|34"}));
}

TEST_F(CheckInclusion, StoredHistoryIsKeptAndEmptyEntriesAreDroppedOnInsert)
{
    const QString stored = QStringLiteral(",,400|001|01/01/2024|Old,,, ,401|001|01/01/2024|Older");
    const ReportTable report = makeCheckReport({{"501"}});

    // The verdict alone enters nothing: the history stays as stored, not
    // even normalised.
    ExportHistory untouched(stored);
    EXPECT_TRUE(checkVerdict(report, 2, kCheckColumns, InclusionRules(), untouched, RunNumbers()).taken());
    EXPECT_EQ(untouched.text(), stored);

    RunCheckList sent;
    ExportHistory grown(stored);
    EXPECT_TRUE(decide(report, 2, grown, sent).included);
    EXPECT_EQ(sent.text(), QStringLiteral(",501"));
    EXPECT_EQ(grown.text(),
              QStringLiteral("501|007|01/05/2024|Acme Supply,400|001|01/01/2024|Old, ,401|001|01/01/2024|Older"));

    ExportHistory fromEmpty(QStringLiteral(","));
    EXPECT_TRUE(decide(report, 2, fromEmpty, sent).included);
    EXPECT_EQ(fromEmpty.text(), QStringLiteral("501|007|01/05/2024|Acme Supply,"));
}

TEST_F(CheckInclusion, PreviouslySentMeansTheWholeFirstPartOfAnEntry)
{
    const QString stored = QStringLiteral("501|003|01/05/2024|Acme Supply,112|003|01/05/2024|X,120|003|01/05/2024|Y,"
                                          " 7 |003|01/05/2024|Z,1 234|003|01/05/2024|W,");
    const struct {
        QString number;
        bool found;
    } cases[] = {
        {"501", true}, {"50", false},     {"01", false},     {"5011", false}, {"12", false},
        {"112", true}, {" 7 ", true},     {"7", false},      {"1,234", true}, {"1 234", true},
        {"", false},   {"501|003", true}, {"501|00", false},
    };
    for (const auto &c : cases) {
        ExportHistory history(stored);
        EXPECT_EQ(history.contains(historyKey(c.number)), c.found) << c.number.toStdString();
    }

    // Through the decision: with the option on the check is skipped and
    // listed as "Prior:", also when it is cleared; the history is unchanged.
    const ReportTable report = makeCheckReport({{"501"}, {"502"}, {"503"}, {"112", "Reconciled"}});
    ExportHistory history(stored + QStringLiteral("502|004|01/06/2024|B,"));
    RunCheckList sent;
    EXPECT_EQ(decideAll(report, history, sent), (QVector<bool>{false, false, true, false}));
    EXPECT_EQ(sent.text(), QStringLiteral(",Prior:501,Prior:502,503,Prior:112"));
    EXPECT_TRUE(history.text().startsWith(QStringLiteral("503|007|01/05/2024|Acme Supply,501|003|")));
    EXPECT_TRUE(history.text().endsWith(QStringLiteral(",502|004|01/06/2024|B,")));

    // With the option off the check goes in again, without a second entry.
    Options again;
    again.skipPriorChecks = false;
    ExportHistory kept(stored);
    RunCheckList sentAgain;
    const Outcome out = decide(makeCheckReport({{"501"}}), 2, kept, sentAgain, again);
    EXPECT_TRUE(out.included);
    EXPECT_TRUE(out.previouslySent);
    EXPECT_EQ(kept.text(), stored);
    EXPECT_EQ(sentAgain.text(), QStringLiteral(",501"));
}

// A number that an earlier row of the run took is a duplicate, not a check
// sent before: no "Prior:" item, not previously sent, with or without the
// skip option, also when the stored history holds the number (option off)
// and when the second row is a void. A row left out for its own reason
// (cleared) keeps that reason, and a check the writer refused leaves its
// number free.
TEST_F(CheckInclusion, ACheckNumberRepeatedInOneReportIsSentOnce)
{
    const ReportTable report = makeCheckReport(
        {{"1,234"}, {"1,234", "", "-5.00"}, {"1,234", "", "0.00", "VOID"}, {"1,234", "Cleared"}, {"77"}, {"77"}});
    Options skipOff;
    skipOff.skipPriorChecks = false;
    for (const Options &options : {Options(), skipOff}) {
        ExportHistory history;
        RunCheckList sent;
        CheckPass pass = passOver(report, history, sent, options);
        QVector<Outcome> outcomes;
        for (int row = 2; row <= report.rowCount(); ++row)
            outcomes.append(outcomeOf(pass.offer(row, row == 6))); // the writer refuses the first 77
        EXPECT_EQ(sent.text(), QStringLiteral(",1,234,77"));
        EXPECT_EQ(history.text(), QStringLiteral("77|007|01/05/2024|Acme Supply,1 234|007|01/05/2024|Acme Supply,"));
        for (int row : {3, 4})
            EXPECT_TRUE(sent.duplicateRow(row)) << row;
        for (int row : {2, 5, 6, 7})
            EXPECT_FALSE(sent.duplicateRow(row)) << row;
        for (const Outcome &out : outcomes)
            EXPECT_FALSE(out.previouslySent);
        EXPECT_TRUE(outcomes.at(2).isVoid);
    }

    // A number the stored history holds, sent again with the option off:
    // its second row is a duplicate all the same.
    ExportHistory stored(QStringLiteral("501|003|01/05/2024|Acme Supply,"));
    RunCheckList sent;
    EXPECT_EQ(decideAll(makeCheckReport({{"501"}, {"501"}}), stored, sent, skipOff), (QVector<bool>{true, false}));
    EXPECT_EQ(sent.text(), QStringLiteral(",501"));
    EXPECT_TRUE(sent.duplicateRow(3));
}

// A number the report holds both as a void and as an issued check (voided
// and issued again): the issued check goes in, whichever row comes first,
// and the void is the duplicate, also when the issued check stays out itself.
// Only an issued check counts, not a deposit of the number; a format without
// voids leaves the void out as a void.
TEST_F(CheckInclusion, AVoidOfANumberTheReportHoldsAsIssuedIsTheDuplicate)
{
    const CheckLine voided{"1002", "", "0.00", "Voided"};
    const CheckLine reissued{"1002", "", "-20.00"};
    const QString issuedBefore = QStringLiteral("1002|003|01/05/2024|Acme Supply,");
    Options noVoids;
    noVoids.includeVoids = false;
    const struct {
        const char *what;
        QVector<CheckLine> lines;
        QString stored;
        Options options;
        const char *sent;
        QVector<int> duplicates;
        const char *added; // in front of the stored history
    } cases[] = {
        {"void, then reissue", {voided, reissued}, {}, {}, ",1002", {2}, "1002|007|01/05/2024|Acme Supply,"},
        {"reissue, then void", {reissued, voided}, {}, {}, ",1002", {3}, "1002|007|01/05/2024|Acme Supply,"},
        {"issued before: the reissue is skipped, the void stays out",
         {voided, reissued},
         issuedBefore,
         {},
         ",Prior:1002",
         {2},
         ""},
        {"a reissue that cleared", {voided, {"1002", "Cleared", "-20.00"}}, {}, {}, "", {2}, ""},
        {"a deposit of the number is no issue",
         {voided, {"1002", "", "20.00"}},
         {},
         {},
         ",1002",
         {},
         "1002|007|01/05/2024|Acme Supply|VOID,"},
        {"without voids", {voided, reissued}, {}, noVoids, ",1002", {}, "1002|007|01/05/2024|Acme Supply,"},
    };
    for (const auto &c : cases) {
        const ReportTable report = makeCheckReport(c.lines);
        ExportHistory history(c.stored);
        RunCheckList sent;
        decideAll(report, history, sent, c.options);
        EXPECT_EQ(sent.text(), QLatin1String(c.sent)) << c.what;
        for (int row = 2; row <= report.rowCount(); ++row)
            EXPECT_EQ(sent.duplicateRow(row), c.duplicates.contains(row)) << c.what << ", row " << row;
        EXPECT_EQ(history.text(), QLatin1String(c.added) + c.stored) << c.what;
    }
}

TEST_F(CheckInclusion, ADepositRecordsNothingEvenWhenItsNumberWasSent)
{
    const ReportTable report = makeCheckReport({{"501", "", "125.00"}});
    const QString stored = QStringLiteral("501|003|01/05/2024|Acme Supply,");
    ExportHistory history(stored);
    RunCheckList sent;
    const Outcome out = decide(report, 2, history, sent);
    EXPECT_FALSE(out.included);
    EXPECT_FALSE(out.previouslySent);
    EXPECT_EQ(sent.text(), QString());
    EXPECT_EQ(history.text(), stored);
}

TEST_F(CheckInclusion, ARefusedCheckLeavesNoTrace)
{
    const QString stored = QStringLiteral("400|001|01/01/2024|Old,");
    const ReportTable report = makeCheckReport({{"501"}, {"502"}, {"400"}, {"501"}});
    ExportHistory history(stored);
    RunCheckList sent;
    CheckPass pass = passOver(report, history, sent, Options());
    for (int row = 2; row <= report.rowCount(); ++row) {
        const bool taken = pass.offer(row, row == 2).taken(); // the writer refuses row 2
        EXPECT_EQ(taken, row != 4) << row;
    }
    // The repeated 501 on row 5 is neither a duplicate nor sent before: row 2
    // left nothing behind.
    EXPECT_EQ(history.text(),
              QStringLiteral("501|007|01/05/2024|Acme Supply,502|007|01/05/2024|Acme Supply,") + stored);
    EXPECT_EQ(history.addedKeys(), (QStringList{"502", "501"}));
    EXPECT_EQ(sent.text(), QStringLiteral(",502,Prior:400,501"));
    EXPECT_FALSE(sent.sentRow(2));
    EXPECT_FALSE(sent.duplicateRow(5));

    // Refusing every check taken gives back the stored text unchanged.
    const QString odd = QStringLiteral(",,400|001|01/01/2024|Old");
    ExportHistory all(odd);
    RunCheckList list;
    const ReportTable two = makeCheckReport({{"601"}, {"602"}});
    CheckPass refusing = passOver(two, all, list, Options());
    for (int row : {2, 3})
        EXPECT_TRUE(refusing.offer(row, true).taken());
    EXPECT_FALSE(all.contains(QStringLiteral("601")));
    EXPECT_EQ(all.text(), odd);
    EXPECT_EQ(list.text(), QString());
}

TEST_F(CheckInclusion, TheLookupAnswersAsASearchOfTheText)
{
    // Random histories with empty entries, repeated and look-alike numbers,
    // bars in names and blanks; every key is checked against the plain search
    // of the text, also after entries were added.
    QRandomGenerator random(20240105);
    const QStringList pieces = {"1", "12", "112", "|", " ", "A", "", "0"};
    auto randomText = [&](int parts) {
        QString text;
        for (int i = 0; i < parts; ++i)
            text += pieces.at(random.bounded(int(pieces.size())));
        return text;
    };
    for (int round = 0; round < 200; ++round) {
        QString stored;
        for (int e = random.bounded(6); e > 0; --e)
            stored += randomText(random.bounded(6)) + (random.bounded(4) ? "," : ",,");
        // The index looks into the texts it was given: a copy of the
        // history answers alone once the original and its text are gone,
        // and goes on adding.
        auto original = std::make_unique<ExportHistory>(QString(stored.constData(), stored.size()));
        for (int added = random.bounded(4); added > 0; --added)
            original->add(randomText(random.bounded(4)) + QLatin1Char('|') + randomText(random.bounded(4)));
        ExportHistory history = *original;
        // The original adding after the copy was made changes nothing the
        // copy's index looks into.
        original->add(randomText(random.bounded(4)) + QLatin1Char('|') + randomText(random.bounded(4)));
        original.reset();
        history.add(randomText(random.bounded(4)) + QLatin1Char('|') + randomText(random.bounded(4)));
        const QString text = QLatin1Char(',') + history.text();
        for (int k = 0; k < 40; ++k) {
            const QString key = historyKey(randomText(random.bounded(5)));
            EXPECT_EQ(history.contains(key), text.contains(QLatin1Char(',') + key + QLatin1Char('|')))
                << "history " << history.text().toStdString() << " key '" << key.toStdString() << "'";
        }
    }
}

TEST_F(CheckInclusion, ALargeHistoryAndReportTakeLinearTime)
{
#if defined(__SANITIZE_ADDRESS__)
    const int count = 20000; // the sanitizers slow every allocation down many times
#else
    const int count = 100000;
#endif
    QString stored;
    for (int i = count; i >= 1; --i)
        stored += QString::number(1000000 + i) + QStringLiteral("|003|01/05/2024|Payee ") + QString::number(i)
            + QLatin1Char(',');
    QVector<CheckLine> lines;
    for (int i = 1; i <= count; ++i)
        lines.append(CheckLine(QString::number(2000000 + i))); // every check new
    lines[0].number = QStringLiteral("1000001");               // one sent before
    const ReportTable report = makeCheckReport(lines);

    QElapsedTimer timer;
    timer.start();
    ExportHistory history(stored);
    RunCheckList sent;
    const QVector<bool> included = decideAll(report, history, sent);
    const QString text = history.text();
    const qint64 elapsed = timer.elapsed();

    EXPECT_FALSE(included.first());
    EXPECT_EQ(included.count(true), count - 1);
    EXPECT_TRUE(text.startsWith(QString::number(2000000 + count) + QStringLiteral("|007|01/05/2024|Acme Supply,")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(",1000001|003|01/05/2024|Payee 1,")));
    EXPECT_EQ(text.count(QLatin1Char(',')), 2 * count - 1);
    // A search of the text per row, or a copy of the history per new entry,
    // takes many minutes here; the lookup a few seconds even on a busy machine.
    EXPECT_LT(elapsed, 120000);
}

TEST_F(CheckInclusion, AVoidReachesTheBankOnceEvenWhenItsCheckWentOutAsAnIssue)
{
    // Runs one after the other on one account, skipping prior checks: each
    // run starts from the history the one before left.
    const CheckLine issued{"101"};
    const CheckLine voided{"101", "", "0.00", "VOID: 10.00"};
    const CheckLine otherVoid{"102", "", "0.00", "VOID"};
    const struct {
        const char *what;
        bool includeVoids;
        QVector<QVector<CheckLine>> runs;
        QVector<QString> sentLists;
        const char *history;
    } cases[] = {
        {"issued, then voided: the void goes out once, marked",
         true,
         {{issued}, {voided}, {voided}},
         {",101", ",101", ",Prior:101"},
         "101|007|01/05/2024|Acme Supply|VOID,101|007|01/05/2024|Acme Supply,"},
        {"a void never sent before: written, then skipped",
         true,
         {{otherVoid}, {otherVoid}},
         {",102", ",Prior:102"},
         "102|007|01/05/2024|Acme Supply|VOID,"},
        // A number sent only as a void does not hide a later issue of it.
        {"a void entry, then an issued row of that number: written once",
         true,
         {{otherVoid}, {{"102"}}, {{"102"}}},
         {",102", ",102", ",Prior:102"},
         "102|007|01/05/2024|Acme Supply,102|007|01/05/2024|Acme Supply|VOID,"},
        // A memo that marks a void on a non-zero amount is an issue: its
        // entry is no void's, and the real void later still goes out once.
        {"a VOID memo on -50.00, then the void of that number",
         true,
         {{{"103", "", "-50.00", "Void fill packaging"}}, {{"103", "", "0.00", "VOIDED - 50.00"}}, {{"103"}}},
         {",103", ",103", ",Prior:103"},
         "103|007|01/05/2024|Acme Supply|VOID,103|007|01/05/2024|Acme Supply,"},
        {"a format without voids is unchanged",
         false,
         {{issued}, {voided}},
         {",101", ",Prior:101"},
         "101|007|01/05/2024|Acme Supply,"},
    };
    for (const auto &c : cases) {
        QString stored;
        for (qsizetype i = 0; i < c.runs.size(); ++i) {
            ExportHistory history(stored);
            RunCheckList sent;
            Options o;
            o.includeVoids = c.includeVoids;
            decideAll(makeCheckReport(c.runs[i]), history, sent, o);
            EXPECT_EQ(sent.text(), c.sentLists[i]) << c.what << ", run " << i + 1;
            stored = history.text();
        }
        EXPECT_EQ(stored, QLatin1String(c.history)) << c.what;
    }

    // An older history without the marker sends the void once more, never hides it;
    // a payee holding "|" cannot pass for the marker.
    ExportHistory older(QStringLiteral("101|003|01/05/2024|Acme|VOID Supply,103|003|01/05/2024|X|VOID,"));
    EXPECT_FALSE(older.containsVoid(QStringLiteral("101")));
    EXPECT_TRUE(older.containsVoid(QStringLiteral("103")));
    EXPECT_EQ(makeHistoryEntry(QStringLiteral("104"), 7, QDate(2024, 1, 5), QStringLiteral("A|VOID")),
              QStringLiteral("104|007|01/05/2024|A VOID"));

    // A check number holding "|" (an alphanumeric one): its void is found as
    // sent, in this run and from the stored text, and marks no other number.
    ExportHistory barred;
    barred.add(makeVoidHistoryEntry(QStringLiteral("12|A"), 7, QDate(2024, 1, 5), QStringLiteral("X")));
    barred.add(makeHistoryEntry(QStringLiteral("13|B"), 7, QDate(2024, 1, 5), QStringLiteral("Y")));
    for (const ExportHistory &history : {barred, ExportHistory(barred.text())}) {
        EXPECT_TRUE(history.containsVoid(historyKey(QStringLiteral("12|A"))));
        EXPECT_FALSE(history.containsVoid(QStringLiteral("12")));
        EXPECT_FALSE(history.containsVoid(QStringLiteral("13|B")));
        EXPECT_TRUE(history.contains(QStringLiteral("13|B")));
    }
}
