# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the -posix flavour: its libstdc++
# has std::thread and std::mutex, which Qt and our serial reader need).
#
# Qt for MinGW is found through CMAKE_PREFIX_PATH (scripts/build-windows.sh passes it); the
# prefix is added to the find root below so that its packages are found and the build host's
# are not.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_triplet}-windres)
set(CMAKE_AR ${_triplet}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${_triplet}-ranlib CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${_triplet} ${CMAKE_PREFIX_PATH})
# Host programs (moc, rcc, lrelease come through QT_HOST_PATH) from the host; libraries,
# headers and CMake packages only from the target's roots.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One file to hand out: the compiler's own runtime (libgcc, libstdc++, winpthread) goes into
# the executable instead of three DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
