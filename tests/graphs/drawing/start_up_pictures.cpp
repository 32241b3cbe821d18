/*
 * Feeds both graph drawers fixed field texts and the probabilities made for DF 10, so the DF text
 * and the argument of MakeProbs must change together.
 */
#include "tests/graphs/drawing/start_up_pictures.h"

#include "calc/distribution_tables.h"
#include "graphs/drawing/cumulative_graph.h"
#include "graphs/drawing/density_graph.h"

CanvasPicture StartUpCumulative()
{
    return DrawCumulativeGraph({.DF = "10", .TInput = "1.81", .PcResult = "95", .PcInput = "95", .TResult = "1.81"},
                               true, MakeProbs(10));
}

CanvasPicture StartUpDensity()
{
    return DrawDensityGraph({.DF = "10", .Lower = "-1.81", .Upper = "1.81", .Probability = "90"}, -1.81, 1.81,
                            MakeProbs(10));
}
