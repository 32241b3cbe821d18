// The power window's handler of its inputs: read the fields, solve the plan
// in the statistics, show it or say what stands in the way.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "desktop/show_in_front.h"
#include "desktop/summary_field.h"
#include "graphs/drawing/hypotheses_graph.h"
#include "graphs/drawing/power_curve_graph.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "power/power_window.h"
#include "stats/planned_effect.h"
#include "stats/power_curve.h"

namespace {

// What a field says of a figure that the plan cannot take.
QString FieldMessage(PlanProblem problem)
{
    // There is no default case, so a compiler that warns of unhandled enumerators points here when
    // PlanProblem gains one; a value without a case gives an empty text.
    switch (problem) {
    case PlanProblem::NotFinite:
        return QStringLiteral("Not a finite number");
    case PlanProblem::AlphaOutsideRange:
        return QStringLiteral("α must be above 0 and below 1");
    case PlanProblem::PowerOutsideRange:
        return QStringLiteral("The power must be above α and below 1");
    case PlanProblem::EffectZero:
        return QStringLiteral("no sample size reaches a power above α when the effect is 0");
    case PlanProblem::EffectAgainstAlternative:
        return QStringLiteral("A one-sided test's effect has the alternative's sign");
    case PlanProblem::SDNotPositive:
        return QStringLiteral("SD must be above 0");
    case PlanProblem::CorrelationOutsideRange:
        return QStringLiteral("r must be from -1 to 1");
    // The variance of the differences is SD1² + SD2² − 2·r·SD1·SD2: with both SDs 18 and r = 1 it
    // is 324 + 324 − 648 = 0, and d cannot be had by dividing by its root.
    case PlanProblem::DifferencesSDZero:
        return QStringLiteral("Both SDs equal and r = 1: the differences do not vary");
    case PlanProblem::RatioNotPositive:
        return QStringLiteral("The ratio must be above 0");
    case PlanProblem::NBelowTwo:
        return QStringLiteral("n must be 2 or more in each group");
    case PlanProblem::NNotWhole:
        return QStringLiteral("n must be a whole number");
    case PlanProblem::NBeyondLimit:
        return QStringLiteral("more than 10 million per group");
    case PlanProblem::NotSolved:
        return QStringLiteral("The equation gave no finite answer");
    case PlanProblem::AlphaNotBelowHalf:
        return QStringLiteral("Equivalence needs α below 0.5");
    case PlanProblem::BoundsNotOrdered:
        return QStringLiteral("Must be above the lower bound");
    case PlanProblem::ExpectedOutsideBounds:
        return QStringLiteral("Must lie between the bounds: no sample size shows equivalence otherwise");
    }
    return {};
}

// The figure being solved for is a 0 that planWork fills in, and it is not passed on: solving for
// the power hands SolvePower only d and n. The result holds either a plan to show or the solver's
// problems, so showSolved can take both kinds the same way.
SolvedPlan SolvePlan(const PlanSettings& settings, int solveFor, double d, double n, double power)
{
    const PlanOutcome outcome = solveFor == PowerWindow::SampleSize ? SolveSampleSize(settings, d, power)
                                : solveFor == PowerWindow::Power    ? SolvePower(settings, d, n)
                                                                    : SolveEffectSize(settings, n, power);
    if (!outcome.plan)
        return {std::nullopt, outcome.problems};
    return {ShowPlan(settings, *outcome.plan), {}};
}

}  // namespace

void PowerWindow::showResults()
{
    // The messages go first because reading the fields, further down, writes new ones; cleared
    // later, they would be lost.
    clearMessages();
    shown_.reset();
    // Dropped before the fields are read, since a field that cannot be read starts no new run: an
    // older plan still being solved must not turn up beside the message that says what is missing.
    run_.drop();
    if (std::optional<LatestRun<SolvedPlan>::Work> work = equivalence() ? equivalenceWork() : planWork())
        run_.run(std::move(*work));
    // While the new plan is being solved shown_ is empty, so this clears the old table and
    // disables the picture buttons; showSolved calls showPlan again when the plan arrives.
    showPlan();
}

