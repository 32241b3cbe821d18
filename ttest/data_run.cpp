/*
 * Reads the texts of the data boxes, runs the t-test of the chosen design and the rank test beside
 * it, and gathers what the window shows. RunDataTest takes each box through ReadBox, which writes
 * its messages straight into the DataRun that is handed along. A box without a column ends the run
 * early, with the messages so far kept. Present then fills the shown test and AddRank adds to it,
 * so Present has to come first.
 */
#include "ttest/data_run.h"

#include "ttest/shown_rank_test.h"

#include "stats/data_reader.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A box's values, or nothing: for an empty box, and for a text that is no
// value, with the message naming its group, line and text.
std::optional<DataColumn> ReadBox(const std::string& text, int group, char decimalSeparator, QString& name,
                                  DataRun& run)
{
    DataReading reading = ReadData(text, decimalSeparator, group);
    if (reading.error) {
        // The typed text goes in by the last arg, after the caption and the line: put in earlier,
        // a "%2" within it would be taken for a place still to fill.
        const QString message =
            (reading.error->fault == DataFault::NotFinite ? QStringLiteral("%1, line %2: '%3' is not a finite number")
                                                          : QStringLiteral("%1, line %2: '%3' is not a number"))
                .arg(GroupCaption(reading.error->group))
                .arg(reading.error->line)
                .arg(QString::fromStdString(reading.error->text));
        // The same message goes to the list of the data's messages and to the box's own
        // description.
        run.messages.append(message);
        (group == 1 ? run.box1Message : run.box2Message) = message;
        return std::nullopt;
    }
    // An empty box: nothing read, not even a name.
    if (reading.columns.empty() || (reading.columns.front().cells.empty() && reading.columns.front().name.empty()))
        return std::nullopt;
    // Only the first box takes two columns apart (into both boxes); here the
    // second would be dropped unseen.
    if (reading.columns.size() > 1)
        run.messages.append(QStringLiteral("%1: its second column left out").arg(GroupCaption(group)));
    // This refers into the column that is moved out at the end, so the name has to be copied to
    // `name` before that. A column with a name but no values gets this far and goes on to the
    // test.
    const std::string& typedName = reading.columns.front().name;
    name = typedName.empty() ? GroupCaption(group) : QString::fromStdString(typedName);
    return std::move(reading.columns.front());
}

// "Line 4: no value in group 2, pair left out", or for several lines
// "Lines 1, 4: …, pairs left out"; beyond five, the first five and how many
// more ("Lines 1, 2, 3, 4, 5 and 20 more: …").
QString UnpairedMessage(const std::vector<int>& lines, int groupWithout)
{
    constexpr std::size_t named = 5;
    QStringList numbers;
    for (std::size_t at = 0; at < std::min(lines.size(), named); ++at)
        numbers.append(QString::number(lines[at]));
    QString list = numbers.join(QStringLiteral(", "));
    // The comparison also keeps the unsigned difference from wrapping round: 25 lines give "and 20
    // more", 5 lines add nothing.
    if (lines.size() > named)
        list += QStringLiteral(" and %1 more").arg(lines.size() - named);
    return (lines.size() == 1 ? QStringLiteral("Line %1: no value in group %2, pair left out")
                              : QStringLiteral("Lines %1: no value in group %2, pairs left out"))
        .arg(list)
        .arg(groupWithout);
}

// Pairs left out are told by their lines, as one missing value costs the whole pair; the other
// designs only count what each group lacks. A group that lacks nothing gets no note.
QStringList Notes(const DataNotes& notes, TestDesign design)
{
    QStringList said;
    if (design == TestDesign::Paired) {
        for (const auto& [lines, group] : {std::pair{&notes.unpaired1, 1}, std::pair{&notes.unpaired2, 2}})
            if (!lines->empty())
                said.append(UnpairedMessage(*lines, group));
    } else {
        const std::int64_t missing[] = {notes.missing1, notes.missing2};
        for (const int group : {1, 2}) {
            if (missing[group - 1] > 0)
                said.append((missing[group - 1] == 1 ? QStringLiteral("%1: %2 missing value left out")
                                                     : QStringLiteral("%1: %2 missing values left out"))
                                .arg(GroupCaption(group))
                                .arg(missing[group - 1]));
        }
    }
    if (notes.summation == Summation::Compensated)
        said.append(QStringLiteral("Some values have more digits than are kept exactly: summed as the nearest "
                                   "doubles, to about 15 digits"));
    return said;
}

// The notes and problems are handed on even when the test has no result; `shown` then stays empty,
// and AddRank leaves it so. `describe` is the Show function that fits the type of the result.
template <class Result, class Describe>
void Present(DataRun& run, const DataOutcome<Result>& tested, TestDesign design, Describe describe,
             const TestOptions& options, const GroupNames& names)
{
    run.messages.append(Notes(tested.notes, design));
    run.problems = tested.outcome.problems;
    if (tested.outcome.result)
        run.shown = describe(*tested.outcome.result, options, names);
}

// The rank test beside the t-test, where the t-test has results.
void AddRank(DataRun& run, const RankOutcome& outcome, TestDesign design, const TestOptions& options)
{
    if (run.shown)
        AddRankTest(*run.shown, outcome, design, options);
}

}  // namespace

// Also stands in for the name of a column that was typed without one.
QString GroupCaption(int group)
{
    return QStringLiteral("Group %1").arg(group);
}

DataRun RunDataTest(TestDesign design, const TestOptions& options, const std::string& group1, const std::string& group2,
                    char decimalSeparator)
{
    DataRun run;
    GroupNames names;
    const std::optional<DataColumn> first = ReadBox(group1, 1, decimalSeparator, names.first, run);
    // The one-sample design returns before the second box is read, so a text there that is no
    // value raises no message.
    if (design == TestDesign::OneSample) {
        if (first) {
            Present(run, OneSampleTest(*first, options), design, ShowOneSample, options, names);
            AddRank(run, SignedRankTest(*first, options), design, options);
        }
        return run;
    }
    const std::optional<DataColumn> second = ReadBox(group2, 2, decimalSeparator, names.second, run);
    // Checked only after both boxes are read, so that faults in both are reported by one run.
    if (!first || !second)
        return run;
    if (design == TestDesign::Paired) {
        Present(run, PairedTest(*first, *second, options), design, ShowPaired, options, names);
        // Paired columns take the signed-rank test, as one sample does; two separate groups take
        // the rank-sum test below.
        AddRank(run, SignedRankTest(*first, *second, options), design, options);
    } else {
        Present(run, TwoSampleTest(*first, *second, options), design, ShowTwoSamples, options, names);
        AddRank(run, RankSumTest(*first, *second, options), design, options);
    }
    return run;
}
