#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class CriticalValuesModel;
class CriticalValuesView;
class QLabel;
class QLayout;
class QLineEdit;
class QSpinBox;

// The window "Critical values of Student's t": an ordinary window in the
// desktop's font and colours, resizable, laid out by layouts. Above the table
// the user's Pc for the last column and the decimals shown; the table's
// context menu, Ctrl+C and Ctrl+S copy the selected cells and save the whole
// table; Esc closes the window, which only hides it.
class CriticalValuesWindow : public QWidget {
    Q_OBJECT

public:
    CriticalValuesWindow();
    ~CriticalValuesWindow() override;

    // The DF field's value, marked and scrolled into view; none for no valid DF.
    void setCurrentDF(std::optional<int> DF);

    // The user's column starts from a Pc given elsewhere, while the Pc field
    // holds nothing the user typed; a text that is no Pc leaves it as it is.
    void offerPc(const QString& text);

    // The selected cells with their DF and headers, tab-separated, on the clipboard.
    void copySelection() const;
    // "Save table as...": the dialog, then the file, or a message why not.
    void saveTableAs();
    // The whole table as CSV at `path`, written whole or not at all: empty, or the reason.
    QString writeTable(const QString& path) const;

    CriticalValuesModel* model() const { return model_; }
    CriticalValuesView* view() const { return view_; }
    QLineEdit* pcField() const { return pcField_; }
    QLabel* pcMessage() const { return pcMessage_; }
    QSpinBox* decimals() const { return decimals_; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLayout* makeControlsRow();
    void setUpView();
    void addTableActions();
    void readPc();
    void showCurrentRow();
    void fitColumns();
    void fitToScreen();

    CriticalValuesModel* model_;
    CriticalValuesView* view_;
    QLineEdit* pcField_;
    QLabel* pcMessage_;
    QSpinBox* decimals_;
};
