// The combo box's event model, traced through its handlers.

#include "platform/gui/formcombobox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

struct TracedCombo {
    FormComboBox box;
    QStringList trace;

    TracedCombo()
    {
        QObject::connect(&box, &FormComboBox::changed,
                         [this] { trace << "Change:" + box.text() + ":" + QString::number(box.listIndex()); });
        QObject::connect(&box, &FormComboBox::clicked,
                         [this] { trace << "Click:" + box.text() + ":" + QString::number(box.listIndex()); });
        for (const char *item : {"Alpha", "Beta", "Gamma"})
            box.addItem(item);
    }
};

} // namespace

TEST(FormComboBox, SettingTheTextRaisesChangeOnlyOnARealChange)
{
    TracedCombo c;
    c.box.setText("Beta");
    c.box.setText("Beta");
    c.box.setText("beta");
    c.box.setText("");
    EXPECT_EQ(c.trace, QStringList({"Change:Beta:-1", "Change:beta:-1", "Change::-1"}));
    // A set text is no entry, even when an entry has that text.
    c.box.setText("Gamma");
    EXPECT_EQ(c.box.listIndex(), -1);
}

TEST(FormComboBox, SelectingRaisesClickOnlyOnARealChangeAndTakesTheEntryText)
{
    TracedCombo c;
    c.box.setText("typed");
    c.trace.clear();
    c.box.setListIndex(1);
    c.box.setListIndex(1);
    c.box.setListIndex(7);  // no such entry: nothing happens
    c.box.setListIndex(-1); // deselects, keeps the text, raises Click
    EXPECT_EQ(c.trace, QStringList({"Click:Beta:1", "Click:Beta:-1"}));
    EXPECT_EQ(c.box.text(), "Beta");
}

TEST(FormComboBox, RaisedHandlersRunNestedAndToTheirEndBeforeTheSetterReturns)
{
    TracedCombo c;
    // The Change handler selects the entry equal to the text, as the bank
    // list's handler does; the nested Click runs inside the setText call.
    QObject::connect(&c.box, &FormComboBox::changed, [&c] {
        c.trace << "select";
        c.box.selectEntryMatchingText();
        c.trace << "selected";
    });
    c.box.setText("Gamma");
    c.trace << "after setText";
    EXPECT_EQ(c.trace, QStringList({"Change:Gamma:-1", "select", "Click:Gamma:2", "selected", "after setText"}));
    // Setting the same text again raises nothing.
    c.trace.clear();
    c.box.setText("Gamma");
    EXPECT_TRUE(c.trace.isEmpty());
}

TEST(FormComboBox, AddingAndRemovingEntriesKeepsTheTextAndRaisesNothing)
{
    TracedCombo c;
    c.box.setListIndex(2);
    c.trace.clear();
    c.box.removeItem(0);
    EXPECT_EQ(c.box.listIndex(), 1); // the selected entry moved up
    c.box.clearItems();
    c.box.addItem("Delta");
    EXPECT_TRUE(c.trace.isEmpty());
    EXPECT_EQ(c.box.text(), "Gamma");
    EXPECT_EQ(c.box.listIndex(), -1);
    EXPECT_EQ(c.box.listCount(), 1);
    EXPECT_EQ(c.box.control()->lineEdit()->text(), "Gamma");
}

TEST(FormComboBox, FindsAndSelectsOnlyExactMatches)
{
    TracedCombo c;
    c.box.addItem("Beta");
    EXPECT_EQ(c.box.findExact("Beta"), 1);
    EXPECT_EQ(c.box.findExact("beta"), -1);
    EXPECT_EQ(c.box.findExact("Beta "), -1);
    c.box.setText("beta");
    EXPECT_FALSE(c.box.selectEntryMatchingText());
    EXPECT_EQ(c.box.listIndex(), -1);
    c.box.setText("Beta");
    EXPECT_TRUE(c.box.selectEntryMatchingText());
    EXPECT_EQ(c.box.listIndex(), 1);
}

TEST(FormComboBox, UserTypingRaisesChangeAndPickingRaisesClick)
{
    TracedCombo c;
    c.box.setListIndex(0);
    c.trace.clear();
    QLineEdit *edit = c.box.control()->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, "Be");
    EXPECT_EQ(c.trace, QStringList({"Change:B:-1", "Change:Be:-1"}));
    EXPECT_EQ(c.box.text(), "Be");

    c.trace.clear();
    emit c.box.control()->activated(2);
    emit c.box.control()->activated(2); // the same entry again: no change
    EXPECT_EQ(c.trace, QStringList({"Click:Gamma:2"}));
    EXPECT_EQ(edit->text(), "Gamma");
}

TEST(FormComboBox, TheFocusLeavingATextEqualToAnEntryIsNoPickButEnterIs)
{
    QWidget frame;
    auto *box = new FormComboBox(&frame);
    auto *other = new QLineEdit(&frame);
    other->move(0, 40);
    QStringList trace;
    QObject::connect(box, &FormComboBox::clicked, [&] { trace << "Click:" + box->text(); });
    for (const char *item : {"Alpha", "Beta"})
        box->addItem(item);
    frame.show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    QLineEdit *edit = box->control()->lineEdit();
    box->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, "Beta");
    other->setFocus();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(trace, QStringList());
    EXPECT_EQ(box->listIndex(), -1);
    EXPECT_EQ(box->control()->currentIndex(), -1);
    EXPECT_EQ(edit->text(), "Beta");

    // Back in the box, Enter takes the text as its entry.
    box->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(trace, QStringList({"Click:Beta"}));
    EXPECT_EQ(box->listIndex(), 1);
}
