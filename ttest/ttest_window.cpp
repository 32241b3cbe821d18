/*
 * Builds the t-test window and turns changes in its controls into requests for new results. The
 * constructor makes the settings, a page of summary fields, a page of two data boxes and the
 * results panel, then connects them and sets the starting choices. Choices that decide which
 * fields apply first update what is visible and then ask for results; other edits ask directly.
 * All these requests meet in scheduleResults, which folds those made close together into one call
 * of showResults. A finished run comes back through showRun, the callback given to run_. The
 * fields live in fields_, indexed by Field, and must exist before anything is connected or shown.
 */
#include "ttest/ttest_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "calc/decimal_separator.h"
#include "desktop/form_controls.h"
#include "desktop/summary_field.h"
#include "desktop/window_geometry.h"
#include "stats/data_reader.h"
#include "ttest/data_box.h"
#include "ttest/data_column_model.h"

namespace {

// The order of the items is the order of the designs' and inputs' values.
const char* const kDesigns[] = {"One sample", "Paired", "Two independent samples"};
// The index also picks the page of inputs_, so the pages must be added in this order.
const char* const kInputs[] = {"Summary figures", "Data"};
// readOptions casts the index to Alternative, so this order is tied to that type's values too.
const char* const kAlternatives[] = {"Two-sided", "Less", "Greater"};
const char* const kEquivalences[] = {"Off", "Bounds as difference", "Bounds as d"};
// The first three stand at the same indexes as their scales in readPriorScale; the two lists have
// to be changed together.
const char* const kPriors[] = {"Medium (r = \u221a2/2)", "Wide (r = 1)", "Ultrawide (r = \u221a2)", "Other"};

}  // namespace

// The order matters: the make functions fill the pointers and fields that connectControls and the
// show functions use unchecked. The callback captures the window itself, so it relies on being
// called when the window is built.
TTestWindow::TTestWindow(LatestRun<DataRun>::Start start)
    : run_([this](const DataRun& run) { showRun(run); }, std::move(start))
{
    setObjectName(QStringLiteral("TTest"));
    setWindowTitle(QStringLiteral("t-test"));
    auto* columns = new QHBoxLayout(this);
    auto* inputColumn = new QVBoxLayout;
    inputColumn->addWidget(makeSettings());
    inputs_ = new QStackedWidget(this);
    // Summary figures first and data second, as in kInputs, because showDesign passes the input
    // choice's index straight to this stack.
    inputs_->addWidget(makeSummaryPage());
    inputs_->addWidget(makeDataPage());
    inputColumn->addWidget(inputs_, 1);
    columns->addLayout(inputColumn, 2);
    columns->addWidget(makeResults(), 3);
    connectControls();
    design_->setCurrentIndex(static_cast<int>(TestDesign::TwoSamples));
    input_->setCurrentIndex(Data);
    // Called outright because a choice already at its starting index sends no signal, as with
    // equivalence and the prior here. The repeated requests for results cost nothing extra:
    // scheduleResults joins them into one.
    showDesign();
    showEquivalenceChoice();
    showPrior();
    // Last, since the size hint it uses depends on which fields the calls above have left visible.
    placeOnScreen();
}

// Room for fifty lines of text and the results beside the inputs, centred
// on the screen and within its available area.
void TTestWindow::placeOnScreen()
{
    CentreInAvailableArea(this, QSize(std::max(sizeHint().width(), fontMetrics().averageCharWidth() * 140),
                                      fontMetrics().lineSpacing() * 50));
}

// Defined here, where SummaryField is a complete type, as the unique_ptrs in fields_ need in order
// to delete their fields.
TTestWindow::~TTestWindow() = default;

