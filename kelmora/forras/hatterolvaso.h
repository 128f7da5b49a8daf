#pragma once
// Reads a stream in a thread of its own, block by block, so that reading the next block overlaps
// with the records of this one. Only for files whose reads always return, as regular files do:
// stopping waits for the read under way.

#include "koteg/elomenet.h"
#include "koteg/koteg.h"
#include "rendszer.h"

#include <condition_variable>
#include <cstddef>
#include <istream>
#include <mutex>
#include <thread>

class Hatterolvaso {
public:
  struct Blokk {
    char *adat;        // the block's bytes, then the tartalek bytes of koteg.h
    std::size_t hossz; // below the block size at the end of the data
    bool hiba;         // the read failed
    // The block's first pass, made by the thread, or none: the reader then makes its own.
    const Elomenet *elomenet = nullptr;
  };

  Hatterolvaso() = default;
  Hatterolvaso(const Hatterolvaso &) = delete;
  Hatterolvaso &operator=(const Hatterolvaso &) = delete;
  ~Hatterolvaso() { Leallit(); }

  // Starts reading be in blocks of blokk bytes, each with the tartalek of koteg.h after it, and
  // making each block's first pass with e. be is the thread's alone until Leallit. Without
  // the memory for the blocks or a thread, Fut stays false.
  void Indit(std::istream &be, std::size_t blokk, ElomenetKeszito e);

  bool Fut() const { return szal.joinable(); }

  // The next block, once read; the block taken before goes back to the thread. After a block that
  // ends the data (short, or failed) it must not be called.
  Blokk Atvesz();

  // Stops the thread and waits for it.
  void Leallit();

  // Reads up to blokk bytes of be to p and fills the tartalek after them: the one read of a block,
  // in place or in the thread, into room for blokk + tartalek bytes. It does not throw:
  // istream::read turns what its buffer throws into badbit, which is hiba.
  static Blokk Beolvas(std::istream &be, char *p, std::size_t blokk) noexcept;

private:
  // The thread: reads block after block into the ring.
  void Blokkonkent();

  // A ring of rekeszek, each a block. Who owns what, counted under zar:
  //   - the main thread owns the teli rekeszek that follow one another from the one it took last
  //     (from kiadando before it has taken one): read, and not given back; it gives the one it
  //     took back by taking the next;
  //   - the thread owns the others: it reads into them in ring order, then adds one to teli;
  //   - a block's first pass is made by the thread after the block is read, unless the main thread
  //     waits for it then; the main thread reads it only when elomenetKesz was set as it took the
  //     block, which the thread sets once the pass is made;
  //   - the stream is the thread's from Indit to Leallit.
  // Once the ring is full, the thread goes on only when half of it has been given back, so that
  // one wake-up, which costs the main thread a system call and the other processor an interrupt,
  // reads two blocks: waking it for every block took 3 ms of 50. Each side sets its flag under zar
  // before it waits and the other wakes it only then, so the two never both wait.
  static constexpr std::size_t darab = 4;
  static constexpr std::size_t ujra = darab / 2; // free rekeszek that wake the thread

  struct Rekesz {
    char *adat = nullptr; // the block's first byte
    std::size_t hossz = 0;
    bool hiba = false;
    Elomenet elomenet{};
    bool elomenetKesz = false; // the first pass of the block read into it is made
  };

  std::istream *x = nullptr;
  std::size_t blokkmeret = 0;
  ElomenetKeszito keszito = nullptr;
  rendszer::Terulet terulet; // the blocks one after another, each with its room
  Rekesz rekeszek[darab];
  std::size_t kiadando = 0; // the next rekesz to hand out
  std::size_t teli = 0;     // rekeszek read and not given back
  bool atvett = false;      // a rekesz has been taken: the one before kiadando
  bool leall = false;       // asks the thread to stop
  bool foVar = false;       // the main thread waits for a block
  bool olvasoVar = false;   // the thread waits for rekeszek to be given back
  std::mutex zar;
  std::condition_variable olvasott; // a block has been read
  std::condition_variable szabad;   // a rekesz has been given back, or the thread is to stop
  std::thread szal;
};
