// Reading and summarising 1,000,000 pasted values (about 10 MB of text), as
// the t-test's data box hands them over, beside the plain forms: splitting
// the text and converting each piece with strtod, or with QString::split and
// toDouble, then summing the doubles. And two such boxes read and tested as
// pairs, beside both read with strtod and their differences summed.

#include "stats/data_reader.h"
#include "stats/group_summary.h"
#include "stats/t_test.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include "bench/plain_summary.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kValues = 1'000'000;

// Values such as 48213.907, one a line, as a spreadsheet column copies them.
std::string Pasted(unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> thousandths(10'000'000, 99'999'999);
    std::string pasted;
    pasted.reserve(kValues * 10);
    char buffer[16];
    for (int i = 0; i < kValues; ++i) {
        const int value = thousandths(generator);
        std::snprintf(buffer, sizeof buffer, "%d.%03d\n", value / 1000, value % 1000);
        pasted += buffer;
    }
    return pasted;
}

const std::string& PastedText()
{
    static const std::string text = Pasted(20260101);
    return text;
}

// The second box of pairs.
const std::string& SecondPastedText()
{
    static const std::string text = Pasted(20260102);
    return text;
}

void ReadAndSummarise(benchmark::State& state)
{
    const std::string& text = PastedText();
    for (auto _ : state) {
        const DataReading reading = ReadData(text, '.', 1);
        benchmark::DoNotOptimize(SummariseColumn(reading.columns.at(0)));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

// The same from the box's QString, its UTF-8 bytes made first.
void ReadAndSummariseFromQString(benchmark::State& state)
{
    const QString text = QString::fromStdString(PastedText());
    for (auto _ : state) {
        const QByteArray bytes = text.toUtf8();
        const DataReading reading = ReadData(std::string_view(bytes.constData(), bytes.size()), '.', 1);
        benchmark::DoNotOptimize(SummariseColumn(reading.columns.at(0)));
    }
}

void PlainSplitAndStrtod(benchmark::State& state)
{
    const std::string& text = PastedText();
    for (auto _ : state) {
        std::vector<std::string> pieces;
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            pieces.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        std::vector<double> values;
        values.reserve(pieces.size());
        for (const std::string& piece : pieces)
            values.push_back(std::strtod(piece.c_str(), nullptr));
        benchmark::DoNotOptimize(PlainSummary(values));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void PlainQStringSplitAndToDouble(benchmark::State& state)
{
    const QString text = QString::fromStdString(PastedText());
    for (auto _ : state) {
        const QStringList pieces = text.split(u'\n', Qt::SkipEmptyParts);
        std::vector<double> values;
        values.reserve(static_cast<std::size_t>(pieces.size()));
        for (const QString& piece : pieces)
            values.push_back(piece.toDouble());
        benchmark::DoNotOptimize(PlainSummary(values));
    }
}

// Both boxes of a million pairs read and tested, pairs matched by line.
void ReadAndTestPairs(benchmark::State& state)
{
    for (auto _ : state) {
        const DataReading first = ReadData(PastedText(), '.', 1);
        const DataReading second = ReadData(SecondPastedText(), '.', 2);
        benchmark::DoNotOptimize(PairedTest(first.columns.at(0), second.columns.at(0), TestOptions{}));
    }
}

// The plain form: both split and read with strtod, the differences summarised.
void PlainPairsSplitAndStrtod(benchmark::State& state)
{
    const auto read = [](const std::string& text) {
        std::vector<double> values;
        values.reserve(kValues);
        for (const char* at = text.c_str(); *at != '\0';) {
            char* end = nullptr;
            values.push_back(std::strtod(at, &end));
            at = *end == '\n' ? end + 1 : end;
        }
        return values;
    };
    for (auto _ : state) {
        const std::vector<double> first = read(PastedText());
        const std::vector<double> second = read(SecondPastedText());
        std::vector<double> differences(first.size());
        for (std::size_t i = 0; i < first.size(); ++i)
            differences[i] = first[i] - second[i];
        benchmark::DoNotOptimize(PlainSummary(differences));
    }
}

BENCHMARK(ReadAndSummarise)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndSummariseFromQString)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSplitAndStrtod)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainQStringSplitAndToDouble)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndTestPairs)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainPairsSplitAndStrtod)->Unit(benchmark::kMillisecond);

}  // namespace
