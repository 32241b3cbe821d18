#include "ui/main_window.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <iterator>

#include "calc/conversion_errors.h"
#include "calc/decimal_separator.h"
#include "calc/degrees_of_freedom.h"
#include "calc/distribution_tables.h"
#include "calc/interval_probability.h"
#include "calc/number_format.h"
#include "calc/number_parsing.h"
#include "calc/pc_to_t.h"
#include "calc/round_half_even.h"
#include "calc/t_to_pc.h"
#include "desktop/show_in_front.h"
#include "graphs/drawing/cumulative_graph.h"
#include "graphs/drawing/density_graph.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "power/power_window.h"
#include "table/critical_values_window.h"
#include "ttest/ttest_window.h"
#include "ui/closing_window.h"
#include "ui/field_edit.h"
#include "ui/field_text.h"
#include "ui/message_boxes.h"
#include "ui/startup.h"

namespace {

// What the Pc-to-T command says when it finds no t-value. 1250002.5 is the
// last grid value, SearchGridValue(kSearchPasses).
QString PcToTMessage(PcToTStatus status)
{
    switch (status) {
    case PcToTStatus::DFNotPositive:
        return QStringLiteral("Make sure that DF-numerator is > 0");
    case PcToTStatus::PcOutOfRange:
        return QStringLiteral("The value of Pc must be > 0 and < 100");
    case PcToTStatus::NotReached:
        return QStringLiteral("No t-value up to 1250002.5 reaches this Pc");
    case PcToTStatus::Found:
        break;
    }
    return {};
}

// The interval command's refusals of limits it has read: the message, stray
// parentheses included, and the fields it empties. The 4 is kIntervalLimit.
struct IntervalRefusal {
    IntervalCheck check;
    const char* message;
    bool clearsLower;
    bool clearsUpper;
};

constexpr IntervalRefusal kIntervalRefusals[] = {
    {IntervalCheck::LowerOutOfRange, "The value of L must be > -4 and < +4)", true, false},
    {IntervalCheck::UpperOutOfRange, "The value of U must be > -4 and < +4)", false, true},
    {IntervalCheck::LowerNotBelowUpper, "The value of L must be smaller than the value of U)", true, true},
};

}  // namespace

TForm1::TForm1()
{
    createControls();
    setTabOrder();
    connectHandlers();
    FormCreate();
}

TForm1::~TForm1() = default;

