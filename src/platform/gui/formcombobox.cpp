#include "platform/gui/formcombobox.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {

// The text part of the box. Qt's editable combo box takes a text equal to an
// entry as that entry whenever its text part finishes editing, also when the
// focus merely leaves it (to another control, or to the box's own list as it
// opens); the box must know that case, which is no pick.
class PickLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    bool losingFocus = false;

protected:
    void focusOutEvent(QFocusEvent *event) override
    {
        const QScopedValueRollback<bool> leaving(losingFocus, true);
        QLineEdit::focusOutEvent(event);
    }
};

} // namespace

FormComboBox::FormComboBox(QWidget *parent)
    : QWidget(parent)
    , m_combo(new QComboBox(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_combo);
    setFocusProxy(m_combo);

    m_combo->setLineEdit(new PickLineEdit(m_combo));
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setCompleter(nullptr);
    m_combo->setDuplicatesEnabled(true);
    m_combo->setMaxVisibleItems(16);
    // The wheel turns through the entries only in a box the user is working
    // in: over a box without the focus it neither takes the focus nor picks.
    m_combo->setFocusPolicy(Qt::StrongFocus);
    m_combo->installEventFilter(this);

    connect(m_combo->lineEdit(), &QLineEdit::textEdited, this, &FormComboBox::userTyped);
    connect(m_combo, &QComboBox::activated, this, &FormComboBox::userPicked);
}

bool FormComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_combo && event->type() == QEvent::Wheel && !m_combo->hasFocus()) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FormComboBox::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_index = -1;
    showState();
    emit changed();
}

void FormComboBox::setListIndex(int index)
{
    if (index < -1 || index >= listCount() || index == m_index)
        return;
    m_index = index;
    if (index >= 0)
        m_text = m_items.at(index);
    showState();
    emit clicked();
}

void FormComboBox::addItem(const QString &item)
{
    insertItem(listCount(), item);
}

void FormComboBox::insertItem(int index, const QString &item)
{
    if (index < 0 || index > listCount())
        return;
    m_items.insert(index, item);
    if (m_index >= index)
        ++m_index;
    const QSignalBlocker block(m_combo);
    m_combo->insertItem(index, item);
    showState();
}

void FormComboBox::removeItem(int index)
{
    if (index < 0 || index >= listCount())
        return;
    m_items.removeAt(index);
    if (m_index == index)
        m_index = -1;
    else if (m_index > index)
        --m_index;
    const QSignalBlocker block(m_combo);
    m_combo->removeItem(index);
    showState();
}

void FormComboBox::clearItems()
{
    for (int i = listCount() - 1; i >= 0; --i)
        removeItem(i);
}

int FormComboBox::findExact(const QString &text) const
{
    return int(m_items.indexOf(text));
}

bool FormComboBox::selectEntryMatchingText()
{
    const int index = findExact(m_text);
    if (index < 0)
        return false;
    setListIndex(index);
    return true;
}

void FormComboBox::showState()
{
    // The Qt control follows this box's state; it never decides it.
    const QSignalBlocker block(m_combo);
    const QSignalBlocker blockEdit(m_combo->lineEdit());
    m_combo->setCurrentIndex(m_index);
    if (m_combo->lineEdit()->text() != m_text) {
        m_combo->setEditText(m_text);
        m_combo->lineEdit()->setCursorPosition(0);
    }
}

void FormComboBox::userTyped(const QString &text)
{
    if (text == m_text)
        return;
    // The Qt control already shows the typed text with the caret in place.
    m_text = text;
    m_index = -1;
    emit changed();
}

void FormComboBox::userPicked(int index)
{
    // A pick is a choice from the open list or Enter in the text part, never
    // the focus leaving a text that equals an entry: the box stays as it is.
    if (static_cast<const PickLineEdit *>(m_combo->lineEdit())->losingFocus) {
        showState();
        return;
    }
    if (index < 0 || index >= listCount())
        return;
    if (index == m_index) {
        showState();
        return;
    }
    m_index = index;
    m_text = m_items.at(index);
    showState();
    emit clicked();
}
