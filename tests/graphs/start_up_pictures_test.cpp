// Saves the two pictures a graph button draws right after start-up, for a
// person to look at: GRAPH_PICTURES_DIR/cumulative-start-up.png and
// density-start-up.png.

#include "calc/calculator_state.h"
#include "calc/distribution_tables.h"
#include "graphs/cumulative_graph.h"
#include "graphs/density_graph.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(StartUpPictures, AreSavedForInspection)
{
    ASSERT_TRUE(QDir().mkpath(GRAPH_PICTURES_DIR));
    const QDir dir(GRAPH_PICTURES_DIR);

    CalculatorState state;
    state.tables = MakeProbs(10);
    state.GraphFromT = true;
    const QImage cumulative = DrawCumulativeGraph(
        {.DF = "10", .TInput = "1.81", .PcResult = "95", .PcInput = "95", .TResult = "1.81"}, state);
    EXPECT_TRUE(cumulative.save(dir.filePath("cumulative-start-up.png"), "PNG"));

    state.tables = MakeProbs(10);
    const QImage density =
        DrawDensityGraph({.DF = "10", .Lower = "-1.81", .Upper = "1.81", .Probability = "90"}, state);
    EXPECT_TRUE(density.save(dir.filePath("density-start-up.png"), "PNG"));
}

}  // namespace
