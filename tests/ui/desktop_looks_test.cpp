// The windows on the looks a desktop may give them after start-up, as a
// platform theme gives them (QApplication::setPalette and setFont, with the
// change events Qt sends): a dark palette, high-contrast palettes, a larger
// font of another family. Every text stays readable, measured from the
// rendered windows, and whole in the designed font and layout; boxes and
// dialogs take the desktop's font. The row "desktop" adds nothing: its own
// ctest entries run it under qt6ct itself.

#include <QApplication>
#include <QFileDialog>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "calculator_fixture.h"
#include "desktop/colour_contrast.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "table/critical_values_model.h"
#include "table/critical_values_view.h"
#include "table/critical_values_window.h"
#include "text_fit.h"
#include "ui/closing_window.h"
#include "ui/startup.h"

namespace {

struct Look {
    const char* name;
    QPalette (*palette)();  // none: the desktop's stays
    QFont (*font)();        // none: the desktop's stays
};

// Names the row in a failure's report.
void PrintTo(const Look& look, std::ostream* out)
{
    *out << look.name;
}

// The palette that Qt's GTK 3 theme gives with Adwaita:dark.
QPalette AdwaitaDark()
{
    QPalette palette;
    const std::pair<QPalette::ColorRole, const char*> colours[] = {
        {QPalette::WindowText, "#f0f0f0"}, {QPalette::Button, "#323232"},     {QPalette::Light, "#4b4b4b"},
        {QPalette::Midlight, "#2a2a2a"},   {QPalette::Dark, "#212121"},       {QPalette::Mid, "#262626"},
        {QPalette::Text, "#f0f0f0"},       {QPalette::ButtonText, "#f0f0f0"}, {QPalette::Base, "#242424"},
        {QPalette::Window, "#323232"},     {QPalette::Shadow, "#191919"},     {QPalette::Highlight, "#308cc6"},
    };
    for (const auto& [role, colour] : colours)
        palette.setColor(role, QColor(QLatin1String(colour)));
    return palette;
}

// Text in `ink` on everything in `ground`, bevels in `ink`, and no 3-D light
// colour of its own.
QPalette HighContrast(QColor ground, QColor ink)
{
    QPalette palette(ink, ground, ink, ink, ink, ink, ink, ground, ground);
    palette.setColor(QPalette::Midlight, ground);
    palette.setColor(QPalette::Highlight, ink);
    palette.setColor(QPalette::HighlightedText, ground);
    return palette;
}

QPalette HighContrastDark()
{
    return HighContrast(Qt::black, Qt::white);
}

QPalette HighContrastLight()
{
    return HighContrast(Qt::white, Qt::black);
}

// A desktop's larger font of another family, as qt6ct gives it by default.
QFont ThemeFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    return font;
}

// One that a user chose for its looks.
QFont BoldItalicFont()
{
    QFont font = ThemeFont();
    font.setBold(true);
    font.setItalic(true);
    return font;
}

const Look kLooks[] = {
    {"desktop", nullptr, nullptr},
    {"dark", AdwaitaDark, nullptr},
    {"high_contrast_dark", HighContrastDark, nullptr},
    {"high_contrast_light", HighContrastLight, nullptr},
    {"theme_font", nullptr, ThemeFont},
    {"bold_italic_font", nullptr, BoldItalicFont},
    {"dark_with_theme_font", AdwaitaDark, ThemeFont},
};

// The look stays with the application; each test puts the desktop's back.
class DesktopLooks : public CalculatorFixture, public testing::WithParamInterface<Look> {
protected:
    void SetUp() override
    {
        desktopPalette = QApplication::palette();
        desktopFont = QApplication::font();
        CalculatorFixture::SetUp();
    }

    void TearDown() override
    {
        CalculatorFixture::TearDown();
        QApplication::setPalette(desktopPalette);
        QApplication::setFont(desktopFont);  // also drops the fonts set for classes
    }

    // As a platform theme does: the application's palette and font, and a
    // font for each class of control it knows.
    void applyLook() const
    {
        const Look& look = GetParam();
        if (look.palette)
            QApplication::setPalette(look.palette());
        if (look.font) {
            QApplication::setFont(look.font());
            for (const char* controlClass : {"QLabel", "QPushButton", "QLineEdit", "QPlainTextEdit"})
                QApplication::setFont(look.font(), controlClass);
        }
        QCoreApplication::processEvents();
    }

private:
    QPalette desktopPalette;
    QFont desktopFont;
};

