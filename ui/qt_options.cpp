/*
 * Works out which command-line arguments would remain after Qt has taken its own, without building
 * a QApplication. Each table holds the options of one pass; the argument list goes through the
 * tables in turn, and what one pass leaves is the input of the next. The only shared data are
 * these constant tables.
 */
#include "ui/qt_options.h"

#include <array>

namespace {

using enum QtOptionValue;

// QGuiApplicationPrivate::createPlatformIntegration; the X11 aliases
// -geometry, -title and -icon only while the platform chosen so far is xcb.
constexpr std::array kPlatformChoice{
    QtOption{"-platformpluginpath", kNextIfAny},
    QtOption{"-platform", kNextIfAny},
    QtOption{"-platformtheme", kNextIfAny},
    QtOption{"-qwindowgeometry", kNextIfAny},
    QtOption{"-geometry", kNextIfAny},
    QtOption{"-qwindowtitle", kNextIfAny},
    QtOption{"-title", kNextIfAny},
    QtOption{"-qwindowicon", kNextIfAny},
    QtOption{"-icon", kNextIfAny},
};

// QXcbIntegration's constructor.
constexpr std::array kXcbPlatform{
    QtOption{"-display", kNext}, QtOption{"-name", kNext},   QtOption{"-nograb"},
    QtOption{"-dograb"},         QtOption{"-visual", kNext},
};

// QCoreApplicationPrivate::processCommandLineArguments.
constexpr std::array kCoreApplication{
    QtOption{"-qmljsdebugger=", kJoined},
    QtOption{"-qmljsdebugger", kNext},
};

// QGuiApplicationPrivate::init.
constexpr std::array kGuiApplication{
    QtOption{"-plugin", kNextIfAny}, QtOption{"-reverse"},         QtOption{"-session", kNext},
    QtOption{"-testability"},        QtOption{"-style=", kJoined}, QtOption{"-style", kNext},
};

// QApplicationPrivate::process_cmdline.
constexpr std::array kApplication{
    QtOption{"-qdevel"},      QtOption{"-qdebug"}, QtOption{"-stylesheet", kNext}, QtOption{"-stylesheet=", kJoined},
    QtOption{"-widgetcount"},
};

// The order affects the result: "-display -platform xcb" leaves "-display", because the first pass
// takes the last two arguments. With the X pass first, "-display" would take "-platform" and leave
// "xcb".
constexpr std::array<std::span<const QtOption>, 5> kPasses{kPlatformChoice, kXcbPlatform, kCoreApplication,
                                                           kGuiApplication, kApplication};

const QtOption* MatchingOption(std::span<const QtOption> pass, std::string_view argument)
{
    // Only one dash goes, so "---style" matches nothing. The view is a copy, so an argument that
    // is left keeps both its dashes.
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    for (const QtOption& option : pass) {
        // A joined name matches as a prefix that includes its '=', so "-stylesheet=a" does not
        // match "-style=".
        if (option.value == kJoined ? argument.starts_with(option.name) : argument == option.name)
            return &option;
    }
    return nullptr;
}

std::vector<std::string_view> LeftByPass(std::span<const QtOption> pass, const std::vector<std::string_view>& arguments)
{
    std::vector<std::string_view> left;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const QtOption* option = MatchingOption(pass, arguments[i]);
        const bool valueFollows = i + 1 < arguments.size();
        // At the end of the list, "-display" is left but "-platform" is dropped. A value that is
        // taken is skipped unexamined, even if it looks like an option.
        if (option == nullptr || (option->value == kNext && !valueFollows))
            left.push_back(arguments[i]);
        else if ((option->value == kNext || option->value == kNextIfAny) && valueFollows)
            ++i;
    }
    return left;
}

}  // namespace

std::span<const std::span<const QtOption>> QtOptionPasses()
{
    return kPasses;
}

// The views returned point into argv's strings, which must outlive them.
std::vector<std::string_view> ArgumentsQtLeaves(int argc, const char* const argv[])
{
    std::vector<std::string_view> left;
    for (int i = 1; i < argc; ++i)
        left.emplace_back(argv[i]);
    for (const std::span<const QtOption> pass : kPasses)
        left = LeftByPass(pass, left);
    return left;
}
