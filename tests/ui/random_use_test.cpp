// Long random use of the real windows, offscreen: seeded random actions (any
// text typed into any field, Tab and Shift+Tab, clicks on every control, the
// graph buttons and the closing routes, the pointer and the trace keys over
// the graphs; boxes answered; and the t-test, power and table windows and
// their graphs, as RandomWindowUse uses them), and after each one the checks
// of what must always hold, with no warning from Qt. When the closing window
// ends the program, it starts again, as the user would, under a random
// separator.
//
// RANDOM_USE_SEED=<n> replays a run; RANDOM_USE_SECONDS=<s> sets its length
// (30 seconds by default).

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "calc/number_format.h"
#include "calc/number_parsing.h"
#include "calculator_fixture.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "random_field_text.h"
#include "random_window_use.h"
#include "tests/desktop/qt_warnings.h"
#include "testsupport/literal_reference.h"
#include "testsupport/student_t_density.h"
#include "ui/closing_window.h"
#include "ui/field_text.h"
#include "ui/startup.h"

namespace {

using Clock = std::chrono::steady_clock;

// Codes with which QApplication::exec, the program's event loop, returns.
constexpr int kEnded = 0;  // the closing window's Terminate
constexpr int kStopped = 2;
constexpr int kStillRunning = 3;

// Whether the program's event loop would go on. Once it has been told to
// stop, every event loop started before it returns ends at once.
bool EventLoopGoesOn()
{
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(kStillRunning); });
    return probe.exec() == kStillRunning;
}

std::uint64_t SeedFromEnvironment()
{
    bool given = false;
    const std::uint64_t seed = qEnvironmentVariable("RANDOM_USE_SEED").toULongLong(&given);
    return given ? seed : std::random_device{}();
}

int SecondsFromEnvironment()
{
    bool given = false;
    const int seconds = qEnvironmentVariableIntValue("RANDOM_USE_SECONDS", &given);
    return given ? seconds : 30;
}

