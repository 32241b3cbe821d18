// Which actions hide which graph window, through the real window: a graph
// window goes when its picture would be out of date, and stays otherwise.
// Every field exit and click and every command, with a good and a bad input.

#include <QPlainTextEdit>
#include <QTest>

#include "calculator_fixture.h"
#include "graphs/graph_window.h"
#include "ui/startup.h"

namespace {

enum class Act {
    Leave,  // the focus is in the target field; Tab leaves it
    Click,  // a mouse click on the target, coming from the memo (which has no handlers)
    Type,   // the focus is in the target field; a character is typed
};

struct HidingRow {
    const char* what;
    const char* field;  // a field given `text` before the action, or nothing
    const char* text;
    Act act;
    const char* target;  // controls by their designer names
    bool hidesCumulative;
    bool hidesDensity;
};

const HidingRow kHidingRows[] = {
    {"click into the DF field", nullptr, nullptr, Act::Click, "Edit1", true, true},
    {"leave the DF field holding a number", "Edit1", "12", Act::Leave, "Edit1", true, true},
    {"leave the DF field unchanged", nullptr, nullptr, Act::Leave, "Edit1", true, true},
    {"leave the DF field holding no number", "Edit1", "abc", Act::Leave, "Edit1", false, false},
    {"leave the T field unchanged", nullptr, nullptr, Act::Leave, "Edit3", true, false},
    {"leave the T field holding no number", "Edit3", "abc", Act::Leave, "Edit3", true, false},
    {"leave the Pc field holding a number", "Edit5", "90", Act::Leave, "Edit5", true, false},
    {"leave the Pc field holding no number", "Edit5", "abc", Act::Leave, "Edit5", false, false},
    {"type into the DF field", nullptr, nullptr, Act::Type, "Edit1", false, false},
    {"type into the T field", nullptr, nullptr, Act::Type, "Edit3", false, false},
    {"type into the Pc field", nullptr, nullptr, Act::Type, "Edit5", false, false},
    {"type into L", nullptr, nullptr, Act::Type, "LabeledEdit7", false, false},
    {"type into U", nullptr, nullptr, Act::Type, "LabeledEdit9", false, false},
    {"leave L", nullptr, nullptr, Act::Leave, "LabeledEdit7", false, false},
    {"leave U", nullptr, nullptr, Act::Leave, "LabeledEdit9", false, false},
    {"T to Pc", nullptr, nullptr, Act::Click, "Button1", true, false},
    {"T to Pc with a T that is no number", "Edit3", "abc", Act::Click, "Button1", false, false},
    {"T to Pc with a DF that is no number", "Edit1", "abc", Act::Click, "Button1", false, false},
    {"Pc to T", nullptr, nullptr, Act::Click, "Button2", true, false},
    // The Pc-to-T command hides the graph before it reads anything.
    {"Pc to T with a Pc that is no number", "Edit5", "abc", Act::Click, "Button2", true, false},
    {"Pc to T with a DF that is no number", "Edit1", "abc", Act::Click, "Button2", true, false},
    {"Pc to T with a Pc out of range", "Edit5", "150", Act::Click, "Button2", true, false},
    {"interval", nullptr, nullptr, Act::Click, "Button5", true, false},
    {"interval with an L that is no number", "LabeledEdit7", "abc", Act::Click, "Button5", false, false},
    {"interval with an L out of range", "LabeledEdit7", "9", Act::Click, "Button5", false, false},
    {"interval with a DF that is no number", "Edit1", "abc", Act::Click, "Button5", false, false},
};

void PrintTo(const HidingRow& row, std::ostream* out)
{
    *out << row.what;
}

class GraphHiding : public CalculatorFixture, public testing::WithParamInterface<HidingRow> {
protected:
    template <typename Widget> Widget* named(const char* name) const
    {
        auto* widget = form().findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

TEST_P(GraphHiding, HidesExactlyTheOutdatedWindows)
{
    const HidingRow& row = GetParam();
    click(form().Memo1);  // out of the DF field first: a row may spoil its text
    if (row.field)
        named<QLineEdit>(row.field)->setText(QString::fromLatin1(row.text));
    QWidget* target = named<QWidget>(row.target);
    showGraphsThenFocus(row.act == Act::Click ? form().Memo1 : target);

    switch (row.act) {
    case Act::Leave:
        pressTab();
        break;
    case Act::Click:
        click(target);
        break;
    case Act::Type:
        QTest::keyClicks(target, QStringLiteral("5"));
        break;
    }
    EXPECT_EQ(!Form4->isVisible(), row.hidesCumulative) << row.what;
    EXPECT_EQ(!Form5->isVisible(), row.hidesDensity) << row.what;
}

INSTANTIATE_TEST_SUITE_P(Table, GraphHiding, testing::ValuesIn(kHidingRows));

}  // namespace
