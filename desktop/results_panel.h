#pragma once

#include <QString>
#include <QWidget>

#include "desktop/result_table.h"

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;

// The results of a window of ours, top to bottom: what stands in the way of
// them, their table, a sentence for a report, and the buttons that copy the
// sentence, the results as shown (also Ctrl+C in the table) and at full
// precision (also Ctrl+Shift+C anywhere in the window). The window adds its
// own rows below.
class ResultsPanel : public QWidget {
    Q_OBJECT

public:
    ResultsPanel(QWidget* parent, const QString& sentenceName, const QString& copySentenceDescription);

    // Shows the results and their sentence (its HTML where it has formatting,
    // copied beside the plain text), or, without results, none.
    void showResults(const ResultTable& table, const QString& sentence, const QString& sentenceHtml = {});
    void clearResults();
    void clearMessage();
    void addMessage(const QString& message);
    // A note between the sentence and the copy buttons.
    void addNote(QWidget* note);
    QVBoxLayout* rows() const { return layout_; }

    QLabel* message() const { return message_; }
    QTableView* results() const { return results_; }
    QLabel* sentence() const { return sentence_; }
    QPushButton* copySentenceButton() const { return copySentence_; }
    QPushButton* copyResultsButton() const { return copyResults_; }
    QPushButton* copyFullPrecisionButton() const { return copyFullPrecision_; }

private:
    void copySentence() const;
    void copyResults(bool accurate) const;
    void enableCopies(bool enabled);

    QVBoxLayout* layout_;
    QLabel* message_;
    QStandardItemModel* model_;
    QTableView* results_;
    QLabel* sentence_;
    QPushButton* copySentence_;
    QPushButton* copyResults_;
    QPushButton* copyFullPrecision_;
    bool hasResults_ = false;
    ResultTable table_;
    QString sentenceText_;
    QString sentenceHtml_;
};