QWidget* TTestWindow::makeSettings()
{
    auto* settings = new QWidget(this);
    auto* form = new QFormLayout(settings);
    form->setContentsMargins(0, 0, 0, 0);
    design_ = MakeChoice(settings, form, QStringLiteral("Design"), kDesigns);
    input_ = MakeChoice(settings, form, QStringLiteral("Input"), kInputs);
    alternative_ = MakeChoice(settings, form, QStringLiteral("Alternative"), kAlternatives);
    // Confidence and the test value start filled in, because readOptions gives no options, and so
    // no test, while either of them cannot be read.
    fields_[Confidence] = std::make_unique<SummaryField>(form, QStringLiteral("Confidence (%)"), QStringLiteral("95"));
    fields_[TestValue] = std::make_unique<SummaryField>(form, QStringLiteral("Test value"), QStringLiteral("0"));
    makeEquivalence(settings, form);
    prior_ = MakeChoice(settings, form, QStringLiteral("Prior"), kPriors);
    // Given no starting text: it is read for "Other" alone, and the other priors bring their own
    // scale.
    fields_[PriorScale] = std::make_unique<SummaryField>(form, QStringLiteral("Prior scale r"));
    return settings;
}

// The choice with its note below it, across the form, where it wraps at any
// scale; the bounds' fields, and the note of the SD that bounds in d were
// read in.
void TTestWindow::makeEquivalence(QWidget* settings, QFormLayout* form)
{
    equivalence_ = MakeChoice(settings, form, QStringLiteral("Equivalence"), kEquivalences);
    auto* both = new QLabel(QStringLiteral("TOST tests both bounds whatever the Alternative"), settings);
    both->setWordWrap(true);
    form->addRow(both);
    // The label is a separate widget, so its words are also attached to the choice for those who
    // reach it with a screen reader.
    equivalence_->setAccessibleDescription(both->text());
    fields_[LowerBound] = std::make_unique<SummaryField>(form, QStringLiteral("Lower bound"));
    fields_[UpperBound] = std::make_unique<SummaryField>(form, QStringLiteral("Upper bound"));
    // Starts empty; addEquivalence sets and clears its text.
    equivalenceSDNote_ = new QLabel(settings);
    equivalenceSDNote_->setWordWrap(true);
    form->addRow(equivalenceSDNote_);
}

QWidget* TTestWindow::makeDataPage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    group1Data_ = new DataBox(new DataColumnModel(this), page);
    group2Data_ = new DataBox(new DataColumnModel(this), page);
    group1Caption_ = new QLabel(QStringLiteral("Group 1 data"), page);
    group2Caption_ = new QLabel(QStringLiteral("Group 2 data"), page);
    group1Caption_->setBuddy(group1Data_);
    group2Caption_->setBuddy(group2Data_);
    group1Data_->setObjectName(QStringLiteral("Group1Data"));
    group2Data_->setObjectName(QStringLiteral("Group2Data"));
    group1Data_->setAccessibleName(group1Caption_->text());
    group2Data_->setAccessibleName(group2Caption_->text());
    grid->addWidget(group1Caption_, 0, 0);
    grid->addWidget(group2Caption_, 0, 1);
    grid->addWidget(group1Data_, 1, 0);
    grid->addWidget(group2Data_, 1, 1);
    return page;
}

QWidget* TTestWindow::makeSummaryPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    form->setContentsMargins(0, 0, 0, 0);
    // "SD" must stay first, since readOptions tells it by index 0. The item's text is used as
    // well: it goes into the captions and into the message about a spread that is not positive.
    spread_ = MakeChoice(page, form, QStringLiteral("SD or SE"), std::array{"SD", "SE"});
    pairedFigures_ =
        MakeChoice(page, form, QStringLiteral("Paired figures"), std::array{"SD of the differences", "Both SDs and r"});
    const struct {
        Field field;
        const char* caption;
    } captions[] = {{Group1N, "Group 1 n"},
                    {Group1Mean, "Group 1 mean"},
                    {Group1Spread, "Group 1 SD"},
                    {Group2N, "Group 2 n"},
                    {Group2Mean, "Group 2 mean"},
                    {Group2Spread, "Group 2 SD"},
                    {Pairs, "Number of pairs"},
                    {DifferencesMean, "Mean of the differences"},
                    {DifferencesSD, "SD of the differences"},
                    {Correlation, "Correlation r"}};
    // The captions with "SD" are starting texts, which showDesign rewrites with the chosen spread.
    for (const auto& [field, caption] : captions)
        fields_[field] = std::make_unique<SummaryField>(form, QString::fromUtf8(caption));
    return page;
}

