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
    QImage picture(481, 321, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.setPixelColor(10, 20, Qt::yellow);
    window->Image1->setPicture(picture);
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

    QImage picture(481, 321, QImage::Format_RGB32);
    picture.fill(Qt::darkMagenta);
    view->setPicture(picture);
    actions[1]->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);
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
