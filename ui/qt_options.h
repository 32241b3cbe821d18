#pragma once

#include <span>
#include <string_view>
#include <vector>

// Qt's own command-line options, as Qt 6.4 takes them out of argv while
// QApplication is built on its X platform (xcb). Knowing them lets the
// program refuse an argument of neither Qt's nor its own before it needs a
// display. The X platform takes the most: it alone has options of its own,
// and only on it are -geometry, -title and -icon Qt's.

enum class QtOptionValue {
    kNone,
    kNext,       // takes the next argument; with none left, Qt leaves the option too
    kNextIfAny,  // takes the next argument if there is one; at the end, the option alone
    kJoined,     // after the '=' that ends the name, in the same argument
};

struct QtOption {
    std::string_view name;  // with one dash; Qt takes "--name" alike
    QtOptionValue value = QtOptionValue::kNone;
};

// Qt reads its options in several passes, in this order, each over what the
// passes before it left: the choice of the platform, the X platform's own,
// then QCoreApplication's, QGuiApplication's and QApplication's.
std::span<const std::span<const QtOption>> QtOptionPasses();

// The arguments after the program's name that QApplication leaves after
// those passes.
std::vector<std::string_view> ArgumentsQtLeaves(int argc, const char* const argv[]);