// Under qt6ct its style is in charge, else its look never arrived.
void ExpectTheNamedThemeLoaded()
{
    if (qgetenv("QT_QPA_PLATFORMTHEME") == "qt6ct") {
        ASSERT_EQ(QApplication::style()->name(), "qt6ct-style") << "qt6ct did not load (Debian package qt6ct)";
    }
}

std::vector<QWidget*> TextControls(const QWidget* window)
{
    std::vector<QWidget*> controls;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control) ||
            qobject_cast<QPushButton*>(control) || qobject_cast<QPlainTextEdit*>(control))
            controls.push_back(control);
    }
    return controls;
}

struct Rendered {
    QColor background;    // the commonest colour
    double textContrast;  // of the pixel that stands out most from it
};

// What a control shows within its frame, which fields, buttons and memos draw
// in their outer 3 pixels.
Rendered Measure(const QImage& window, const QWidget* control)
{
    const int frame = qobject_cast<const QLabel*>(control) ? 0 : 3;
    const QRect area =
        QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size()).adjusted(frame, frame, -frame, -frame);
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[window.pixel(x, y)];
    const QRgb commonest = *std::max_element(counts.keyBegin(), counts.keyEnd(),
                                             [&](QRgb a, QRgb b) { return counts.value(a) < counts.value(b); });
    double contrast = 1;
    for (auto colour = counts.keyBegin(); colour != counts.keyEnd(); ++colour)
        contrast = std::max(contrast, ContrastRatio(QColor(*colour), QColor(commonest)));
    return {QColor(commonest), contrast};
}

std::string NameOf(const QWidget* control)
{
    return control->objectName().toStdString();
}

// The font a control draws with: the designed Liberation Sans, 11 pixels
// high, or 13 for the caption of the DF field.
void ExpectDesignedFont(const QWidget* control)
{
    const QFontInfo font(control->font());
    EXPECT_EQ(font.family(), "Liberation Sans");
    EXPECT_TRUE(font.pixelSize() == 11 || font.pixelSize() == 13) << font.pixelSize();
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_EQ(font.style(), QFont::StyleNormal);
}

struct Design {
    QFont font;
    QRect geometry;
};

TEST_P(DesktopLooks, EveryTextStaysReadableAndWholeInTheDesignedFontAndLayout)
{
    Form2->show();
    click(form().Button3);
    click(form().Button7);
    click(form().Button2);  // the T result back, which the graph emptied
    const std::map<QWidget*, size_t> textControls{{&form(), 27}, {Form2, 2}, {Form4, 0}, {Form5, 0}};
    std::map<const QWidget*, Design> design;
    for (const auto& [window, count] : textControls)
        for (const QWidget* control : window->findChildren<QWidget*>())
            design[control] = {control->font(), control->geometry()};

    ASSERT_NO_FATAL_FAILURE(ExpectTheNamedThemeLoaded());
    applyLook();

    for (const auto& [window, count] : textControls) {
        const QImage rendered = window->grab().toImage();
        const std::vector<QWidget*> controls = TextControls(window);
        EXPECT_EQ(controls.size(), count) << NameOf(window);
        for (const QWidget* control : controls) {
            SCOPED_TRACE(NameOf(window) + " " + NameOf(control));
            ExpectDesignedFont(control);
            EXPECT_EQ(control->font(), design.at(control).font);
            EXPECT_EQ(control->geometry(), design.at(control).geometry);
            ExpectTextFits(control);
            EXPECT_GE(Measure(rendered, control).textContrast, kReadableTextContrast);
        }
    }
}

TEST_P(DesktopLooks, ResultFieldsStandApartFromInputFields)
{
    applyLook();
    const QImage rendered = form().grab().toImage();
    const std::pair<QLineEdit*, QLineEdit*> inputAndResult[] = {
        {form().Edit3, form().Edit4}, {form().Edit5, form().Edit6}, {form().LabeledEdit7, form().LabeledEdit8}};
    for (const auto& [input, result] : inputAndResult) {
        EXPECT_GE(ContrastRatio(Measure(rendered, input).background, Measure(rendered, result).background),
                  kDistinctFieldContrast)
            << NameOf(result) << " looks like " << NameOf(input);
    }
}

