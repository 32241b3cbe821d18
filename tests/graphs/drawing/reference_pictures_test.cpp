// The pictures, pixel for pixel, against pictures committed in
// reference_pictures/: at 1x, where the canvas paints pixel-exact, and at the
// ratios of finer screens (150 %, 200 %), where it paints smooth. A difference
// is written to GRAPH_PICTURES_DIR as the picture drawn now and a difference
// picture (changed pixels red on grey).
//
// The glyphs of the texts are FreeType's and the font's, and differ between
// their versions (Debian 12's and 13's), so the references are kept once for
// each text rasteriser, in a folder named after it (TextRasteriser()). Each
// set is whole and is compared whole: every pixel, texts included. A set for
// a new rasteriser is the pictures drawn there, committed once their
// difference from an existing set lies in the texts' glyphs alone.

#include "calc/distribution_tables.h"
#include "calc/number_parsing.h"
#include "graphs/drawing/cumulative_graph.h"
#include "graphs/drawing/density_graph.h"
#include "tests/graphs/drawing/text_rasteriser.h"

#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <variant>

namespace {

struct Cumulative {
    CumulativeGraphFields fields;
    bool fromT;
};

struct ReferenceCase {
    const char* name;  // of the reference file, without .png
    int DF;
    std::variant<Cumulative, DensityGraphFields> graph;
};

void PrintTo(const ReferenceCase& reference, std::ostream* os)
{
    *os << reference.name;
}

CanvasPicture Describe(const ReferenceCase& reference)
{
    const DistributionTables tables = MakeProbs(reference.DF);
    if (const auto* cumulative = std::get_if<Cumulative>(&reference.graph))
        return DrawCumulativeGraph(cumulative->fields, cumulative->fromT, tables);
    const auto& density = std::get<DensityGraphFields>(reference.graph);
    return DrawDensityGraph(density, StringToFloat(density.Lower.toStdString()),
                            StringToFloat(density.Upper.toStdString()), tables);
}

// Unchanged pixels in grey, changed ones in red.
QImage Difference(const QImage& drawn, const QImage& expected)
{
    QImage difference(drawn.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const bool same = expected.valid(x, y) && drawn.pixel(x, y) == expected.pixel(x, y);
            difference.setPixel(x, y, same ? qRgb(0x80, 0x80, 0x80) : qRgb(0xFF, 0, 0));
        }
    return difference;
}

// A device pixel ratio and the suffix its reference files carry.
struct Ratio {
    qreal ratio;
    const char* suffix;
};

void PrintTo(const Ratio& ratio, std::ostream* os)
{
    *os << "ratio " << ratio.ratio;
}

class ReferencePictures : public testing::TestWithParam<std::tuple<ReferenceCase, Ratio>> {};

TEST_P(ReferencePictures, AreDrawnPixelForPixel)
{
    const auto& [reference, ratio] = GetParam();
    const QImage drawn = RenderImage(Describe(reference), ratio.ratio);
    const QString stem = QString::fromUtf8(reference.name) + QString::fromUtf8(ratio.suffix);
    const QString file = stem + ".png";
    const QDir references(QDir(REFERENCE_PICTURES_DIR).filePath(TextRasteriser()));
    const QImage expected = QImage(references.filePath(file)).convertToFormat(QImage::Format_RGB32);
    if (drawn == expected)
        return;

    ASSERT_TRUE(QDir().mkpath(GRAPH_PICTURES_DIR));
    const QDir out(GRAPH_PICTURES_DIR);
    drawn.save(out.filePath(stem + "-drawn.png"));
    Difference(drawn, expected).save(out.filePath(stem + "-difference.png"));
    ADD_FAILURE() << stem.toStdString() << " differs from " << references.filePath(file).toStdString()
                  << (expected.isNull() ? " (none for this text rasteriser: check the drawn pictures and commit them "
                                          "there, once the pixels outside the texts match an existing set)"
                                        : "")
                  << "; see " << out.filePath(stem + "-difference.png").toStdString();
}

// "cumulativestartup", "cumulativestartup_1_5x", ...
std::string TestName(const testing::TestParamInfo<std::tuple<ReferenceCase, Ratio>>& row)
{
    const auto& [reference, ratio] = row.param;
    std::string name = reference.name + std::string(ratio.suffix);
    std::erase(name, '-');
    const auto separator = [](char c) { return c == '@' || c == '.'; };
    std::replace_if(name.begin(), name.end(), separator, '_');
    return name;
}

CumulativeGraphFields CumulativeFields(const char* DF, const char* t, const char* pc)
{
    return {.DF = DF, .TInput = t, .PcResult = pc, .PcInput = pc, .TResult = t};
}

DensityGraphFields DensityFields(const char* DF, const char* lower, const char* upper, const char* probability)
{
    return {.DF = DF, .Lower = lower, .Upper = upper, .Probability = probability};
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, ReferencePictures,
    testing::Combine(
        testing::Values(
            ReferenceCase{"cumulative-start-up", 10, Cumulative{CumulativeFields("10", "1.81", "95"), true}},
            ReferenceCase{"cumulative-df1", 1, Cumulative{CumulativeFields("1", "1", "75.00"), true}},
            ReferenceCase{"cumulative-df300", 300, Cumulative{CumulativeFields("300", "1.968", "97.5"), false}},
            ReferenceCase{"cumulative-negative-t", 10, Cumulative{CumulativeFields("10", "-2.5", "1.57"), true}},
            ReferenceCase{"density-start-up", 10, DensityFields("10", "-1.81", "1.81", "90")},
            ReferenceCase{"density-df1", 1, DensityFields("1", "-1", "1", "50.00")},
            ReferenceCase{"density-df300", 300, DensityFields("300", "-1.968", "1.968", "95.00")},
            ReferenceCase{"density-near-the-edges", 10, DensityFields("10", "-3.995", "3.99", "99.74")}),
        testing::Values(Ratio{1, ""}, Ratio{1.5, "@1.5x"}, Ratio{2, "@2x"})),
    TestName);

}  // namespace