std::optional<double> NumberIn(const QString& text)
{
    try {
        return StringToFloat(text.toStdString());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// What leaving the DF field makes of `text`: the nearest whole number, halves
// to even, within 1 to 2000; nothing when the text is no number.
std::optional<QString> DFFieldLeft(const QString& text)
{
    const std::optional<double> number = NumberIn(text);
    if (!number)
        return std::nullopt;
    const double whole = std::clamp(std::nearbyint(*number), 1.0, 2000.0);
    return QString::number(static_cast<int>(whole));
}

// What leaving the Pc field makes of `text`: the number with two decimals.
std::optional<QString> PcFieldLeft(const QString& text)
{
    const std::optional<double> number = NumberIn(text);
    if (!number)
        return std::nullopt;
    return QString::fromStdString(Format("%4.2f", *number));
}

bool IsWholeDF(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("^[1-9][0-9]{0,3}$"));
    return whole.match(text).hasMatch() && text.toInt() <= 2000;
}

// A number as Format writes it with `format` under the current separator.
bool InFormat(const QString& text, const char* format)
{
    try {
        return Format(format, StrToFloat(text.toStdString())) == text.toStdString();
    } catch (const std::exception&) {
        return false;
    }
}

// What each command shows for the texts now in the fields, by the rules the
// calculator states, on the literal series and search: nothing is shared with
// the window's code but reading and writing numbers. Nothing where the command
// shows no result. Each value that the rules store is rounded to double there.

// The T-to-Pc and Pc-to-T commands compute with the DF field's value lowered to 300.
int DFLoweredTo300(const TForm1& f)
{
    return std::min(StrToInt(Text(f.Edit1)), 300);
}

// Pc = P(X < T): the tail below -|T|, plus the middle when T is not negative.
std::optional<std::string> TToPcShown(const TForm1& f)
{
    const double t = StringToFloat(Text(f.Edit3));
    const long double A = LiteralTwoSidedProbability(std::abs(t), DFLoweredTo300(f));
    const double pc = static_cast<double>(t < 0 ? (1 - A) * 0.5L : A + (1 - A) * 0.5L);
    return Format("%4.1f", pc * 100.0L);
}

// The first grid point where A exceeds the two-sided probability of the Pc:
// 2p - 1 above the median, 1 - 2p at or below it; negative below it. A Pc of
// 0 or 100 and beyond is refused.
std::optional<std::string> PcToTShown(const TForm1& f)
{
    const double pc = StringToFloat(Text(f.Edit5));
    if (!(pc > 0 && pc < 100))
        return std::nullopt;
    const double p = static_cast<double>(pc / 100.0L);
    const long double pExtended = p;
    const double target = static_cast<double>(p > 0.5 ? 2 * pExtended - 1 : 1 - 2 * pExtended);
    double t = 0;
    const auto reached = [&t, target](int, double gridT, double A) {
        t = gridT;
        return A > target;
    };
    if (!LiteralScan(DFLoweredTo300(f), reached))
        return std::nullopt;
    return Format("%4.2f", p < 0.5 ? -t : t);
}

// Pc(U) - Pc(L) in percent, for limits strictly between -4 and 4, L below U,
// at the DF field's value unchanged, the series' products in extended precision.
std::optional<std::string> IntervalShown(const TForm1& f)
{
    const double lower = StringToFloat(Text(f.LabeledEdit7));
    const double upper = StringToFloat(Text(f.LabeledEdit9));
    if (!(-4 < lower && lower < upper && upper < 4))
        return std::nullopt;
    const int DF = StrToInt(Text(f.Edit1));
    const auto percentBelow = [DF](double limit) {
        const long double A = LiteralTwoSidedProbability(std::abs(limit), DF, ProductPrecision::Extended);
        return static_cast<double>(limit < 0 ? (1 - A) * 0.5L * 100 : ((A - 1) * 0.5L + 1) * 100);
    };
    return Format("%4.1f", static_cast<long double>(percentBelow(upper)) - percentBelow(lower));
}

// What a graph's trace reads at t (in hundredths) on a picture drawn with
// `dfText` in the DF field, unlowered: the tails on the literal series with
// the products in extended precision, the density from the gamma function.
QString TraceShown(const QString& dfText, int hundredths, bool withDensity)
{
    const int DF = StrToInt(dfText.toStdString());
    const double t = hundredths / 100.0;
    const long double A = LiteralTwoSidedProbability(std::abs(t), DF, ProductPrecision::Extended);
    const double tail = static_cast<double>((1 - A) * 0.5L * 100);
    const double rest = static_cast<double>(((A - 1) * 0.5L + 1) * 100);
    const auto percent = [](double p) { return QString::fromStdString(FormatProbabilityPercent(p)) + " %"; };
    QString shown = "t = " + QString::fromStdString(Format("%1.2f", t)) + "; P(X<t) = " + percent(t < 0 ? tail : rest) +
                    "; P(X>t) = " + percent(t > 0 ? tail : rest) + "; P(|X|>|t|) = " + percent(2 * tail);
    if (withDensity)
        shown += "; f(t) = " + QString::fromStdString(FormatSignificant(StudentTDensity(t, DF), 3));
    return shown;
}

struct ResultField {
    QLineEdit* field;
    const char* format;
    const char* startText;
    QPushButton* graphButton;
    std::optional<std::string> (*command)(const TForm1&);
};

enum class Typing { Replace, Append, Erase };

class RandomUse : public CalculatorFixture {
protected:
    // One run of the program, once its event loop runs: actions until the
    // closing window ends it, a check fails or the time is up.
    void startProgram();

    std::mt19937_64 random;
    Clock::time_point deadline;
    long actions = 0;
    long otherWindowActions = 0;
    bool ended = false;
    bool failed = false;

private:
    struct Snapshot {
        QWidget* focus;
        std::map<const QLineEdit*, QString> inputs;
        std::size_t boxes;
    };

    std::vector<QLineEdit*> inputs() const;
    std::vector<ResultField> results() const;
    Snapshot snapshot() const;

    void step();
    void act();
    void activate(QWidget* window);
    void type(Typing how);
    void pressTabs(bool backwards);
    void pressSpace();
    void clickAnyControl();
    void closeMainWindow();
    void finish();
    void closeClosingWindow();
    void closeGraphWindow();
    void trace();

    QString check(const Snapshot& before);
    QString checkInputs(const Snapshot& before) const;
    QString checkGraphWindows() const;
    QString checkTraces();
    void rememberDrawing(const QWidget* window, const std::vector<const QLineEdit*>& fields);
    QString checkResults();
    QString checkResultValue(const ResultField& result);
    bool boxSaidSince(const Snapshot& before, const QString& text) const;
    void note(const QString& action);
    void report(const QString& failure);

    // What the action under way did, for the checks.
    QLineEdit* keysTarget = nullptr;
    QString keysExpected;
    bool closingRoute = false;
    std::deque<QString> recent;
    std::set<const QLineEdit*> resultsWritten;
    std::map<const QLineEdit*, QString> verified;
    // The input texts that each graph window's picture was drawn from.
    std::map<const QWidget*, std::map<const QLineEdit*, QString>> drawnFrom;
    // The trace that the last trace action should have left: window and hundredths.
    const GraphWindow* traced = nullptr;
    std::optional<int> traceExpected;
    std::map<const QWidget*, QString> traceVerified;
    char separator = '.';
    RandomWindowUse windows{random, [this](QWidget* window) { activate(window); }};
    const QtWarnings warnings;
};

std::vector<QLineEdit*> RandomUse::inputs() const
{
    TForm1& f = form();
    return {f.Edit1, f.Edit3, f.Edit5, f.LabeledEdit7, f.LabeledEdit9};
}

std::vector<ResultField> RandomUse::results() const
{
    TForm1& f = form();
    return {{f.Edit4, "%4.1f", "95", f.Button3, TToPcShown},
            {f.Edit6, "%4.2f", "1.81", f.Button4, PcToTShown},
            {f.LabeledEdit8, "%4.1f", "90", f.Button7, IntervalShown}};
}

RandomUse::Snapshot RandomUse::snapshot() const
{
    Snapshot taken{Form1->focusWidget(), {}, boxes->boxes().size()};
    for (const QLineEdit* field : inputs())
        taken.inputs[field] = field->text();
    return taken;
}

void RandomUse::startProgram()
{
    separator = DecimalSeparator;
    resultsWritten.clear();
    verified.clear();
    for (const ResultField& result : results())
        QObject::connect(result.field, &QLineEdit::textChanged,
                         [this, field = result.field] { resultsWritten.insert(field); });
    // Connected after the window's own handlers, so these run once the picture is drawn.
    drawnFrom.clear();
    const TForm1& f = form();
    QObject::connect(f.Button3, &QPushButton::clicked, [this, &f] { rememberDrawing(Form4, {f.Edit1, f.Edit3}); });
    QObject::connect(f.Button4, &QPushButton::clicked, [this, &f] { rememberDrawing(Form4, {f.Edit1, f.Edit5}); });
    QObject::connect(f.Button7, &QPushButton::clicked, [this, &f] { rememberDrawing(Form5, {f.Edit1}); });
    QTimer::singleShot(0, [this] { step(); });
}

// One action and its checks. Each action starts from the event loop, as a
// user's does, so that what the previous one left for the loop has been done.
void RandomUse::step()
{
    if (Clock::now() >= deadline)
        return QCoreApplication::exit(kStopped);
    const Snapshot before = snapshot();
    act();
    ++actions;
    QString failure = failed ? QString() : check(before);
    if (failure.isEmpty() && !warnings.seen().isEmpty())
        failure = "Qt warned: " + warnings.seen();
    if (!failure.isEmpty())
        report(failure);
    if (failed)
        return QCoreApplication::exit(kStopped);
    if (!ended)  // else the event loop has been told to stop already
        QTimer::singleShot(0, [this] { step(); });
}

void RandomUse::act()
{
    keysTarget = nullptr;
    closingRoute = false;
    traced = nullptr;
    if (Chance(random, 35)) {
        ++otherWindowActions;
        return note(windows.act(form()));
    }
    const int roll = Pick(random, 100);
    if (roll < 25)
        type(Typing::Replace);
    else if (roll < 35)
        type(Typing::Append);
    else if (roll < 40)
        type(Typing::Erase);
    else if (roll < 52)
        pressTabs(false);
    else if (roll < 58)
        pressTabs(true);
    else if (roll < 62)
        pressSpace();
    else if (roll < 84)
        clickAnyControl();
    else if (roll < 92)
        trace();
    else if (roll < 95)
        closeMainWindow();
    else if (roll < 97)
        closeGraphWindow();
    else if (roll < 99)
        finish();
    else
        closeClosingWindow();
}

// A click on a window activates it first, as the window manager does.
// On X, Qt activates a window that was just shown only once the server has
// mapped it, and that late activation would take the focus from this one:
// so every shown window is mapped first.
void RandomUse::activate(QWidget* window)
{
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown->isVisible() && !QTest::qWaitFor([shown] { return shown->testAttribute(Qt::WA_Mapped); }))
            return report(shown->objectName() + " was not mapped");
    }
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        report(window->objectName() + " could not be activated");
}