TEST_P(DesktopLooks, TheGraphsDrawTheSamePictures)
{
    click(form().Button3);
    click(form().Button7);
    const QImage cumulative = Form4->Image1->picture();
    const QImage density = Form5->Image1->picture();
    applyLook();
    click(form().Button3);
    click(form().Button7);
    EXPECT_EQ(Form4->Image1->picture(), cumulative);
    EXPECT_EQ(Form5->Image1->picture(), density);
}

// The trace is drawn in the picture's own colours, the readout black on white,
// whatever the desktop's palette and font.
TEST_P(DesktopLooks, TheTraceKeepsThePicturesColours)
{
    click(form().Button7);
    PictureView* picture = Form5->Image1;
    QTest::keyClick(picture, Qt::Key_End);
    const QImage traced = picture->grab().toImage();
    applyLook();
    QTest::keyClick(picture, Qt::Key_Left);
    QTest::keyClick(picture, Qt::Key_Right);
    EXPECT_EQ(picture->grab().toImage(), traced);

    // Over the picture, the commonest colour is the box's, and its text stands out from it.
    QHash<QRgb, int> counts;
    const QImage shown = picture->picture();
    for (int y = 0; y < traced.height(); ++y)
        for (int x = 0; x < traced.width(); ++x)
            if (traced.pixel(x, y) != shown.pixel(x, y))
                ++counts[traced.pixel(x, y)];
    ASSERT_FALSE(counts.isEmpty()) << "no trace over the picture";
    const QRgb box = *std::max_element(counts.keyBegin(), counts.keyEnd(),
                                       [&](QRgb a, QRgb b) { return counts.value(a) < counts.value(b); });
    EXPECT_EQ(QColor(box), QColor(Qt::white));
    double contrast = 1;
    for (auto colour = counts.keyBegin(); colour != counts.keyEnd(); ++colour)
        contrast = std::max(contrast, ContrastRatio(QColor(*colour), QColor(box)));
    EXPECT_GE(contrast, kReadableTextContrast);
}

// The table is an ordinary window: it takes the desktop's font and colours as
// they come, its headers and cells whole (each column as wide as its header
// and its widest cell, DF 1's; each row as high as a line) and its text
// readable on its ground.
TEST_P(DesktopLooks, TheTableWindowTakesTheLookWhole)
{
    click(form().Button8);
    CriticalValuesWindow* table = form().tableWindow();
    ASSERT_NE(table, nullptr);
    applyLook();
    table->layout()->activate();  // the controls at their new sizes, not at the next event loop's turn
    EXPECT_EQ(table->font(), QApplication::font(table));
    CriticalValuesView* view = table->view();
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        SCOPED_TRACE(column);
        EXPECT_GE(view->columnWidth(column), view->horizontalHeader()->sectionSizeHint(column));
        EXPECT_GE(view->columnWidth(column), view->sizeHintForIndex(view->model()->index(0, column)).width());
    }
    EXPECT_GE(view->rowHeight(0), view->sizeHintForIndex(view->model()->index(0, 0)).height());
    const QImage rendered = table->grab().toImage();
    EXPECT_GE(Measure(rendered, view).textContrast, kReadableTextContrast);
    for (const QWidget* control : TextControls(table)) {
        const auto* label = qobject_cast<const QLabel*>(control);
        if (label && label->text().isEmpty())
            continue;  // the Pc field's message, with nothing to say
        SCOPED_TRACE(NameOf(control));
        ExpectTextFits(control);
        EXPECT_GE(Measure(rendered, control).textContrast, kReadableTextContrast);
    }
}

// They are windows of their own: the designed font is for the designed windows.
TEST_P(DesktopLooks, BoxesAndTheFileDialogTakeTheDesktopsFont)
{
    applyLook();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Box"), QStringLiteral("Text"), QMessageBox::Ok, &form());
    EXPECT_EQ(box.font(), QApplication::font(&box));
    // The dialog writes its history into the user's settings as it goes.
    const QTemporaryDir settings;
    const QByteArray userSettings = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    {
        QFileDialog dialog(Form4->Image1);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        EXPECT_EQ(dialog.font(), QApplication::font(&dialog));
    }
    qputenv("XDG_CONFIG_HOME", userSettings);
}

std::string LookName(const testing::TestParamInfo<Look>& row)
{
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Looks, DesktopLooks, testing::ValuesIn(kLooks), LookName);

}  // namespace
