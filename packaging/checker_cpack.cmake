# Read by cpack before it installs anything. GNUInstallDirs put the
# libraries in lib/<multiarch> only for a build configured for /usr, so the
# packages come from such a build, one of their own: cpack also writes the
# install manifest of the build it packs, which would spoil the manifest of
# a `cmake --install` from the same build.
if(NOT CPACK_CHECKER_BUILD_PREFIX MATCHES "^/usr/?$")
  message(FATAL_ERROR "The packages are made in a build of their own for /usr: "
    "cmake --workflow --preset packages (this build is for ${CPACK_CHECKER_BUILD_PREFIX})")
endif()
