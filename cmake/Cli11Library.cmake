# CLI11 for quivo-cli's command line: header-only, as Debian installs it (libcli11-dev). The
# Windows cross-build reads the same headers through a folder of the build tree that holds
# them alone, so that the mingw compiler never sees the rest of /usr/include.
find_path(QUIVO_CLI11_ROOT CLI/CLI.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
set(quivo_cli11_include ${CMAKE_BINARY_DIR}/cli11_include)
file(MAKE_DIRECTORY ${quivo_cli11_include})
file(CREATE_LINK ${QUIVO_CLI11_ROOT}/CLI ${quivo_cli11_include}/CLI SYMBOLIC)

add_library(quivo_cli11 INTERFACE)
target_include_directories(quivo_cli11 SYSTEM INTERFACE ${quivo_cli11_include})
