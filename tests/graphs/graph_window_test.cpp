#include "graphs/drawing/canvas.h"
#include "graphs/drawing/canvas_picture.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct Design {
    std::unique_ptr<GraphWindow> (*make)();
    const char* name;
    const char* caption;
    QPoint position;
    QSize clientSize;  // the outer size less the frame
    QRect image;
};

class GraphWindowTest : public testing::TestWithParam<Design> {};

// A plain picture with one odd pixel.
CanvasPicture PlainPicture(QColor colour)
{
    return {.size = QSize(481, 321),
            .draw =
                [colour](Canvas& canvas) {
                    canvas.setBrushColor(colour);
                    canvas.fillRect(0, 0, 481, 321);
                    canvas.setBrushColor(Qt::yellow);
                    canvas.fillRect(10, 20, 11, 21);
                },
            .name = QStringLiteral("Plain"),
            .description = QStringLiteral("Plain with a yellow pixel"),
            .fileStem = QStringLiteral("plain"),
            .trace = {}};
}

TEST_P(GraphWindowTest, IsBuiltAsDesignedAndHidden)
{
    const Design& design = GetParam();
    const auto window = design.make();
    EXPECT_EQ(window->objectName(), design.name);
    EXPECT_EQ(window->windowTitle(), design.caption);
    EXPECT_EQ(window->pos(), design.position);
    EXPECT_EQ(window->size(), design.clientSize);
    EXPECT_FALSE(window->isVisible());

    const auto children = window->findChildren<QWidget*>();
    ASSERT_EQ(children.size(), 1) << "Image1 is the only control";
    EXPECT_EQ(children.front(), window->Image1);
    EXPECT_EQ(window->Image1->objectName(), "Image1");
    EXPECT_EQ(window->Image1->geometry(), design.image);
}

TEST_P(GraphWindowTest, ShowsThePictureItIsGiven)
{
    const auto window = GetParam().make();
    window->Image1->setPicture(PlainPicture(Qt::darkCyan));
    const QImage picture = window->Image1->picture();
    EXPECT_EQ(picture.pixelColor(10, 20), Qt::yellow);
    EXPECT_EQ(window->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
}

TEST_P(GraphWindowTest, OffersSaveAndCopyOnRightClickAndShortcuts)
{
    const auto window = GetParam().make();
    PictureView* view = window->Image1;
    EXPECT_EQ(view->contextMenuPolicy(), Qt::ActionsContextMenu);
    const auto actions = view->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "Save picture as...");
    EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(actions[1]->text(), "Copy picture");
    EXPECT_EQ(actions[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));

    view->setPicture(PlainPicture(Qt::darkMagenta));
    actions[1]->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), view->picture());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, GraphWindowTest,
    testing::Values(Design{[]() -> std::unique_ptr<GraphWindow> { return std::make_unique<TForm4>(); },
                           "Form4",
                           "Cumulative t - probability distribution function",
                           {758, 110},
                           {510, 349},
                           {16, 16, 481, 321}},
                    Design{[]() -> std::unique_ptr<GraphWindow> { return std::make_unique<TForm5>(); },
                           "Form5",
                           "Density function of t - probability distribution",
                           {760, 196},
                           {512, 342},
                           {16, 9, 481, 321}}),
    [](const testing::TestParamInfo<Design>& row) { return std::string(row.param.name); });

}  // namespace
