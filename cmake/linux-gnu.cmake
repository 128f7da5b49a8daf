# Cross-build for Linux on the processor KELMORA_CEL (aarch64, s390x) with Debian's cross compiler;
# the programs and tests run under qemu-user with the target's libraries, and nothing on the
# machine changes.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${KELMORA_CEL})
# Test projects that CMake builds while configuring read this file again, and need the target too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KELMORA_CEL KELMORA_FORDITO)
# GCC's cross compiler, or with KELMORA_FORDITO=clang, clang for the same target, with the cross
# compiler's headers and libraries.
if(KELMORA_FORDITO STREQUAL "clang")
  set(CMAKE_C_COMPILER clang)
  set(CMAKE_CXX_COMPILER clang++)
  set(CMAKE_C_COMPILER_TARGET ${KELMORA_CEL}-linux-gnu)
  set(CMAKE_CXX_COMPILER_TARGET ${KELMORA_CEL}-linux-gnu)
else()
  set(CMAKE_C_COMPILER ${KELMORA_CEL}-linux-gnu-gcc)
  set(CMAKE_CXX_COMPILER ${KELMORA_CEL}-linux-gnu-g++)
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${KELMORA_CEL}-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(KELMORA_QEMU NAMES qemu-${KELMORA_CEL} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KELMORA_QEMU} -L /usr/${KELMORA_CEL}-linux-gnu)
