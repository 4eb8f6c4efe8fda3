// The number text of the writers and readers: Out_Printf's own formatting
// of the common conversions and the reader's plain-decimal path must give
// exactly what the C library gives, which is the oracle here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "host/codec_cp850.h"
#include "host/out_printf.h"
#include "host/text_file.h"
#include "host/text_scan.h"

namespace {

using namespace kv;

// The C library's "%.*f", a negative zero ("-0.00") written as zero, as the
// program's writers print it.
std::string C_Fixed(double v, int decimals) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  const std::string text = buf;
  const bool negative_zero = text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos;
  return negative_zero ? text.substr(1) : text;
}

// Out_Printf against snprintf for one literal format.
#define EXPECT_LIKE_PRINTF(format, ...)                         \
  do {                                                          \
    std::string got = "<";                                      \
    EXPECT_TRUE(Out_Printf(got, format, __VA_ARGS__));          \
    char want[512];                                             \
    std::snprintf(want, sizeof want, format, __VA_ARGS__);      \
    EXPECT_EQ(got, std::string("<") + want) << format;          \
  } while (0)

TEST(NumberText, FormatsLikeTheCLibrary) {
  EXPECT_LIKE_PRINTF("1 %f %f %f %f\n", 1.5, -2.25, 12.3456785, -1e-5);
  EXPECT_LIKE_PRINTF("%.2f|%.0f|%.0f|%.0f|%.3f", 0.125, 0.5, 2.5, -0.6, 1.0005);
  EXPECT_LIKE_PRINTF("%7.2f|%-8.3f|%5d|%-6d|%2d", -3.14159, 2.0, 42, -7, 12345);
  EXPECT_LIKE_PRINTF("%d %i %u %c%c %s|%-20s|%5s", -2147483647 - 1, 0, 4294967295u, 'a', 'Z', "text", "left", "abcdefg");
  EXPECT_LIKE_PRINTF("100%% %f %.9f %.12f", 1e300, 123456.123456789, 0.1);
  EXPECT_LIKE_PRINTF("%f %f %f %.2f", std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::nan(""), -1e20);
  // A value that rounds to zero prints without its sign, on both paths.
  std::string zeros;
  EXPECT_TRUE(Out_Printf(zeros, "%f|%.2f|%6.1f|%-5.0f|%d|%.2e", -0.0, -0.001, -0.04, -0.4, -1, -0.0));
  EXPECT_EQ(zeros, "0.000000|0.00|   0.0|0    |-1|0.00e+00");
  // The plus flag of the signed conversions, on the direct path.
  EXPECT_LIKE_PRINTF("%+d|%+i|%+d|%+.2f|%+.2f|%+.1f|%+f|%-+8.2f|%+7.1f|%+.0f", 7, 0, -7, 1.0, -2.345, 0.05, 1e-7,
                     3.25, -12.75, 0.5);
  EXPECT_LIKE_PRINTF("%+.2f %+f %+.1f", std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::nan(""));
  // Formats the direct path leaves to the C library.
  EXPECT_LIKE_PRINTF("%g %e %06x %+e %08.3f %zu %ld %.3s", 0.1, 2.5, 255u, 3.5, -2.5, std::size_t{7}, 8L, "abcdef");
}

// Texts longer than the formatter's stack buffer, in one conversion and
// across several, with wide padding on either side.
TEST(NumberText, LongTextsFormatLikeTheCLibrary) {
  const std::string a(700, 'a'), b(1500, 'b');
  std::string got = "<";
  ASSERT_TRUE(Out_Printf(got, "%s|%900d|%-1000s|%s|%f|%5s", a.c_str(), 42, "links", b.c_str(), 1e300, "x"));
  std::vector<char> want(8000);
  std::snprintf(want.data(), want.size(), "%s|%900d|%-1000s|%s|%f|%5s", a.c_str(), 42, "links", b.c_str(), 1e300, "x");
  EXPECT_EQ(got, std::string("<") + want.data());
}

// The values where the integer path of Format_Fixed meets its limits: exact
// halves and values a hair beside them (to_chars decides those), a negative
// value rounding to zero, a carry through every digit, the largest scaled
// values it takes and the first it leaves, and precisions beyond its nine.
TEST(NumberText, FixedDecimalsAtTheLimitsOfTheIntegerPathMatchPrintf) {
  const double two40 = 1099511627776.0;
  const double values[] = {0.0,       -0.0,      0.5,       1.5,       2.5,        -0.5,      0.125,
                           0.375,     -2.675,    1.005,     1e-300,    -1e-300,    -0.004,    -0.005,
                           0.0049999, 9.9999996, 999.9995,  99.995,    -99.995,    0.95,      1e15,
                           -1e15,     two40,     two40 - 1, two40 + 1, 1e12,       1e12 + 0.5, 123456.5,
                           4503599627370495.5,    9007199254740993.0,    1e22,      1.7976931348623157e308,
                           5e-324,    0.1,       0.7,       1.0 / 3.0, 2.0 / 3.0};
  for (int decimals = 0; decimals <= 12; ++decimals) {
    const double scale = std::pow(10.0, decimals);
    for (const double v : values) {
      // The value itself, its neighbours, and the same place as a scaled value near the 2^40 limit.
      for (const double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300), v / scale, two40 / scale - v,
                             std::nextafter((std::floor(v) + 0.5) / scale, 0.0),
                             std::nextafter((std::floor(v) + 0.5) / scale, 1.0)}) {
        std::string got;
        Out_Fixed(got, w, decimals);
        ASSERT_EQ(got, C_Fixed(w, decimals)) << w << " with " << decimals;
      }
    }
  }
}

