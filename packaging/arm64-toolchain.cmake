# Cross build for arm64 Debian (Linux phones: Phosh, Plasma Mobile) with
# Debian's cross compiler (g++-aarch64-linux-gnu) against the sysroot that
# packaging/make_sysroot.sh writes. The build's own tools (the module packer)
# run under qemu-aarch64-static, with the sysroot as their library root.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

if(NOT ESCAPE_ARM64_SYSROOT)
  set(ESCAPE_ARM64_SYSROOT "$ENV{ESCAPE_ARM64_SYSROOT}")
endif()
if(NOT ESCAPE_ARM64_SYSROOT)
  get_filename_component(ESCAPE_ARM64_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build/arm64/sysroot" ABSOLUTE)
endif()
# try_compile projects read this file again: hand the sysroot on to them.
set(ENV{ESCAPE_ARM64_SYSROOT} "${ESCAPE_ARM64_SYSROOT}")
set(CMAKE_SYSROOT "${ESCAPE_ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH "${ESCAPE_ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L "${ESCAPE_ARM64_SYSROOT}")

# pkg-config (SDL and its companions) reads the sysroot's .pc files.
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${ESCAPE_ARM64_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR} "${ESCAPE_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${ESCAPE_ARM64_SYSROOT}/usr/share/pkgconfig")

set(ESCAPE_DEB_ARCH arm64)
