#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The closing window: the only way the program ends.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    TForm2();

    QPlainTextEdit* Memo1;
    QPushButton* FinishButton;

    void FinishButtonClick();
    void FormClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
