// The program as the user first sees it.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

#include "calc/degrees_of_freedom.h"
#include "calculator_fixture.h"
#include "graphs/graph_window.h"
#include "ui/closing_window.h"
#include "ui/startup.h"

namespace {

using StartUp = CalculatorFixture;

// The eight texts agree with each other. At DF 10, T 1.81 gives Pc 95, and Pc 95 gives back 1.81.
// Between -1.81 and 1.81 lies 95 - 5 = 90 percent. A change to one default therefore calls for a
// matching change in the others.
TEST_F(StartUp, FieldsHoldOneConsistentExampleAndAllGraphButtonsAreEnabled)
{
    const std::pair<QLineEdit*, const char*> defaults[] = {
        {form().Edit1, "10"},          {form().Edit3, "1.81"},      {form().Edit4, "95"},
        {form().Edit5, "95"},          {form().Edit6, "1.81"},      {form().LabeledEdit7, "-1.81"},
        {form().LabeledEdit9, "1.81"}, {form().LabeledEdit8, "90"},
    };
    for (const auto& [field, text] : defaults)
        EXPECT_EQ(field->text(), QString::fromLatin1(text)) << field->objectName().toStdString();
    EXPECT_TRUE(form().Button3->isEnabled());
    EXPECT_TRUE(form().Button4->isEnabled());
    EXPECT_TRUE(form().Button7->isEnabled());
    EXPECT_EQ(form().state.DF, 10);
    EXPECT_EQ(form().state.SavedDecimalSeparator, '.');
}

// The other three windows already exist at this point and are merely hidden, so their visibility
// and title can be asked without opening them.
TEST_F(StartUp, OnlyTheMainWindowIsShownAndTheFocusIsInTheDfField)
{
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form4->isVisible());
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form().Edit1);
    EXPECT_EQ(Form1->windowTitle(), "Student's t-test and probability");
    EXPECT_EQ(Form2->windowTitle(), "Close calculator");
}

// Leaving the Pc field rewrites 95 as 95.00, which empties the T result and
// disables its "See graph" button: Tab then passes over it to the table's
// button, the last of the panel.
TEST_F(StartUp, TabVisitsTheControlsInTheDesignedOrder)
{
    // The walk begins in Edit1, which has the focus at start, and ends there after sixteen Tabs,
    // so it also shows that the order closes into a ring. Each step goes on from where the last
    // one left the focus.
    const QWidget* expected[] = {form().Edit3,   form().Button1,      form().Edit4,        form().Button3,
                                 form().Button9, form().Edit5,        form().Button2,      form().Edit6,
                                 form().Button8, form().Memo1,        form().LabeledEdit7, form().LabeledEdit8,
                                 form().Button5, form().LabeledEdit9, form().Button7,      form().Edit1};
    for (const QWidget* next : expected) {
        pressTab();
        // Comparing object names instead of pointers makes a failure print which control got the
        // focus.
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), next->objectName().toStdString());
    }
}

TEST_F(StartUp, ResultFieldsAreReadOnlyInTheThreeDLightColour)
{
    for (QLineEdit* result : {form().Edit4, form().Edit6, form().LabeledEdit8}) {
        EXPECT_TRUE(result->isReadOnly());
        // The background is compared with a role of the same palette, not with a fixed colour, so
        // the check holds under any colour scheme.
        EXPECT_EQ(result->palette().color(QPalette::Base), result->palette().color(QPalette::Midlight));
    }
    // The casts give both elements one type, which the braced list needs for its element type to
    // be deduced.
    for (QLineEdit* input : {static_cast<QLineEdit*>(form().Edit1), static_cast<QLineEdit*>(form().Edit3)})
        EXPECT_FALSE(input->isReadOnly());
}

TEST_F(StartUp, ControlsStandAtTheirDesignedPlaces)
{
    struct Place {
        QWidget* widget;
        QRect geometry;
        QColor colour;
    };
    const Place places[] = {
        {form().Panel1, QRect(88, 244, 209, 145), QColor(0xD2, 0xF4, 0xC4)},
        {form().Panel2, QRect(358, 244, 209, 145), QColor(0xD7, 0xEB, 0xEE)},
        {form().Panel4, QRect(168, 404, 321, 145), QColor(0xFD, 0xE1, 0xC6)},
    };
    for (const Place& place : places) {
        // geometry() counts from the corner of the widget's parent, so the place of a control
        // inside a panel stays the same when the panel moves.
        EXPECT_EQ(place.widget->geometry(), place.geometry) << place.widget->objectName().toStdString();
        EXPECT_EQ(place.widget->palette().color(QPalette::Window), place.colour);
    }
    EXPECT_EQ(form().Edit1->geometry(), QRect(298, 212, 57, 21));
    EXPECT_EQ(form().Button7->geometry(), QRect(208, 112, 99, 25));
    EXPECT_EQ(form().Button7->text(), "See interval graph");
    // The caption is looked up by its object name, so renaming that object breaks this line at run
    // time and not when compiling.
    EXPECT_EQ(form().findChild<QLabel*>("LabeledEdit8Label")->text(), "P ( L<X<U )  (%)");
    EXPECT_EQ(form().Label2->text(), "Calculate interval probabability P for L<X<U");
}

// The caption beside the DF field names the range that leaving the field enforces.
TEST_F(StartUp, TheDFCaptionNamesTheDFRange)
{
    // The expected text is built from the limits themselves, so changing kMinDF or kMaxDF without
    // the caption fails here.
    EXPECT_EQ(form().Label7->text().toStdString(),
              QStringLiteral("(Min. %1, Max. %2)").arg(kMinDF).arg(kMaxDF).toStdString());
}

TEST_F(StartUp, MemoKeepsItsThirteenLinesWithTheirBlanks)
{
    const QStringList lines = form().Memo1->toPlainText().split('\n');
    // split() keeps empty parts, so blank lines count towards the thirteen. The assertion ends the
    // test on a wrong count, before lines[12] could be read past the end.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], QString(73, ' ') + "Corvane for Student's t-distribution");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[3], "  is significant or not. ");
    EXPECT_EQ(lines[5], " distribution of X, using the standard deviation and \"degrees of freedom\"  (DF).");
    EXPECT_EQ(lines[12], QString(6, ' ') +
                             "When  DF > 100  the differences between the distributions are "
                             "negligibly small." +
                             QString(5, ' '));
}

TEST_F(StartUp, CommaSystemStartsWithPointDefaultsAndSavesTheComma)
{
    startWith(',');
    // The default keeps its point on a comma system: the field's text is not localised, only the
    // saved separator differs.
    EXPECT_EQ(form().Edit3->text(), "1.81");
    EXPECT_EQ(form().state.SavedDecimalSeparator, ',');
}

}  // namespace
