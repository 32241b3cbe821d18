// The main and the closing window as a screen reader and a keyboard user get
// them: what each control is called, which fields can't be edited, which
// caption belongs to which field, and where the keyboard focus is.

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <set>
#include <string>
#include <vector>

#include "calculator_fixture.h"
#include "ui/closing_window.h"
#include "ui/startup.h"

namespace {

using Accessibility = CalculatorFixture;

// Every widget has one: Qt falls back to a plain widget's interface.
QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

std::string AccessibleName(QObject* object)
{
    return Accessible(object)->text(QAccessible::Name).toStdString();
}

template <typename Control> void ExpectDistinctNames(const QList<Control*>& controls)
{
    std::set<std::string> names;
    for (Control* control : controls) {
        const std::string name = AccessibleName(control);
        EXPECT_FALSE(name.empty()) << control->objectName().toStdString();
        EXPECT_TRUE(names.insert(name).second) << name;
    }
}

TEST_F(Accessibility, EachControlHasItsNameAndReadOnlyState)
{
    const struct {
        QWidget* control;
        const char* name;
        bool readOnly;
    } controls[] = {
        {form().Memo1, "Explanation", false},
        {form().Edit1, "Degrees of freedom", false},
        {form().Panel1, "T to Pc", false},
        {form().Edit3, "t-test value T, input", false},
        {form().Button1, "Calculate Pc from T", false},
        {form().Edit4, "Probability Pc (%), result", true},
        {form().Button3, "See graph of Pc", false},
        {form().Button9, "t-test from data", false},
        {form().Panel2, "Pc to T", false},
        {form().Edit5, "Probability Pc (%), input", false},
        {form().Button2, "Calculate T from Pc", false},
        {form().Edit6, "t-test value T, result", true},
        {form().Button4, "See graph of T", false},
        {form().Button8, "Critical values of Student's t", false},
        {form().Panel4, "Calculate interval probabability P for L<X<U", false},
        {form().LabeledEdit7, "Value of L (lower limit)", false},
        {form().LabeledEdit8, "P ( L<X<U )  (%), result", true},
        {form().Button5, "Calculate P from L and U", false},
        {form().LabeledEdit9, "Value of U (upper limit)", false},
        {form().Button7, "See interval graph", false},
        {Form2->Memo1, "Thanks and contact addresses", false},
        {Form2->FinishButton, "Finish", false},
    };
    for (const auto& [control, name, readOnly] : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(AccessibleName(control), name);
        EXPECT_EQ(Accessible(control)->state().readOnly, readOnly);
    }
}

TEST_F(Accessibility, TheDfFieldIsDescribedByItsRange)
{
    EXPECT_EQ(Accessible(form().Edit1)->text(QAccessible::Description), "(Min. 1, Max. 2000)");
}

TEST_F(Accessibility, EveryFieldAndEveryButtonHasANameOfItsOwn)
{
    ExpectDistinctNames(form().findChildren<QLineEdit*>());
    ExpectDistinctNames(form().findChildren<QPushButton*>());
}

TEST_F(Accessibility, TwinButtonsKeepTheirSharedCaptions)
{
    EXPECT_EQ(form().Button1->text(), "Calculate");
    EXPECT_EQ(form().Button2->text(), "Calculate");
    EXPECT_EQ(form().Button3->text(), "See graph");
    EXPECT_EQ(form().Button4->text(), "See graph");
}

// A reader follows the label relation from a field to the caption it shows.
TEST_F(Accessibility, EachCaptionLabelsItsField)
{
    const std::pair<QLabel*, QLineEdit*> captions[] = {
        {form().Label1, form().Edit1},
        {form().Label3, form().Edit3},
        {form().Label4, form().Edit4},
        {form().Label5, form().Edit5},
        {form().Label6, form().Edit6},
        {form().findChild<QLabel*>("LabeledEdit7Label"), form().LabeledEdit7},
        {form().findChild<QLabel*>("LabeledEdit8Label"), form().LabeledEdit8},
        {form().findChild<QLabel*>("LabeledEdit9Label"), form().LabeledEdit9},
    };
    for (const auto& [caption, field] : captions) {
        SCOPED_TRACE(field->objectName().toStdString());
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->buddy(), field);
        const auto labels = Accessible(field)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first, Accessible(caption));
    }
}

// The control's outermost pixels all round: where the style marks the focus,
// apart from a caret that blinks and a selection that Tab makes.
std::vector<QRgb> Outline(QWidget* control)
{
    const QImage image = control->grab().toImage();
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    std::vector<QRgb> outline;
    for (int x = 0; x <= right; ++x)
        outline.insert(outline.end(), {image.pixel(x, 0), image.pixel(x, bottom)});
    for (int y = 0; y <= bottom; ++y)
        outline.insert(outline.end(), {image.pixel(0, y), image.pixel(right, y)});
    return outline;
}

// With every button enabled and the texts as their exit handlers leave them,
// Tab goes round every control once, and each one's outline shows while it
// holds the focus: a field, read-only or not, a button, the memo.
TEST_F(Accessibility, TabReachesEveryControlAndTheFocusShows)
{
    typeInto(form().Edit5, "95.00");
    click(form().Button2);
    ASSERT_TRUE(form().Button4->isEnabled());

    QSet<QWidget*> reached;
    pressTab();
    for (QWidget* control = QApplication::focusWidget(); !reached.contains(control);
         control = QApplication::focusWidget()) {
        reached.insert(control);
        const std::vector<QRgb> focused = Outline(control);
        pressTab();
        EXPECT_NE(Outline(control), focused) << control->objectName().toStdString();
    }

    QSet<QWidget*> controls;
    for (QWidget* control : form().findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPushButton*>(control) ||
            qobject_cast<QPlainTextEdit*>(control))
            controls.insert(control);
    EXPECT_EQ(reached, controls);
}

}  // namespace
