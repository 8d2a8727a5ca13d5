# Cross build for 64-bit ARM, the app's target, with Debian's
# g++-aarch64-linux-gnu and the :arm64 libraries installed through multiarch
# (headers in /usr/include, libraries in /usr/lib/aarch64-linux-gnu).
# Test executables run under qemu-user, so CTest and GoogleTest's discovery
# work as in the native build. See .ci/arm64.
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Tests run on Debian's own arm64 loader and libc (libc6:arm64, which every
# :arm64 library brings), as on an arm64 system. Not on the cross toolchain's
# copy (-L /usr/aarch64-linux-gnu): its loader would pair with the multiarch
# libc.so.6, which the libraries' folders hold too, and a loader and libc
# from two builds hang in the first pthread_create.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)

# pkg-config reads the target's .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