void RandomUse::type(Typing how)
{
    TForm1& f = form();
    QLineEdit* const fields[] = {f.Edit1, f.Edit1,        f.Edit3,        f.Edit3,        f.Edit5,
                                 f.Edit5, f.LabeledEdit7, f.LabeledEdit7, f.LabeledEdit9, f.LabeledEdit9,
                                 f.Edit4, f.Edit6,        f.LabeledEdit8};
    QLineEdit* clicked = fields[Pick(random, static_cast<int>(std::size(fields)))];
    activate(Form1);
    click(clicked);
    // After a box about a field that could not be left, the window is active
    // again once the event loop has run; the user waits for that. The keys
    // then go where the focus is: in the clicked field, or back in the one
    // that could not be left.
    activate(Form1);
    keysTarget = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!keysTarget) {
        report("the focus is not in a field after clicking " + clicked->objectName());
        return;
    }
    const QString old = keysTarget->text();
    QString text;
    if (how == Typing::Replace) {
        text = RandomFieldText(random);
        QTest::keyClick(keysTarget, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(keysTarget, Qt::Key_Delete);
        else
            QTest::keyClicks(keysTarget, text);
        keysExpected = text;
    } else if (how == Typing::Append) {
        text = RandomFieldText(random);
        QTest::keyClick(keysTarget, Qt::Key_End);
        QTest::keyClicks(keysTarget, text);
        keysExpected = old + text;
    } else {
        const int count = 1 + Pick(random, 4);
        QTest::keyClick(keysTarget, Qt::Key_End);
        for (int i = 0; i < count; ++i)
            QTest::keyClick(keysTarget, Qt::Key_Backspace);
        keysExpected = old.chopped(std::min<qsizetype>(count, old.size()));
        text = QStringLiteral("%1 backspaces").arg(count);
    }
    if (keysTarget->isReadOnly())
        keysExpected = old;
    static const char* const modes[] = {"replace", "append", "erase"};
    note(QStringLiteral("type [%1] (%2) into %3, keys to %4")
             .arg(text, modes[static_cast<int>(how)], clicked->objectName(), keysTarget->objectName()));
}