// Values a little beside a half at the last printed place (where the
// rounding of the scaled value could tip the printed digit), at every
// precision of the integer path and beyond, with scaled values up to twice
// its 2^40 limit.
TEST(NumberText, FixedDecimalsNearHalvesMatchPrintf) {
  std::mt19937_64 random(28);
  std::uniform_int_distribution<std::int64_t> whole(0, (std::int64_t{1} << 41));
  std::uniform_int_distribution<int> small_whole(0, 100000);
  std::uniform_real_distribution<double> offset(-2e-3, 2e-3);
  for (int k = 0; k < 200000; ++k) {
    const int decimals = k % 11;
    const double n = static_cast<double>(k % 2 ? whole(random) : small_whole(random));
    const double v = (k % 3 == 0 ? -1.0 : 1.0) * (n + 0.5 + offset(random)) / std::pow(10.0, decimals);
    std::string got;
    Out_Fixed(got, v, decimals);
    ASSERT_EQ(got, C_Fixed(v, decimals)) << v << " with " << decimals;
  }
}

TEST(NumberText, FixedDecimalsOfManyValuesMatchPrintf) {
  std::mt19937_64 random(2027);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-12, 16);
  for (int k = 0; k < 200000; ++k) {
    const int decimals = k % 10;
    double v = unit(random) * std::pow(10.0, exponent(random));
    // Every fourth value a decimal of the document's kind (6 decimals, or a half at the last place).
    if (k % 4 == 1) v = std::round(v * 1e6) / 1e6;
    if (k % 4 == 2) v = (std::round(v * 1e3) + 0.5) / 1e3;
    std::string got;
    Out_Fixed(got, v, decimals);
    ASSERT_EQ(got, C_Fixed(v, decimals)) << v << " with " << decimals;
  }
}

TEST(NumberText, PlainDecimalsReadAsStrtodReadsThem) {
  std::mt19937_64 random(850);
  std::uniform_int_distribution<long long> mantissa(-999999999999999LL, 999999999999999LL);
  std::uniform_int_distribution<int> places(0, 15);
  for (int k = 0; k < 100000; ++k) {
    std::string text = std::to_string(mantissa(random));
    const int p = places(random);
    const std::size_t digits_start = text[0] == '-' ? 1 : 0;
    while (text.size() - digits_start <= static_cast<std::size_t>(p)) text.insert(digits_start, "0");
    if (p > 0) text.insert(text.size() - static_cast<std::size_t>(p), ".");
    double v = 0;
    ASSERT_EQ(Read_Real_Prefix(text + " 1", v), text.size()) << text;
    const double want = std::strtod(text.c_str(), nullptr);
    ASSERT_EQ(std::memcmp(&v, &want, sizeof v), 0) << text;  // the bits, the sign of a zero included
  }
  // Longer digit strings and exponents take the general reader.
  for (const char* text : {"1234567890.1234567", "0.1000000000000000055511", "2.5e-3", "-7.", "123456789012345678"}) {
    double v = 0;
    EXPECT_EQ(Read_Real_Prefix(text, v), std::strlen(text)) << text;
    EXPECT_EQ(v, std::strtod(text, nullptr)) << text;
  }
}

TEST(NumberText, TextsThatSurviveTheCodePage) {
  const std::string long_ascii(37, 'a');
  const std::string kept[] = {
      "", long_ascii + "\n",
      long_ascii + "\u00E4\u00DF\u2551\u256C" + long_ascii,  // umlauts and the format's box glyphs
  };
  for (const std::string& t : kept) {
    EXPECT_TRUE(Is_Cp850_Text(t)) << t;
    EXPECT_EQ(Decode_From_Disk(Encode_For_Disk(t)), t);
  }
  const std::string changed[] = {
      long_ascii + "\u20AC",  // the euro sign has no CP850 byte
      long_ascii + "\xC3",    // a cut sequence
      "\xC0\x8A",            // an overlong line feed
  };
  for (const std::string& t : changed) {
    EXPECT_FALSE(Is_Cp850_Text(t)) << t;
    EXPECT_NE(Decode_From_Disk(Encode_For_Disk(t)), t);
  }
  // Line ends: every LF becomes CR LF on disk; reading turns CR LF back and keeps a lone CR.
  EXPECT_EQ(Encode_For_Disk("a\n\nb\u00FC\n"), "a\r\n\r\nb\x81\r\n");
  EXPECT_EQ(Decode_From_Disk("a\r\n\rb\r\r\nc\r"), "a\n\rb\r\nc\r");
}

}  // namespace
