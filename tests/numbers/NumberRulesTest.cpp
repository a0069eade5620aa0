// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/DecimalDigits.h"
#include "numbers/NumberRules.h"
#include "numbers/TableFormats.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

// Checks how a number is read from the start of a text and how a double is written, once in the
// stored form and once in the shown form. leadingNumber turns text into a double, canonicalText
// and numberText go the other way, and a round trip ties the stored form to the reader. The last
// test repeats a selection under a locale with a decimal comma. For that it changes the locale and
// an environment variable of the whole process, which a guard object puts back before later tests
// run.
TEST(LeadingNumber, ReadsTheLongestLeadingNumber) {
  const struct {
    const char* name;
    // Blanks, tabs and line feeds are skipped even inside a number, so "1\n2.5" is 12.5. A
    // carriage return or a full-width space is not skipped and ends the reading, which gives 0 for
    // "\r5".
    QString text;
    // A text without a leading number gives 0, so the result does not tell "abc" or an empty text
    // from "0".
    double value;
  } cases[] = {
      {"whole", QStringLiteral("80"), 80},
      {"canonical positive", QStringLiteral(" 12.5"), 12.5},
      {"negative", QStringLiteral("-3.25"), -3.25},
      {"plus sign", QStringLiteral("+7"), 7},
      {"point first", QStringLiteral(".5"), 0.5},
      {"negative point first", QStringLiteral("-.25"), -0.25},
      {"trailing point", QStringLiteral("12."), 12},
      {"comma stops", QStringLiteral("1,234"), 1},
      {"blanks inside the sign", QStringLiteral(" - 3"), -3},
      {"blanks between digits", QStringLiteral("1 000"), 1000},
      {"tab between digits", QStringLiteral("1\t2"), 12},
      {"line feed between digits", QStringLiteral("1\n2.5"), 12.5},
      {"leading tabs and line feeds", QStringLiteral("\t\n 42"), 42},
      {"letters after the number", QStringLiteral("12abc"), 12},
      {"second point stops", QStringLiteral("1.2.3"), 1.2},
      {"exponent without digits", QStringLiteral("1e"), 1},
      {"exponent sign without digits", QStringLiteral("1e+"), 1},
      {"exponent D", QStringLiteral("1D2"), 100},
      {"exponent d", QStringLiteral("1d2"), 100},
      {"exponent E", QStringLiteral("1E15"), 1e15},
      {"exponent negative", QStringLiteral("1E-5"), 1e-5},
      {"exponent with plus", QStringLiteral("2.5e+3"), 2500},
      {"exponent after a fraction only", QStringLiteral(".5E1"), 5},
      {"exponent stops at a letter", QStringLiteral("1e5x"), 1e5},
      {"blank inside the exponent", QStringLiteral("1 E 2"), 100},
      {"hexadecimal", QStringLiteral("&HFF"), 255},
      {"hexadecimal lower case", QStringLiteral("&hff"), 255},
      {"hexadecimal stops at a non-digit", QStringLiteral("&H1G"), 1},
      {"hexadecimal with blanks", QStringLiteral(" & H 1 0"), 16},
      {"hexadecimal beyond 32 bits does not wrap", QStringLiteral("&HFFFFFFFFFF"), 1099511627775.0},
      {"octal", QStringLiteral("&O17"), 15},
      {"octal stops at 8", QStringLiteral("&O78"), 7},
      {"hexadecimal without digits", QStringLiteral("&H"), 0},
      {"ampersand alone", QStringLiteral("&"), 0},
      {"ampersand and another letter", QStringLiteral("&X1"), 0},
      {"C style hexadecimal", QStringLiteral("0x1A"), 0},
      {"letters", QStringLiteral("abc"), 0},
      {"empty", QString(), 0},
      {"blanks only", QStringLiteral("   "), 0},
      {"sign only", QStringLiteral("-"), 0},
      {"point only", QStringLiteral("."), 0},
      {"sign and point", QStringLiteral("-."), 0},
      {"exponent without mantissa", QStringLiteral("E5"), 0},
      {"carriage return is not skipped", QStringLiteral("\r5"), 0},
      {"full-width digits are not a number", QStringLiteral("１２"), 0},
      {"full-width minus is not a sign", QStringLiteral("－3"), 0},
      {"full-width space is not a blank", QStringLiteral("　12"), 0},
      {"full-width digit stops the number", QStringLiteral("1２"), 1},
      {"long mantissa rounds correctly", QStringLiteral("123456789012345678901234567890"), 1.2345678901234568e29},
      {"long fraction rounds correctly", QStringLiteral("0.1000000000000000055511151231257827"), 0.1},
      {"underflow gives zero", QStringLiteral("1E-400"), 0},
      {"many leading zeros", QStringLiteral("0000000000000000000000000000000000012"), 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reading stops at the first character that does not fit, and an unfinished exponent is
    // dropped as a whole: "1e+" is 1. The digits after &H and &O follow their own base, so "&O78"
    // stops before the 8 and gives 7, and ten F digits give 2^40 - 1 instead of wrapping at 32
    // bits.
    EXPECT_EQ(leadingNumber(c.text), c.value);
  }
}

TEST(LeadingNumber, DigitsFarBeyondTheKeptOnesStillDecideTheRounding) {
  // 2^53 + 1 lies halfway between two doubles: alone it rounds to even, a non-zero digit
  // 900 places further on tips it upwards.
  const QString zeros(900, QLatin1Char('0'));
  // The exponent takes back the 900 added zeros, so the value is exactly 2^53 + 1 and the tie goes
  // to the even neighbour, 9007199254740992.
  EXPECT_EQ(leadingNumber(QStringLiteral("9007199254740993") + zeros + QStringLiteral("E-900")), 9007199254740992.0);
  EXPECT_EQ(leadingNumber(QStringLiteral("9007199254740993.") + zeros + QStringLiteral("1")), 9007199254740994.0);
  // The same value as in the line above, but the deciding 1 now stands among the whole digits and
  // E-901 moves it behind the point. Both ways of writing it have to round alike.
  EXPECT_EQ(leadingNumber(QStringLiteral("9007199254740993") + zeros + QStringLiteral("1E-901")), 9007199254740994.0);
}

TEST(LeadingNumber, BeyondTheDoubleRangeGivesInfinity) {
  EXPECT_EQ(leadingNumber(QStringLiteral("1E400")), std::numeric_limits<double>::infinity());
  EXPECT_EQ(leadingNumber(QStringLiteral("-1E400")), -std::numeric_limits<double>::infinity());
  // Without an exponent the size comes from the digits alone: 401 of them exceed the largest
  // double, about 1.8E+308.
  EXPECT_EQ(leadingNumber(QStringLiteral("1") + QString(400, QLatin1Char('0'))),
            std::numeric_limits<double>::infinity());
  // The exponent does not fit a 32-bit int. It has to keep its direction, upwards to infinity here
  // and downwards to 0 in the next line; a wrapped exponent could give some ordinary number.
  EXPECT_EQ(leadingNumber(QStringLiteral("1E999999999999999999")), std::numeric_limits<double>::infinity());
  EXPECT_EQ(leadingNumber(QStringLiteral("1E-999999999999999999")), 0.0);
}

TEST(LeadingNumber, NegativeZeroReadsAsZero) {
  // -0.0 equals 0.0, so this passes for either sign of zero. The next line checks what becomes
  // visible: a blank in the sign place, not a minus.
  EXPECT_EQ(leadingNumber(QStringLiteral("-0")), 0.0);
  EXPECT_EQ(canonicalText(leadingNumber(QStringLiteral("-0"))), QStringLiteral(" 0"));
}

TEST(CanonicalText, StoredForms) {
  const struct {
    const char* name;
    double value;
    // The first character is the sign place, a blank or a minus. No zero stands before the point,
    // so 0.25 is " .25" and -0.5 is "-.5".
    QString text;
  } cases[] = {
      {"whole", 80, QStringLiteral(" 80")},
      {"trailing zero dropped", 12.50, QStringLiteral(" 12.5")},
      {"whole with point", 12.0, QStringLiteral(" 12")},
      {"below one", 0.25, QStringLiteral(" .25")},
      {"negative", -3.125, QStringLiteral("-3.125")},
      {"negative below one", -0.5, QStringLiteral("-.5")},
      {"zero", 0, QStringLiteral(" 0")},
      {"negative zero", -0.0, QStringLiteral(" 0")},
      {"hundred", 100, QStringLiteral(" 100")},
      {"fifteen digits kept", 123456789.012345, QStringLiteral(" 123456789.012345")},
      {"sixteenth digit rounded", 0.1 + 0.2, QStringLiteral(" .3")},
      {"rounded to nearest", 1.0000000000000049, QStringLiteral(" 1")},
      {"largest plain", 999999999999999, QStringLiteral(" 999999999999999")},
      {"rounds up into exponent form", 999999999999999.9, QStringLiteral(" 1E+15")},
      {"exponent form large", 1e15, QStringLiteral(" 1E+15")},
      {"exponent form with fraction", 1.5e17, QStringLiteral(" 1.5E+17")},
      {"exponent form three digits", -2.5e300, QStringLiteral("-2.5E+300")},
      {"smallest plain", 0.0001, QStringLiteral(" .0001")},
      {"exponent form small", 1.5e-5, QStringLiteral(" 1.5E-05")},
      {"exponent form small negative", -1e-5, QStringLiteral("-1E-05")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The form is chosen after rounding to 15 digits: 999999999999999.9 is below 1e15, but rounds
    // up to it and is written " 1E+15".
    EXPECT_EQ(canonicalText(c.value), c.text);
  }
}

TEST(CanonicalText, ReadsBackToTheSameText) {
  for (const double x : {80.0, 12.5, -3.125, 0.25, 1e15, 1.5e-5, 123456.78, -0.001}) {
    SCOPED_TRACE(x);
    const QString text = canonicalText(x);
    // The texts are compared, not the doubles, because 15 digits do not hold each double exactly:
    // 0.1 + 0.2 is stored as " .3" and reads back as 0.3. The leading blank does no harm, as the
    // reader skips it.
    EXPECT_EQ(canonicalText(leadingNumber(text)), text);
  }
}

TEST(NumberText, ShownForms) {
  const struct {
    const char* name;
    double value;
    // Seven digits suit a value that began as a float: 12.3F widened to a double shows its binary
    // error at 15 digits, 12.3000001907349, and is 12.3 again at seven.
    int digits;
    QString text;
  } cases[] = {
      {"whole", 80, 15, QStringLiteral("80")},
      {"half", 0.5, 15, QStringLiteral("0.5")},
      {"negative", -20, 15, QStringLiteral("-20")},
      {"fraction", 12.25, 15, QStringLiteral("12.25")},
      {"negative below one", -0.5, 15, QStringLiteral("-0.5")},
      {"zero", 0, 15, QStringLiteral("0")},
      {"negative zero", -0.0, 15, QStringLiteral("0")},
      {"no thousands separator", 1234567, 15, QStringLiteral("1234567")},
      {"fifteen digits", 0.1 + 0.2, 15, QStringLiteral("0.3")},
      {"a single as a double shows its error", static_cast<double>(12.3F), 15, QStringLiteral("12.3000001907349")},
      {"a single with seven digits", static_cast<double>(12.3F), 7, QStringLiteral("12.3")},
      {"seven digits rounded", 12345.678, 7, QStringLiteral("12345.68")},
      {"exponent large", 1e15, 15, QStringLiteral("1E+15")},
      {"exponent small", 1.5e-5, 15, QStringLiteral("1.5E-05")},
      {"small plain", 0.0001, 15, QStringLiteral("0.0001")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Unlike the stored form, this one has no blank in the sign place and writes the zero before
    // the point: "0.5", not " .5".
    EXPECT_EQ(numberText(c.value, c.digits), c.text);
  }
}

TEST(NumberText, FieldsOfTheState) {
  // A Number without a value gives an empty text, which keeps it apart from a real 0 in the next
  // line.
  EXPECT_EQ(numberText(Number()), QString());
  EXPECT_EQ(numberText(Number(0.0)), QStringLiteral("0"));
  EXPECT_EQ(numberText(Number(13.0)), QStringLiteral("13"));
  // The number itself carries its precision, so no digit count is passed. The next line gives the
  // same float as an ordinary double, and all 15 digits appear.
  EXPECT_EQ(numberText(Number::singlePrecision(10123.45)), QStringLiteral("10123.45"));
  EXPECT_EQ(numberText(Number(static_cast<double>(10123.45F))), QStringLiteral("10123.4501953125"));
}

// The program runs in the user's locale, whose decimal point may be a comma; its texts and
// the numbers it reads must not follow it.
TEST(NumberRules, TheLocalesDecimalPointChangesNothing) {
  // German writes 12,5. Where the machine has no such locale built, the test builds one of
  // its own from the locale sources (Debian's locales package) into a temporary folder.
  QTemporaryDir own;
  // Sets a numeric locale with a decimal sign other than the point for as long as the object
  // lives. It is declared after the temporary folder and so destroyed before it, which means the
  // locale is reset while its files still exist.
  struct NumericLocale {
    explicit NumericLocale(const QString& folder) {
      for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (usable(name)) return;
      // Waits for the tool to finish. If it cannot be started or reports an error, the result is
      // not 0 and the C locale is set below.
      if (QProcess::execute(QStringLiteral("localedef"),
                            {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                             QStringLiteral("UTF-8"), folder + QStringLiteral("/de_DE.UTF-8")}) == 0) {
        // Has to come before the next setlocale call, which looks in this folder for the locale
        // just built.
        qputenv("LOCPATH", QFile::encodeName(folder));
        if (usable("de_DE.UTF-8")) return;
      }
      // Brings back the point, which the check after construction takes as the sign to skip the
      // test.
      std::setlocale(LC_NUMERIC, "C");
    }
    // The locale belongs to the whole process, so without this the tests that follow would run
    // with a decimal comma. As a destructor it also runs when the test is skipped or an assertion
    // ends it early.
    ~NumericLocale() {
      std::setlocale(LC_NUMERIC, "C");
      qunsetenv("LOCPATH");
    }
    // A copy would reset the locale on its own destruction, while the original was still in use.
    NumericLocale(const NumericLocale&) = delete;
    NumericLocale& operator=(const NumericLocale&) = delete;
    // More than a query: on success the locale stays set. The order of the two conditions matters,
    // because localeconv describes the locale that setlocale has just put in force.
    static bool usable(const char* name) {
      return std::setlocale(LC_NUMERIC, name) != nullptr && std::strcmp(std::localeconv()->decimal_point, ".") != 0;
    }
  } locale(own.path());
  if (std::strcmp(std::localeconv()->decimal_point, ".") == 0) GTEST_SKIP() << "no locale with a decimal comma";
  // The guard accepts a decimal sign other than the point; this narrows it to the comma.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(canonicalText(12.5), QStringLiteral(" 12.5"));
  EXPECT_EQ(canonicalText(-1.5e-5), QStringLiteral("-1.5E-05"));
  EXPECT_EQ(numberText(0.25), QStringLiteral("0.25"));
  EXPECT_EQ(numberText(static_cast<double>(12.3F), 7), QStringLiteral("12.3"));
  // 2.675 is stored as slightly less than that, about 2.67499999999999982, and still rounds up
  // because its 15-digit decimal form is what counts.
  EXPECT_EQ(formatFixed(2.675, 2), QStringLiteral("2.68"));
  // A reader that followed the locale, as strtod does, would stop at the point and return 12.
  EXPECT_EQ(leadingNumber(QStringLiteral("12.5")), 12.5);
  EXPECT_EQ(leadingNumber(QStringLiteral("1.5E-05")), 1.5e-5);
  EXPECT_EQ(leadingNumber(QStringLiteral("0.1000000000000000055511151231257827")), 0.1);
  EXPECT_EQ(decimalPlaces(12.5), 1);
  EXPECT_EQ(workedOutNumber(156.3 - 148.9, 1, false), 7.4);
}

}  // namespace
}  // namespace tabulark