// Each handler runs inside the error guard: an error ends it at that step and
// is shown in the error box.
template <typename Sender, typename Signal> void TForm1::wire(Sender* sender, Signal signal, void (TForm1::*handler)())
{
    connect(sender, signal, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
}

// Every signal of the window is wired here.
void TForm1::connectHandlers()
{
    wire(Edit1, &QLineEdit::textChanged, &TForm1::Edit1Change);
    wire(Edit1, &FieldEdit::clicked, &TForm1::Edit1Click);
    Edit1->setExitHandler([this] { Edit1Exit(); });
    wire(Edit3, &QLineEdit::textChanged, &TForm1::Edit3Change);
    Edit3->setExitHandler([this] { Edit3Exit(); });
    wire(Edit5, &QLineEdit::textChanged, &TForm1::Edit5Change);
    Edit5->setExitHandler([this] { Edit5Exit(); });
    wire(LabeledEdit7, &QLineEdit::textChanged, &TForm1::LabeledEdit7Change);
    wire(LabeledEdit9, &QLineEdit::textChanged, &TForm1::LabeledEdit9Change);

    wire(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    wire(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    wire(Button5, &QPushButton::clicked, &TForm1::Button5Click);
    wire(Button3, &QPushButton::clicked, &TForm1::Button3Click);
    wire(Button4, &QPushButton::clicked, &TForm1::Button4Click);
    wire(Button7, &QPushButton::clicked, &TForm1::Button7Click);
    wire(Button8, &QPushButton::clicked, &TForm1::Button8Click);
    wire(Button9, &QPushButton::clicked, &TForm1::Button9Click);
    wire(Edit1, &QLineEdit::textChanged, &TForm1::FollowDF);
    addApplicationShortcut(Qt::CTRL | Qt::Key_T, &TForm1::Button8Click);
    // "Run a test": a key that no text field takes on X11.
    addApplicationShortcut(Qt::CTRL | Qt::Key_R, &TForm1::Button9Click);
    // "Plan" and "Power": a key that no text field takes on X11 either.
    addApplicationShortcut(Qt::CTRL | Qt::Key_P, &TForm1::PowerClick);
}

// In every window of the calculator, unless a dialog is open.
void TForm1::addApplicationShortcut(QKeyCombination key, void (TForm1::*handler)())
{
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::ApplicationShortcut);
    wire(shortcut, &QShortcut::activated, handler);
}

void TForm1::FormCreate()
{
    state.DF = 10;
    InitialSettings();
    state.SavedDecimalSeparator = DecimalSeparator;
}

void TForm1::InitialSettings()
{
    // Each input's change handler clears the results computed from it, so
    // every result is written after its inputs, and the graph buttons are
    // enabled after the last change handler has run.
    Edit1->setText(QStringLiteral("10"));
    Edit3->setText(QStringLiteral("1.81"));
    Edit4->setText(QStringLiteral("95"));
    Edit5->setText(QStringLiteral("95"));
    Edit6->setText(QStringLiteral("1.81"));
    LabeledEdit7->setText(QStringLiteral("-1.81"));
    LabeledEdit9->setText(QStringLiteral("1.81"));
    LabeledEdit8->setText(QStringLiteral("90"));
    Button3->setEnabled(true);
    Button4->setEnabled(true);
    Button7->setEnabled(true);
}

double TForm1::StringToFloat(const QLineEdit* field) const
{
    return ::StringToFloat(Text(field));
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The main window never closes: the closing window ends the program.
    event->ignore();
    FormClose();
}

void TForm1::FormClose()
{
    ShowInFront(Form2);
}

void TForm1::Edit1Change()
{
    Edit4->clear();
    Edit6->clear();
    LabeledEdit8->clear();
    Button3->setEnabled(false);
    Button4->setEnabled(false);
    Button7->setEnabled(false);
}

void TForm1::Edit1Click()
{
    Form4->hide();
    Form5->hide();
}

void TForm1::Edit1Exit()
{
    // The commands and the graphs read DF from this text: leave it a plain
    // whole number from 1 to 2000. Each write that changes it clears the results.
    const double whole = static_cast<double>(RoundHalfEven(StringToFloat(Edit1)));
    SetText(Edit1, WholeNumberText(whole));
    const int df = ClampDF(whole);
    if (df != whole)
        SetText(Edit1, std::to_string(df));
    state.DF = df;
    Form4->hide();
    Form5->hide();
}

void TForm1::Edit3Change()
{
    Edit4->clear();
    Button3->setEnabled(false);
}

void TForm1::Edit5Change()
{
    Edit6->clear();
    Button4->setEnabled(false);
}

void TForm1::Edit3Exit()
{
    Form4->hide();
}

void TForm1::Edit5Exit()
{
    SetText(Edit5, Format("%4.2f", StringToFloat(Edit5)));
    Form4->hide();
}

void TForm1::LabeledEdit7Change()
{
    LabeledEdit8->clear();
    Button7->setEnabled(false);
}

void TForm1::LabeledEdit9Change()
{
    LabeledEdit8->clear();
    Button7->setEnabled(false);
}

void TForm1::Button1Click()
{
    state.DF = LoweredDF(StrToInt(Text(Edit1)));
    const TToPcResult result = TToPc(state.DF, StringToFloat(Edit3));
    state.TValue = result.absT;
    state.NegativeT = result.negativeT;
    Form4->hide();
    Button3->setEnabled(true);
    SetText(Edit4, Format("%4.1f", result.pcPercent));
}

void TForm1::Button2Click()
{
    Form4->hide();
    state.DF = LoweredDF(StrToInt(Text(Edit1)));
    state.PcValue = StringToFloat(Edit5);
    const PcToTResult result = PcToT(state.DF, state.PcValue);
    state.PcValue = result.target;
    if (result.t)
        state.TValue = *result.t;
    if (result.status != PcToTStatus::Found) {
        ShowMessage(PcToTMessage(result.status));
        return;
    }
    SetText(Edit6, Format("%4.2f", state.TValue));
    Button4->setEnabled(true);
}

// A limit that cannot be read is reported by its own message, not the error
// box, whatever the error: a text that is no number and a number beyond the
// range of a double alike. The command then puts the separator saved at
// start-up in force. StringToFloat has already put back the one it changed,
// so today this changes nothing; it stays because the command promises the
// start-up separator after an unreadable limit, whatever set another meanwhile.
std::optional<double> TForm1::readLimit(const QLineEdit* field, const QString& message)
{
    try {
        return StringToFloat(field);
    } catch (const std::exception&) {
        ShowMessage(message);
        DecimalSeparator = state.SavedDecimalSeparator;
        return std::nullopt;
    }
}

void TForm1::refuseInterval(IntervalCheck check)
{
    const IntervalRefusal& refusal = *std::find_if(std::begin(kIntervalRefusals), std::end(kIntervalRefusals),
                                                   [check](const IntervalRefusal& r) { return r.check == check; });
    ShowMessage(QString::fromLatin1(refusal.message));
    if (refusal.clearsLower)
        LabeledEdit7->clear();
    if (refusal.clearsUpper)
        LabeledEdit9->clear();
}

void TForm1::Button5Click()
{
    const std::optional<double> lower = readLimit(LabeledEdit7, QStringLiteral("The value of L is not a valid real"));
    if (!lower)
        return;
    state.LowerLimit = *lower;
    const std::optional<double> upper = readLimit(LabeledEdit9, QStringLiteral("The value of U is not a valid real"));
    if (!upper)
        return;
    state.UpperLimit = *upper;
    const IntervalCheck check = CheckIntervalLimits(state.LowerLimit, state.UpperLimit);
    if (check != IntervalCheck::Valid) {
        refuseInterval(check);
        return;
    }

    state.DF = StrToInt(Text(Edit1));
    const IntervalResult result = IntervalProbability(state.DF, state.LowerLimit, state.UpperLimit);
    state.NegativeT = result.negativeUpper;
    Form4->hide();
    SetText(LabeledEdit8, Format("%4.1f", result.percent));
    Button7->setEnabled(true);
}

void TForm1::MakeProbs()
{
    state.DF = LoweredDF(StrToInt(Text(Edit1)));
    state.tables = ::MakeProbs(state.DF);
    state.TValue = HalfGridT(kGridElements);  // the builder leaves its last grid value
}

void TForm1::Button3Click()
{
    // One graph window serves both panels: the other panel's result is
    // dropped, so that the window never stands beside a result it does not show.
    Edit6->clear();
    Button4->setEnabled(false);
    MakeProbs();
    state.GraphFromT = true;
    MakeProbGraph();
    ShowInFront(Form4);
}

void TForm1::Button4Click()
{
    Edit4->clear();
    Button3->setEnabled(false);
    MakeProbs();
    state.GraphFromT = false;
    MakeProbGraph();
    ShowInFront(Form4);
}

void TForm1::MakeProbGraph()
{
    const CumulativeGraphFields fields{Edit1->text(), Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text()};
    Form4->Image1->setPicture(DrawCumulativeGraph(fields, state.GraphFromT, state.tables));
}

void TForm1::Button7Click()
{
    MakeProbs();
    MakeIntervGraph();
}

void TForm1::MakeIntervGraph()
{
    state.XMin = kDensityXMin;
    state.XMax = kDensityXMax;
    state.LowerLimit = StringToFloat(LabeledEdit7);
    state.UpperLimit = StringToFloat(LabeledEdit9);
    const DensityGraphFields fields{Edit1->text(), LabeledEdit7->text(), LabeledEdit9->text(), LabeledEdit8->text()};
    Form5->Image1->setPicture(DrawDensityGraph(fields, state.LowerLimit, state.UpperLimit, state.tables));
    // Only the x range is drawn: a lower limit below it counts from its left end.
    state.LowerLimit = std::max(state.LowerLimit, state.XMin);
    // Visible, and nothing else: a window already on the screen stays where it is.
    Form5->show();
}

// The DF field's value as the commands read it, if it is one the table has.
std::optional<int> TForm1::fieldDF() const
{
    try {
        return StrToInt(Text(Edit1));
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

void TForm1::Button8Click()
{
    if (!tableWindow_)
        tableWindow_ = std::make_unique<CriticalValuesWindow>();
    tableWindow_->offerPc(Edit5->text());
    tableWindow_->setCurrentDF(fieldDF());
    ShowInFront(tableWindow_.get());
}

void TForm1::Button9Click()
{
    if (!tTestWindow_) {
        tTestWindow_ = std::make_unique<TTestWindow>();
        connect(tTestWindow_.get(), &TTestWindow::testInMainWindow, this,
                [this](const QString& t, int DF) { RunGuarded([&] { TestFromTTest(t, DF); }); });
        connect(tTestWindow_.get(), &TTestWindow::seeTestGraph, this, &TForm1::ShowTestGraph);
        connect(tTestWindow_.get(), &TTestWindow::testGraphChanged, this, &TForm1::FollowTestGraph);
        connect(tTestWindow_.get(), &TTestWindow::planNextStudy, this,
                [this](const NextStudy& next) { RunGuarded([&] { PlanFromTTest(next); }); });
    }
    ShowInFront(tTestWindow_.get());
}

void TForm1::ShowTestGraph(const TTestFigures& figures)
{
    if (!testGraphWindow_) {
        testGraphWindow_ = std::make_unique<TTestGraphWindow>();
        testGraphWindow_->Image1->setSoundPlayer(GraphSound);
    }
    testGraphWindow_->showTest(figures);
}

void TForm1::FollowTestGraph(const TTestFigures& figures)
{
    if (testGraphWindow_)
        testGraphWindow_->setTest(figures);
}

void TForm1::PowerClick()
{
    if (!powerWindow_)
        powerWindow_ = std::make_unique<PowerWindow>(GraphSound);
    ShowInFront(powerWindow_.get());
}

void TForm1::PlanFromTTest(const NextStudy& next)
{
    PowerClick();
    powerWindow_->planNextStudy(next.design, next.alternative, next.alpha, next.d);
}

// As the user would type them: the DF field, then T, then Calculate.
void TForm1::TestFromTTest(const QString& t, int DF)
{
    SetText(Edit1, std::to_string(DF));
    state.DF = DF;
    Edit3->setText(t);
    Button1Click();
    ShowInFront(this);
}

void TForm1::FollowDF()
{
    if (tableWindow_)
        tableWindow_->setCurrentDF(fieldDF());
}