void RandomUse::pressTabs(bool backwards)
{
    // Keys go to the active window; with none active (the window closed last
    // took the activation with it), the user clicks into the main window first.
    if (Chance(random, 85) || !QApplication::activeWindow())
        activate(Form1);
    QWidget* window = QApplication::activeWindow() ? QApplication::activeWindow() : Form1;
    // To the window's focus as one event: QTest's keystroke through the window
    // lets the event loop run between Shift and Tab, and a late activation of
    // another window there would have the key land in a window that no longer
    // has the keyboard, which the X server never does.
    QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
    if (backwards)
        QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(focus, Qt::Key_Tab);
    note(QStringLiteral("%1 in %2").arg(backwards ? "Shift+Tab" : "Tab", window->objectName()));
}

// Presses the button that has the focus from the keyboard, without leaving
// a field; in a field it types a blank.
void RandomUse::pressSpace()
{
    activate(Form1);
    QWidget* focus = QApplication::focusWidget();
    keysTarget = qobject_cast<QLineEdit*>(focus);
    if (keysTarget)
        keysExpected = keysTarget->isReadOnly() ? keysTarget->text() : keysTarget->text() + ' ';
    QTest::keyClick(Form1->windowHandle(), Qt::Key_End);
    QTest::keyClick(Form1->windowHandle(), Qt::Key_Space);
    note("Space on " + (focus ? focus->objectName() : QStringLiteral("nothing")));
}

