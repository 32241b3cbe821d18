/*
 * Handles the command line's text output with plain stdio, so neither function needs a
 * QApplication. Information asked for goes to standard output with status 0; a refused argument
 * goes to standard error with status 2, so a calling script can tell the two apart. Both print the
 * same usage text.
 */
#include "ui/command_line.h"

#include <cstdio>
#include <string_view>

#include "calculator_settings.h"

namespace {

constexpr const char* kUsage = "Usage: ttest-calculator [QT-OPTION...]\n"
                               "       ttest-calculator --help | --version\n"
                               "A desktop calculator for Student's t: the distribution's cumulative and\n"
                               "interval probabilities and its critical values; the t-test of one sample,\n"
                               "of pairs or of two samples, from pasted data or from summary figures; the\n"
                               "power and sample size of a study; graphs to read with a trace, to hear and\n"
                               "to enlarge.\n"
                               "\n"
                               "  --help     print this text and exit\n"
                               "  --version  print the version and exit\n"
                               "\n"
                               "Qt's own options work as in every Qt program, for example -platform NAME,\n"
                               "-display DISPLAY, -style STYLE.\n";

// Compares whole arguments, so "--help=x" does not count as "--help". The search starts at 1
// because argv[0] is the program's own name.
bool Asked(int argc, const char* const argv[], std::string_view option)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] == option)
            return true;
    return false;
}

}  // namespace

std::optional<int> AnswerInformationRequest(int argc, const char* const argv[])
{
    // Looked for first, so --help wins over --version in whichever order they are given.
    if (Asked(argc, argv, "--help")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (Asked(argc, argv, "--version")) {
        std::printf("ttest-calculator %s\n", kCalculatorVersion);
        return 0;
    }
    return std::nullopt;
}

int RejectArgument(std::string_view argument)
{
    // A string_view need not end in a null character, so the precision bounds what is printed;
    // printf requires it as an int.
    std::fprintf(stderr, "ttest-calculator: unknown argument '%.*s'\n", static_cast<int>(argument.size()),
                 argument.data());
    std::fputs(kUsage, stderr);
    return 2;
}
