# Sourced by scripts/test and scripts/package: the CMake options of a Release
# build with Debian's hardening flags, as the package is built. scripts/test's
# release build takes them too, so that the package is made from it without
# building the program a second time. No debug information: the package's
# program is stripped.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
release_flags=(
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
)
