#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

struct Ugyfel {
  std::string az;
  int egyl = 0;
};

enum Status { norm = 0, abnorm = 1 };

// Walks a customer file record by record, read-ahead style: after each read step
// either sx == norm and dx holds the record just read, or sx == abnorm and the data has ended.
//
// Record layout: identifier up to ';', balance text up to '\n' or end of file. An empty
// identifier, or one that meets the end of the file before any ';', ends the data. The balance
// is the leading decimal number of its text after white space (atoi rule), saturated to the
// int range. A read error ends the process like a failed open does.
class felsorolo {
public:
  void Nyit(std::string fname);
  void Zar();
  void sx_dx_xRead();

  Ugyfel dx;
  Status sx = abnorm;

protected:
  std::ifstream x;

  // Bytes are taken from x in blocks of this size; a subclass may shrink it before the first
  // read step so that every rule meets a block end.
  std::size_t blokkmeret = std::size_t{1} << 18;

private:
  // A record of the block in its common form, decoded ahead: its identifier in puffer.
  // A block is far smaller than 4 GiB.
  struct Rekordhely {
    const char *eleje;
    std::uint32_t hossz;
    int egyl;
  };

  void Lassan();
  bool Kotegel();
  bool Tolt();
  bool Azonosito();
  void Egyenleg();
  static void Beir(std::string &s, const char *p, std::size_t n);

  // After a block's valid bytes: a '\n' sentinel, and room for scans that read ahead.
  static constexpr std::size_t tartalek = 64;
  std::vector<char> puffer;    // a block, then the sentinel and the read-ahead room
  const char *eleje = nullptr; // next byte in puffer not yet decoded
  const char *vege = nullptr;  // end of valid bytes in puffer
  bool elfogyott = false;      // x has reported the end of its data
  std::string sor;             // an identifier that crosses a block end

  // Bit k of jelek[i] is set when byte 64 * i + k of the block is ';' or '\n'; two zero words
  // follow the block's.
  std::vector<std::uint64_t> jelek;
  // The records decoded from eleje on; [kovetkezo, utolso) are not yet delivered.
  // Room for every record of a block: each takes at least four bytes.
  std::unique_ptr<Rekordhely[]> sorban;
  const Rekordhely *kovetkezo = nullptr;
  const Rekordhely *utolso = nullptr;
};

// Identifiers in a file tend to share one length, and then a plain copy is enough: for 8 to 16
// bytes two overlapping words, which need no call.
inline void felsorolo::Beir(std::string &s, const char *p, std::size_t n) {
  if (s.size() != n) {
    s.assign(p, n);
  } else if (n >= 8 && n <= 16) {
    char *d = &s[0];
    std::memcpy(d, p, 8);
    std::memcpy(d + n - 8, p + n - 8, 8);
  } else {
    std::memcpy(&s[0], p, n);
  }
}

// A decoded record is delivered here, inline in the caller's loop; the rest is in Lassan.
inline void felsorolo::sx_dx_xRead() {
  if (kovetkezo == utolso) {
    Lassan();
    return;
  }
  const Rekordhely &r = *kovetkezo++;
  Beir(dx.az, r.eleje, r.hossz);
  dx.egyl = r.egyl;
  sx = norm;
}
