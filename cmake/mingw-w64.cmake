# Cross-build for 64-bit Windows with Debian's MinGW-w64 (posix threads), linked statically so that
# the .exe files need no DLLs; the tests run under wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# No link time in the .exe headers, so that one commit gives the same files.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")
# Windows keeps the stack aligned to 16 bytes, and GCC may spill 32-byte AVX2 vectors with aligned
# moves; the assembler encodes those as unaligned moves, which work at any address.
set(CMAKE_CXX_FLAGS_INIT -Wa,-muse-unaligned-vector-move)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian installs the loader outside PATH. Wine maps Windows' shared user data at the fixed
# address 0x7ffe0000, and a randomised brk heap of its loader lands there about once in a thousand
# starts: the process then dies at once ("failed to map the shared user data"). Started with
# address randomisation off (setarch -R, which its children inherit), the heap always lies below.
find_program(KELMORA_WINE64 NAMES wine64 PATHS /usr/lib/wine REQUIRED)
find_program(KELMORA_SETARCH NAMES setarch REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KELMORA_SETARCH} -R ${KELMORA_WINE64})
