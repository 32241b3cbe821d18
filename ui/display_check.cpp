#include "ui/display_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// A compositor accepts at once; one that has not after this long is hung, and
// Qt would wait for it without end.
constexpr time_t kWaylandAcceptSeconds = 5;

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

// Where libwayland looks for the compositor's socket: WAYLAND_DISPLAY itself
// when it is a path, else that name in XDG_RUNTIME_DIR; nothing without one.
std::optional<std::string> WaylandSocketPath(const std::string& name)
{
    if (name.starts_with('/'))
        return name;
    const std::string runtimeDirectory = Environment("XDG_RUNTIME_DIR");
    if (runtimeDirectory.empty())
        return std::nullopt;
    return runtimeDirectory + "/" + name;
}

// Connects as libwayland does, but gives up after kWaylandAcceptSeconds:
// Linux bounds a blocking connect to a local socket by the send timeout.
bool UnixSocketAccepts(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const int socketDescriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketDescriptor < 0)
        return false;
    const timeval bound{kWaylandAcceptSeconds, 0};
    setsockopt(socketDescriptor, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
    const bool accepted = connect(socketDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socketDescriptor);
    return accepted;
}

// How Wayland was looked for, when no compositor that Qt can use was found.
std::optional<std::string> WaylandFinding()
{
    const std::string name = Environment("WAYLAND_DISPLAY");
    if (name.empty())
        return "WAYLAND_DISPLAY is not set";
    const std::optional<std::string> socketPath = WaylandSocketPath(name);
    if (!socketPath)
        return "WAYLAND_DISPLAY=" + name + " but XDG_RUNTIME_DIR is not set";
    if (!UnixSocketAccepts(*socketPath))
        return "no Wayland compositor answers at " + *socketPath;
    if (!WaylandPlatformInstalled())
        return "WAYLAND_DISPLAY is set but Qt's Wayland platform is not installed";
    return std::nullopt;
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
    // With WAYLAND_DISPLAY set, Qt tries its Wayland platform on its own.
    const std::optional<std::string> waylandFinding = WaylandFinding();
    if (!waylandFinding)
        return true;
    std::fprintf(stderr, "ttest-calculator: the calculator needs a graphical display and found none (%s; %s)\n",
                 XFinding(displayOption).c_str(), waylandFinding->c_str());
    return false;
}

bool WaylandPlatformInstalled()
{
    for (const QString& path : QCoreApplication::libraryPaths()) {
        if (!QDir(path + QStringLiteral("/platforms")).entryList({QStringLiteral("libqwayland-*.so")}).isEmpty())
            return true;
    }
    return false;
}
