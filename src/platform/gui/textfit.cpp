#include "platform/gui/textfit.h"

#include "platform/gui/formcombobox.h"
#include "platform/gui/formgeometry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {

// Labels this code made wrap; they are unwrapped before each fitting.
const char *const kWrappedHere = "textFitWrapped";
// Pixels kept free between a grown control and the next one, and the
// container's edge.
constexpr int kGap = 4;

int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// The width the control needs to show its whole text on one line; 0 when
// it shows no text of its own.
int neededWidth(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return 0;
        const int frame = label->width() - label->contentsRect().width();
        return widestLine(label->fontMetrics(), label->text()) + frame + 2 * label->margin();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
        if (button->text().isEmpty() || (!radio && !qobject_cast<QCheckBox *>(button)))
            return 0;
        const QStyle *style = button->style();
        return style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr,
                                  button)
            + style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
                                 button)
            + button->fontMetrics().horizontalAdvance(button->text());
    }
    if (auto *pickList = qobject_cast<FormComboBox *>(control)) {
        QComboBox *combo = pickList->control();
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = true;
        option.frame = combo->hasFrame();
        option.rect = QRect(0, 0, pickList->width(), pickList->height());
        const QRect field
            = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // The text part draws 2 pixels in from each side, less the font's overhangs.
        const QFontMetrics fm = combo->lineEdit()->fontMetrics();
        const int inside = 4 + std::max(0, -fm.minLeftBearing()) + std::max(0, -fm.minRightBearing());
        int widest = fm.horizontalAdvance(pickList->text());
        for (const QString &item : pickList->items())
            widest = std::max(widest, fm.horizontalAdvance(item));
        return widest + inside + (pickList->width() - field.width());
    }
    return 0;
}

// The height a wrapping label needs at its width.
int neededWrappedHeight(const QLabel *label)
{
    const QRect room = label->contentsRect();
    const int inner = room.width() - 2 * label->margin();
    const QRect text = label->fontMetrics().boundingRect(QRect(0, 0, inner, 1 << 20),
                                                         Qt::TextWordWrap | int(label->alignment()), label->text());
    return text.height() + (label->height() - room.height()) + 2 * label->margin();
}

bool overlapsVertically(const QRect &a, const QRect &b)
{
    return a.top() < b.bottom() + 1 && b.top() < a.bottom() + 1;
}

bool overlapsHorizontally(const QRect &a, const QRect &b)
{
    return a.left() < b.right() + 1 && b.left() < a.right() + 1;
}

// A wrapping label takes the free room around it for the lines it needs,
// as much below as above where there is room, so that it stays level with
// the control it names.
void growWrappedLabel(QLabel *label, const QList<QWidget *> &shown, const QWidget *container)
{
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return;
    QRect place = label->geometry();
    const int extra = neededWrappedHeight(label) - place.height();
    if (extra <= 0)
        return;
    int bottomLimit = container->height();
    int topLimit = 0;
    for (const QWidget *other : shown) {
        const QRect o = other->geometry();
        if (other == label || !overlapsHorizontally(o, place))
            continue;
        if (o.top() > place.top())
            bottomLimit = std::min(bottomLimit, o.top());
        else if (o.bottom() < place.top())
            topLimit = std::max(topLimit, o.bottom() + 1);
    }
    const int roomBelow = std::max(0, bottomLimit - (place.bottom() + 1));
    const int roomAbove = std::max(0, place.top() - topLimit);
    int down = std::min(roomBelow, (extra + 1) / 2);
    const int up = std::min(roomAbove, extra - down);
    down = std::min(roomBelow, extra - up);
    place.adjust(0, -up, 0, down);
    label->setGeometry(place);
}

} // namespace

void fitTextsToRoom(QWidget *container)
{
    QList<QWidget *> shown;
    for (QObject *child : container->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && !w->isWindow() && w->isVisibleTo(container))
            shown.append(w);
    }
    // Each control starts from its place in twips and its own wrapping, so
    // that room taken for an earlier text or layout is given back.
    for (QObject *child : container->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow())
            continue;
        if (twipsGeometry(w) != TwipsRect{})
            setTwipsGeometry(w, twipsGeometry(w));
        auto *label = qobject_cast<QLabel *>(w);
        if (label && label->property(kWrappedHere).toBool()) {
            label->setWordWrap(false);
            label->setProperty(kWrappedHere, false);
        }
    }

    for (QWidget *w : std::as_const(shown)) {
        auto *label = qobject_cast<QLabel *>(w);
        if (label && label->wordWrap()) {
            // Laid out to wrap: it may only need more lines.
            growWrappedLabel(label, shown, container);
            continue;
        }
        const int needed = neededWidth(w);
        if (needed == 0)
            continue;
        // The room it has: up to a control placed over its right part. The
        // room it may take: up to the next control level with it on the
        // right, a little apart.
        QRect place = w->geometry();
        int uncovered = place.width();
        int rightLimit = container->width() - kGap;
        for (const QWidget *other : std::as_const(shown)) {
            const QRect o = other->geometry();
            if (other == w || o.left() <= place.left() || !overlapsVertically(o, place))
                continue;
            rightLimit = std::min(rightLimit, o.left() - kGap);
            if (o.intersects(place))
                uncovered = std::min(uncovered, o.left() - place.left());
        }
        if (needed <= uncovered)
            continue;
        const int room = std::max(uncovered, rightLimit - place.left());
        if (needed <= room)
            place.setWidth(needed);
        else if (label || room > place.width())
            place.setWidth(room);
        w->setGeometry(place);

        // Still too narrow: a label's words wrap.
        if (label && needed > place.width()) {
            label->setWordWrap(true);
            label->setProperty(kWrappedHere, true);
            growWrappedLabel(label, shown, container);
        }
    }
}
