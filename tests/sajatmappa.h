#pragma once
// A directory of one test's own: made under the temporary directory with a random name that no
// other run can predict, only if nothing has that name yet, and removed with its contents.

#include <gtest/gtest.h>

#include <filesystem>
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

private:
  std::filesystem::path ut;
};
