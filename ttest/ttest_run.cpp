// The t-test window's handler of its inputs: read the fields or the boxes,
// run the statistics, show their results or say what stands in the way.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "calc/decimal_separator.h"
#include "desktop/summary_field.h"
#include "ttest/data_box.h"
#include "ttest/data_column_model.h"
#include "ttest/data_run.h"
#include "ttest/shown_equivalence.h"
#include "ttest/ttest_window.h"

namespace {

// What a field says of a figure that the test cannot take.
QString FieldMessage(Problem problem, const QString& spread)
{
    // The switch has no default: a problem outside these cases comes back as an empty text.
    switch (problem) {
    case Problem::NotFinite:
        return QStringLiteral("Not a finite number");
    case Problem::NBelowTwo:
        return QStringLiteral("n must be 2 or more");
    case Problem::NNotWhole:
        return QStringLiteral("n must be a whole number");
    // showProblems passes the current item of the SD or SE choice, so the same problem reads "SD
    // must be above 0" or "SE must be above 0", in step with the field's caption.
    case Problem::SpreadNotPositive:
        return spread + QStringLiteral(" must be above 0");
    case Problem::BothSpreadsZero:
        return QStringLiteral("Both SDs are 0: t is undefined");
    case Problem::CorrelationOutsideRange:
        return QStringLiteral("r must be from -1 to 1");
    case Problem::ConfidenceOutsideRange:
        return QStringLiteral("Must be above 0 and below 100");
    case Problem::ConfidenceBeyondDouble:
        return QStringLiteral("Too close to 0 or 100 for the calculator");
    case Problem::ZeroSD:
        return QStringLiteral("t is undefined: the standard deviation is 0");
    case Problem::ResultOutOfRange:
        return QStringLiteral("A result is too large for the calculator (beyond 1.8e308)");
    }
    return {};
}

// What stands in the way of equivalence, and which field it is said beside
// (none: above the results).
struct EquivalenceMessage {
    QString text;
    std::optional<TTestWindow::Field> field;
};

// The text and place for a status. Value leaves the switch and gives an empty text with no field,
// which addEquivalence takes as nothing to say. A message goes beside a field when changing that
// field would settle it; the rest name none.
EquivalenceMessage EquivalenceProblem(EquivalenceStatus status)
{
    switch (status) {
    case EquivalenceStatus::Value:
        break;
    case EquivalenceStatus::BoundsNotOrdered:
        return {QStringLiteral("Must be above the lower bound"), TTestWindow::UpperBound};
    case EquivalenceStatus::ZeroSD:
        return {QStringLiteral("Bounds in d need an SD above 0"), std::nullopt};
    case EquivalenceStatus::BoundsBeyondDouble:
        return {QStringLiteral("A bound in d times the SD is too large for the calculator (beyond 1.8e308)"),
                std::nullopt};
    // The level sets alpha, as 1 - confidence/100: 95% gives 0.05, while 50% gives 0.5. Hence the
    // message belongs to the Confidence field, not to the bounds.
    case EquivalenceStatus::AlphaOutsideRange:
        return {QStringLiteral("Equivalence needs a confidence above 50%"), TTestWindow::Confidence};
    case EquivalenceStatus::ResultOutOfRange:
        return {QStringLiteral("An equivalence result is too large for the calculator (beyond 1.8e308)"), std::nullopt};
    }
    return {};
}

// A summary figures' test gives what a data run gives: results or problems.
template <class Result, class Show>
DataRun Present(const Outcome<Result>& outcome, Show describe, const TestOptions& options)
{
    // One of the two parts is filled: shown stays empty when there are problems, and showRun
    // copies it as it is, so a failed test leaves nothing on show. The groups take their general
    // captions, since summary figures bring no names of their own.
    DataRun run;
    if (outcome.result)
        run.shown = describe(*outcome.result, options, GroupNames{GroupCaption(1), GroupCaption(2)});
    else
        run.problems = outcome.problems;
    return run;
}

// The figures `g` in the order of TTestWindow::summaryFields.
DataRun RunSummaryTest(TestDesign design, bool fromCorrelation, const std::vector<double>& g,
                       const TestOptions& options)
{
    // The figures are taken by position, so each index here relies on the list that summaryFields
    // returns for the same design and fromCorrelation. For two samples, g[0] to g[2] are group 1's
    // n, mean and spread, and g[3] to g[5] are group 2's.
    switch (design) {
    case TestDesign::OneSample:
        return Present(OneSampleTest({g[0], g[1], g[2]}, options), ShowOneSample, options);
    case TestDesign::Paired: {
        if (!fromCorrelation)
            return Present(PairedTest({g[0], g[1], g[2]}, options), ShowPaired, options);
        // The columns' means enter by their difference alone, so the
        // columns' own rows, which would show them, are left out.
        Outcome<PairedResult> outcome = PairedTestFromCorrelation({g[0], g[1], g[2]}, {g[0], 0, g[3]}, g[4], options);
        // This has to come before Present, which formats the result. With a mean difference of 2.5
        // the columns went in with means 2.5 and 0, and rows left in place would show those as if
        // they had been typed.
        if (outcome.result) {
            outcome.result->group1.reset();
            outcome.result->group2.reset();
        }
        return Present(outcome, ShowPaired, options);
    }
    case TestDesign::TwoSamples:
        return Present(TwoSampleTest({g[0], g[1], g[2]}, {g[3], g[4], g[5]}, options), ShowTwoSamples, options);
    }
    return {};
}

}  // namespace