QWidget* TTestWindow::makeResults()
{
    panel_ = new ResultsPanel(this, QStringLiteral("Sentence for the report"),
                              QStringLiteral("Copies the sentence as plain text and as formatted text"));
    QWidget* area = panel_;
    seeTestGraph_ = MakeButton(area, QStringLiteral("See test graph"), QStringLiteral("Ctrl+G"));
    testInMain_ = MakeButton(area, QStringLiteral("Test T in the main window"), {});
    testInMainNote_ = new QLabel(area);
    auto* toMain = new QHBoxLayout;
    toMain->addWidget(seeTestGraph_);
    toMain->addWidget(testInMain_);
    planNextStudy_ = MakeButton(area, QStringLiteral("Plan the next study"),
                                QStringLiteral("Opens power and sample size with this test's design, alternative, "
                                               "alpha and observed d (Ctrl+P opens it alone)"));
    toMain->addWidget(planNextStudy_);
    toMain->addStretch();
    panel_->rows()->addLayout(toMain);
    panel_->rows()->addWidget(testInMainNote_);
    return panel_;
}

// Needs every widget and field to exist already. The first four choices go to showDesign because
// they change which fields are seen or how they are named, and it asks for results itself. The
// alternative changes neither, so it goes straight to scheduleResults.
void TTestWindow::connectControls()
{
    connect(design_, &QComboBox::currentIndexChanged, this, &TTestWindow::showDesign);
    connect(input_, &QComboBox::currentIndexChanged, this, &TTestWindow::showDesign);
    connect(spread_, &QComboBox::currentIndexChanged, this, &TTestWindow::showDesign);
    connect(pairedFigures_, &QComboBox::currentIndexChanged, this, &TTestWindow::showDesign);
    connect(alternative_, &QComboBox::currentIndexChanged, this, &TTestWindow::scheduleResults);
    connect(equivalence_, &QComboBox::currentIndexChanged, this, &TTestWindow::showEquivalenceChoice);
    connect(prior_, &QComboBox::currentIndexChanged, this, &TTestWindow::showPrior);
    // Hidden fields are connected too; a change in one leads to a new reading of the inputs, which
    // takes the fields that apply.
    for (const auto& field : fields_)
        connect(field->edit(), &QLineEdit::textChanged, this, &TTestWindow::scheduleResults);
    for (const int group : {1, 2}) {
        connect(dataBox(group)->cells(), &DataColumnModel::cellsChanged, this, &TTestWindow::scheduleResults);
        // The group is captured by value, because the loop variable is gone by the time a paste is
        // asked for.
        connect(dataBox(group), &DataBox::pasteAsked, this, [this, group] { pasteInto(group); });
    }
    connect(testInMain_, &QPushButton::clicked, this, &TTestWindow::testInMainWindowAsked);
    connect(seeTestGraph_, &QPushButton::clicked, this, &TTestWindow::seeTestGraphAsked);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this, this, &TTestWindow::seeTestGraphAsked);
    connect(planNextStudy_, &QPushButton::clicked, this, &TTestWindow::planNextStudyAsked);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

