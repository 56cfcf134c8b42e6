#include "ui/exporthistorydialog.h"

#include "foundation/accountbooks.h"
#include "foundation/exporthistory.h"
#include "foundation/settingskeys.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Size of the list, in average characters and lines of the dialog's font.
constexpr int kListChars = 72;
constexpr int kListLines = 14;

} // namespace

ExportHistoryDialog::ExportHistoryDialog(QWidget *parent)
    : AccountSettingsDialog("priorExport", QStringLiteral("Previously Exported Transaction History"),
                            {"Command1", "okSave", QStringLiteral("Save Changes")}, parent)
    , Command1(cancelButton)
    , okSave(saveButton)
{
    auto *intro = new QLabel(QStringLiteral("These checks were previously exported and won't be exported again "
                                            "when the option to skip previously exported checks is selected."),
                             this);
    intro->setObjectName(QStringLiteral("intro"));
    intro->setWordWrap(true);
    auto *intro2 = new QLabel(QStringLiteral("You may delete checks in order to export them again."), this);
    intro2->setObjectName(QStringLiteral("intro2"));

    title1 = new QLabel(QStringLiteral("Check# |  Export# |  Date |  Name"), this);
    title1->setObjectName(QStringLiteral("title1"));
    priorList = new QListWidget(this);
    priorList->setObjectName(QStringLiteral("priorList"));
    // The entries' parts stand in columns, the heading over them: every
    // character is as wide as the next.
    QFont fixedPitch = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(fixedPitch).fixedPitch()) {
        // A platform that names no fixed-pitch font: the common ones.
        fixedPitch = font();
        fixedPitch.setFamilies(
            {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
        fixedPitch.setStyleHint(QFont::TypeWriter);
        fixedPitch.setFixedPitch(true);
    }
    title1->setFont(fixedPitch);
    priorList->setFont(fixedPitch);
    priorList->setSelectionMode(QAbstractItemView::SingleSelection);
    priorList->setSortingEnabled(false);
    const QFontMetrics metrics = priorList->fontMetrics();
    priorList->setFixedSize(kListChars * metrics.averageCharWidth(), kListLines * metrics.lineSpacing() + 6);
    title1->setBuddy(priorList);
    // The heading starts where the entries' text does: inside the list's
    // frame and its items' text margin.
    title1->setContentsMargins(
        priorList->frameWidth() + priorList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, priorList) + 1,
        0, 0, 0);
    intro->setFixedWidth(priorList->width());

    deleteLine = makeDialogButton(QStringLiteral("Delete"), "deleteLine", this);
    auto *deleteRow = new QHBoxLayout;
    deleteRow->addWidget(deleteLine);
    deleteRow->addStretch(1);

    body()->addWidget(intro);
    body()->addWidget(intro2);
    body()->addSpacing(6);
    body()->addWidget(title1);
    body()->addWidget(priorList);
    body()->addLayout(deleteRow);

    connect(deleteLine, &QPushButton::clicked, this, &ExportHistoryDialog::deleteLine_Click);
}

QStringList ExportHistoryDialog::lines() const
{
    QStringList result;
    for (int i = 0; i < priorList->count(); ++i)
        result << priorList->item(i)->text();
    return result;
}

void ExportHistoryDialog::load()
{
    Q_ASSERT(settingName == Setting::exportedTransactions.keyName());
    const ExportHistory history(getSetting(Setting::exportedTransactions, myAccount).toText());
    m_loaded = history.entries();
    priorList->clear();
    for (const QString &entry : std::as_const(m_loaded))
        priorList->addItem(ExportHistory::shownEntry(entry));
}

void ExportHistoryDialog::deleteLine_Click()
{
    const QList<QListWidgetItem *> selected = priorList->selectedItems();
    if (selected.isEmpty()) {
        if (priorList->count() > 0)
            priorList->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        return;
    }
    const int position = priorList->row(selected.first());
    delete priorList->takeItem(position);
    if (priorList->count() == 0) {
        priorList->clearSelection();
        return;
    }
    priorList->setCurrentRow(std::min(position, priorList->count() - 1), QItemSelectionModel::ClearAndSelect);
}

bool ExportHistoryDialog::save()
{
    QStringList deleted = m_loaded;
    for (const QString &line : lines())
        deleted.removeOne(ExportHistory::entryOfShown(line));
    if (deleted.isEmpty())
        return true;
    return dialogSettingsStored(updateAccountBooks(
        myAccount, [&](const AccountBooks &stored) { return std::optional(stored.withoutEntries(deleted)); }));
}

void ExportHistoryDialog::showEvent(QShowEvent *event)
{
    AccountSettingsDialog::showEvent(event);
    // Centred on the screen rather than on the window that opened it.
    if (QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void showPriorExport(const QString &myAccount, const QString &settingName, QWidget *parent)
{
    ExportHistoryDialog dialog(parent);
    dialog.myAccount = myAccount;
    dialog.settingName = settingName;
    dialog.exec();
}
