#pragma once
// The custom format editor (the form `CustomFormat`, "Custom Format"): shows
// the stored definition of the name in its name box, lets the user change
// the fields, lengths, date pattern, record-type values, kind of file and
// name; Save (refusing a field slot whose text is neither empty nor a field
// name, and an empty name; asking before it replaces another stored format
// of the name) stores the definition under the name and selects it in the
// main window, Delete removes it and clears the main window's bank format.
// Closing by the frame or by Esc changes nothing. Neither button is the
// default one: Enter presses the button with the focus, and nothing in a box.
//
// Rules that run when the focus leaves a control for another control of the
// dialog (also for Save or Delete, before their click); none keeps the focus:
//   a field slot holding exactly "Date"  its length becomes the length of the
//                                        date pattern
//   the date pattern                     the same for every "Date" slot
//   a length box                         normalizeFieldLength (customformat.h)

#include "foundation/customformat.h"

#include <QDialog>

#include <array>

class ExportWindow;
class FormComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CustomFormatDialog : public QDialog {
    Q_OBJECT
public:
    // mainWindow: the window whose bank list Save and Delete change; it is
    // also the dialog's owner.
    explicit CustomFormatDialog(ExportWindow &mainWindow);
    ~CustomFormatDialog() override;

    // ---- Events ----
    // Runs once, when the dialog is shown first: proposes a default name when
    // the name box is empty ("Default", or "Default " and the number of
    // stored formats plus 1), then loads the definition of the name in the
    // box. Later calls do nothing.
    void Form_Activate();
    // The leave-control rules, by slot (1 to 8).
    void CustomField_Validate(int slot);
    void dateFormat_Validate();
    void FieldLength_Validate(int slot);
    // Selects one option button (unselecting the other) and lays out the
    // length column, as a click on it does.
    void OptionCSV_Click();
    void OptionFixed_Click();
    void saveSettings_Click();
    void deleteFormat_Click();

    // Fills the controls from the definition stored under the name box's
    // text as it stands.
    void loadCustomFormat();
    // Shows the length column when "Fixed Length Fields" is selected.
    void maintainOptionalFields();
    // The definition as the controls hold it.
    CustomFormatDefinition enteredDefinition() const;

    // ---- Controls ----
    QLabel *Label1;
    QRadioButton *OptionCSV;
    QRadioButton *OptionFixed;
    std::array<QLabel *, kCustomFieldSlots> FieldLabel;
    std::array<FormComboBox *, kCustomFieldSlots> CustomField;
    std::array<QLabel *, kCustomFieldSlots> LengthLabel;
    std::array<QLineEdit *, kCustomFieldSlots> FieldLength;
    QLabel *dateLabel;
    FormComboBox *dateFormat;
    QLabel *Label3;
    QLabel *VoidLabel;
    QLineEdit *isVoidValue;
    QLabel *Label2;
    QLineEdit *isCheckIssue;
    QFrame *Line1;
    QLabel *saveAsLabel;
    QLineEdit *saveAsName;
    QPushButton *deleteFormat;
    QPushButton *saveSettings;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void proposeDefaultName();
    // Sets an option button as loading does: true selects it (and runs its
    // click), false only unselects it.
    void setOption(QRadioButton *button, bool value);
    void focusLeft(QWidget *from, QWidget *to);

    ExportWindow &m_mainWindow;
    // The format opened for editing (the name the main window put into the
    // name box, trimmed); empty for a new one. Saving under another stored
    // name asks first.
    QString editedName;
    // The application's focus changes, watched for the leave-control rules;
    // dropped before the dialog's own parts go, since hiding the dialog while
    // it is destroyed moves the focus once more.
    QMetaObject::Connection m_focusWatch;
    bool firstActivation = false;
};

// Shows the editor modally over the main window, with saveAsName in its name
// box (empty: a new format). A request while the editor is already open is
// ignored.
void showCustomFormat(ExportWindow &mainWindow, const QString &saveAsName);
