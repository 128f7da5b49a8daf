#include "rendszer.h"

#ifdef _WIN32
#include <cstdio>
#include <io.h>

bool rendszer::KimenetTerminal() { return _isatty(_fileno(stdout)) != 0; }

#else
#include <unistd.h>

bool rendszer::KimenetTerminal() { return isatty(STDOUT_FILENO) == 1; }

#endif
