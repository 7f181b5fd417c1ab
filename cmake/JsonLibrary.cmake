# JSON for the work record: nlohmann/json, header-only, as Debian installs it. The Windows
# cross-build reads the same headers through a folder of the build tree that holds them alone,
# so that the mingw compiler never sees the rest of /usr/include.
find_path(QUIVO_JSON_ROOT nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
set(quivo_json_include ${CMAKE_BINARY_DIR}/json_include)
file(MAKE_DIRECTORY ${quivo_json_include})
file(CREATE_LINK ${QUIVO_JSON_ROOT}/nlohmann ${quivo_json_include}/nlohmann SYMBOLIC)

add_library(quivo_json INTERFACE)
target_include_directories(quivo_json SYSTEM INTERFACE ${quivo_json_include})
