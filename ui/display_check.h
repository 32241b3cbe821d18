#pragma once

// Qt aborts with its own message when no platform starts. Before the
// application is built, this looks for a display the way Qt will: a platform
// chosen by QT_QPA_PLATFORM or -platform is taken as it is; otherwise an X
// server (DISPLAY or -display) or, failing that, a Wayland compositor that
// accepts a connection on the socket WAYLAND_DISPLAY names, with Qt's Wayland
// platform installed. Finding none, it says so in one line on standard error
// and returns false.
bool FindDisplay(int argc, const char* const argv[]);

// Whether Qt's Wayland platform plugin lies in one of Qt's plugin folders.
bool WaylandPlatformInstalled();
