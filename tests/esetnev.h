#pragma once
// The name of a case of a table test: its nev field, so that gtest shows that rather than the
// case's bytes.

#include <gtest/gtest.h>

#include <string>

struct EsetNev {
  template <class T> std::string operator()(const testing::TestParamInfo<T> &i) const {
    return i.param.nev;
  }
};
