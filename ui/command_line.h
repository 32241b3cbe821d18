#pragma once

#include <optional>
#include <string_view>

// --help and --version, answered before anything graphical starts: the exit
// status when the command line asks for one of them, else nothing.
std::optional<int> AnswerInformationRequest(int argc, const char* const argv[]);

// An argument that is neither the program's nor one of Qt's own options:
// names it and prints the usage on standard error. Returns the exit status.
int RejectArgument(std::string_view argument);
