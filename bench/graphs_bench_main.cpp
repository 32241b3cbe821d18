// The graphs' benchmarks run as in the window: after a QGuiApplication exists
// (text needs its font database; no display is used). Those named
// kWithoutApplication run first, before it exists, so that one run shows what
// the application's start does to the same code beside it.

#include "bench/without_application.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <string>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Of those chosen by --benchmark_filter; after the application, those that
    // ran before skip themselves when chosen by name.
    const std::string chosen = benchmark::GetBenchmarkFilter();
    const bool all = chosen.empty() || chosen == "." || chosen == "all";
    const std::string before = kWithoutApplication;
    // One reporter for both runs: Google Benchmark 1.7's own serves one run only.
    benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter, all ? before : "(" + chosen + ").*" + before);
    const QGuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter, all ? "-" + before : chosen);
    benchmark::Shutdown();
    return 0;
}
