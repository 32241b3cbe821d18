/*
 * Drives a shown t-test window through its own widgets and reads the results table back as the
 * text its cells display. A test makes the choices, pastes or types the figures, then calls
 * waitForResults before it reads row, rankCell or labels, because the results arrive after the
 * input. The readers find a row by its vertical header and tell the rank test's column by its
 * horizontal one. AtDigitsShown compares a cell's text with a reference, no finer than the
 * reference is written.
 */
#include "ttest_window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <cmath>

#include "desktop/summary_field.h"
#include "ttest/data_box.h"

const char* const kSleepGroup1 = "0.7\n-1.6\n-0.2\n-1.2\n-0.1\n3.4\n3.7\n0.8\n0.0\n2.0\n";
const char* const kSleepGroup2 = "1.9\n0.8\n1.1\n0.1\n-0.1\n4.4\n5.5\n1.6\n4.6\n3.4\n";

void TTestWindowFixture::SetUp()
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << "the window was never shown";
}

void TTestWindowFixture::chooseItem(QComboBox* choice, const char* item)
{
    const int index = choice->findText(QString::fromUtf8(item));
    // findText gives -1 for a missing text. The assertion leaves only this function, so choose()
    // still goes on to its next choice.
    ASSERT_GE(index, 0) << "no item " << item << " in " << choice->accessibleName().toStdString();
    choice->setCurrentIndex(index);
}

void TTestWindowFixture::choose(const char* design, const char* input, const char* alternative)
{
    chooseItem(window.designChoice(), design);
    chooseItem(window.input(), input);
    chooseItem(window.alternative(), alternative);
}

void TTestWindowFixture::paste(int group, const QString& text)
{
    QApplication::clipboard()->setText(text);
    DataBox* box = window.dataBox(group);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void TTestWindowFixture::type(TTestWindow::Field field, const QString& text)
{
    QLineEdit* edit = window.field(field).edit();
    edit->setFocus();
    edit->selectAll();
    // keyClicks with an empty text sends no key, and the selected text would stay; Delete empties
    // the field.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

void TTestWindowFixture::typeAll(const std::vector<std::pair<TTestWindow::Field, QString>>& figures)
{
    for (const auto& [field, text] : figures)
        type(field, text);
}

void TTestWindowFixture::waitForResults()
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.resultsPending(); }, 20000)) << "no results within 20 s";
}

QStringList TTestWindowFixture::row(const QString& label) const
{
    const QAbstractItemModel* model = window.results()->model();
    for (int at = 0; at < model->rowCount(); ++at) {
        if (model->headerData(at, Qt::Vertical).toString() != label)
            continue;
        QStringList cells;
        // The rank test's column is left out, so the cells keep the same positions whether or not
        // the table has it.
        for (int column = 0; column < model->columnCount(); ++column)
            if (model->headerData(column, Qt::Horizontal).toString() != QLatin1String("Rank test"))
                cells.append(model->index(at, column).data().toString());
        return cells;
    }
    return {};
}

QString TTestWindowFixture::rankCell(const QString& label) const
{
    const QAbstractItemModel* model = window.results()->model();
    const int last = model->columnCount() - 1;
    // Only the last column is looked at; a table without a rank test gives the same empty string
    // as an unknown label.
    if (model->headerData(last, Qt::Horizontal).toString() != QLatin1String("Rank test"))
        return {};
    for (int at = 0; at < model->rowCount(); ++at)
        if (model->headerData(at, Qt::Vertical).toString() == label)
            return model->index(at, last).data().toString();
    return {};
}

QStringList TTestWindowFixture::labels() const
{
    const QAbstractItemModel* model = window.results()->model();
    QStringList all;
    for (int at = 0; at < model->rowCount(); ++at)
        all.append(model->headerData(at, Qt::Vertical).toString());
    return all;
}

testing::AssertionResult AtDigitsShown(const QString& shown, const char* reference)
{
    const QString expected = QString::fromUtf8(reference);
    // Infinity has no last digit to round at, so the texts must match whole, sign included.
    if (expected.contains(QChar(0x221e)))
        return shown == expected ? testing::AssertionSuccess()
                                 : testing::AssertionFailure() << "shown " << shown.toStdString();
    bool read = false;
    const double value = QString(shown).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&read);
    if (!read)
        return testing::AssertionFailure() << "shown '" << shown.toStdString() << "' is no number";
    // The unit of the reference's last digit.
    const qsizetype exponentAt = expected.indexOf(QLatin1Char('e'));
    const QString mantissa = exponentAt < 0 ? expected : expected.left(exponentAt);
    const int exponent = exponentAt < 0 ? 0 : expected.mid(exponentAt + 1).toInt();
    const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(mantissa.size() - point - 1);
    // For "1.571e-25" the exponent is -25 with 3 decimals, so the unit is 1e-28; 1.5712e-25 lies
    // 2e-29 away, within half a unit, and passes.
    const double unit = std::pow(10.0, exponent - decimals);
    // The tiny factor lets a value exactly halfway pass in spite of binary rounding.
    if (std::abs(value - expected.toDouble()) <= unit / 2 * (1 + 1e-9))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shown " << shown.toStdString() << ", not " << reference << " at its digits";
}