// Starts afresh from the inputs. Messages are cleared first because reading the inputs writes new
// ones, for example in readPriorScale. The earlier result and run are dropped before the reading
// too, so when testWork gives nothing, the window ends up with no results rather than with those
// of older inputs.
void TTestWindow::showResults()
{
    clearMessages();
    shown_.reset();
    run_.drop();
    if (std::optional<LatestRun<DataRun>::Work> work = testWork())
        run_.run(std::move(*work));
    showShownTest();
}

// The test of what is typed, or nothing while a figure cannot be read.
std::optional<LatestRun<DataRun>::Work> TTestWindow::testWork()
{
    const std::optional<TestOptions> options = readOptions();
    if (!options)
        return std::nullopt;
    // The design is read once here, and the work keeps that value, so a later change of the choice
    // cannot mix two designs in one run.
    const TestDesign design = this->design();
    // Both kinds of work capture values and not the window, so they read no control when they are
    // run. Whatever is edited in the meantime belongs to the next run.
    if (input_->currentIndex() == Data)
        return
            [design, options = *options, group1 = group1Data_->cells()->text(), group2 = group2Data_->cells()->text(),
             separator = DecimalSeparator] { return RunDataTest(design, options, group1, group2, separator); };
    // The choice of paired figures counts for the paired design alone. Left at both SDs and r, it
    // has no effect once the design is changed to two samples. The same flag goes to summaryFields
    // and to RunSummaryTest, which must agree on the order of the figures.
    const bool fromCorrelation = design == TestDesign::Paired && pairedFigures_->currentIndex() == BothSDsGiven;
    const std::optional<std::vector<double>> figures = readFields(summaryFields(design, fromCorrelation));
    if (!figures)
        return std::nullopt;
    return [design, fromCorrelation, figures = *figures, options = *options] {
        return RunSummaryTest(design, fromCorrelation, figures, options);
    };
}

// The fields to read, in the order in which RunSummaryTest indexes them: with a correlation,
// Correlation is fifth and becomes g[4]. A change of order here needs the same change there, and
// showDesign must show the fields listed, or the user could not fill them in.
std::vector<TTestWindow::Field> TTestWindow::summaryFields(TestDesign design, bool fromCorrelation)
{
    switch (design) {
    case TestDesign::OneSample:
        return {Group1N, Group1Mean, Group1Spread};
    case TestDesign::Paired:
        if (fromCorrelation)
            return {Pairs, DifferencesMean, Group1Spread, Group2Spread, Correlation};
        return {Pairs, DifferencesMean, DifferencesSD};
    case TestDesign::TwoSamples:
        break;
    }
    return {Group1N, Group1Mean, Group1Spread, Group2N, Group2Mean, Group2Spread};
}

