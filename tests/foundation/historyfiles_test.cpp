// A settings store written by an earlier build, which kept every account's
// export history in the settings file: the histories move to files of their
// own, and every value and the settings backup stay as they were.

#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "foundation/settingsfile.h"
#include "foundation/settingskeys.h"
#include "platform/inifile.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Three accounts with histories, custom formats and values that need escapes.
QList<SettingPair> earlierStore()
{
    QList<SettingPair> pairs = {
        {"myAccount", "Operating"},
        {"savedAccts", "|Operating|Pay/roll|Caf\u00E9 \"B\""},
        {"exportCount", "12"},
        {"Custom Format: Weekly", "Weekly"},
        {"WeeklyCustomField1", "Check Number"},
        {"WeeklyOptionCSV", "True"},
        {"WeeklydateFormat", "MM/DD/YYYY"},
        {"OperatingpayerStreet1", "1 Main St\r\nSuite \"4\""},
    };
    const QStringList accounts = {"Operating", "Pay/roll", "Caf\u00E9 \"B\""};
    for (int a = 0; a < accounts.size(); ++a) {
        QString history;
        for (int i = 0; i < 50 * (a + 1); ++i)
            history += QStringLiteral("%1|%2|01/05/2024|Payee %3,")
                           .arg(1000 + i)
                           .arg(a + 3, 3, 10, QLatin1Char('0'))
                           .arg(i);
        if (a == 1)
            history = QStringLiteral(",") + history + QStringLiteral(" 77 |004|01/06/2024|Void Co|VOID,");
        pairs.append({accounts[a] + "exportedTransactions", history});
        pairs.append({accounts[a] + "batchNum", QString::number(a + 4)});
        pairs.append({accounts[a] + "bankList", "Custom Format: Weekly"});
    }
    return pairs;
}

QByteArray earlierSettingsFile(const QList<SettingPair> &pairs)
{
    IniFile file;
    for (const SettingPair &pair : pairs)
        file.insert(settingsKeyName(kPrefsSection) + '/' + settingsKeyName(pair.key), pair.value);
    return file.toBytes();
}

// The backup's lines as the earlier build wrote them: the keys in the order
// of their names in the settings file.
QStringList earlierBackupLines(QList<SettingPair> pairs)
{
    std::sort(pairs.begin(), pairs.end(), [](const SettingPair &a, const SettingPair &b) {
        return settingsKeyName(a.key) < settingsKeyName(b.key);
    });
    QStringList lines = {"\"QVN Settings File\",\"" + currentProduct.productTitle + "\"",
                         "\"Product Ver\",\"" + currentProduct.buildVersion + "\""};
    for (const SettingPair &pair : pairs) {
        QString value = pair.value;
        value.replace('\n', "Chr(10)").replace('\r', "Chr(13)").replace('"', "Chr(34)");
        lines.append("\"" + QString(pair.key).remove('"') + "\",\"" + value + "\"");
    }
    return lines;
}

QString historiesFolder()
{
    return QFileInfo(QFileInfo(apartValuePath(currentProduct.settingsAppName, kPrefsSection, "x")).absolutePath())
        .absolutePath();
}

} // namespace

TEST(HistoryFiles, AStoreOfAnEarlierBuildMovesItsHistoriesAndKeepsEveryValueAndTheBackup)
{
    const QList<SettingPair> pairs = earlierStore();
    const QString path = settingsFilePath(currentProduct.settingsAppName);
    const QByteArray earlier = earlierSettingsFile(pairs);

    for (const bool moveFails : {true, false}) {
        SCOPED_TRACE(moveFails ? "the move fails" : "the move succeeds");
        forgetSettingsFiles();
        QDir(historiesFolder()).removeRecursively();
        QFile::remove(historiesFolder());
        ASSERT_TRUE(writeFileBytes(path, earlier));
        if (moveFails) {
            ASSERT_TRUE(writeFileBytes(historiesFolder(), "in the way"));
        }

        for (const SettingPair &pair : pairs)
            EXPECT_EQ(getPref(pair.key, "<absent>").toText(), pair.value) << pair.key.toStdString();
        QStringList lines;
        ASSERT_TRUE(settingsFileLines(lines));
        EXPECT_EQ(lines, earlierBackupLines(pairs));

        const QByteArray now = readFileBytes(path);
        if (moveFails) {
            EXPECT_EQ(now, earlier);
        } else {
            EXPECT_FALSE(now.contains("exportedTransactions"));
            EXPECT_TRUE(now.contains("batchNum"));
            EXPECT_TRUE(QFileInfo::exists(
                apartValuePath(currentProduct.settingsAppName, kPrefsSection, "Pay/rollexportedTransactions")));
        }
        // A new entry goes to the history's file (none while its folder
        // cannot be made: nothing changes then).
        const QString key = "OperatingexportedTransactions";
        if (moveFails) {
            EXPECT_FALSE(savePref(key, "9999|009|02/01/2024|New,"));
            EXPECT_EQ(readFileBytes(path), earlier);
            QFile::remove(historiesFolder());
        }
        ASSERT_TRUE(savePref(key, "9999|009|02/01/2024|New," + getPref(key, "").toText()));
        EXPECT_FALSE(readFileBytes(path).contains("exportedTransactions"));
        EXPECT_TRUE(getPref(key, "").toText().startsWith("9999|009|02/01/2024|New,1000|003|"));
        EXPECT_EQ(getPref("Pay/rollexportedTransactions", "").toText(), pairs.at(11).value);
    }
}
