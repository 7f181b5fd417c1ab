# The header-only libraries as Debian installs them under /usr/include: nlohmann/json for the
# work record and every --json, CLI11 for quivo-cli's command line. The Windows cross-build
# reads the same headers through a folder of the build tree that holds the library's folder
# alone, so that the mingw compiler never sees the rest of /usr/include.
function(quivo_header_library target header)
  cmake_path(GET header PARENT_PATH folder)
  find_path(${target}_root ${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
  set(include_dir ${CMAKE_BINARY_DIR}/${target}_include)
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${${target}_root}/${folder} ${include_dir}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${include_dir})
endfunction()

quivo_header_library(quivo_json nlohmann/json.hpp)
quivo_header_library(quivo_cli11 CLI/CLI.hpp)
