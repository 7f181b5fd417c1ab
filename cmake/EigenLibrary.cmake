# Eigen, header-only, for its FFT module, as Debian installs it (libeigen3-dev). Its folder
# holds Eigen's headers alone, so the Windows cross-build reads them there as well, past the
# toolchain's find root, and the mingw compiler still sees nothing else of /usr/include.
find_path(QUIVO_EIGEN_ROOT unsupported/Eigen/FFT PATHS /usr/include/eigen3 NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH
          REQUIRED)
add_library(quivo_eigen INTERFACE)
target_include_directories(quivo_eigen SYSTEM INTERFACE ${QUIVO_EIGEN_ROOT})
