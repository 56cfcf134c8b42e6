// A settings store written by an earlier build kept every account's export
// history in the settings file; the histories move to files of their own and
// an export from such a store is the export of the same store written now.

#include "foundation/productinfo.h"
#include "foundation/settingskeys.h"
#include "platform/inifile.h"
#include "platform/settingsstore.h"
#include "runtestkit.h"

#include <QFile>
#include <QFileInfo>

namespace {

TEST_F(RunTest, AStoreOfAnEarlierBuildExportsAsTheSameStoreWrittenNow)
{
    const QList<SettingPair> values = {
        {"myAccount", "Main"},
        {"savedAccts", "|Main|Pay/roll"},
        {"MainexportedTransactions", "1002|003|01/09/2024|Northwind Freight,900|002|01/02/2024|Old Payee,"},
        {"MainbatchNum", "4"},
        {"exportCount", "7"},
        {"Pay/rollexportedTransactions", "1001|001|01/05/2024|Acme Paper Co.,"},
    };
    const QString settings = settingsFilePath(currentProduct.settingsAppName);
    const QString bank = window.texts.value(RunField::FileName);
    struct Outcome {
        QByteArray bank;
        QStringList books;
    };
    const auto exportFrom = [&](bool earlierBuild) {
        forgetSettingsFiles();
        QDir(QFileInfo(settings).absolutePath()).removeRecursively();
        QFile::remove(bank);
        if (earlierBuild) {
            IniFile file;
            for (const SettingPair &pair : values)
                file.insert(settingsKeyName(kPrefsSection) + '/' + settingsKeyName(pair.key), pair.value);
            EXPECT_TRUE(writeFileBytes(settings, file.toBytes()));
            // The program's start moves the histories out of it.
            EXPECT_TRUE(openSettingsAtStart());
        } else {
            for (const SettingPair &pair : values)
                EXPECT_TRUE(savePref(pair.key, pair.value));
        }
        EXPECT_TRUE(run());
        Outcome outcome{readFileBytes(bank), {}};
        for (const char *key :
             {"MainexportedTransactions", "MainbatchNum", "exportCount", "Pay/rollexportedTransactions"})
            outcome.books.append(getPref(QString::fromLatin1(key), "<absent>").toText());
        return outcome;
    };

    const Outcome now = exportFrom(false);
    const Outcome earlier = exportFrom(true);
    EXPECT_FALSE(now.bank.isEmpty());
    EXPECT_EQ(earlier.bank, now.bank);
    EXPECT_EQ(earlier.books, now.books);
    EXPECT_TRUE(now.books.first().endsWith("1002|003|01/09/2024|Northwind Freight,900|002|01/02/2024|Old Payee,"));
    EXPECT_FALSE(readFileBytes(settings).contains("exportedTransactions"));
}

} // namespace
