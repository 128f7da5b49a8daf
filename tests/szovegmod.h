#pragma once
// A file's bytes as a program reads them in text mode: on Windows a "\r\n" reads as '\n' and a
// Ctrl-Z byte ends the data; elsewhere text mode is the bytes themselves.

#include <string>

#ifdef _WIN32
inline std::string Szovegmodban(std::string s) {
  s = s.substr(0, s.find('\x1a'));
  std::string ki;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n'))
      ki += s[i];
  return ki;
}
#else
inline const std::string &Szovegmodban(const std::string &s) { return s; }
#endif
