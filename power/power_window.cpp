/*
 * Builds the form and the results panel of the power window, and keeps the visible fields in step
 * with the choices. The constructor makes the widgets, connects them, and then runs showChoices,
 * which ends in showResults, so the window starts by planning from its default figures. From then
 * on a changed choice or a changed text leads back to showResults, some by way of showChoices. The
 * combo boxes' indices serve as enum values throughout, so the item lists and the enums must
 * change together.
 */
#include "power/power_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "desktop/form_controls.h"
#include "desktop/summary_field.h"
#include "desktop/window_geometry.h"
#include "graphs/graph_window.h"

namespace {

// The order of the items is the order of the enums' values; the designs'
// and alternatives' are the t-test window's.
const char* const kDesigns[] = {"One sample", "Paired", "Two independent samples"};
const char* const kAlternatives[] = {"Two-sided", "Less", "Greater"};
const char* const kSolveFor[] = {"Sample size", "Power", "Effect size"};
// The index is compared with EffectFrom, and showChoices also uses BothSDsAndR as the row of the
// item to enable, so the third text has to stay third.
const char* const kEffectFrom[] = {"Effect size d", "Difference and SD", "Difference, both SDs and r"};
const char* const kTests[] = {"Difference", "Equivalence"};

}  // namespace

// The callback uses the fields, the panel and the picture windows through `this`. run_ is the last
// member declared, so it is destroyed before all of them; keep it last.
PowerWindow::PowerWindow(SoundPlayer* sound, LatestRun<SolvedPlan>::Start start)
    : sound_(sound), run_([this](const SolvedPlan& solved) { showSolved(solved); }, std::move(start))
{
    setObjectName(QStringLiteral("Power"));
    setWindowTitle(QStringLiteral("Power and sample size"));
    setAccessibleDescription(QStringLiteral("Plans a t-test's sample size, power or smallest effect; Ctrl+P in any "
                                            "window opens it"));
    auto* columns = new QHBoxLayout(this);
    columns->addWidget(makeSettings(), 1);
    columns->addWidget(makeResults(), 1);
    // Both make functions have to come first: they assign the plain pointers, which hold no usable
    // value until then, and connectControls uses them.
    connectControls();
    design_->setCurrentIndex(static_cast<int>(StudyDesign::TwoSample));
    // Called outright because setCurrentIndex emits nothing when the index does not change. It
    // also comes before placeOnScreen, so that the size hint is taken with the unneeded rows
    // hidden.
    showChoices();
    placeOnScreen();
}

// Defaulted here and not in the header, where SummaryField and PictureWindow are only declared:
// unique_ptr needs the complete types to delete them.
PowerWindow::~PowerWindow() = default;

// Its own size, at least forty lines high, within the screen's available
// area and centred on it.
void PowerWindow::placeOnScreen()
{
    // The larger of the layout's hint and a minimum of 110 average characters by 30 lines is taken
    // for each side. With a line spacing of 16 the minimum height is 480, so a hint of 520 would
    // win.
    CentreInAvailableArea(this, QSize(std::max(sizeHint().width(), fontMetrics().averageCharWidth() * 110),
                                      std::max(sizeHint().height(), fontMetrics().lineSpacing() * 30)));
}

QWidget* PowerWindow::makeSettings()
{
    auto* settings = new QWidget(this);
    // The form has to be this widget's own layout: showChoices finds it again through
    // effectFrom_'s parent and casts it without a check.
    auto* form = new QFormLayout(settings);
    form->setContentsMargins(0, 0, 0, 0);
    design_ = MakeChoice(settings, form, QStringLiteral("Design"), kDesigns);
    test_ = MakeChoice(settings, form, QStringLiteral("Test"), kTests);
    alternative_ = MakeChoice(settings, form, QStringLiteral("Alternative"), kAlternatives);
    solveFor_ = MakeChoice(settings, form, QStringLiteral("Solve for"), kSolveFor);
    // The rows stand in the order in which they are made here. connectControls goes through the
    // whole of fields_ and dereferences each slot, so a new Field value needs its field made
    // before that.
    fields_[Alpha] = std::make_unique<SummaryField>(form, QStringLiteral("Alpha"), QStringLiteral("0.05"));
    fields_[PowerField] = std::make_unique<SummaryField>(form, QStringLiteral("Power"), QStringLiteral("0.9"));
    effectFrom_ = MakeChoice(settings, form, QStringLiteral("Effect from"), kEffectFrom);
    fields_[D] = std::make_unique<SummaryField>(form, QStringLiteral("Effect size d"), QStringLiteral("0.5"));
    planningNote_ = new QLabel(settings);
    planningNote_->setWordWrap(true);
    form->addRow(planningNote_);
    fields_[Difference] = std::make_unique<SummaryField>(form, QStringLiteral("Difference"));
    fields_[SD] = std::make_unique<SummaryField>(form, QStringLiteral("SD"));
    fields_[SD1] = std::make_unique<SummaryField>(form, QStringLiteral("SD 1"));
    fields_[SD2] = std::make_unique<SummaryField>(form, QStringLiteral("SD 2"));
    fields_[Correlation] = std::make_unique<SummaryField>(form, QStringLiteral("Correlation r"));
    makeEquivalenceFields(form);
    fields_[N] = std::make_unique<SummaryField>(form, QStringLiteral("n per group"), QStringLiteral("20"));
    fields_[AllocationRatio] =
        std::make_unique<SummaryField>(form, QStringLiteral("Allocation ratio"), QStringLiteral("1"));
    // A ratio of 2 thus asks for twice as many in the second group as in the first.
    fields_[AllocationRatio]->edit()->setAccessibleDescription(QStringLiteral("n2/n1"));
    return settings;
}

