#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

#include "ttest/ttest_window.h"

class QComboBox;

// The t-test window as its user meets it, shown: choices made, data pasted
// into the boxes through Ctrl+V, figures typed, results read back as shown.
class TTestWindowFixture : public testing::Test {
protected:
    void SetUp() override;

    static void chooseItem(QComboBox* choice, const char* item);
    // The design, the input and the alternative by their items' texts.
    void choose(const char* design, const char* input, const char* alternative = "Two-sided");
    // Puts `text` on the clipboard and presses Ctrl+V in the box of `group`.
    void paste(int group, const QString& text);
    // Selects the field's text and types `text` over it.
    void type(TTestWindow::Field field, const QString& text);
    // Every figure of `figures`, in its field.
    void typeAll(const std::vector<std::pair<TTestWindow::Field, QString>>& figures);
    // Waits, within a bound, until the results of the last change show.
    void waitForResults();

    // The t-tests' cells of the results' row `label`, as shown; empty when none.
    QStringList row(const QString& label) const;
    // The rank test's cell of that row; empty when none.
    QString rankCell(const QString& label) const;
    QStringList labels() const;

    TTestWindow window;
};

// gtest's messages show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Whether `shown` rounds to `reference` at the reference's last digit
// ("0.2055" holds 0.20548; "1.571e-25" holds 1.5712e-25); "-∞" and "∞" as such.
testing::AssertionResult AtDigitsShown(const QString& shown, const char* reference);

// Sleep data (Student's), as R's datasets give it: the extra hours of sleep
// of ten patients under two drugs.
extern const char* const kSleepGroup1;
extern const char* const kSleepGroup2;
