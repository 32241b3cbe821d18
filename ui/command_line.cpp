#include "ui/command_line.h"

#include <cstdio>
#include <string_view>

#include "calculator_settings.h"

namespace {

constexpr const char* kUsage = "Usage: ttest-calculator [QT-OPTION...]\n"
                               "       ttest-calculator --help | --version\n"
                               "Cumulative, critical and interval probabilities of Student's t-distribution,\n"
                               "in a window.\n"
                               "\n"
                               "  --help     print this text and exit\n"
                               "  --version  print the version and exit\n"
                               "\n"
                               "Qt's own options work as in every Qt program, for example -platform NAME,\n"
                               "-display DISPLAY, -style STYLE.\n";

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
    std::fprintf(stderr, "ttest-calculator: unknown argument '%.*s'\n", static_cast<int>(argument.size()),
                 argument.data());
    std::fputs(kUsage, stderr);
    return 2;
}
