# Installs the build into a scratch prefix, chosen only now and with a space
# in its path, then builds outside clients against that installed package
# alone: through CMake and through pkg-config.
include(${CMAKE_CURRENT_LIST_DIR}/Clients.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix "${WORK_DIR}/installed prefix")
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
check_package(${prefix} ${QT_MAJOR} ${WORK_DIR})