QWidget* PowerWindow::makeResults()
{
    panel_ = new ResultsPanel(this, QStringLiteral("Sentence for the protocol"), QStringLiteral("Copies the sentence"));
    QWidget* area = panel_;
    rNote_ = new QLabel(QStringLiteral("Exact from the noncentral t; a two-sided test counts both tails. R's "
                                       "power.t.test counts one tail unless strict = TRUE."),
                        area);
    rNote_->setWordWrap(true);
    panel_->addNote(rNote_);

    seeHypotheses_ = MakeButton(area, QStringLiteral("See both hypotheses"),
                                QStringLiteral("The null and the alternative distribution of t, with α and β"));
    seePowerCurve_ = MakeButton(area, QStringLiteral("See power against n"), QStringLiteral("The power curve"));
    // Made without a parent; addLayout below hands it to the panel's layout, which then owns it.
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(seeHypotheses_);
    pictures->addWidget(seePowerCurve_);
    pictures->addStretch();
    panel_->rows()->addLayout(pictures);
    return panel_;
}

void PowerWindow::connectControls()
{
    // These choices decide which fields are visible, so they go through showChoices, which ends by
    // solving anew. The alternative changes no field and goes straight to showResults.
    for (QComboBox* choice : {design_, solveFor_, effectFrom_, test_})
        connect(choice, &QComboBox::currentIndexChanged, this, &PowerWindow::showChoices);
    connect(alternative_, &QComboBox::currentIndexChanged, this, &PowerWindow::showResults);
    // textChanged also fires for text set by code, so planNextStudy's figures are solved as typed
    // ones are. The note's connection uses textEdited, which fires only for the user's edits, so
    // the note survives that call.
    for (const auto& field : fields_)
        connect(field->edit(), &QLineEdit::textChanged, this, &PowerWindow::showResults);
    connect(seeHypotheses_, &QPushButton::clicked, this, &PowerWindow::seeHypotheses);
    connect(seePowerCurve_, &QPushButton::clicked, this, &PowerWindow::seePowerCurve);
    // A d of the user's own is no longer the observed one.
    connect(field(D).edit(), &QLineEdit::textEdited, planningNote_, &QLabel::clear);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

// Only the fields that the design, the unknown and the effect's figures take
// are shown.
void PowerWindow::showChoices()
{
    const bool paired = design_->currentIndex() == static_cast<int>(StudyDesign::Paired);
    const int solveFor = solveFor_->currentIndex();
    auto* form = static_cast<QFormLayout*>(effectFrom_->parentWidget()->layout());
    // Both SDs and r are the paired design's alone.
    if (!paired && effectFrom_->currentIndex() == BothSDsAndR)
        effectFrom_->setCurrentIndex(DifferenceAndSD);
    // Done after the selection has moved off this item, so that the current choice is never a
    // disabled one.
    qobject_cast<QStandardItemModel*>(effectFrom_->model())->item(BothSDsAndR)->setEnabled(paired);
    const bool effectGiven = solveFor != EffectSize;
    // Read only now, because the lines above may have changed it. That change calls showChoices
    // once more from within, and this outer call then carries on with the new index.
    const int from = effectFrom_->currentIndex();
    form->setRowVisible(effectFrom_, effectGiven);
    field(PowerField).setVisible(solveFor != Power);
    field(N).setVisible(solveFor != SampleSize);
    field(D).setVisible(effectGiven && from == EffectSizeD);
    field(Difference).setVisible(effectGiven && from != EffectSizeD);
    field(SD).setVisible(effectGiven && from == DifferenceAndSD);
    field(SD1).setVisible(effectGiven && from == BothSDsAndR);
    field(SD2).setVisible(effectGiven && from == BothSDsAndR);
    field(Correlation).setVisible(effectGiven && from == BothSDsAndR);
    field(AllocationRatio).setVisible(design_->currentIndex() == static_cast<int>(StudyDesign::TwoSample));
    field(SD).setCaption(paired ? QStringLiteral("SD of the differences") : QStringLiteral("SD"));
    // An empty note would still take up a row, so its row goes with its text.
    form->setRowVisible(planningNote_, effectGiven && !planningNote_->text().isEmpty());
    showEquivalenceChoices();
    showResults();
}

// Each setter that changes something already solves anew, with figures that are only partly in
// place; those plans are replaced as the next change comes in. The power, and for two samples the
// ratio, stay as the user left them.
void PowerWindow::planNextStudy(StudyDesign design, Alternative alternative, double alpha, double d)
{
    design_->setCurrentIndex(static_cast<int>(design));
    test_->setCurrentIndex(DifferenceTest);
    alternative_->setCurrentIndex(static_cast<int>(alternative));
    solveFor_->setCurrentIndex(SampleSize);
    effectFrom_->setCurrentIndex(EffectSizeD);
    // Shown from their start: the observed d comes with all its digits.
    for (const auto& [which, value] : {std::pair{Alpha, alpha}, std::pair{D, d}}) {
        // Fifteen significant digits keep the noise of binary fractions out of the field: 0.1 +
        // 0.2 is stored as 0.30000000000000004 and appears as 0.3.
        field(which).edit()->setText(QString::number(value, 'g', 15));
        field(which).edit()->setCursorPosition(0);
    }
    planningNote_->setText(QStringLiteral("The observed d, for planning the next study: the power of a study "
                                          "computed from its own effect size says nothing new."));
    // Needed even if every choice was already set as asked: the note's text has only just been
    // filled in, and its row is made visible here.
    showChoices();
}
