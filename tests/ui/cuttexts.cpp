/*
 * Walks the visible widgets of one window and measures the text of each label, check box, option
 * button and pick list against the room it has, collecting one description line per text that does
 * not fit. cutTexts picks the widgets and hands each kind to its checker. Every checker appends to
 * the same list, most of them through describe. checkLabel first narrows its room with
 * uncoveredWidth.
 */
#include "cuttexts.h"

#include "platform/gui/formcombobox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>

namespace {

QString describe(const QWidget *w, const QString &text, const QString &problem)
{
    // A line reads window name, slash, widget name, the quoted text, then the problem, e.g.
    // main/title "Name": 120 wide in 90.
    return w->window()->objectName() + QLatin1Char('/') + w->objectName() + QStringLiteral(" \"") + text
        + QStringLiteral("\": ") + problem;
}

int widestLine(const QFontMetrics &fm, const QString &text)
{
    // Only newlines split the text, so a text without one is measured as a single line, and an
    // empty text gives 0.
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// A control placed over the right part of a label hides that part: the
// label's room ends where the first such control begins.
int uncoveredWidth(const QWidget *w)
{
    int width = w->width();
    const QWidget *parent = w->parentWidget();
    if (!parent)
        return width;
    const QRect place = w->geometry();
    for (const QObject *child : parent->children()) {
        const auto *other = qobject_cast<const QWidget *>(child);
        // Windows, and siblings hidden within the parent, cover nothing of the label.
        if (!other || other == w || other->isWindow() || !other->isVisibleTo(parent))
            continue;
        const QRect o = other->geometry();
        // Only a sibling that overlaps and starts right of the label's left edge trims it: a label
        // at x 10 with a control at x 150 keeps 140 pixels.
        if (o.intersects(place) && o.left() > place.left())
            width = std::min(width, o.left() - place.left());
    }
    return width;
}

void checkLabel(const QLabel *label, QStringList &cut)
{
    const QString text = label->text();
    // Rich text is skipped because its markup would be measured as plain characters.
    if (text.isEmpty() || label->textFormat() == Qt::RichText)
        return;
    const QFontMetrics fm = label->fontMetrics();
    QRect room = label->contentsRect().marginsRemoved(
        QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    // Takes the covered part off the margin-reduced room: a label 200 wide with 140 uncovered and
    // a room of 196 ends with 136.
    room.setWidth(std::min(room.width(), room.width() - (label->width() - uncoveredWidth(label))));
    if (!label->wordWrap()) {
        const int width = widestLine(fm, text);
        // n lines take n line spacings less one leading: two lines with spacing 16 and leading 1
        // need 31.
        const int height = int(text.count(QLatin1Char('\n')) + 1) * fm.lineSpacing() - fm.leading();
        // Width is tested before height, so a text both too wide and too high gives one line only.
        if (width > room.width())
            cut << describe(label, text, QStringLiteral("%1 wide in %2").arg(width).arg(room.width()));
        else if (height > room.height())
            cut << describe(label, text, QStringLiteral("%1 high in %2").arg(height).arg(room.height()));
        return;
    }
    // A word wider than the room overflows even when the rest wraps, so each such word is reported
    // on its own.
    for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (fm.horizontalAdvance(word) > room.width())
            cut << describe(label, text,
                            QStringLiteral("word \"%1\" %2 wide in %3")
                                .arg(word)
                                .arg(fm.horizontalAdvance(word))
                                .arg(room.width()));
    }
    // The height of 100000 lets the box grow to hold every wrapped line, so only its height is
    // compared.
    const QRect needed
        = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | int(label->alignment()), text);
    if (needed.height() > room.height())
        cut << describe(label, text, QStringLiteral("wrapped %1 high in %2").arg(needed.height()).arg(room.height()));
}

void checkButton(const QAbstractButton *button, QStringList &cut)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    // Option buttons use the exclusive indicator metrics, check boxes the plain ones.
    const bool radio = qobject_cast<const QRadioButton *>(button) != nullptr;
    const QStyle *style = button->style();
    const int indicator
        = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, button);
    const int spacing = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                                           nullptr, button);
    // Only the indicator, its spacing and the text advance are summed.
    const int width = indicator + spacing + button->fontMetrics().horizontalAdvance(text);
    if (width > button->width())
        cut << describe(button, text, QStringLiteral("%1 wide in %2").arg(width).arg(button->width()));
}

void checkPickList(const QComboBox *combo, const QString &name, QStringList &cut)
{
    const QLineEdit *edit = combo->lineEdit();
    // Only an editable combo has a line edit. Without one the pick list is not checked.
    if (!edit)
        return;
    const QFontMetrics fm = edit->fontMetrics();
    // The text part draws inside 2 pixels at each side, less the font's overhangs.
    const int room = edit->width() - 4 - std::max(0, -fm.minLeftBearing()) - std::max(0, -fm.minRightBearing());
    // The edit's current text is measured along with every entry, so typed text that matches no
    // entry is checked too.
    QStringList texts = {edit->text()};
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    for (const QString &text : texts) {
        if (fm.horizontalAdvance(text) > room) {
            QString problem = QStringLiteral("%1 wide in %2").arg(fm.horizontalAdvance(text)).arg(room);
            // The name comes from the caller instead of describe, so the line names the pick list
            // rather than its inner control.
            cut << name + QStringLiteral(" \"") + text + QStringLiteral("\": ") + problem;
        }
    }
}

} // namespace

QStringList cutTexts(const QWidget *top)
{
    QStringList cut;
    for (const QWidget *w : top->findChildren<const QWidget *>()) {
        // Widgets that belong to a child window, or are hidden within top, are skipped.
        if (!w->isVisibleTo(top) || w->window() != top)
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            checkLabel(label, cut);
        else if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
            checkButton(static_cast<const QAbstractButton *>(w), cut);
        else if (const auto *pickList = qobject_cast<const FormComboBox *>(w))
            checkPickList(pickList->control(), top->objectName() + QLatin1Char('/') + pickList->objectName(), cut);
    }
    // An empty list means every checked text fits.
    return cut;
}
