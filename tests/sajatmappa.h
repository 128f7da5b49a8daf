#pragma once
// A directory of one test's own: made under the temporary directory with a random name that no
// other run can predict, only if nothing has that name yet, and removed with its contents.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

class SajatMappa {
public:
  SajatMappa() {
    std::random_device veletlen;
    std::uniform_int_distribution<unsigned long long> szam;
    const std::filesystem::path alap = testing::TempDir();
    do
      ut = alap / ("kelmora_" + std::to_string(szam(veletlen)));
    while (!std::filesystem::create_directory(ut));
  }
  SajatMappa(const SajatMappa &) = delete;
  SajatMappa &operator=(const SajatMappa &) = delete;
  ~SajatMappa() {
    std::error_code hiba;
    std::filesystem::remove_all(ut, hiba);
  }

  const std::filesystem::path &Ut() const { return ut; }

  // Writes the file nev with exactly these bytes; returns its path.
  std::string Fajl(const std::string &nev, const std::string &tartalom) const {
    std::string fajl = (ut / nev).string();
    std::ofstream ki(fajl, std::ios::binary);
    ki << tartalom;
    return fajl;
  }

  // The bytes of the file nev, or "" when there is none.
  std::string Tartalom(const std::string &nev) const {
    std::ifstream be(ut / nev, std::ios::binary);
    return {std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
  }

private:
  std::filesystem::path ut;
};
