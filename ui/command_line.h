#pragma once

#include <optional>

class QString;

// --help and --version, answered before anything graphical starts: the exit
// status when the command line asks for one of them, else nothing.
std::optional<int> AnswerInformationRequest(int argc, const char* const argv[]);

// An argument that Qt did not take as one of its own: names it and prints the
// usage on standard error. Returns the exit status.
int RejectArgument(const QString& argument);