// The newest run's results; those of a run that a newer one replaced, or
// that figures no longer valid stopped, are not shown.
void TTestWindow::showRun(const DataRun& run)
{
    // Messages are added to a list that showResults cleared before the run began. shown_ is set
    // before showShownTest, which reads it to fill the panel, set the buttons and add the
    // equivalence rows.
    for (const QString& message : run.messages)
        addMessage(message);
    group1Data_->setAccessibleDescription(run.box1Message);
    group2Data_->setAccessibleDescription(run.box2Message);
    showProblems(run.problems);
    shown_ = run.shown;
    showShownTest();
}

TestDesign TTestWindow::design() const
{
    return static_cast<TestDesign>(design_->currentIndex());
}

void TTestWindow::clearMessages()
{
    // The pointers are not checked, so every entry of fields_ must have been made before the first
    // call.
    for (const auto& field : fields_)
        field->setMessage({});
    panel_->clearMessage();
    for (const int group : {1, 2})
        dataBox(group)->setAccessibleDescription({});
}

void TTestWindow::addMessage(const QString& message)
{
    panel_->addMessage(message);
}

// Every field read, so that each one that cannot be says so.
std::optional<std::vector<double>> TTestWindow::readFields(const std::vector<Field>& which)
{
    std::vector<double> values;
    bool all = true;
    for (const Field one : which) {
        // The field is read before `all` is updated, so an earlier failure does not cut the loop
        // short. The 0 put in for an unreadable figure holds its place and goes no further, since
        // the whole list is then withheld.
        const std::optional<double> value = field(one).figure();
        all = all && value.has_value();
        values.push_back(value.value_or(0));
    }
    return all ? std::optional(values) : std::nullopt;
}

std::optional<TestOptions> TTestWindow::readOptions()
{
    // The level from its digits, so that α keeps them near 100.
    const std::optional<DecimalNumber> confidence = field(Confidence).digits();
    // Read before the check below, so that an unreadable confidence does not keep the test value
    // from being read and reported in the same pass.
    const std::optional<std::vector<double>> figures = readFields({TestValue});
    if (!confidence || !figures)
        return std::nullopt;
    TestOptions options;
    options.alternative = static_cast<Alternative>(alternative_->currentIndex());
    options.confidence = TablePcOf(*confidence);
    options.testValue = (*figures)[0];
    // Index 0 is the "SD" item, the first one given to the choice in makeSummaryPage.
    options.spread = spread_->currentIndex() == 0 ? Spread::SD : Spread::SE;
    // Unlike the confidence and the test value, an unusable prior scale does not stop the options:
    // it enters as NaN and the test is still run.
    options.priorScale = readPriorScale();
    return options;
}

double TTestWindow::readPriorScale()
{
    // In the order of the first three items of kPriors: √2/2, 1 and √2. The choice's index picks
    // the scale directly, and "Other" takes its scale from the field.
    constexpr double kScales[] = {0.70710678118654752, 1, 1.4142135623730951};
    if (prior_->currentIndex() != OtherPrior)
        return kScales[prior_->currentIndex()];
    const std::optional<double> r = field(PriorScale).figure();
    // Written as a negated comparison so that NaN is refused along with 0 and negative numbers. A
    // field that gave no figure is passed over here.
    if (r && !(*r > 0))
        field(PriorScale).setMessage(QStringLiteral("r must be above 0"));
    return r && *r > 0 ? *r : std::nan("");
}