// The newest plan's; one that newer figures replaced is not shown.
void PowerWindow::showSolved(const SolvedPlan& solved)
{
    // The problems are added to messages that showResults has already cleared, so nothing is
    // cleared here. A result without a plan leaves shown_ empty, and showPlan then clears the
    // results.
    showProblems(solved.problems);
    shown_ = solved.shown;
    showPlan();
}

void PowerWindow::clearMessages()
{
    for (const auto& field : fields_)
        field->setMessage({});
    panel_->clearMessage();
}

// A figure as typed; an empty field, which the plan needs, says so.
std::optional<double> PowerWindow::readField(Field which)
{
    SummaryField& read = field(which);
    if (read.isEmpty())
        read.setMessage(QStringLiteral("Needed"));
    return read.figure();
}

PlanSettings PowerWindow::settings() const
{
    PlanSettings settings;
    // The casts hold only while the items of both choices stand in the order of the enums' values.
    // Alpha and the allocation ratio are not set here; planWork fills them in once their fields
    // have been read.
    settings.design = static_cast<StudyDesign>(design_->currentIndex());
    settings.alternative = static_cast<Alternative>(alternative_->currentIndex());
    return settings;
}

// d as typed, or from the difference and the SD or SDs.
std::optional<double> PowerWindow::readEffect()
{
    const int from = effectFrom_->currentIndex();
    if (from == EffectSizeD)
        return readField(D);
    // The difference is read before the SDs are looked at, and nothing returns until the branch
    // has read all its fields: with both the difference and the SD empty, both say "Needed" at
    // once.
    const std::optional<double> difference = readField(Difference);
    PlannedEffect effect;
    if (from == DifferenceAndSD) {
        const std::optional<double> sd = readField(SD);
        if (!difference || !sd)
            return std::nullopt;
        effect = EffectFromDifference(*difference, *sd);
    } else {
        const std::optional<double> sd1 = readField(SD1);
        const std::optional<double> sd2 = readField(SD2);
        const std::optional<double> r = readField(Correlation);
        if (!difference || !sd1 || !sd2 || !r)
            return std::nullopt;
        effect = EffectFromPairedSDs(*difference, *sd1, *sd2, *r);
    }
    // Problems of the effect's own figures are shown here, while the fields are being read, and
    // not by the worker, which receives only the finished d.
    showProblems(effect.problems);
    return effect.d;
}

// The plan of what is typed, or nothing while a field cannot be read; every
// field the plan takes is read, so that each one that cannot be says so.
std::optional<LatestRun<SolvedPlan>::Work> PowerWindow::planWork()
{
    PlanSettings settings = this->settings();
    const int solveFor = solveFor_->currentIndex();
    const std::optional<double> alpha = readField(Alpha);
    const std::optional<double> ratio = settings.design == StudyDesign::TwoSample ? readField(AllocationRatio) : 1.0;
    const std::optional<double> power = solveFor != Power ? readField(PowerField) : 0.0;
    const std::optional<double> n = solveFor != SampleSize ? readField(N) : 0.0;
    const std::optional<double> d = solveFor != EffectSize ? readEffect() : 0.0;
    // Tested only after every read, because an early return would leave the later fields without
    // their messages.
    if (!alpha || !ratio || !power || !n || !d)
        return std::nullopt;
    settings.alpha = *alpha;
    settings.allocationRatio = *ratio;
    // Everything is captured by value and `this` is not: the work runs away from the window, where
    // the widgets must not be touched and the fields may have changed since.
    return [settings, solveFor, d = *d, n = *n, power = *power] { return SolvePlan(settings, solveFor, d, n, power); };
}

