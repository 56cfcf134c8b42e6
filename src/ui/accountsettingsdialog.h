#pragma once
// The frame of the small per-account dialogs (export history, contact
// reports, options): each showing fills the controls from the account's
// settings; the Save button checks and stores them and closes; "Cancel" and
// the frame's close button close without storing anything.
//
// A dialog builds its controls, puts them into body(), and gives load() and
// save(). The frame adds a line and the button row: "Cancel", then the Save
// button, the dialog's default button (Enter).

#include <QDialog>
#include <QList>
#include <QString>

#include <utility>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// Building blocks of the program's small dialogs.
// Gives a dialog the shared dialog frame, modal, with its form name and
// caption; returns its outer layout, which keeps the dialog at its size.
QVBoxLayout *setUpFormDialog(QDialog *dialog, const char *formName, const QString &caption);
// A button that Enter presses while it has the focus (as Space does).
QPushButton *makeDialogButton(const QString &caption, const char *name, QWidget *parent);
// The buttons at the foot of a dialog, in this order, to the right.
QHBoxLayout *makeButtonRow(const QList<QPushButton *> &buttons);
// Shows a label's or button's text in bold.
void makeBold(QWidget *widget);

// Stores the (key, value) settings in order. When the store refuses one, the
// user is told that the settings could not be saved and may try again; the result is
// false; the dialog then stays open with the entries.
bool storeDialogSettings(const QList<std::pair<QString, QString>> &settings);
// The same telling of a save made otherwise: stored, or false after telling
// the user.
bool dialogSettingsStored(bool stored);

struct DialogButtonNames {
    const char *cancel; // object name of "Cancel"
    const char *save;   // object name of the Save button
    QString saveCaption;
};

class AccountSettingsDialog : public QDialog {
    Q_OBJECT
public:
    // formName: the form's object name; caption: its window title.
    AccountSettingsDialog(const char *formName, const QString &caption, const DialogButtonNames &buttons,
                          QWidget *parent);

    // Save: checks and stores; the dialog closes only when save() succeeds.
    void saveClick();
    // Cancel: closes without storing.
    void cancelClick();

    QPushButton *cancelButton;
    QPushButton *saveButton;

protected:
    // Where the dialog's own controls go, above the button row.
    QVBoxLayout *body() const { return m_body; }
    // Puts the stored values into the controls; runs at every showing.
    virtual void load() = 0;
    // Checks the entries and stores them. False keeps the dialog open: a
    // failed check or store has already told the user why.
    virtual bool save() = 0;

    void showEvent(QShowEvent *event) override;

private:
    QVBoxLayout *m_body;
};