// Each problem beside its field; one of the data, or of the results, above them.
void TTestWindow::showProblems(const InputProblems& problems)
{
    const bool paired = design() == TestDesign::Paired;
    for (const InputProblem& problem : problems) {
        const QString message = FieldMessage(problem.problem, spread_->currentText());
        std::optional<Field> where;
        // A paired test has one n and one mean field, so these problems go there whichever column
        // they name: the n typed for the pairs is handed to both columns in RunSummaryTest.
        // Spreads keep their source, since each column can have its own SD. Data and Result leave
        // `where` empty.
        switch (problem.figure) {
        case Figure::N:
            where = paired || problem.source == Source::Differences ? Pairs
                    : problem.source == Source::Group2              ? Group2N
                                                                    : Group1N;
            break;
        case Figure::Mean:
            where = paired || problem.source == Source::Differences ? DifferencesMean
                    : problem.source == Source::Group2              ? Group2Mean
                                                                    : Group1Mean;
            break;
        case Figure::Spread:
            where = problem.source == Source::Differences ? DifferencesSD
                    : problem.source == Source::Group2    ? Group2Spread
                                                          : Group1Spread;
            break;
        case Figure::Correlation:
            where = Correlation;
            break;
        case Figure::Confidence:
            where = Confidence;
            break;
        case Figure::TestValue:
            where = TestValue;
            break;
        case Figure::Data:
        case Figure::Result:
            break;
        }
        if (where && input_->currentIndex() == SummaryFigures) {
            // The figure's own field is on the page in view, so the message can stand beside it.
            field(*where).setMessage(message);
        } else if (where == Confidence || where == TestValue) {
            // Confidence and the test value are among the settings, which stay in view with either
            // input. With data, the other fields are on the hidden page, so their problems go
            // above the results instead.
            field(*where).setMessage(message);
        } else {
            // Too few values is said of the group; what follows from all of them is not.
            const QString said = problem.problem == Problem::NBelowTwo && problem.source != Source::Test
                                     ? (problem.source == Source::Group2 ? GroupCaption(2) : GroupCaption(1)) +
                                           QStringLiteral(": ") + message
                                     : message;
            addMessage(said);
        }
    }
}

// The equivalence rows and sentence added to the test's, when both bounds
// are read; otherwise the test's alone.
void TTestWindow::addEquivalence()
{
    // Cleared before the early returns, so that no note of an earlier SD stays when equivalence is
    // off, there is no test or a bound cannot be read.
    equivalenceSDNote_->clear();
    if (!shown_ || equivalence_->currentIndex() == EquivalenceOff)
        return;
    const std::optional<std::vector<double>> bounds = readFields({LowerBound, UpperBound});
    if (!bounds)
        return;
    // Off has returned already, so two choices are left. In units of d a bound is multiplied by
    // the column's SD: 0.5 with an SD of 12 stands for a difference of 6.
    const BoundUnits units = equivalence_->currentIndex() == BoundsAsD ? BoundUnits::D : BoundUnits::Difference;
    const ShownEquivalence added = AddEquivalence(*shown_, {units, {(*bounds)[0], (*bounds)[1]}});
    equivalenceSDNote_->setText(added.SDNote);
    const EquivalenceMessage problem = EquivalenceProblem(added.status);
    if (problem.field)
        field(*problem.field).setMessage(problem.text);
    else if (!problem.text.isEmpty())
        addMessage(problem.text);
}

void TTestWindow::showShownTest()
{
    // Comes first because it adds to shown_, from which the panel and the graph's signal below are
    // fed.
    addEquivalence();
    const bool shown = shown_.has_value();
    seeTestGraph_->setEnabled(shown);
    // A test can be shown and still have no DF that the main window takes. The button is then
    // disabled and the note gives the reason, also as the button's accessible description. When
    // the button is enabled, the note alone is set.
    testInMain_->setEnabled(shown && shown_->mainWindow.DF.has_value());
    planNextStudy_->setEnabled(shown);
    testInMain_->setAccessibleDescription(shown && !shown_->mainWindow.DF ? shown_->mainWindow.note : QString());
    testInMainNote_->setText(shown ? shown_->mainWindow.note : QString());
    // Returning here also skips testGraphChanged, so its receivers hear of new graphs but not of a
    // cleared one.
    if (!shown) {
        panel_->clearResults();
        return;
    }
    panel_->showResults(shown_->table, shown_->sentence.plain, shown_->sentence.html);
    emit testGraphChanged(shown_->graph);
}

void TTestWindow::testInMainWindowAsked()
{
    // Checked again, although the button is disabled in these cases, because both optionals are
    // dereferenced below.
    if (shown_ && shown_->mainWindow.DF)
        emit testInMainWindow(shown_->mainWindow.t, *shown_->mainWindow.DF);
}

void TTestWindow::seeTestGraphAsked()
{
    // Ctrl+G calls this as well as the button, and the shortcut does not depend on the button
    // being enabled, so there may be no test to show.
    if (shown_)
        emit seeTestGraph(shown_->graph);
}

void TTestWindow::planNextStudyAsked()
{
    if (shown_)
        emit planNextStudy(shown_->next);
}
