#pragma once

#include <QString>
#include <functional>
#include <random>

class QLineEdit;
class QWidget;
class TForm1;

// Random use of the windows beyond the main one, offscreen: the t-test
// window, the power window, the table and the graphs of the test and of the
// plan. Designs, choices, figures and pastes in random order, typing into
// the data boxes, copies, resizing, graph keys, opening and closing; and
// after each action what must hold: the keys typed stand in their field,
// the results come within a bound, and a window offers its graph and
// copies exactly while it shows results.
class RandomWindowUse {
public:
    // `activate` brings a window to the front as a click on it would.
    RandomWindowUse(std::mt19937_64& random, std::function<void(QWidget*)> activate);

    // One action on the windows of `form`, described for the trail of a failure.
    QString act(TForm1& form);
    // What went wrong in them; empty when all holds.
    QString check(TForm1& form) const;

private:
    QString useTTest(TForm1& form);
    QString usePower(TForm1& form);
    QString useTable(TForm1& form);
    QString useGraph(TForm1& form);
    QString typeInto(QLineEdit* field);
    QString waitForResults(TForm1& form);

    std::mt19937_64& random_;
    std::function<void(QWidget*)> activate_;
    // The field typed into by the action under way, and what it must hold.
    QLineEdit* typed_ = nullptr;
    QString typedText_;
    // What went wrong in the last action: results that did not come within
    // the bound, keys that did not stand where they were typed.
    QString failure_;
};
