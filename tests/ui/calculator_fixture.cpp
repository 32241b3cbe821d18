/*
 * Starts and ends the program's windows around each test and plays the user's mouse and keys on
 * them. The forms and DecimalSeparator are global, so SetUp saves the separator and TearDown puts
 * it back after the forms are gone. A test may call startWith again to begin afresh, and must then
 * fetch its form pointers anew.
 */
#include "calculator_fixture.h"

#include <QApplication>
#include <QTest>

#include "desktop/show_in_front.h"
#include "graphs/graph_window.h"
#include "ui/startup.h"

void CalculatorFixture::SetUp()
{
    systemSeparator = DecimalSeparator;
    startWith('.');
}

void CalculatorFixture::startWith(char separator)
{
    if (Form1)
        DestroyForms();
    delete boxes;
    // The separator is set before the forms are made, so that they start under it, and the watcher
    // already polls should a box open during start-up.
    DecimalSeparator = separator;
    boxes = new BoxWatcher;
    CreateForms();
    ShowMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
}

void CalculatorFixture::TearDown()
{
    DestroyForms();
    delete boxes;
    boxes = nullptr;
    DecimalSeparator = systemSeparator;
}

TForm1& CalculatorFixture::form() const
{
    return *Form1;
}

void CalculatorFixture::typeInto(QLineEdit* field, const QString& text)
{
    click(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

void CalculatorFixture::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void CalculatorFixture::pressTab()
{
    // Through the window, as the window system delivers keys to the focus.
    QTest::keyClick(QApplication::focusWidget()->window()->windowHandle(), Qt::Key_Tab);
}

void CalculatorFixture::showGraphsThenFocus(QWidget* control)
{
    click(control);
    Form4->show();
    Form5->show();
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    ASSERT_EQ(QApplication::focusWidget(), control);
}

QString CalculatorFixture::Localised(const char* text)
{
    return QString::fromLatin1(text).replace(QLatin1Char('.'), QChar::fromLatin1(DecimalSeparator));
}

void CalculatorFixture::FocusIn(QWidget* control)
{
    QWidget* window = control->window();
    ShowInFront(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString() << " not active";
    // QApplication::focusWidget() reports the focus of the active window, so the window must be
    // active first.
    control->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == control; }))
        << "no focus in " << control->objectName().toStdString();
}
