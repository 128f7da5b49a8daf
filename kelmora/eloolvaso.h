#pragma once
// Reads a stream ahead in a thread of its own, block by block, so that reading the next block
// overlaps with the records of this one. Only for files whose reads always return, as regular
// files do: stopping waits for the read under way.

#include "rendszer.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <istream>
#include <mutex>
#include <thread>

class Eloolvaso {
public:
  struct Blokk {
    char *adat;        // the block's bytes, then a rekordVege, then tartalek - 1 readable bytes
    std::size_t hossz; // below the block size at the end of the data
    bool hiba;         // the read failed
  };

  Eloolvaso() = default;
  Eloolvaso(const Eloolvaso &) = delete;
  Eloolvaso &operator=(const Eloolvaso &) = delete;
  ~Eloolvaso() { Leallit(); }

  // Starts reading be in blocks of blokk bytes, each with elo bytes of room before it and
  // tartalek after it. be is the thread's alone until Leallit. Without the memory for the blocks
  // or a thread, Fut stays false.
  void Indit(std::istream &be, std::size_t blokk, std::size_t elo, std::size_t tartalek);

  bool Fut() const { return szal.joinable(); }

  // The next block, once read; the block handed out before goes back to the thread. Rethrows what
  // the thread threw. After a block that ends the data (short, or failed) it must not be called.
  Blokk Kovetkezo();

  // Stops the thread and waits for it.
  void Leallit();

  // Reads up to blokk bytes of be to p, puts a rekordVege after them and zeroes the tartalek - 1
  // bytes after it, which scans read: the one read of a block, in place or in the thread.
  static Blokk Beolvas(std::istream &be, char *p, std::size_t blokk, std::size_t tartalek);

private:
  void Olvas();

  // A ring of blocks. Once it is full, the thread goes on only when half of it has been given
  // back, so that one wake-up, which costs the main thread a system call and the other processor
  // an interrupt, reads two blocks: waking it for every block took 3 ms of 50.
  static constexpr std::size_t darab = 4;
  static constexpr std::size_t ujra = darab / 2; // free blocks that wake the thread

  struct Hely {
    char *adat = nullptr; // the block's first byte
    std::size_t hossz = 0;
    bool hiba = false;
    std::exception_ptr kivetel; // what the thread threw reading it
  };

  std::istream *x = nullptr;
  std::size_t meret = 0;
  std::size_t utana = 0;     // the room after a block
  rendszer::Terulet terulet; // the blocks one after another, each with its room
  Hely helyek[darab];
  std::size_t kovetkezo = 0; // the next block to hand out
  // Blocks read and not given back, the main thread's: they follow one another in the ring from
  // the one handed out last, or from kovetkezo before the first; the others are the thread's.
  std::size_t teli = 0;
  bool kiadott = false; // the block before it is handed out
  bool leall = false;   // asks the thread to stop
  // Each side wakes the other only when it waits.
  bool foVar = false;     // the main thread waits for a block
  bool olvasoVar = false; // the thread waits for blocks to be given back
  std::mutex zar;
  std::condition_variable olvasott; // a block has been read
  std::condition_variable szabad;   // a block has been given back, or the thread is to stop
  std::thread szal;
};
