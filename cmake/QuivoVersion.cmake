# QUIVO_VERSION: the project's version, followed for a git checkout by "+git." and what
# `git describe --tags --always --dirty` says (dashes made dots, so that it stays a valid Debian
# version and sorts after the plain release). The target quivo_version gives the header
# quivo_version.h with it.
set(QUIVO_VERSION "${PROJECT_VERSION}")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" describe --tags --always --dirty
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    OUTPUT_VARIABLE quivo_describe
    RESULT_VARIABLE quivo_describe_result
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
  # A clean checkout of the release's own tag is the release itself.
  if(quivo_describe_result EQUAL 0 AND quivo_describe AND
     NOT quivo_describe STREQUAL "v${PROJECT_VERSION}" AND NOT quivo_describe STREQUAL "${PROJECT_VERSION}")
    string(REPLACE "-" "." quivo_describe "${quivo_describe}")
    set(QUIVO_VERSION "${PROJECT_VERSION}+git.${quivo_describe}")
  endif()
  # A commit or a checkout moves HEAD's log; configuring again then picks up the new version.
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" rev-parse --git-path logs/HEAD
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    OUTPUT_VARIABLE quivo_head_log
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
  if(quivo_head_log)
    get_filename_component(quivo_head_log "${quivo_head_log}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
    if(EXISTS "${quivo_head_log}")
      set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${quivo_head_log}")
    endif()
  endif()
endif()

configure_file("${PROJECT_SOURCE_DIR}/cmake/quivo_version.h.in"
               "${PROJECT_BINARY_DIR}/generated/quivo_version.h" @ONLY)
add_library(quivo_version INTERFACE)
target_include_directories(quivo_version INTERFACE "${PROJECT_BINARY_DIR}/generated")