void RandomUse::clickAnyControl()
{
    TForm1& f = form();
    QWidget* const controls[] = {f.Button1, f.Button1,      f.Button2, f.Button2,      f.Button5,      f.Button5,
                                 f.Button3, f.Button3,      f.Button4, f.Button4,      f.Button7,      f.Button7,
                                 f.Edit1,   f.Edit3,        f.Edit5,   f.LabeledEdit7, f.LabeledEdit9, f.Edit4,
                                 f.Edit6,   f.LabeledEdit8, f.Memo1};
    QWidget* control = controls[Pick(random, static_cast<int>(std::size(controls)))];
    activate(Form1);
    click(control);
    note("click " + control->objectName() + (control->isEnabled() ? "" : " (disabled)"));
}

// Over a graph on the screen: the pointer to a column of the picture, or out
// of it, or a trace key on the picture.
void RandomUse::trace()
{
    std::vector<GraphWindow*> shown;
    for (GraphWindow* window : {static_cast<GraphWindow*>(Form4), static_cast<GraphWindow*>(Form5)}) {
        if (window->isVisible())
            shown.push_back(window);
    }
    if (shown.empty())
        return clickAnyControl();
    GraphWindow* window = shown[static_cast<std::size_t>(Pick(random, static_cast<int>(shown.size())))];
    PictureView* picture = window->Image1;
    activate(window);
    traced = window;
    const std::optional<int> before = picture->traceHundredths();
    const int roll = Pick(random, 100);
    if (roll < 45) {
        // 1x pixels: the x axis runs from -4 in column 70 to 4 in column 430, 45 a unit.
        const int x = Pick(random, 481);
        const QPointF at(x, 10 + Pick(random, 300));
        QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &move);
        const int under = static_cast<int>(std::lround(((x - 70) / 45.0 - 4) * 100));
        traceExpected = (x >= 70 && x <= 430) || before ? std::optional<int>(std::clamp(under, -400, 400)) : before;
        if (picture->devicePixelRatioF() != 1)
            traceExpected = picture->traceHundredths();  // the columns of another ratio are tested apart
        note(QStringLiteral("pointer to column %1 of %2").arg(x).arg(window->objectName()));
    } else if (roll < 55) {
        QEvent leaving(QEvent::Leave);
        QApplication::sendEvent(picture, &leaving);
        traceExpected = picture->traceHundredths();  // whether it stays depends on what brought it
        note("pointer leaves " + window->objectName());
    } else {
        struct Key {
            Qt::Key key;
            int step;  // hundredths; 0 for a key that goes to a place
            const char* name;
        };
        static const Key keys[] = {{Qt::Key_Left, -1, "Left"},   {Qt::Key_Right, 1, "Right"},
                                   {Qt::Key_PageUp, 50, "PgUp"}, {Qt::Key_PageDown, -50, "PgDn"},
                                   {Qt::Key_Home, 0, "Home"},    {Qt::Key_End, 0, "End"},
                                   {Qt::Key_Return, 0, "Enter"}};
        const Key& key = keys[Pick(random, static_cast<int>(std::size(keys)))];
        QTest::keyClick(picture, key.key);
        if (key.key == Qt::Key_Home || key.key == Qt::Key_End)
            traceExpected = key.key == Qt::Key_Home ? -400 : 400;
        else if (key.step != 0 && before)
            traceExpected = std::clamp(*before + key.step, -400, 400);
        else
            traceExpected = picture->traceHundredths();  // from a mark: the readout is checked
        if (!traceExpected)
            traceExpected = -9999;  // a key always shows the trace
        note(QStringLiteral("%1 on %2").arg(key.name, window->objectName()));
    }
}

void RandomUse::closeMainWindow()
{
    Form1->close();
    note(QStringLiteral("close the main window"));
}

// The closing window's routes, once it is on the screen.
void RandomUse::finish()
{
    if (!Form2->isVisible())
        return closeMainWindow();
    activate(Form2);
    click(Form2->FinishButton);
    closingRoute = true;
    note(QStringLiteral("click Finish"));
}

void RandomUse::closeClosingWindow()
{
    if (!Form2->isVisible())
        return closeMainWindow();
    Form2->close();
    closingRoute = true;
    note(QStringLiteral("close the closing window"));
}

void RandomUse::closeGraphWindow()
{
    QWidget* window = Chance(random, 50) ? static_cast<QWidget*>(Form4) : static_cast<QWidget*>(Form5);
    window->close();
    note("close " + window->objectName());
}

