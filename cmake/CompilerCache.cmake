# Every compile goes through ccache when it is installed (scripts/setup installs it), so that a
# tree built again, or a fresh clone on the same machine, takes its objects from the cache
# (ccache's own, ~/.cache/ccache by default, outside the clone). Paths under the source tree are
# hashed relative to it and the build folder is left out of the hash, so that clones in other
# folders share the entries; precompiled headers need the sloppiness ccache's manual names.
# -DQUIVO_CCACHE=OFF, or a launcher of one's own, turns it off.
find_program(QUIVO_CCACHE_PROGRAM ccache)
option(QUIVO_CCACHE "Compile through ccache when it is installed" ON)
if(QUIVO_CCACHE AND QUIVO_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${QUIVO_CCACHE_PROGRAM})
endif()
