#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "calc/alternative.h"
#include "desktop/latest_run.h"
#include "desktop/results_panel.h"
#include "power/shown_plan.h"
#include "stats/power.h"
#include "stats/study_design.h"

// A plan solved away from the window: what it shows, or what stands in the way.
struct SolvedPlan {
    std::optional<ShownPlan> shown;
    PlanProblems problems;
};

class PictureWindow;
class SoundPlayer;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QTableView;
class SummaryField;

// The window "Power and sample size": a t-test's plan solved for the sample
// size, the power or the smallest effect, exact from the noncentral t, with a
// sentence for the protocol, copies as shown and at full precision, and the
// pictures of both hypotheses and of the power against n. An ordinary window
// in the desktop's font and colours, laid out by layouts; Esc hides it.
class PowerWindow : public QWidget {
    Q_OBJECT

public:
    // The choices' items, in their order.
    enum SolveFor { SampleSize, Power, EffectSize };
    enum EffectFrom { EffectSizeD, DifferenceAndSD, BothSDsAndR };
    enum PlannedTest { DifferenceTest, EquivalenceTest };

    // The fields, by what they hold.
    enum Field {
        Alpha,
        PowerField,
        D,
        Difference,
        SD,
        SD1,
        SD2,
        Correlation,
        N,
        AllocationRatio,
        LowerBound,
        UpperBound,
        ExpectedDifference,
        FieldCount
    };

    // Its pictures are heard through `sound`, as the other graphs are; its
    // plans are solved through `start`, away from the window.
    explicit PowerWindow(SoundPlayer* sound,
                         LatestRun<SolvedPlan>::Start start = LatestRun<SolvedPlan>::RunConcurrently);
    ~PowerWindow() override;

    // A test's design, alternative, α and observed d, to plan the next study
    // by; the effect size's field says that this is what it is for.
    void planNextStudy(StudyDesign design, Alternative alternative, double alpha, double d);

    QComboBox* designChoice() const { return design_; }
    QComboBox* alternative() const { return alternative_; }
    QComboBox* solveFor() const { return solveFor_; }
    QComboBox* effectFrom() const { return effectFrom_; }
    // "Difference" or "Equivalence" (TOST).
    QComboBox* testChoice() const { return test_; }
    SummaryField& field(Field which) const { return *fields_[which]; }
    // What stands in the way of results.
    QLabel* message() const { return panel_->message(); }
    QTableView* results() const { return panel_->results(); }
    QLabel* sentence() const { return panel_->sentence(); }
    // Beside the effect size: a note that the plan is for the next study.
    QLabel* planningNote() const { return planningNote_; }
    QPushButton* copySentenceButton() const { return panel_->copySentenceButton(); }
    QPushButton* copyResultsButton() const { return panel_->copyResultsButton(); }
    QPushButton* copyFullPrecisionButton() const { return panel_->copyFullPrecisionButton(); }
    QPushButton* hypothesesButton() const { return seeHypotheses_; }
    QPushButton* powerCurveButton() const { return seePowerCurve_; }
    PictureWindow* hypothesesWindow() const { return hypothesesWindow_.get(); }
    PictureWindow* powerCurveWindow() const { return powerCurveWindow_.get(); }
    // The solved plan, while there is one.
    const std::optional<ShownPlan>& shownPlan() const { return shown_; }
    // The plan of the figures now typed is still being solved.
    bool resultsPending() const { return run_.pending(); }

private:
    QWidget* makeSettings();
    QWidget* makeResults();
    void connectControls();
    void showChoices();
    void showResults();
    void clearMessages();
    std::optional<double> readField(Field which);
    std::optional<double> readEffect();
    PlanSettings settings() const;
    std::optional<LatestRun<SolvedPlan>::Work> planWork();
    void showSolved(const SolvedPlan& solved);
    void showProblems(const PlanProblems& problems);
    bool equivalence() const;
    void makeEquivalenceFields(QFormLayout* form);
    void showEquivalenceChoices();
    std::optional<LatestRun<SolvedPlan>::Work> equivalenceWork();
    void showPlan();
    void showPictures();
    void seeHypotheses();
    void seePowerCurve();
    // The picture's window, made when first asked for.
    PictureWindow& pictureWindow(std::unique_ptr<PictureWindow>& window, const QString& name, const QString& caption);
    void placeOnScreen();

    QComboBox* design_;
    QComboBox* alternative_;
    QComboBox* solveFor_;
    QComboBox* effectFrom_;
    QComboBox* test_;
    std::array<std::unique_ptr<SummaryField>, FieldCount> fields_;
    QLabel* planningNote_;
    ResultsPanel* panel_;
    QLabel* rNote_;
    QPushButton* seeHypotheses_;
    QPushButton* seePowerCurve_;
    SoundPlayer* sound_;
    std::optional<ShownPlan> shown_;
    std::unique_ptr<PictureWindow> hypothesesWindow_;
    std::unique_ptr<PictureWindow> powerCurveWindow_;
    LatestRun<SolvedPlan> run_;
};
