# CMake toolchain file for the 64-bit Windows build, cross-compiled on Debian with
# MinGW-w64 (the posix-thread compilers, which std::thread needs).
#
#   scripts/windows-toolchain          # once: Qt, SQLCipher, libmdb, GoogleTest
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
#
# The libraries come from the folder scripts/windows-toolchain fills: the CMake
# variable ZELQ_WINDOWS_CACHE, else the environment variable of that name, else
# ~/.cache/zelq-windows. In it, qt/zelq-mingw is Qt's prefix and deps/ holds the
# static SQLCipher (with OpenSSL's libcrypto), libmdb, the iconv shim and GoogleTest.
#
# CMake reads this file again for every try_compile project; the cache folder
# reaches those through CMAKE_TRY_COMPILE_PLATFORM_VARIABLES.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT ZELQ_WINDOWS_CACHE)
  if(NOT "$ENV{ZELQ_WINDOWS_CACHE}" STREQUAL "")
    set(ZELQ_WINDOWS_CACHE "$ENV{ZELQ_WINDOWS_CACHE}")
  else()
    set(ZELQ_WINDOWS_CACHE "$ENV{HOME}/.cache/zelq-windows")
  endif()
endif()
set(ZELQ_WINDOWS_CACHE "${ZELQ_WINDOWS_CACHE}" CACHE PATH
    "Folder scripts/windows-toolchain fills with the Windows libraries")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZELQ_WINDOWS_CACHE)

set(ZELQ_WINDOWS_QT "${ZELQ_WINDOWS_CACHE}/qt/zelq-mingw")
set(ZELQ_WINDOWS_DEPS "${ZELQ_WINDOWS_CACHE}/deps")

# Folders holding the DLLs a built program needs at run time: Qt's, then the
# compiler's runtime (libstdc++-6, libgcc_s_seh-1) and libwinpthread-1. Packaging
# copies from them and Wine searches them.
file(GLOB _zelq_gcc_runtime LIST_DIRECTORIES true "/usr/lib/gcc/x86_64-w64-mingw32/*-posix")
list(SORT _zelq_gcc_runtime)
list(POP_BACK _zelq_gcc_runtime _zelq_gcc_runtime_newest)
set(ZELQ_WINDOWS_DLL_DIRS
    "${ZELQ_WINDOWS_QT}/bin" "${_zelq_gcc_runtime_newest}" "/usr/x86_64-w64-mingw32/lib")

# Look for headers, libraries and packages only among the Windows ones; programs
# (moc, rcc, pkg-config) are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${ZELQ_WINDOWS_DEPS}" "${ZELQ_WINDOWS_QT}")
list(APPEND CMAKE_PREFIX_PATH "${ZELQ_WINDOWS_QT}" "${ZELQ_WINDOWS_DEPS}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host's pkg-config, reading only the Windows libraries' .pc files, so that
# pkg_check_modules(SQLCIPHER sqlcipher) and (MDB libmdb) find those.
set(ENV{PKG_CONFIG_LIBDIR} "${ZELQ_WINDOWS_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
unset(ENV{PKG_CONFIG_SYSROOT_DIR})

# Qt for Windows runs the build machine's moc, rcc and uic (Debian's Qt 6.4.2).
set(QT_HOST_PATH "/usr" CACHE PATH "Host Qt for the Windows build's tools")
set(QT_HOST_PATH_CMAKE_DIR "/usr/lib/x86_64-linux-gnu/cmake" CACHE PATH
    "CMake packages of the host Qt")

# Test programs (CTest, gtest_discover_tests) run under Wine.
get_filename_component(CMAKE_CROSSCOMPILING_EMULATOR
                       "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run" ABSOLUTE)