bool RandomUse::boxSaidSince(const Snapshot& before, const QString& text) const
{
    const auto& seen = boxes->boxes();
    return std::any_of(seen.begin() + static_cast<std::ptrdiff_t>(before.boxes), seen.end(),
                       [&text](const BoxWatcher::Box& box) { return box.text == text; });
}

QString RandomUse::check(const Snapshot& before)
{
    const bool goesOn = EventLoopGoesOn();
    if (closingRoute && goesOn)
        return QStringLiteral("the closing window did not end the program");
    if (!goesOn && !closingRoute)
        return QStringLiteral("the program stopped, but not through the closing window");
    ended = !goesOn;
    if (!Form1->isVisible())
        return QStringLiteral("the main window is gone");
    if (DecimalSeparator != separator)
        return QStringLiteral("the decimal separator is now '%1'").arg(DecimalSeparator);
    if (form().state.DF < 1 || form().state.DF > 2000)
        return QStringLiteral("DF is %1").arg(form().state.DF);
    if (Form1->focusWidget() != form().Edit1 && !IsWholeDF(form().Edit1->text()))
        return "the DF field was left holding \"" + form().Edit1->text() + "\"";
    for (const QString& failure :
         {checkResults(), checkInputs(before), checkGraphWindows(), checkTraces(), windows.check(form())}) {
        if (!failure.isEmpty())
            return failure;
    }
    return {};
}

void RandomUse::rememberDrawing(const QWidget* window, const std::vector<const QLineEdit*>& fields)
{
    if (!window->isVisible())
        return;  // the drawing failed
    if (static_cast<const GraphWindow*>(window)->Image1->traceHundredths())
        report(window->objectName() + " keeps its trace over a new picture");
    auto& texts = drawnFrom[window];
    texts.clear();
    for (const QLineEdit* field : fields)
        texts[field] = field->text();
}

// A graph window on the screen never shows a picture whose inputs have changed
// since: leaving the DF field hides both windows, leaving the T or the Pc field
// the cumulative graph. Only the field still being edited may differ.
QString RandomUse::checkGraphWindows() const
{
    for (const auto& [window, texts] : drawnFrom) {
        if (!window->isVisible())
            continue;
        for (const auto& [field, text] : texts) {
            if (field != Form1->focusWidget() && field->text() != text)
                return window->objectName() + " is on the screen with the picture of " + field->objectName() + " \"" +
                       text + "\", which now holds \"" + field->text() + "\"";
        }
    }
    return {};
}

// A trace stands where the last action put it, and reads what the oracle
// gives for the DF of the picture's drawing; its value is its t.
QString RandomUse::checkTraces()
{
    if (traced && traced->Image1->traceHundredths() != traceExpected)
        return traced->objectName() + " has its trace at " +
               QString::number(traced->Image1->traceHundredths().value_or(-9999)) + " hundredths, not " +
               QString::number(traceExpected.value_or(-9999));
    for (const GraphWindow* window : {static_cast<GraphWindow*>(Form4), static_cast<GraphWindow*>(Form5)}) {
        const PictureView* picture = window->Image1;
        if (!window->isVisible() || !picture->traceHundredths() || !drawnFrom.contains(window))
            continue;
        const QString& dfText = drawnFrom.at(window).at(form().Edit1);
        const QString name = picture->accessibleName();
        if (traceVerified[window] == dfText + '\n' + name)
            continue;
        traceVerified[window] = dfText + '\n' + name;
        const int hundredths = *picture->traceHundredths();
        const QString expected = TraceShown(dfText, hundredths, window == Form5);
        if (name != expected)
            return window->objectName() + "'s trace reads \"" + name + "\", but the oracle gives \"" + expected +
                   "\" at DF " + dfText;
        if (picture->traceT() != hundredths / 100.0)
            return window->objectName() + "'s accessible value is " + QString::number(picture->traceT());
    }
    return {};
}

