#pragma once
// The success window `successMessageForm`: shows the export run's summary
// after a bank file was created, until the user presses OK (the default
// button: Enter) or closes it. The summary is read-only; the window grows
// downwards so that the whole summary shows without scrolling, as far as the
// screen has room.

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class SuccessMessageForm : public QDialog {
    Q_OBJECT
public:
    // The load: builds the controls and the caption from a fresh product
    // record ("productTitle - major.revision").
    explicit SuccessMessageForm(QWidget *parent = nullptr);

    // The summary as the run gave it (lines end with CR LF); shown in
    // finalMessage.
    void setMessage(const QString &message);
    QString message() const { return m_message; }

    QLabel *Image1;
    QLabel *Label1;
    QPlainTextEdit *finalMessage;
    QFrame *Line1;
    QPushButton *OKButton;

private:
    void fitSummary();

    QString m_message;
};

// The caption: productTitle, " - " and the build ("2.52").
QString successMessageCaption();

// Shows the summary modally over parent; returns when the window is closed.
void showSuccessMessage(QWidget *parent, const QString &message);
