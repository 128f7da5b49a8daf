#pragma once
// The kernels the batch reader is built with, and the one that this machine runs fastest.

#include "koteg/elomenet.h"
#include "koteg/koteg.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Reads into k the records that end in the hossz <= szegmens bytes from p, up to an empty
// identifier; the tartalek bytes after them are readable.
using Kotegolvaso = void (*)(const char *p, std::size_t hossz, Koteg &k);

// As Kotegolvaso for the bytes of the block at p from eleje up to vege, which is at most szegmens
// bytes on and, but for the block's end, a multiple of 64, from the block's first pass: the
// records' stretches and koteg.olvasva are counted from p.
using KotegolvasoElomenetbol = void (*)(const char *p, std::uint32_t eleje, std::uint32_t vege,
                                        const Elomenet &e, Koteg &k);

// A kernel: its name, and the batch reader's passes built with it.
struct Kernel {
  const char *nev;
  Kotegolvaso olvas;
  ElomenetKeszito elomenetKeszit;
  KotegolvasoElomenetbol elomenetbol;
};

// The batch reader built with each kernel this machine can run, the fastest first; the last is the
// portable one, unless the build holds one kernel alone (KELMORA_KERNEL).
std::span<const Kernel> Kernelek();
// Every kernel built in, the fastest first, whether this machine runs it or not.
std::span<const Kernel> BeepitettKernelek();
// The first of Kernelek(); where the machine runs none of those built in, the run ends with a
// message.
const Kernel &LeggyorsabbKernel();
