/*
 * Stacks a message, a table, a sentence and copy buttons, and keeps what was last shown for
 * copying. showResults stores the table and both forms of the sentence, fills the widgets and
 * enables the buttons; clearResults undoes all of it. hasResults_ changes in these two calls
 * alone, and both copy functions check it, since disabling the buttons does not disable the
 * shortcuts. The message has a life of its own: neither call touches it.
 */
#include "desktop/results_panel.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>

#include "desktop/form_controls.h"

namespace {

// Read-only, sized to its contents, named "Results"; Tab leaves it while the
// arrows walk its cells.
QTableView* MakeResultsView(QWidget* parent, QStandardItemModel* model)
{
    auto* view = new QTableView(parent);
    view->setModel(model);
    view->setObjectName(QStringLiteral("Results"));
    view->setAccessibleName(QStringLiteral("Results"));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    // Both headers follow their contents, so new results need no resizing by hand.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return view;
}

// Ctrl+C in the view, and its context menu's "Copy results".
QAction* AddCopyResultsAction(QTableView* view)
{
    auto* copy = new QAction(QStringLiteral("Copy results"), view);
    copy->setShortcut(QKeySequence::Copy);
    // Limited to the view's own focus; a wider context would compete for Ctrl+C with the
    // selectable sentence and the window's fields.
    copy->setShortcutContext(Qt::WidgetShortcut);
    view->addAction(copy);
    // Qt builds the menu from the view's actions, so one action serves both the menu and the
    // shortcut.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    return copy;
}

// Wrapped and selectable, with room for three lines, which the layout does
// not ask of a wrapped label in a window of a given height.
QLabel* MakeSentenceLabel(QWidget* parent, const QString& accessibleName)
{
    auto* sentence = new QLabel(parent);
    sentence->setWordWrap(true);
    sentence->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    sentence->setAccessibleName(accessibleName);
    // Measured once, with the font that the label has at this point.
    sentence->setMinimumHeight(sentence->fontMetrics().lineSpacing() * 3);
    sentence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return sentence;
}

}  // namespace

// Members are initialised in the order of their declaration, and model_ must stay declared before
// results_, whose view is built on it. The widgets and the model are children of the panel, which
// deletes them.
ResultsPanel::ResultsPanel(QWidget* parent, const QString& sentenceName, const QString& copySentenceDescription)
    : QWidget(parent), layout_(new QVBoxLayout(this)), message_(new QLabel(this)), model_(new QStandardItemModel(this)),
      results_(MakeResultsView(this, model_)), sentence_(MakeSentenceLabel(this, sentenceName)),
      copySentence_(MakeButton(this, QStringLiteral("Copy sentence"), copySentenceDescription)),
      copyResults_(MakeButton(this, QStringLiteral("Copy results"), QStringLiteral("Ctrl+C in the results"))),
      copyFullPrecision_(MakeButton(this, QStringLiteral("Copy at full precision"), QStringLiteral("Ctrl+Shift+C")))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    message_->setWordWrap(true);
    layout_->addWidget(message_);
    // The only row here with a stretch factor, so the table takes the spare height.
    layout_->addWidget(results_, 1);
    layout_->addWidget(sentence_);
    // Has no parent until addLayout hands it to layout_.
    auto* copies = new QHBoxLayout;
    copies->addWidget(copySentence_);
    copies->addWidget(copyResults_);
    copies->addWidget(copyFullPrecision_);
    // Takes the spare width, keeping the buttons together at the start of the row.
    copies->addStretch();
    layout_->addLayout(copies);

    connect(copySentence_, &QPushButton::clicked, this, &ResultsPanel::copySentence);
    connect(copyResults_, &QPushButton::clicked, this, [this] { copyResults(false); });
    connect(copyFullPrecision_, &QPushButton::clicked, this, [this] { copyResults(true); });
    // Ctrl+C in the results; a field, a data box and the sentence keep their own.
    connect(AddCopyResultsAction(results_), &QAction::triggered, this, [this] { copyResults(false); });
    // A QShortcut works throughout its window by default, whichever widget there has the focus.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this, this, [this] { copyResults(true); });
    // Matches hasResults_, which starts false.
    enableCopies(false);
}

void ResultsPanel::showResults(const ResultTable& table, const QString& sentence, const QString& sentenceHtml)
{
    // Kept as a copy because the model receives only the shown strings; the full-precision ones
    // are read from here when copied.
    table_ = table;
    sentenceText_ = sentence;
    sentenceHtml_ = sentenceHtml;
    // The label recognises rich text by itself, so the same call serves both forms.
    sentence_->setText(sentenceHtml.isEmpty() ? sentence : sentenceHtml);
    ShowResultTable(*results_, *model_, table);
    hasResults_ = true;
    enableCopies(true);
}

void ResultsPanel::clearResults()
{
    table_ = {};
    sentenceText_.clear();
    sentenceHtml_.clear();
    sentence_->clear();
    model_->clear();
    hasResults_ = false;
    enableCopies(false);
}

void ResultsPanel::clearMessage()
{
    message_->clear();
}

void ResultsPanel::addMessage(const QString& message)
{
    // The first message stands alone and each later one starts a new line. They pile up until
    // clearMessage.
    message_->setText(message_->text().isEmpty() ? message : message_->text() + QLatin1Char('\n') + message);
}

void ResultsPanel::addNote(QWidget* note)
{
    // The sentence's place is looked up at each call, so rows added elsewhere do not matter. A
    // second note lands above the first, directly under the sentence.
    layout_->insertWidget(layout_->indexOf(sentence_) + 1, note);
}

void ResultsPanel::enableCopies(bool enabled)
{
    for (QPushButton* button : {copySentence_, copyResults_, copyFullPrecision_})
        button->setEnabled(enabled);
}

void ResultsPanel::copySentence() const
{
    if (!hasResults_)
        return;
    // Not deleted here: the clipboard takes ownership in setMimeData.
    auto* both = new QMimeData;
    both->setText(sentenceText_);
    // Offered beside the plain text, so that the program pasted into can take the form it handles.
    if (!sentenceHtml_.isEmpty())
        both->setHtml(sentenceHtml_);
    QApplication::clipboard()->setMimeData(both);
}

void ResultsPanel::copyResults(bool accurate) const
{
    // The text is formed only now, from the stored table, so one table serves both precisions.
    if (hasResults_)
        QApplication::clipboard()->setText(TableText(table_, accurate));
}
