#pragma once

// What standard C++ cannot tell about the console: one function per question, with a branch for
// Windows and one for POSIX systems.
namespace rendszer {

// Whether standard output is a terminal.
bool KimenetTerminal();

} // namespace rendszer
