#pragma once
// A literal model of the customer file's record rules, independent of the enumerator.

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using Rekordok = std::vector<std::pair<std::string, int>>;

// The records of a customer file, straight from the rules: identifier up to the next ';'
// (none, or an empty one, ends the data); balance text up to the next '\n' or the end; the
// balance is strtoll of that text clamped to int.
inline Rekordok Rekordmodell(const std::string &fajl) {
  Rekordok r;
  std::size_t i = 0;
  for (;;) {
    const std::size_t pv = fajl.find(';', i);
    if (pv == std::string::npos || pv == i)
      return r;
    std::size_t sv = fajl.find('\n', pv + 1);
    const bool utolso = sv == std::string::npos;
    if (utolso)
      sv = fajl.size();
    const std::string szoveg = fajl.substr(pv + 1, sv - pv - 1);
    const long long v = std::strtoll(szoveg.c_str(), nullptr, 10);
    r.emplace_back(fajl.substr(i, pv - i),
                   static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)));
    if (utolso)
      return r;
    i = sv + 1;
  }
}
