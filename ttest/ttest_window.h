#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/latest_run.h"
#include "desktop/results_panel.h"
#include "stats/input_problem.h"
#include "stats/t_test.h"
#include "ttest/data_run.h"
#include "ttest/shown_test.h"

class DataBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class SummaryField;

// The window "t-test": a t-test of one sample, of pairs or of two
// independent samples, from pasted data or from summary figures, with its
// effect sizes, a sentence for a report, copies as shown and at full
// precision, and its t and DF for the main window. An ordinary window in
// the desktop's font and colours, laid out by layouts; Esc hides it.
class TTestWindow : public QWidget {
    Q_OBJECT

public:
    // The choices' items, in their order.
    enum Input { SummaryFigures, Data };
    enum PairedFigures { DifferencesSDGiven, BothSDsGiven };
    enum EquivalenceChoice { EquivalenceOff, BoundsAsDifference, BoundsAsD };
    enum Prior { MediumPrior, WidePrior, UltrawidePrior, OtherPrior };

    // The fields of figures, by what they hold.
    enum Field {
        Group1N,
        Group1Mean,
        Group1Spread,
        Group2N,
        Group2Mean,
        Group2Spread,
        Pairs,
        DifferencesMean,
        DifferencesSD,
        Correlation,
        TestValue,
        Confidence,
        LowerBound,
        UpperBound,
        PriorScale,
        FieldCount
    };

    // The test's statistics are computed through `start`, away from the window.
    explicit TTestWindow(LatestRun<DataRun>::Start start = LatestRun<DataRun>::RunConcurrently);
    ~TTestWindow() override;

    QComboBox* designChoice() const { return design_; }
    QComboBox* input() const { return input_; }
    QComboBox* alternative() const { return alternative_; }
    QComboBox* spread() const { return spread_; }
    QComboBox* pairedFigures() const { return pairedFigures_; }
    QComboBox* equivalence() const { return equivalence_; }
    // Which SD bounds in d were made raw through.
    QLabel* equivalenceSDNote() const { return equivalenceSDNote_; }
    QComboBox* prior() const { return prior_; }
    SummaryField& field(Field which) const { return *fields_[which]; }
    DataBox* dataBox(int group) const { return group == 1 ? group1Data_ : group2Data_; }
    // What stands in the way of results, or notes on them.
    QLabel* message() const { return panel_->message(); }
    QTableView* results() const { return panel_->results(); }
    QLabel* sentence() const { return panel_->sentence(); }
    QPushButton* copySentenceButton() const { return panel_->copySentenceButton(); }
    QPushButton* copyResultsButton() const { return panel_->copyResultsButton(); }
    QPushButton* copyFullPrecisionButton() const { return panel_->copyFullPrecisionButton(); }
    QPushButton* seeTestGraphButton() const { return seeTestGraph_; }
    QPushButton* testInMainButton() const { return testInMain_; }
    QLabel* testInMainNote() const { return testInMainNote_; }
    QPushButton* planNextStudyButton() const { return planNextStudy_; }
    // Results are still to come: after the event loop's turn, or from their run.
    bool resultsPending() const { return resultsDue_ || run_.pending(); }

signals:
    // "Test T in the main window": the t as shown and the whole DF to test it at.
    void testInMainWindow(const QString& t, int DF);
    // "See test graph" or Ctrl+G: the test's figures to draw and show.
    void seeTestGraph(const TTestFigures& figures);
    // New results, for a graph window already open to follow.
    void testGraphChanged(const TTestFigures& figures);
    // "Plan the next study": the test's design, alternative, α and observed d.
    void planNextStudy(const NextStudy& next);

private:
    QWidget* makeSettings();
    QWidget* makeDataPage();
    QWidget* makeSummaryPage();
    void makeEquivalence(QWidget* settings, QFormLayout* form);
    void showEquivalenceChoice();
    void addEquivalence();
    QWidget* makeResults();
    void connectControls();
    void showDesign();
    void showPrior();
    // The Bayes factor's prior scale: the choice's, or the field's; NaN,
    // with the field's message, for one that is no scale.
    double readPriorScale();
    void pasteInto(int group);
    // Results once the event loop is free again: a paste and an edit of
    // every field it touches are computed once.
    void scheduleResults();
    void showResults();
    void clearMessages();
    std::optional<TestOptions> readOptions();
    std::optional<std::vector<double>> readFields(const std::vector<Field>& which);
    std::optional<LatestRun<DataRun>::Work> testWork();
    // The summary fields that the design takes, in the order its test reads them.
    static std::vector<Field> summaryFields(TestDesign design, bool fromCorrelation);
    void showRun(const DataRun& run);
    TestDesign design() const;
    void showProblems(const InputProblems& problems);
    void addMessage(const QString& message);
    void showShownTest();
    void testInMainWindowAsked();
    void seeTestGraphAsked();
    void planNextStudyAsked();
    void placeOnScreen();

    QComboBox* design_;
    QComboBox* input_;
    QComboBox* alternative_;
    QComboBox* spread_;
    QComboBox* pairedFigures_;
    QComboBox* equivalence_;
    QLabel* equivalenceSDNote_;
    QComboBox* prior_;
    std::array<std::unique_ptr<SummaryField>, FieldCount> fields_;
    QStackedWidget* inputs_;
    QLabel* group1Caption_;
    QLabel* group2Caption_;
    DataBox* group1Data_;
    DataBox* group2Data_;
    ResultsPanel* panel_;
    QPushButton* seeTestGraph_;
    QPushButton* testInMain_;
    QLabel* testInMainNote_;
    QPushButton* planNextStudy_;
    bool resultsDue_ = false;
    std::optional<ShownTest> shown_;
    LatestRun<DataRun> run_;
};
