# Builds examples/first-app against the package of a build tree and plays its
# script in it. Expects SOURCE_DIR, BUILD_DIR, PACKAGE, PACKAGE_DIR,
# GENERATOR, CXX_COMPILER and SANITIZE.
include(${CMAKE_CURRENT_LIST_DIR}/Clients.cmake)
check_first_app(${SOURCE_DIR} ${BUILD_DIR} ${PACKAGE} -D${PACKAGE}_DIR=${PACKAGE_DIR})
