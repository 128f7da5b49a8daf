#pragma once

#include <cstddef>
#include <fstream>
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
  bool Tolt();
  bool Azonosito();
  void Egyenleg();

  std::vector<char> puffer;    // a block and a '\n' sentinel after its valid bytes
  const char *eleje = nullptr; // next unread byte in puffer
  const char *vege = nullptr;  // end of valid bytes in puffer
  bool elfogyott = false;      // x has reported the end of its data
  std::string sor;             // an identifier that crosses a block end
};
