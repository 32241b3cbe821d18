#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "box_watcher.h"
#include "calc/decimal_separator.h"
#include "ui/field_edit.h"
#include "ui/main_window.h"

// The program as it stands after start-up: four windows, the main one shown
// and active. Each test gets fresh windows. The system's decimal separator is
// the fixture's parameter where a test runs under both.
class CalculatorFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program as on a system whose decimal separator is `separator`.
    void startWith(char separator);

    // A number written with a point, as the system's separator writes it.
    static QString Localised(const char* text);

    // What a user does: click into a field, select all, type the text.
    void typeInto(QLineEdit* field, const QString& text);
    void click(QWidget* widget);
    void pressTab();

    // Shows both graph windows, then comes back to the main window with the
    // focus in `control`, as a user who clicks back into it.
    void showGraphsThenFocus(QWidget* control);

    // Brings `control`'s window to the front, active, with the focus in
    // `control`, within a bound.
    static void FocusIn(QWidget* control);

    TForm1& form() const;
    BoxWatcher* boxes = nullptr;

private:
    char systemSeparator = '.';
};
