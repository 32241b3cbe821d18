#pragma once

// The main window: the calculator. Controls keep their designer names; the map:
//
//   Edit1         degrees of freedom (DF), 1..2000 once left
//   Panel1        T to Pc:  Edit3 = T input,   Button1 = Calculate, Edit4 = Pc result (%),  Button3 = See graph,
//                           Button9 = From data (the t-test window, also Ctrl+R)
//   Panel2        Pc to T:  Edit5 = Pc input,  Button2 = Calculate, Edit6 = T result,       Button4 = See graph,
//                           Button8 = t table (the window of critical values, also Ctrl+T)
//   Panel4        interval: LabeledEdit7 = L,  LabeledEdit9 = U,    Button5 = Go,
//                           LabeledEdit8 = P(L<X<U) result (%),     Button7 = See interval graph
//   Memo1         explanation text
//
// Handlers are named after control and event: Button1Click = T to Pc,
// Button2Click = Pc to T, Button5Click = interval, Edit1Exit = leaving the DF
// field, Edit3Change = the T text changed, and so on. Each handler reads the
// fields, converts, computes with calc/, formats and shows; no maths here.

#include <QWidget>
#include <memory>
#include <optional>

#include "calc/interval_probability.h"
#include "ui/calculator_state.h"

class CriticalValuesWindow;
class TTestGraphWindow;
class TTestWindow;
struct TTestFigures;
class PowerWindow;
struct NextStudy;
class FieldEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // Controls, top to bottom.
    QPlainTextEdit* Memo1;
    QLabel* Label1;
    FieldEdit* Edit1;
    QLabel* Label7;
    QFrame* Panel1;
    QLabel* Label3;
    FieldEdit* Edit3;
    QPushButton* Button1;
    QLabel* Label4;
    QLineEdit* Edit4;
    QPushButton* Button3;
    QPushButton* Button9;
    QFrame* Panel2;
    QLabel* Label5;
    FieldEdit* Edit5;
    QPushButton* Button2;
    QLabel* Label6;
    QLineEdit* Edit6;
    QPushButton* Button4;
    QPushButton* Button8;
    QFrame* Panel4;
    QLabel* Label2;
    FieldEdit* LabeledEdit7;
    QLineEdit* LabeledEdit8;
    QPushButton* Button5;
    FieldEdit* LabeledEdit9;
    QPushButton* Button7;

    CalculatorState state;

    void FormCreate();
    void FormClose();
    void InitialSettings();
    double StringToFloat(const QLineEdit* field) const;

    void Edit1Change();
    void Edit1Click();
    void Edit1Exit();
    void Edit3Change();
    void Edit3Exit();
    void Edit5Change();
    void Edit5Exit();
    void LabeledEdit7Change();
    void LabeledEdit9Change();

    void Button1Click();
    void Button2Click();
    void Button5Click();

    void MakeProbs();
    void Button3Click();
    void Button4Click();
    void MakeProbGraph();
    void Button7Click();
    void MakeIntervGraph();

    // The window of critical values, made when first opened.
    void Button8Click();
    void FollowDF();
    CriticalValuesWindow* tableWindow() const { return tableWindow_.get(); }

    // The t-test window, made when first opened; its t and DF tested here.
    void Button9Click();
    void TestFromTTest(const QString& t, int DF);
    TTestWindow* tTestWindow() const { return tTestWindow_.get(); }
    // The t-test's graph: shown in front, or following new results while made.
    void ShowTestGraph(const TTestFigures& figures);
    void FollowTestGraph(const TTestFigures& figures);
    TTestGraphWindow* testGraphWindow() const { return testGraphWindow_.get(); }

    // The window of power and sample size (also Ctrl+P), made when first opened.
    void PowerClick();
    void PlanFromTTest(const NextStudy& next);
    PowerWindow* powerWindow() const { return powerWindow_.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::optional<int> fieldDF() const;
    void createControls();
    void setTabOrder();
    void connectHandlers();
    std::optional<double> readLimit(const QLineEdit* field, const QString& message);
    void refuseInterval(IntervalCheck check);
    template <typename Sender, typename Signal> void wire(Sender* sender, Signal signal, void (TForm1::*handler)());
    void addApplicationShortcut(QKeyCombination key, void (TForm1::*handler)());

    std::unique_ptr<CriticalValuesWindow> tableWindow_;
    std::unique_ptr<TTestWindow> tTestWindow_;
    std::unique_ptr<TTestGraphWindow> testGraphWindow_;
    std::unique_ptr<PowerWindow> powerWindow_;
};