// Each problem beside its field; one that no field holds above the results.
void PowerWindow::showProblems(const PlanProblems& problems)
{
    // When d was worked out from a difference, the field for d is hidden, so a problem with the
    // effect has to go to the difference. A difference of 0 with an SD of 10 gives d = 0, and the
    // message stands beside the 0 that was typed.
    const bool fromD = effectFrom_->currentIndex() == EffectSizeD;
    for (const PlanInputProblem& problem : problems) {
        std::optional<Field> where;
        switch (problem.figure) {
        case PlanFigure::Alpha:
            where = Alpha;
            break;
        case PlanFigure::Power:
            where = PowerField;
            break;
        case PlanFigure::EffectSize:
        case PlanFigure::Difference:
            where = fromD ? D : Difference;
            break;
        case PlanFigure::SD:
            where = SD;
            break;
        case PlanFigure::SD1:
            where = SD1;
            break;
        case PlanFigure::SD2:
            where = SD2;
            break;
        case PlanFigure::Correlation:
            where = Correlation;
            break;
        // When n is the unknown its field is hidden, so a problem with it, such as a size beyond
        // the limit, goes to the panel above the results instead.
        case PlanFigure::N:
            where = solveFor_->currentIndex() == SampleSize ? std::nullopt : std::optional(N);
            break;
        case PlanFigure::AllocationRatio:
            where = AllocationRatio;
            break;
        case PlanFigure::LowerBound:
            where = LowerBound;
            break;
        case PlanFigure::UpperBound:
            where = UpperBound;
            break;
        case PlanFigure::ExpectedDifference:
            where = ExpectedDifference;
            break;
        }
        const QString message = FieldMessage(problem.problem);
        if (where)
            field(*where).setMessage(message);
        else
            panel_->addMessage(message);
    }
}

void PowerWindow::showPlan()
{
    const bool shown = shown_.has_value();
    // shown_ is looked into only after it is known to hold a plan. An equivalence plan has no
    // picture of both hypotheses, so that button stays disabled for it.
    seeHypotheses_->setEnabled(shown && !shown_->equivalence);
    seePowerCurve_->setEnabled(shown);
    if (shown)
        panel_->showResults(shown_->table, shown_->sentence);
    else
        panel_->clearResults();
    showPictures();
}

// Open pictures follow the plan; they keep the last one while there is none.
void PowerWindow::showPictures()
{
    if (!shown_)
        return;
    // The equivalence plan returns before the hypotheses are drawn, so a hypotheses window that is
    // already there keeps its last picture.
    if (const auto& equivalence = shown_->equivalence) {
        if (powerCurveWindow_)
            powerCurveWindow_->setPicture(DrawEquivalencePowerCurveGraph(
                shown_->settings, equivalence->effect, equivalence->plan,
                EquivalencePowerCurve(shown_->settings, equivalence->effect, equivalence->plan)));
        return;
    }
    if (hypothesesWindow_)
        hypothesesWindow_->setPicture(DrawHypothesesGraph(shown_->settings, shown_->plan));
    // The curve is computed only if there is a window to draw it in. That happens right here and
    // not in the worker, so a slower PowerCurve would hold up the typing.
    if (powerCurveWindow_)
        powerCurveWindow_->setPicture(
            DrawPowerCurveGraph(shown_->settings, shown_->plan, PowerCurve(shown_->settings, shown_->plan)));
}

// The window is taken as a reference to the member's pointer, so the one made here stays with
// PowerWindow, and later calls return the same one. The name, the caption and the sound player are
// set only on the first call.
PictureWindow& PowerWindow::pictureWindow(std::unique_ptr<PictureWindow>& window, const QString& name,
                                          const QString& caption)
{
    if (!window) {
        window = std::make_unique<PictureWindow>(name, caption);
        window->Image1->setSoundPlayer(sound_);
    }
    return *window;
}

void PowerWindow::seeHypotheses()
{
    PictureWindow& window =
        pictureWindow(hypothesesWindow_, QStringLiteral("Hypotheses"), QStringLiteral("Power: both hypotheses"));
    // Must follow pictureWindow: showPictures draws only into windows that exist, so a new one
    // would otherwise stay without a picture until the next plan.
    showPictures();
    ShowInFront(&window);
}

void PowerWindow::seePowerCurve()
{
    PictureWindow& window =
        pictureWindow(powerCurveWindow_, QStringLiteral("PowerCurve"), QStringLiteral("Power against n"));
    // Also redraws the hypotheses window if there is one, from the same shown_, so the two
    // pictures agree for a plan that has both.
    showPictures();
    ShowInFront(&window);
}
