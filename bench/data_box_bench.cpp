// A paste into a data box, shown on the offscreen platform: the lines kept
// as one text and its view laid out, beside a plain QPlainTextEdit taking the
// same text, and beside a plain QString::split of it into one string a line.

#include <QApplication>
#include <QPlainTextEdit>
#include <QStringList>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "ttest/data_box.h"
#include "ttest/data_column_model.h"

namespace {

// `lines` values as a spreadsheet's column copies them, a line each.
std::string PastedColumn(std::int64_t lines)
{
    std::mt19937 random(1);
    std::normal_distribution<double> value(10, 1);
    std::string text;
    for (std::int64_t line = 0; line < lines; ++line)
        text += std::to_string(value(random)) + '\n';
    return text;
}

void DataBoxPaste(benchmark::State& state)
{
    const std::string text = PastedColumn(state.range(0));
    DataBox box(new DataColumnModel(qApp), nullptr);
    box.show();
    for (auto _ : state) {
        box.cells()->writeLines(0, text, true);
        QApplication::processEvents();
    }
}
BENCHMARK(DataBoxPaste)->ArgName("lines")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void PlainTextEditPaste(benchmark::State& state)
{
    const QString text = QString::fromStdString(PastedColumn(state.range(0)));
    QPlainTextEdit edit;
    edit.show();
    for (auto _ : state) {
        edit.setPlainText(text);
        QApplication::processEvents();
    }
}
BENCHMARK(PlainTextEditPaste)
    ->ArgName("lines")
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

void PlainSplit(benchmark::State& state)
{
    const QString text = QString::fromStdString(PastedColumn(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(text.split(QLatin1Char('\n')));
}
BENCHMARK(PlainSplit)->ArgName("lines")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
