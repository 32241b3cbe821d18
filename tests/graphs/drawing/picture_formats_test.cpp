// The pictures as vector files: SVG and PDF keep their texts as text, and
// every picture proposes a file name that carries its figures.

#include "calc/distribution_tables.h"
#include "graphs/drawing/canvas_picture.h"
#include "graphs/drawing/density_graph.h"
#include "tests/graphs/drawing/start_up_pictures.h"

#include <QFile>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <utility>

namespace {

// The contents of the SVG's text elements.
QStringList SvgTexts(const QByteArray& svg)
{
    QStringList texts;
    QXmlStreamReader reader(svg);
    // readNextStartElement() gives false at each end tag, so atEnd() is what carries the walk on
    // to the elements that follow. Malformed XML turns atEnd() true as well, and the texts found
    // so far are returned.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        // Text inside child elements joins the same string; without IncludeChildElements a child
        // would be an error and end the reading.
        if (reader.isStartElement() && reader.name() == QLatin1String("text"))
            texts.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
        else
            reader.readNext();
    }
    return texts;
}

// Runs the pdftotext program, which must be on the path; the argument - sends the text to standard
// output. A failure comes back as the text itself, so the caller's contains() checks fail and
// print the reason.
QString PdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0)
        return QStringLiteral("(pdftotext failed: %1)").arg(pdftotext.errorString());
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The figures drawn, with no dot before the suffix.
TEST(PictureNames, CarryTheFiguresDrawn)
{
    EXPECT_EQ(StartUpCumulative().fileStem, "t-cumulative-df10-t1_81");
    EXPECT_EQ(StartUpDensity().fileStem, "t-density-df10-L-1_81-U1_81");
    // The stem takes the fields as typed, not the parsed limits passed beside them: 2e0 stays 2e0,
    // and the comma of -1,5 becomes _ as a dot does.
    EXPECT_EQ(
        DrawDensityGraph({.DF = "10", .Lower = "-1,5", .Upper = "2e0", .Probability = "90"}, -1.5, 2, MakeProbs(10))
            .fileStem,
        "t-density-df10-L-1_5-U2e0")
        << "a comma too";
}

TEST(SvgPicture, IsAValidDrawingWithItsTextsAsText)
{
    for (const auto& [picture, texts] :
         {std::pair{StartUpCumulative(),
                    QStringList{"Degrees of freedom = 10", "t-value = 1.81", "cumulative probability =  0.95"}},
          std::pair{StartUpDensity(), QStringList{"Degrees of freedom = 10", "Lower limit of X:  L = -1.81",
                                                  "Interval probability = green area = 0.900"}}}) {
        const QByteArray svg = RenderSvg(picture);
        QSvgRenderer renderer(svg);
        EXPECT_TRUE(renderer.isValid()) << picture.name.toStdString();
        EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 481, 321)) << picture.name.toStdString();
        const QStringList found = SvgTexts(svg);
        // Whole strings are compared, so the two spaces before 0.95 count.
        for (const QString& text : texts)
            EXPECT_TRUE(found.contains(text)) << text.toStdString() << " in " << found.join(" | ").toStdString();
    }
}

TEST(PdfPicture, HoldsItsTextsAsText)
{
    const QByteArray pdf = RenderPdf(StartUpCumulative());
    EXPECT_TRUE(pdf.startsWith("%PDF")) << "a PDF file";
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF")) << "to its end";
    QTemporaryDir dir;
    const QString path = dir.filePath("graph.pdf");
    {
        // The block closes the file, so its bytes are written out before pdftotext opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(pdf), pdf.size());
    }
    const QString text = PdfText(path);
    EXPECT_TRUE(text.contains("Degrees of freedom = 10")) << text.toStdString();
    EXPECT_TRUE(text.contains("t-value = 1.81")) << text.toStdString();
}

}  // namespace
