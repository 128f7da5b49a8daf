#pragma once

#include "koteg/koteg.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

struct Ugyfel {
  std::string az;
  int egyl = 0;
};

enum Status { norm = 0, abnorm = 1 };

// Walks a customer file record by record, read-ahead style: after each read step either
// sx == norm and dx holds the record just read, or sx == abnorm and the data has ended.
//
// Record layout: identifier up to ';', balance text up to '\n' or the end of the file. An empty
// identifier, or one that meets the end of the file before any ';', ends the data. The balance is
// the leading whole number of its text (egyenleg.h). A read error ends the process like a failed
// open does.
//
// Two readers share the rules. The general one (AzonositoOlvas, EgyenlegOlvas) defines them: it
// takes one record at a time, across block ends, at any length. The batch reader (kotegolvaso.h)
// takes the records that end in the next few KiB of a block, finding their separators from a
// kernel's bit masks; a record that does not end there it hands on to the general reader. The read
// step hands out the batch one record at a time. A file that can be sought in, as a regular file
// can, is read a block ahead in a thread of its own (hatterolvaso.h), which also finds each block's
// separators, the batch reader's first pass, while the block is warm in its cache.
class felsorolo {
public:
  void Nyit(std::string fname);
  void Zar();
  void sx_dx_xRead();

  Ugyfel dx;
  Status sx = abnorm;

protected:
  std::ifstream x;

  // Bytes are taken from x in blocks of this size; a subclass may shrink it, or pick another of
  // Kernelek(), before the first read step.
  std::size_t blokkmeret = std::size_t{1} << 18;
  Kernel kernel = Kernelek().front();
  // Whether a block read in place has its first pass made at once, as the thread makes it, rather
  // than batch by batch: for a subclass that tests that reader at any block size.
  bool elomenetHelyben = false;
  // Whether every read of x returns, as a regular file's do, which Nyit asks of the file by
  // seeking in it: then blocks of a segment or more are read ahead in a thread. A subclass may set
  // it, before the first read step.
  bool szabalyos = false;

private:
  // The reader's state that the read step does not touch: its buffers, the batch reader's place
  // lists, the thread. Made at the first read step.
  struct Allapot;
  struct AllapotTorlo {
    void operator()(Allapot *a) const;
  };

  void KovetkezoKoteg();
  bool Tolt();
  bool AzonositoOlvas();
  void EgyenlegOlvas();
  void Kiad(std::size_t i);
  static void Beir(std::string &s, const char *p, std::size_t n);

  // The identifiers that Beir copies at one length: the tartalek after a block holds one.
  static constexpr std::size_t rovidAzonosito = 32;
  static_assert(rovidAzonosito <= tartalek);

  // The batch: its identifiers and balances, in the object itself, so that the read step finds
  // them without loading their address.
  std::array<Szakasz, kotegRekordok> azonositok;
  std::array<int, kotegRekordok> egyenlegek;
  const char *kotegalap = nullptr; // the batch's segment
  std::size_t kovetkezo = 0;       // the batch's next record to hand out
  std::size_t kotegdb = 0;         // the number of its records
  // Declared after x, so that its thread stops before x closes.
  std::unique_ptr<Allapot, AllapotTorlo> allapot;
  // The thread reads x where it is: the enumerator is neither copied nor moved.
  struct Helyben {
    Helyben() = default;
    Helyben(const Helyben &) = delete;
    Helyben &operator=(const Helyben &) = delete;
  };
  [[no_unique_address]] Helyben helyben;
};

// Identifiers in a file tend to share one length, and then two overlapping words copy one of 8 to
// 16 bytes. Any other of up to rovidAzonosito bytes is copied as that many, whatever its length, as
// the block has room to read past it, and then cut: the copy never depends on the length, nor on
// the one before. (Writing past the string's size would spare the cut, but is not allowed.)
inline void felsorolo::Beir(std::string &s, const char *p, std::size_t n) {
  if (s.size() == n && n >= 8 && n <= 16) {
    char *d = s.data();
    std::memcpy(d, p, 8);
    std::memcpy(d + n - 8, p + n - 8, 8);
  } else if (n <= rovidAzonosito) {
    s.assign(p, rovidAzonosito);
    s.erase(n);
  } else {
    s.assign(p, n);
  }
}

inline void felsorolo::Kiad(std::size_t i) {
  Beir(dx.az, kotegalap + azonositok[i].eleje, azonositok[i].hossz);
  dx.egyl = egyenlegek[i];
  sx = norm;
}

// Inline, so that the caller's loop holds the step for nearly every record.
inline void felsorolo::sx_dx_xRead() {
  if (kovetkezo != kotegdb) {
    Kiad(kovetkezo++);
    return;
  }
  KovetkezoKoteg();
}
