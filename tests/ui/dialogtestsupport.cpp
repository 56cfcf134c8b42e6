/*
 * Gives the dialog tests a sorted snapshot of every stored setting, a check of a dialog's frame,
 * and a way to leave a dialog without saving.
 */
#include "dialogtestsupport.h"

#include "foundation/prefs.h"

#include <QDialog>
#include <QPushButton>

QStringList storedSettings()
{
    QStringList lines;
    const QList<SettingPair> pairs = listPrefs().value();
    for (const SettingPair &pair : pairs)
        lines << pair.key + QLatin1Char('=') + pair.value;
    // Sorting makes two snapshots comparable whatever order listPrefs returns.
    lines.sort();
    return lines;
}

void expectDialogFrame(const QDialog &dialog, const char *formName, const char *caption)
{
    EXPECT_EQ(dialog.objectName(), QLatin1String(formName));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(caption));
    EXPECT_TRUE(dialog.isModal());
    // Either hint being set fails the check.
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

void leaveWithoutSaving(QDialog &dialog, QPushButton *cancel, bool byFrame)
{
    if (byFrame)
        dialog.close();
    else
        cancel->click();
    // byFrame is streamed so that a failure names the way the dialog was left.
    EXPECT_FALSE(dialog.isVisible()) << byFrame;
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << byFrame;
}
