#include "ui/display_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <xcb/xcb.h>

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Qt reads "-name value" and "--name value" alike.
const char* OptionValue(int argc, const char* const argv[], std::string_view name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        if (argument == name)
            return argv[i + 1];
    }
    return nullptr;
}

bool XServerAnswers(const char* display)
{
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool WaylandPlatformInstalled()
{
    for (const QString& path : QCoreApplication::libraryPaths()) {
        if (!QDir(path + QStringLiteral("/platforms")).entryList({QStringLiteral("libqwayland-*.so")}).isEmpty())
            return true;
    }
    return false;
}

// How the X server was looked for, when none answered.
std::string XFinding(const char* displayOption)
{
    if (displayOption != nullptr)
        return std::string("no X server answers at -display ") + displayOption;
    const std::string display = Environment("DISPLAY");
    return display.empty() ? "DISPLAY is not set" : "no X server answers at DISPLAY=" + display;
}

}  // namespace

bool FindDisplay(int argc, const char* const argv[])
{
    if (!Environment("QT_QPA_PLATFORM").empty() || OptionValue(argc, argv, "-platform") != nullptr)
        return true;
    const char* displayOption = OptionValue(argc, argv, "-display");
    if (XServerAnswers(displayOption))
        return true;
    const bool waylandNamed = !Environment("WAYLAND_DISPLAY").empty();
    if (waylandNamed && WaylandPlatformInstalled()) {
        // Without a Wayland session type Qt would try only X, which has just failed.
        qputenv("QT_QPA_PLATFORM", "wayland");
        return true;
    }
    const std::string waylandFinding = waylandNamed
                                           ? "WAYLAND_DISPLAY is set but Qt's Wayland platform is not installed"
                                           : "WAYLAND_DISPLAY is not set";
    std::fprintf(stderr, "ttest-calculator: the calculator needs a graphical display and found none (%s; %s)\n",
                 XFinding(displayOption).c_str(), waylandFinding.c_str());
    return false;
}