// Only the fields and boxes that the design and the input take are shown.
void TTestWindow::showDesign()
{
    const TestDesign design = this->design();
    const bool paired = design == TestDesign::Paired;
    const bool bySD = pairedFigures_->currentIndex() == DifferencesSDGiven;
    const QString spread = spread_->currentText();
    inputs_->setCurrentIndex(input_->currentIndex());
    group2Caption_->setVisible(design != TestDesign::OneSample);
    group2Data_->setVisible(design != TestDesign::OneSample);

    // What is visible has to match summaryFields. For pairs with both SDs and r, these are the
    // number of pairs, the mean of the differences, both groups' spreads and the correlation.
    // Group 1's and group 2's spreads thus serve two designs, while their n and mean do not appear
    // for pairs.
    const bool groupFigures = !paired;
    field(Group1N).setVisible(groupFigures);
    field(Group1Mean).setVisible(groupFigures);
    field(Group1Spread).setVisible(groupFigures || !bySD);
    field(Group2N).setVisible(design == TestDesign::TwoSamples);
    field(Group2Mean).setVisible(design == TestDesign::TwoSamples);
    field(Group2Spread).setVisible(design == TestDesign::TwoSamples || (paired && !bySD));
    field(Pairs).setVisible(paired);
    field(DifferencesMean).setVisible(paired);
    field(DifferencesSD).setVisible(paired && bySD);
    field(Correlation).setVisible(paired && !bySD);
    pairedFigures_->setVisible(paired);
    // Hides the whole row of the form, label included. The cast relies on makeSummaryPage having
    // given the page a QFormLayout.
    static_cast<QFormLayout*>(pairedFigures_->parentWidget()->layout())->setRowVisible(pairedFigures_, paired);
    field(Group1Spread).setCaption(QStringLiteral("Group 1 ") + spread);
    field(Group2Spread).setCaption(QStringLiteral("Group 2 ") + spread);
    field(DifferencesSD).setCaption(spread + QStringLiteral(" of the differences"));
    // Renaming items leaves the current index alone, so it does not set off showDesign again. With
    // "SE" chosen, the two items read "SE of the differences" and "Both SEs and r".
    pairedFigures_->setItemText(DifferencesSDGiven, spread + QStringLiteral(" of the differences"));
    pairedFigures_->setItemText(BothSDsGiven, QStringLiteral("Both ") + spread + QStringLiteral("s and r"));
    scheduleResults();
}

// The bounds' fields only while equivalence is tested.
void TTestWindow::showEquivalenceChoice()
{
    // While this is off, addEquivalence returns before it reads the bounds, so whatever they hold
    // cannot raise a message.
    const bool tested = equivalence_->currentIndex() != EquivalenceOff;
    field(LowerBound).setVisible(tested);
    field(UpperBound).setVisible(tested);
    scheduleResults();
}

// The field of r is there for "Other" alone.
void TTestWindow::showPrior()
{
    field(PriorScale).setVisible(prior_->currentIndex() == OtherPrior);
    scheduleResults();
}

// A block of two columns pasted into the first box of two fills both.
void TTestWindow::pasteInto(int group)
{
    const std::string pasted = QApplication::clipboard()->text().toStdString();
    const DataBox::PastePlace place = dataBox(group)->pastePlace();
    // Splitting is tried for the first box alone, and when the design has a second one. If the
    // text does not split, it goes whole into the box that asked.
    const std::optional<ColumnTexts> columns =
        group == 1 && design() != TestDesign::OneSample ? SplitTwoColumns(pasted, DecimalSeparator) : std::nullopt;
    if (columns) {
        // Both columns start at the row chosen in the first box, wherever the second box's own
        // selection is. A block pasted at the third row fills both from there, so values that
        // stood side by side, such as pairs, stay on the same row.
        group1Data_->cells()->writeLines(place.first, columns->first, place.replacingRest);
        group2Data_->cells()->writeLines(place.first, columns->second, place.replacingRest);
    } else {
        dataBox(group)->cells()->writeLines(place.first, pasted, place.replacingRest);
    }
    // Puts the current cell at the first pasted row, in the box that was pasted into.
    dataBox(group)->setCurrentIndex(dataBox(group)->model()->index(place.first, 0));
}

void TTestWindow::scheduleResults()
{
    // A request already waiting will read the controls as they are when it fires, so later ones in
    // the same burst add nothing. Changing the design and the text of three fields in one handler
    // gives one recalculation.
    if (resultsDue_)
        return;
    resultsDue_ = true;
    // A delay of 0 runs the call once control is back in the event loop, after the current handler
    // has made all its changes. Naming the window as the context cancels the call if the window is
    // destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Reset before showResults, so that a change made while it runs can schedule a further
        // pass.
        resultsDue_ = false;
        showResults();
    });
}
