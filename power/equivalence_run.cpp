// The power window's plan of equivalence (TOST): its fields, the choices it
// leaves open, and its plan read from the fields and solved.

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QStandardItemModel>

#include "desktop/summary_field.h"
#include "power/power_window.h"
#include "stats/equivalence_power.h"

bool PowerWindow::equivalence() const
{
    return test_->currentIndex() == EquivalenceTest;
}

void PowerWindow::makeEquivalenceFields(QFormLayout* form)
{
    fields_[LowerBound] = std::make_unique<SummaryField>(form, QStringLiteral("Lower bound"));
    fields_[UpperBound] = std::make_unique<SummaryField>(form, QStringLiteral("Upper bound"));
    fields_[ExpectedDifference] =
        std::make_unique<SummaryField>(form, QStringLiteral("Expected difference"), QStringLiteral("0"));
}

// Equivalence tests both bounds, so the alternative does not apply; its
// effect is its bounds and expected difference, in the data's units with
// the SD or in units of d, and no smallest effect is solved for.
void PowerWindow::showEquivalenceChoices()
{
    const bool tested = equivalence();
    alternative_->setEnabled(!tested);
    auto* solveForItems = qobject_cast<QStandardItemModel*>(solveFor_->model());
    solveForItems->item(EffectSize)->setEnabled(!tested);
    auto* effectItems = qobject_cast<QStandardItemModel*>(effectFrom_->model());
    const bool paired = design_->currentIndex() == static_cast<int>(StudyDesign::Paired);
    effectItems->item(BothSDsAndR)->setEnabled(paired && !tested);
    if (tested && solveFor_->currentIndex() == EffectSize)
        solveFor_->setCurrentIndex(SampleSize);  // shows the choices again
    if (tested && effectFrom_->currentIndex() == BothSDsAndR)
        effectFrom_->setCurrentIndex(DifferenceAndSD);
    for (const Field bound : {LowerBound, UpperBound, ExpectedDifference})
        field(bound).setVisible(tested);
    rNote_->setVisible(!tested);  // of the noncentral t's power
    if (!tested)
        return;
    auto* form = static_cast<QFormLayout*>(effectFrom_->parentWidget()->layout());
    form->setRowVisible(effectFrom_, true);
    form->setRowVisible(planningNote_, false);
    for (const Field effect : {D, Difference, SD1, SD2, Correlation})
        field(effect).setVisible(false);
    field(SD).setVisible(effectFrom_->currentIndex() == DifferenceAndSD);
}

// The plan of equivalence typed, to be solved away from the window, or
// nothing while a field cannot be read.
std::optional<LatestRun<SolvedPlan>::Work> PowerWindow::equivalenceWork()
{
    PlanSettings settings = this->settings();
    const bool inD = effectFrom_->currentIndex() == EffectSizeD;
    const bool solveForN = solveFor_->currentIndex() == SampleSize;
    const std::optional<double> alpha = readField(Alpha);
    const std::optional<double> ratio = settings.design == StudyDesign::TwoSample ? readField(AllocationRatio) : 1.0;
    const std::optional<double> power = solveForN ? readField(PowerField) : 0.0;
    const std::optional<double> n = solveForN ? 0.0 : readField(N);
    const std::optional<double> lower = readField(LowerBound);
    const std::optional<double> upper = readField(UpperBound);
    const std::optional<double> expected = readField(ExpectedDifference);
    const std::optional<double> sd = inD ? 1.0 : readField(SD);
    if (!alpha || !ratio || !power || !n || !lower || !upper || !expected || !sd)
        return std::nullopt;
    settings.alpha = *alpha;
    settings.allocationRatio = *ratio;
    const EquivalenceEffect effect{{*lower, *upper}, *expected, *sd};
    return [settings, effect, inD, solveForN, n = *n, power = *power]() -> SolvedPlan {
        const EquivalencePlanOutcome outcome = solveForN ? SolveEquivalenceSampleSize(settings, effect, power)
                                                         : SolveEquivalencePower(settings, effect, n);
        if (!outcome.plan)
            return {std::nullopt, outcome.problems};
        return {ShowEquivalencePlan(settings, {effect, *outcome.plan, inD}), {}};
    };
}
