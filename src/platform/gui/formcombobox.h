#pragma once
// An editable drop-down list with the event model the main window is written
// for:
// - setting the text in code raises changed(), only when the text really
//   changes; the selection is then cleared (a set or typed text is no entry);
// - setting the selected entry in code raises clicked(), only when the
//   selection really changes; the text becomes the entry's text;
// - typing in the text part clears the selection and raises changed();
//   picking an entry from the drop-down (or Enter on a text equal to an entry)
//   selects it and raises clicked(); the focus leaving the box never does;
// - the mouse wheel picks the next or previous entry only while the box has
//   the focus; over another box it does nothing;
// - adding and removing entries changes neither the text nor raises anything.
// The handlers are direct connections: a raised handler runs nested and to its
// end before the statement that raised it goes on.

#include <QStringList>
#include <QWidget>

class QComboBox;

class FormComboBox : public QWidget {
    Q_OBJECT
public:
    explicit FormComboBox(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    // Selected entry, from 0; -1 when none is selected.
    int listIndex() const { return m_index; }
    // Selects an entry (-1 selects none and keeps the text).
    void setListIndex(int index);

    int listCount() const { return int(m_items.size()); }
    QString list(int index) const { return m_items.value(index); }
    const QStringList &items() const { return m_items; }
    void addItem(const QString &item);
    // Puts an entry at index (the end when index is the number of entries).
    void insertItem(int index, const QString &item);
    void removeItem(int index);
    // Removes every entry, from the last to the first.
    void clearItems();

    // The first entry whose text equals `text` exactly; -1 when none does.
    int findExact(const QString &text) const;
    // Selects the first entry equal to the box's own text; with none, the
    // selection is left alone. Returns whether one was found.
    bool selectEntryMatchingText();

    // The Qt control underneath, for tests that act as the user.
    QComboBox *control() const { return m_combo; }

signals:
    void changed();
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showState();
    void userTyped(const QString &text);
    void userPicked(int index);

    QComboBox *m_combo;
    QStringList m_items;
    QString m_text;
    int m_index = -1;
};
