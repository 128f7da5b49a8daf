#pragma once

#include "koteg/koteg.h"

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

struct Olvasasmod;

// Walks a customer file record by record, read-ahead style: after each read step either
// sx == norm and dx holds the record just read, or sx == abnorm and the data has ended.
//
// Record layout: identifier up to ';', balance text up to '\n' or the end of the file. An empty
// identifier, or one that meets the end of the file before any ';', ends the data. The balance is
// the leading whole number of its text. A read error ends the process like a failed open does.
//
// The read step hands out a batch, the records that the batch reader takes from the next few KiB
// of a block, one at a time; a record that does not end there is read by the general reader.
class felsorolo {
public:
  void Nyit(std::string fname);
  void Zar();
  void sx_dx_xRead();

  Ugyfel dx;
  Status sx = abnorm;

  felsorolo();
  // Reads as mod says, for a test (forras/olvasasmod.h).
  explicit felsorolo(const Olvasasmod &mod);
  // A thread may read x: the enumerator is neither copied nor moved.
  felsorolo(const felsorolo &) = delete;
  felsorolo &operator=(const felsorolo &) = delete;
  ~felsorolo();

protected:
  std::ifstream x;

private:
  // The reader's state that the read step does not touch: how it reads, the block source, the
  // block's bytes not yet taken.
  struct Allapot;

  void KovetkezoKoteg();
  void Kiad(std::size_t i);
  static void Beir(std::string &s, const char *p, std::size_t n);

  // The identifiers that Beir copies at one length: the tartalek after a block holds one.
  static constexpr std::size_t rovidAzonosito = 32;
  static_assert(rovidAzonosito <= tartalek);

  const char *kotegalap = nullptr; // where the batch's places count from
  std::size_t kovetkezo = 0;       // the batch's next record to hand out
  std::unique_ptr<Allapot> allapot;
  // In the object itself, so that the read step finds the batch without loading its address; last,
  // as its arrays are large.
  Koteg koteg;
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
  Beir(dx.az, kotegalap + koteg.azonositok[i].eleje, koteg.azonositok[i].hossz);
  dx.egyl = koteg.egyenlegek[i];
  sx = norm;
}

// Inline, so that the caller's loop holds the step for nearly every record.
inline void felsorolo::sx_dx_xRead() {
  if (kovetkezo != koteg.db) {
    Kiad(kovetkezo++);
    return;
  }
  KovetkezoKoteg();
}
