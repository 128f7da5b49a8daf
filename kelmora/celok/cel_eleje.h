// Opens the code of one target, up to cel_vege.h: the includer defines KELMORA_CEL as the target's
// namespace, which names its kernel too; for a target beyond the baseline, KELMORA_CEL_UTASITASOK
// as the instructions the compiler may use in every function defined in between (GCC's and clang's
// target names); and for a target with vectors, KELMORA_CEL_VEKTOR and KELMORA_CEL_VEKTOR32 as its
// vector types of 64-bit and of 32-bit elements, as wide, which its intrinsics take. Then the
// namespace holds them as Vektor and Vektor32, with the lane operations that the compilers' vector
// types give by their operators; a target whose lanes are types of its own gets none. Either way
// it holds the batch reader, compiled for the target: the fragments of koteg/ that say so.
//
// Everything the target's code includes comes first, outside the target: a library function
// defined under it could be the copy the linker keeps for every caller.

#include "celok/kernel.h"
#include "koteg/elomenet.h"
#include "koteg/koteg.h"
#include "koteg/savok.h"
#include "szabalyok/egyenleg.h"
#include "szabalyok/rekord.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#ifndef KELMORA_CEL
#error "define KELMORA_CEL, the target's namespace, first"
#endif

#define KELMORA_PRAGMA_(x) _Pragma(#x)
#define KELMORA_PRAGMA(x) KELMORA_PRAGMA_(x)
#ifdef KELMORA_CEL_UTASITASOK
#if defined(__clang__)
KELMORA_PRAGMA(clang attribute push(__attribute__((target(KELMORA_CEL_UTASITASOK))),
                                    apply_to = function))
#else
KELMORA_PRAGMA(GCC push_options)
KELMORA_PRAGMA(GCC target(KELMORA_CEL_UTASITASOK))
#endif
#endif

#ifdef KELMORA_CEL_VEKTOR
namespace KELMORA_CEL {
using Vektor = KELMORA_CEL_VEKTOR;
using Vektor32 = KELMORA_CEL_VEKTOR32;
static_assert(sizeof(Vektor) == sizeof(Vektor32));
} // namespace KELMORA_CEL
#endif

// In this order, each apart, as the batch reader calls the pairing and the parse.
#include "koteg/parositas.h"

#include "koteg/egyenlegsavok.h"

#include "koteg/kotegolvaso.h"
