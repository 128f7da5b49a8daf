// What a terminal is shown of an identifier, byte for byte.
#include "konzol.h"

#include "esetnev.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KiirhatoEset {
  const char *nev;
  std::string be;
  std::string ki;
};

void PrintTo(const KiirhatoEset &e, std::ostream *os) { *os << e.nev; }

class KiirhatoProba : public testing::TestWithParam<KiirhatoEset> {};

TEST_P(KiirhatoProba, Bajtonkent) { EXPECT_EQ(konzol::Kiirhato(GetParam().be), GetParam().ki); }

const KiirhatoEset esetek[] = {
    {"NyomtathatoMarad", " !09AZaz~;", " !09AZaz~;"},
    {"C0VezerlokKerdojel", std::string("\x01\x1b[1m\r\b\0x", 9), "??[1m???x"},
    {"SoremelesEsTabMarad", "a\nb\tc", "a\nb\tc"},
    {"DelKerdojel", "a\x7f", "a?"},
    // 8-bit C1 controls, which no UTF-8 sequence holds here.
    {"C1BajtKerdojel", "\x80\x9b\x9f", "???"},
    {"C1KodpontKerdojel",
     "\xc2\x80\xc2\x9b"
     "31m\xc2\x9f",
     "??31m?"},
    {"C1UtaniKodpontMarad", "\xc2\xa0\xc2\xbf", "\xc2\xa0\xc2\xbf"},
    // Continuation bytes in 0x80 to 0x9F inside valid sequences stay.
    {"EkezetekEgeszben", "\xc5\x91\xc3\xa9\xc5\xb1\xc3\x81", "\xc5\x91\xc3\xa9\xc5\xb1\xc3\x81"},
    {"HaromEsNegyBajtos", "\xe2\x82\xac\xf0\x9f\x98\x80\xed\x9f\xbf",
     "\xe2\x82\xac\xf0\x9f\x98\x80\xed\x9f\xbf"},
    // Outside a valid sequence each byte counts alone.
    {"MaganyosBajtokMaradnak", "\xa0\xc3\xff", "\xa0\xc3\xff"},
    {"CsonkaSorozat", "\xe2\x82", "\xe2?"},
    {"KezdoUtanNemFolytatas",
     "\xc3"
     "A\xc2\xc2\x9b",
     "\xc3"
     "A\xc2?"},
    {"TulhosszuForma", "\xc0\x9b\xe0\x80\x9b", "\xc0?\xe0??"},
    {"Helyettesito", "\xed\xa0\x80", "\xed\xa0?"},
    {"TulANagyKodponton", "\xf4\x90\x80\x80", "\xf4???"},
    {"Ures", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Terminalon, KiirhatoProba, testing::ValuesIn(esetek), EsetNev());

} // namespace