// Each result field is empty, still holds its start-up text, or holds a
// number in its own format under the system's separator; its graph button
// is enabled only beside a result.
QString RandomUse::checkResults()
{
    for (const ResultField& result : results()) {
        const QString text = result.field->text();
        const QString name = result.field->objectName();
        if (text.isEmpty()) {
            if (result.graphButton->isEnabled())
                return result.graphButton->objectName() + " is enabled beside an empty " + name;
            continue;
        }
        if (!resultsWritten.contains(result.field) && text == result.startText)
            continue;
        if (!InFormat(text, result.format))
            return name + " holds \"" + text + "\", not in the format " + result.format;
        const QString failure = checkResultValue(result);
        if (!failure.isEmpty())
            return failure;
    }
    return {};
}

// A shown result is what its command makes of the texts now in the fields:
// one that outlived a change of its inputs would show a wrong value as right.
// The commands are costly, so each pairing of result and inputs is checked once.
QString RandomUse::checkResultValue(const ResultField& result)
{
    const TForm1& f = form();
    QString pairing = result.field->text();
    for (const QLineEdit* field : inputs())
        pairing += '\n' + field->text();
    if (verified[result.field] == pairing)
        return {};
    verified[result.field] = pairing;
    std::optional<std::string> expected;
    try {
        expected = result.command(f);
    } catch (const std::exception&) {
    }
    if (expected && QString::fromStdString(*expected) == result.field->text())
        return {};
    return result.field->objectName() + " shows \"" + result.field->text() + "\", but its command gives " +
           (expected ? "\"" + QString::fromStdString(*expected) + "\"" : QStringLiteral("no result")) +
           " for the inputs now in the fields";
}

// Nothing typed into an input field goes away except by the field rules:
// leaving the DF or the Pc field rewrites its number, and Go clears a limit
// that it refuses.
QString RandomUse::checkInputs(const Snapshot& before) const
{
    for (const QLineEdit* field : inputs()) {
        const QString& old = before.inputs.at(field);
        const QString now = field->text();
        if (field == keysTarget) {
            if (now != keysExpected)
                return field->objectName() + " holds \"" + now + "\" after typing, not \"" + keysExpected + "\"";
            continue;
        }
        if (now == old)
            continue;
        const TForm1& f = form();
        const bool left = before.focus == field;
        if (left && field == f.Edit1 && now == DFFieldLeft(old))
            continue;
        if (left && field == f.Edit5 && now == PcFieldLeft(old))
            continue;
        const QString refused = field == f.LabeledEdit7 ? QStringLiteral("The value of L must be > -4 and < +4)")
                                                        : QStringLiteral("The value of U must be > -4 and < +4)");
        const bool isLimit = field == f.LabeledEdit7 || field == f.LabeledEdit9;
        if (isLimit && now.isEmpty() &&
            (boxSaidSince(before, refused) ||
             boxSaidSince(before, QStringLiteral("The value of L must be smaller than the value of U)"))))
            continue;
        return field->objectName() + " changed from \"" + old + "\" to \"" + now + "\"";
    }
    return {};
}

// The last actions, for the report of a failure.
void RandomUse::note(const QString& action)
{
    recent.push_back(action);
    if (recent.size() > 30)
        recent.pop_front();
}

void RandomUse::report(const QString& failure)
{
    QString trail;
    for (const QString& step : recent)
        trail += "\n  " + step;
    ADD_FAILURE() << "after action " << actions << ": " << failure.toStdString()
                  << "\nlast actions:" << trail.toStdString();
    failed = true;
}

TEST_F(RandomUse, NoOrderOfActionsCrashesOrLeavesTheWindowInconsistent)
{
    const std::uint64_t seed = SeedFromEnvironment();
    const int seconds = SecondsFromEnvironment();
    std::cout << "random use: seed " << seed << " (replay with RANDOM_USE_SEED=" << seed << "), " << seconds << " s"
              << std::endl;
    random.seed(seed);
    deadline = Clock::now() + std::chrono::seconds(seconds);
    int runs = 0;
    while (!failed && Clock::now() < deadline) {
        startWith(Chance(random, 50) ? '.' : ',');
        ended = false;
        startProgram();
        const int code = QApplication::exec();
        ++runs;
        EXPECT_EQ(code, ended ? kEnded : kStopped);
    }
    std::cout << "random use: " << actions << " actions (" << otherWindowActions << " in the other windows) in " << runs
              << " runs of the program" << std::endl;
    RecordProperty("seed", std::to_string(seed));
    RecordProperty("actions", static_cast<int>(actions));
}

}  // namespace
