// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrequencyFixture.h"
#include "frequency/TableDrawing.h"
#include "numbers/TableFormats.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::fillDataSet;
using testing::makeTable;
using testing::TestProgram;
using testing::untick;
using testing::valuesForCounts;
using Kind = DrawCall::Kind;

// Checks the frequency table by comparing the drawing calls recorded in the table picture with
// exact positions, sizes, colours and texts. Most cases fill data sets through the fixture, click
// the table button, strip the start-up frame from the recorded calls and split the rest into texts
// and lines. Expected indices then rest on the drawing order: header texts first, then for each
// row its class text and values, the totals last. A further group calls the class text formatting
// directly, without a table. The last case redraws a table with a class chosen and compares it
// with an unmarked twin.
const QString kHeader1 = QStringLiteral("身長(cm) 2006年12月(人)");
// Differs from the first header in name, unit, label and count unit, so a text taken from the
// wrong data set shows up as a mismatch.
const QString kHeader2 = QStringLiteral("体重(kg) 2組(名)");

// One expected text. It has no colour member because expectText requires black for all of them.
struct Text {
  float x, y;
  float size;
  QString text;
};

// What a line or a text shows: its place, colour, width or size and text.
bool sameCall(const DrawCall& a, const DrawCall& b) {
  // Floats are compared exactly, which works because both sides come from the same drawing code
  // run on the same numbers. The width limit of a text is not compared, nor is the fill of a box.
  const bool same = a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.color == b.color;
  if (a.kind == Kind::Print) return same && a.text == b.text && a.fontSize == b.fontSize && a.fontBold == b.fontBold;
  return same && a.x2 == b.x2 && a.y2 == b.y2 && a.drawWidth == b.drawWidth;
}

// The calls after the frame: a table starts with the empty frame of start-up, which the
// start-up test checks.
std::vector<DrawCall> afterFrame(const TestProgram& t) {
  // Built once, from a program nobody has clicked in, and shared by all later calls. It therefore
  // holds just what start-up draws.
  static const std::vector<DrawCall> frame = TestProgram().tablePicture.callsSinceCls();
  const auto calls = t.tablePicture.callsSinceCls();
  EXPECT_GE(calls.size(), frame.size());
  // ASSERT macros need a function returning void, so the length is checked with EXPECT and an
  // explicit return. Without the return, the loop below would index past the end of a short
  // recording.
  if (calls.size() < frame.size()) return {};
  for (std::size_t i = 0; i < frame.size(); ++i) EXPECT_TRUE(sameCall(calls[i], frame[i])) << "frame call " << i;
  // Returns a copy, so the result stays valid when the picture is drawn again.
  return {calls.begin() + static_cast<std::ptrdiff_t>(frame.size()), calls.end()};
}

// Keeps the drawing order, which the index arithmetic of the tests needs: with one data set
// showing frequencies, row i has its class text at 4 + 2i and its value at 5 + 2i.
std::vector<DrawCall> printsOf(const std::vector<DrawCall>& calls) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls)
    if (c.kind == Kind::Print) out.push_back(c);
  return out;
}

// Also keeps the drawing order. With one data set the first entry is the separator above row 1,
// since row 0 has none of its own.
std::vector<DrawCall> linesOf(const std::vector<DrawCall>& calls) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls)
    if (c.kind == Kind::Line) out.push_back(c);
  return out;
}

void expectText(const DrawCall& c, const Text& e) {
  // Names the expected text in every failure below, so a wrong coordinate can be matched to its
  // cell.
  SCOPED_TRACE(e.text.toStdString());
  EXPECT_EQ(c.kind, Kind::Print);
  EXPECT_EQ(c.text, e.text);
  EXPECT_EQ(c.x1, e.x);
  EXPECT_EQ(c.y1, e.y);
  EXPECT_EQ(c.fontSize, e.size);
  EXPECT_EQ(c.color, colors::black);
}

// Compares a run of calls beginning at index `from`; calls after the run are ignored, so callers
// check the total number themselves.
void expectTexts(const std::vector<DrawCall>& prints, std::size_t from, const std::vector<Text>& expected) {
  // Guards the indexing below. A failure here leaves only this helper, and the calling test goes
  // on.
  ASSERT_GE(prints.size(), from + expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) expectText(prints[from + i], expected[i]);
}

// A row separator runs across the full table from x 10 to x 320, whatever the number of data
// columns.
void expectHorizontal(const DrawCall& c, float y) {
  EXPECT_EQ(c.kind, Kind::Line);
  EXPECT_EQ(c.x1, 10);
  EXPECT_EQ(c.x2, 320);
  EXPECT_EQ(c.y1, y);
  EXPECT_EQ(c.y2, y);
  EXPECT_EQ(c.color, colors::gridLine);
  EXPECT_EQ(c.drawWidth, 1);
}

// Data set 1 alone, 3 5 8 2 1 1 in six classes from 80 by 13.
TEST(TableDrawing, OneDataSetWithFrequencies) {
  TestProgram t;
  fillDataSet(t, 1, kHeader1, valuesForCounts(80, 13, {3, 5, 8, 2, 1, 1}));
  makeTable(t, QStringLiteral("80"), QStringLiteral("13"));
  // The largest value is 80 + 5 × 13 + 13 / 4 = 148.25, which lies in the sixth class, 145 to 158.
  ASSERT_EQ(t.state().classCount, 6);
  const auto calls = afterFrame(t);
  // Four header texts, a class text and a value for each of six rows, and one total make 17.
  const auto prints = printsOf(calls);
  // h = 84: rows at 72 + 33 + 84 i.
  ASSERT_EQ(prints.size(), 4U + 6 * 2 + 1);
  expectTexts(prints, 0,
              {{15, 20, 12, QStringLiteral("身長")},
               {105, 40, 12, QStringLiteral("(cm)")},
               {195, 20, 12, QStringLiteral("2006年12")},
               {220, 40, 12, QStringLiteral("(人)")}});
  const char* counts[] = {"  3", "  5", "  8", "  2", "  1", "  1"};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // A row is floor(505 / 6) = 84 high, and an 18-point text starts half a row less 9 below y 72:
    // 72 + 42 − 9 = 105.
    const float y = 105 + 84.0F * static_cast<float>(i);
    const auto lower = static_cast<double>(80 + 13 * i);
    // The field width of 3 pads the bounds with spaces, so 80 becomes " 80" while 145 fills the
    // field.
    const QString range = QStringLiteral("%1 ～ %2").arg(lower, 3).arg(lower + 13, 3);
    expectTexts(prints, 4 + 2 * static_cast<std::size_t>(i),
                {{30, y, 18, range}, {205, y, 18, QString::fromLatin1(counts[i])}});
  }
  expectText(prints.back(), {205, 582, 18, QStringLiteral(" 20")});

  // Six rows have five separators between them; the edges above the first row and below the last
  // are not among these calls.
  const auto lines = linesOf(calls);
  ASSERT_EQ(lines.size(), 5U);
  for (int i = 1; i < 6; ++i)
    expectHorizontal(lines[static_cast<std::size_t>(i - 1)], 75 + 84.0F * static_cast<float>(i));
  // Each separator follows the texts of its own row.
  ASSERT_GE(calls.size(), 9U);
  // Calls 0 to 3 are the header, 4 and 5 are row 0, 6 and 7 are row 1. The line above row 1, at 75
  // + 84 = 159, therefore comes directly after them as call 8.
  EXPECT_EQ(calls[7].kind, Kind::Print);  // the row-1 value
  EXPECT_EQ(calls[8].kind, Kind::Line);
  EXPECT_EQ(calls[8].y1, 159);
  // The series label is cut only on the table.
  EXPECT_EQ(t.dataSet(1).seriesLabel, QStringLiteral("2006年12月"));
}

// `pitch` is the row height and `firstY` the top of the texts in row 0; both follow from the
// number of classes.
struct RowCase {
  const char* name;
  int classes;
  float firstY;
  float pitch;
};

TEST(TableDrawing, RowPositionsFollowTheRowHeight) {
  // The heights are floor(505 / classes), and the offset from y 72 is half of that less 9, but not
  // below 0. For 26 classes it is 19 / 2 − 9 = 0.5, for 27 exactly 0. For 40 the formula would
  // give −3, so the texts stay at 72.
  const RowCase cases[] = {
      {"1 class", 1, 315.5F, 505}, {"10 classes", 10, 88, 50}, {"26 classes", 26, 72.5F, 19},
      {"27 classes", 27, 72, 18},  {"40 classes", 40, 72, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    // With start 0 and width 1, a largest value half a unit below `classes` lands in the last
    // class wanted, away from any bound: 39.5 gives 40 classes.
    fillDataSet(t, 1, kHeader1, {0, static_cast<double>(c.classes) - 0.5});
    makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
    ASSERT_EQ(t.state().classCount, c.classes);
    const auto calls = afterFrame(t);
    const auto prints = printsOf(calls);
    ASSERT_EQ(prints.size(), 4U + 2 * static_cast<std::size_t>(c.classes) + 1);
    for (int i = 0; i < c.classes; ++i) {
      const float y = c.firstY + c.pitch * static_cast<float>(i);
      const DrawCall& classText = prints[4 + 2 * static_cast<std::size_t>(i)];
      const DrawCall& value = prints[5 + 2 * static_cast<std::size_t>(i)];
      EXPECT_EQ(classText.x1, 30);
      EXPECT_EQ(classText.y1, y) << i;
      EXPECT_EQ(classText.fontSize, 18);
      EXPECT_EQ(value.x1, 205);
      EXPECT_EQ(value.y1, y) << i;
    }
    const auto lines = linesOf(calls);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.classes - 1));
    // Separators use the same pitch but start from y 75, not from the text offset, so they stay
    // evenly spaced even where the texts no longer move up.
    for (int i = 1; i < c.classes; ++i)
      expectHorizontal(lines[static_cast<std::size_t>(i - 1)], 75 + c.pitch * static_cast<float>(i));
  }
}

TEST(TableDrawing, FortyClassesEndAboveTheTotalLine) {
  TestProgram t;
  fillDataSet(t, 1, kHeader1, {0, 39.5});
  makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
  const auto prints = printsOf(afterFrame(t));
  // The last of 40 rows has its texts at 72 + 39 × 12 = 540, well above the total at 582, and its
  // separator at 75 + 39 × 12 = 543.
  EXPECT_EQ(prints[4 + 2 * 39].y1, 540);
  EXPECT_EQ(prints[4 + 2 * 39].text, QStringLiteral(" 39 ～  40"));
  EXPECT_EQ(linesOf(afterFrame(t)).back().y1, 543);
}

TEST(TableDrawing, BothDataSets) {
  TestProgram t;
  fillDataSet(t, 1, kHeader1, {0, 5, 15});
  fillDataSet(t, 2, kHeader2, {1, 2, 25, 26});
  makeTable(t, QStringLiteral("0"), QStringLiteral("10"));
  // Data set 1 ends at 15 and would need two classes; 26 in data set 2 calls for a third. The
  // table covers both, so data set 1 shows 0 in the last row.
  ASSERT_EQ(t.state().classCount, 3);
  const auto calls = afterFrame(t);
  // The labels, then the second vertical line, then the units.
  ASSERT_GE(calls.size(), 7U);
  // Passes the unfiltered calls, so the order of texts and line is checked as well. Index 4 is the
  // vertical line, which is why the units are looked up from index 5.
  expectTexts(calls, 0,
              {{15, 20, 12, QStringLiteral("身長")},
               {105, 40, 12, QStringLiteral("(cm)")},
               {195, 20, 12, QStringLiteral("2006年12")},
               {265, 20, 12, QStringLiteral("2組")}});
  EXPECT_EQ(calls[4].kind, Kind::Line);
  EXPECT_EQ(calls[4].x1, 260);
  EXPECT_EQ(calls[4].y1, 10);
  EXPECT_EQ(calls[4].x2, 260);
  EXPECT_EQ(calls[4].y2, 610);
  EXPECT_EQ(calls[4].color, colors::gridLine);
  expectTexts(calls, 5, {{220, 40, 12, QStringLiteral("(人)")}, {290, 40, 12, QStringLiteral("(名)")}});
  const auto prints = printsOf(calls);
  // Six header texts, three rows of a class text and two values, and two totals make 17.
  ASSERT_EQ(prints.size(), 6U + 3 * 3 + 2);
  // h = 168: rows at 72 + 75 + 168 i.
  expectTexts(prints, 6,
              {{30, 147, 18, QStringLiteral("  0 ～  10")},
               {205, 147, 18, QStringLiteral("  2")},
               {270, 147, 18, QStringLiteral("  2")},
               {30, 315, 18, QStringLiteral(" 10 ～  20")},
               {205, 315, 18, QStringLiteral("  1")},
               {270, 315, 18, QStringLiteral("  0")},
               {30, 483, 18, QStringLiteral(" 20 ～  30")},
               {205, 483, 18, QStringLiteral("  0")},
               {270, 483, 18, QStringLiteral("  2")},
               {205, 582, 18, QStringLiteral("  3")},
               {270, 582, 18, QStringLiteral("  4")}});
  // The name part of data set 2's header is dropped.
  EXPECT_EQ(t.state().variableName, QStringLiteral("身長"));
}

// Each text ends left of the vertical line after it: x 190 for the header texts and the class
// texts, x 260 for data set 1's column beside data set 2's. A column with no line after it
// (data set 2's, or data set 1's alone) and the frame's own texts have no limit.
TEST(TableDrawing, TextsStayLeftOfTheLinesAfterThem) {
  for (const bool relative : {false, true}) {
    for (const int shown : {1, 2, 3}) {  // 3: both
      SCOPED_TRACE(
          QStringLiteral("data sets %1%2").arg(shown).arg(relative ? u", relative"_s : QString()).toStdString());
      TestProgram t;
      fillDataSet(t, 1, kHeader1, {0, 5, 25});
      fillDataSet(t, 2, kHeader2, {1, 2, 25, 26});
      if (shown == 1) untick(t, 2);
      if (shown == 2) untick(t, 1);
      t.mainWindow().relativeCheck.value = relative ? 1 : 0;
      makeTable(t, QStringLiteral("0"), QStringLiteral("10"));
      ASSERT_EQ(t.state().classCount, 3);
      // Takes the whole picture, frame included, so the frame's texts have to be recognised by
      // their y positions below.
      const auto prints = t.tablePicture.prints();
      int limited = 0;
      for (const DrawCall& p : prints) {
        SCOPED_TRACE(p.text.toStdString());
        const bool frameText = p.y1 == 583 || p.y1 == 63;
        // Covers all the positions data set 1's column uses: 195 for the label, 205 for values,
        // 220 for the unit and 222 for the shifted total.
        const bool firstColumn = p.x1 >= 195 && p.x1 < 260;
        if (frameText || p.x1 >= 265 || (firstColumn && shown != 3)) {
          // With data set 1 alone there is no line at x 260, so its column must be left without a
          // limit just as data set 2's is.
          EXPECT_EQ(p.width, kAnyWidth);
          continue;
        }
        ++limited;
        // The limit is stored as a width from the text's own left end: a value at 205 gets 55, a
        // class text at 30 gets 160.
        EXPECT_EQ(p.x1 + p.width, firstColumn ? 260 : 190);
      }
      // Name, unit and 3 class texts; with both, data set 1's label, unit (not for relative
      // frequencies), 3 values and total too.
      EXPECT_EQ(limited, 5 + (shown == 3 ? (relative ? 5 : 6) : 0));
    }
  }
}

TEST(TableDrawing, DataSetTwoAlone) {
  TestProgram t;
  fillDataSet(t, 1, kHeader1, {0, 5});
  // Gives data set 1 classes that differ from those data set 2 gets below. If the later table used
  // the wrong ones, its rows would start at 0 and not at 100.0.
  makeTable(t, QStringLiteral("0"), QStringLiteral("1"));  // data set 1 keeps start 0, width 1
  untick(t, 1);
  fillDataSet(t, 2, kHeader2, {100, 101.5});
  makeTable(t, QStringLiteral("100"), QStringLiteral("0.5"));
  // 101.5 lies exactly on the lower bound 100 + 3 × 0.5 and belongs to the class starting there,
  // so there are four classes.
  ASSERT_EQ(t.state().classCount, 4);
  const auto calls = afterFrame(t);
  const auto prints = printsOf(calls);
  ASSERT_EQ(prints.size(), 4U + 4 * 2 + 1);
  expectTexts(prints, 0,
              {{15, 20, 12, QStringLiteral("体重")},
               {105, 40, 12, QStringLiteral("(kg)")},
               {265, 20, 12, QStringLiteral("2組")},
               {290, 40, 12, QStringLiteral("(名)")}});
  // h = 126: rows at 72 + 54 + 126 i.
  expectTexts(prints, 4,
              {{30, 126, 18, QStringLiteral("100.0 ～ 100.5")},
               {270, 126, 18, QStringLiteral("  1")},
               {30, 252, 18, QStringLiteral("100.5 ～ 101.0")}});
  expectText(prints.back(), {270, 582, 18, QStringLiteral("  2")});
  for (const DrawCall& c : calls) EXPECT_NE(c.x1, 260);  // one data column only
}

TEST(TableDrawing, RelativeFrequencies) {
  TestProgram t;
  // Three equal shares round to 0.33 and add up to 0.99, so the first class takes the missing 0.01
  // and shows 0.34. In data set 2 eight shares of 0.125 round to 0.13 and add up to 1.04, so its
  // first class drops to 0.09.
  fillDataSet(t, 1, kHeader1, valuesForCounts(0, 1, {1, 1, 1}));
  fillDataSet(t, 2, kHeader2, valuesForCounts(0, 1, {1, 1, 1, 1, 1, 1, 1, 1}));
  t.mainWindow().relativeCheck.value = 1;
  makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
  ASSERT_EQ(t.state().classCount, 8);
  const auto prints = printsOf(afterFrame(t));
  ASSERT_EQ(prints.size(), 4U + 8 * 3 + 2);  // no units
  expectTexts(prints, 0,
              {{15, 20, 12, QStringLiteral("身長")},
               {105, 40, 12, QStringLiteral("(cm)")},
               {195, 20, 12, QStringLiteral("2006年12")},
               {265, 20, 12, QStringLiteral("2組")}});
  // h = 63: rows at 72 + 22.5 + 63 i.
  expectTexts(prints, 4,
              {{30, 94.5F, 18, QStringLiteral("  0 ～   1")},
               {205, 94.5F, 18, QStringLiteral("0.34")},
               {270, 94.5F, 18, QStringLiteral("0.09")},
               {30, 157.5F, 18, QStringLiteral("  1 ～   2")},
               {205, 157.5F, 18, QStringLiteral("0.33")},
               {270, 157.5F, 18, QStringLiteral("0.13")}});
  // Index 14 is data set 1's value in row 3: four header texts, three rows of three texts, then
  // the class text. Its y is 94.5 + 3 × 63 = 283.5.
  expectText(prints[4 + 3 * 3 + 1], {205, 283.5F, 18, QStringLiteral("0.00")});  // an empty class
  // Whatever the shown values add up to, the total is "1", shifted right.
  expectTexts(prints, prints.size() - 2, {{222, 582, 18, QStringLiteral("1")}, {285, 582, 18, QStringLiteral("1")}});
}

TEST(TableDrawing, NegativeClassCountShowsHeaderAndTotalsOnly) {
  for (const bool relative : {false, true}) {
    SCOPED_TRACE(relative);
    TestProgram t;
    fillDataSet(t, 1, kHeader1, {10, 20});
    t.mainWindow().relativeCheck.value = relative ? 1 : 0;
    makeTable(t, QStringLiteral("100"), QStringLiteral("10"));
    // The start lies more than a width above the largest value, 20. That makes the count negative,
    // which still draws header and total, unlike a count of exactly 0.
    ASSERT_LT(t.state().classCount, 0);
    const auto calls = afterFrame(t);
    EXPECT_TRUE(linesOf(calls).empty());
    const auto prints = printsOf(calls);
    // Name, unit, label and total remain; the unit of the counts is a fifth text, left out for
    // relative frequencies.
    ASSERT_EQ(prints.size(), relative ? 4U : 5U);
    EXPECT_EQ(prints[0].text, QStringLiteral("身長"));
    if (relative)
      expectText(prints.back(), {222, 582, 18, QStringLiteral("1")});
    else
      expectText(prints.back(), {205, 582, 18, QStringLiteral("  0")});
  }
}

TEST(TableDrawing, NoClassesOrNoDataSetDrawsTheFrameOnly) {
  TestProgram t;
  fillDataSet(t, 1, kHeader1, {10, 20});
  // 21 exceeds the largest value by less than one width, which is what gives 0 and not a negative
  // count.
  makeTable(t, QStringLiteral("21"), QStringLiteral("10"));  // classCount 0, not refused
  ASSERT_EQ(t.state().classCount, 0);
  EXPECT_TRUE(afterFrame(t).empty());              // the frame and nothing else
  EXPECT_TRUE(t.state().variableName.isEmpty());   // nothing parsed
  EXPECT_EQ(t.dataSet(1).seriesLabel, QString());  // the fixture stores no label of its own

  // Set by hand so that the missing ticks are the only reason left for drawing nothing; the
  // drawing function is then called directly, without the button.
  t.state().classCount = 3;  // classes, but neither box ticked
  untick(t, 1);
  drawFrequencyTable(t.program);
  EXPECT_TRUE(afterFrame(t).empty());  // the frame and nothing else
  EXPECT_TRUE(t.state().variableName.isEmpty());
}

// The texts are UTF-8 because of the tilde, so they must be read with fromUtf8, not fromLatin1.
struct ClassTextCase {
  const char* name;
  double start, width;
  int row;
  const char* text;
};

TEST(TableDrawing, ClassTextFormatFollowsTheWidth) {
  // A fraction in either the start or the width gives both bounds the same number of decimals, at
  // most two, so 80.125 shows as 80.13. Whole bounds are padded to three characters; bounds with
  // decimals are not.
  const ClassTextCase cases[] = {
      {"width 13", 80, 13, 0, " 80 ～  93"},
      {"width 13, later row", 80, 13, 12, "236 ～ 249"},
      {"width 0.5", 80, 0.5, 0, "80.0 ～ 80.5"},
      {"width 0.25", 80, 0.25, 0, "80.00 ～ 80.25"},
      {"width 0.125, half up", 80, 0.125, 0, "80.00 ～ 80.13"},
      {"width 0.3", 80, 0.3, 1, "80.3 ～ 80.6"},
      {"width 1.5", 0, 1.5, 1, "1.5 ～ 3.0"},
      {"width 100, long bound", 900, 100, 1, "1000 ～ 1100"},
      {"negative start", -20, 10, 0, "-20 ～ -10"},
      {"decimal start, whole width", 0.5, 1, 0, "0.5 ～ 1.5"},
      {"negative decimal width", 10, -0.5, 0, "10.0 ～ 9.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(classText(c.start, c.width, c.row), QString::fromUtf8(c.text));
  }
}

TEST(TableDrawing, ClassTextsFollowEveryChangeOfTheClasses) {
  // The table keeps the class texts it drew last; a table with other classes, more rows or
  // the former classes again must show the texts of its own classes. The largest value is
  // 148.25.
  const struct {
    const char* start;
    const char* width;
    int classes;
    const char* first;
    const char* last;
  } tables[] = {
      {"80", "13", 6, " 80 ～  93", "145 ～ 158"}, {"80", "13", 6, " 80 ～  93", "145 ～ 158"},
      {"0", "13", 12, "  0 ～  13", "143 ～ 156"}, {"0", "26", 6, "  0 ～  26", "130 ～ 156"},
      {"80", "13", 6, " 80 ～  93", "145 ～ 158"}, {"80", "1.75", 40, "80.00 ～ 81.75", "148.25 ～ 150.00"},
      {"70", "13", 7, " 70 ～  83", "148 ～ 161"}, {"-0", "13", 12, "  0 ～  13", "143 ～ 156"},
      {"0", "13", 12, "  0 ～  13", "143 ～ 156"},
  };
  TestProgram t;
  fillDataSet(t, 1, kHeader1, valuesForCounts(80, 13, {3, 5, 8, 2, 1, 1}));
  for (const auto& table : tables) {
    SCOPED_TRACE(::testing::Message() << table.start << " " << table.width);
    makeTable(t, QString::fromLatin1(table.start), QString::fromLatin1(table.width));
    ASSERT_EQ(t.state().classCount, table.classes);
    const auto prints = printsOf(afterFrame(t));
    const auto rows = static_cast<std::size_t>(table.classes);
    ASSERT_EQ(prints.size(), 4U + 2 * rows + 1);
    EXPECT_EQ(prints[4].text, QString::fromUtf8(table.first));
    // Checking the last row as well as the first catches texts left over from a shorter or longer
    // table.
    EXPECT_EQ(prints[4 + 2 * (rows - 1)].text, QString::fromUtf8(table.last));
  }
}

TEST(TableDrawing, ClassTextUsesTheFullwidthTilde) {
  const QString text = classText(80, 13, 0);
  // The tilde U+FF5E looks much like the wave dash U+301C, so the code point is checked. The bound
  // " 80" fills positions 0 to 2, which puts the tilde at position 4 between two spaces.
  EXPECT_EQ(text.mid(3, 3), QString(QChar(0x20)) + QChar(0xFF5E) + QChar(0x20));
}

// Like ClassTextCase but without a name; the trace message identifies the case by its numbers.
struct ClassCase {
  double start;
  double width;
  int i;
  const char* text;
};

// Each pair of start and width is tried in rows 0, 1, 13 and 39, the last being the final row of a
// 40-class table. Bounds are rounded only for display: from 123.456 by 0.01, row 1 starts at
// 123.466 and shows 123.47. Large bounds such as 100000000000000 are written out without an
// exponent, and a bound reached from −0.05 by 0.05 shows 0.00 without a minus sign.
const ClassCase kClasses[] = {
    {0.0, 5.0, 0, "  0 ～   5"},
    {0.0, 5.0, 1, "  5 ～  10"},
    {0.0, 5.0, 13, " 65 ～  70"},
    {0.0, 5.0, 39, "195 ～ 200"},
    {80.0, 2.0, 0, " 80 ～  82"},
    {80.0, 2.0, 1, " 82 ～  84"},
    {80.0, 2.0, 13, "106 ～ 108"},
    {80.0, 2.0, 39, "158 ～ 160"},
    {-20.0, 5.0, 0, "-20 ～ -15"},
    {-20.0, 5.0, 1, "-15 ～ -10"},
    {-20.0, 5.0, 13, " 45 ～  50"},
    {-20.0, 5.0, 39, "175 ～ 180"},
    {0.5, 0.5, 0, "0.5 ～ 1.0"},
    {0.5, 0.5, 1, "1.0 ～ 1.5"},
    {0.5, 0.5, 13, "7.0 ～ 7.5"},
    {0.5, 0.5, 39, "20.0 ～ 20.5"},
    {1.25, 0.25, 0, "1.25 ～ 1.50"},
    {1.25, 0.25, 1, "1.50 ～ 1.75"},
    {1.25, 0.25, 13, "4.50 ～ 4.75"},
    {1.25, 0.25, 39, "11.00 ～ 11.25"},
    {0.0, 0.1, 0, "0.0 ～ 0.1"},
    {0.0, 0.1, 1, "0.1 ～ 0.2"},
    {0.0, 0.1, 13, "1.3 ～ 1.4"},
    {0.0, 0.1, 39, "3.9 ～ 4.0"},
    {0.0, 0.3, 0, "0.0 ～ 0.3"},
    {0.0, 0.3, 1, "0.3 ～ 0.6"},
    {0.0, 0.3, 13, "3.9 ～ 4.2"},
    {0.0, 0.3, 39, "11.7 ～ 12.0"},
    {-0.05, 0.05, 0, "-0.05 ～ 0.00"},
    {-0.05, 0.05, 1, "0.00 ～ 0.05"},
    {-0.05, 0.05, 13, "0.60 ～ 0.65"},
    {-0.05, 0.05, 39, "1.90 ～ 1.95"},
    {99802.0, 150.0, 0, "99802 ～ 99952"},
    {99802.0, 150.0, 1, "99952 ～ 100102"},
    {99802.0, 150.0, 13, "101752 ～ 101902"},
    {99802.0, 150.0, 39, "105652 ～ 105802"},
    {100000000000000.0, 10000000000000.0, 0, "100000000000000 ～ 110000000000000"},
    {100000000000000.0, 10000000000000.0, 1, "110000000000000 ～ 120000000000000"},
    {100000000000000.0, 10000000000000.0, 13, "230000000000000 ～ 240000000000000"},
    {100000000000000.0, 10000000000000.0, 39, "490000000000000 ～ 500000000000000"},
    {123.456, 0.01, 0, "123.46 ～ 123.47"},
    {123.456, 0.01, 1, "123.47 ～ 123.48"},
    {123.456, 0.01, 13, "123.59 ～ 123.60"},
    {123.456, 0.01, 39, "123.85 ～ 123.86"},
    {140.0, 13.0, 0, "140 ～ 153"},
    {140.0, 13.0, 1, "153 ～ 166"},
    {140.0, 13.0, 13, "309 ～ 322"},
    {140.0, 13.0, 39, "647 ～ 660"},
    {0.0, -5.0, 0, "  0 ～  -5"},
    {0.0, -5.0, 1, " -5 ～ -10"},
    {0.0, -5.0, 13, "-65 ～ -70"},
    {0.0, -5.0, 39, "-195 ～ -200"},
    {0.1, 2.5, 0, "0.1 ～ 2.6"},
    {0.1, 2.5, 1, "2.6 ～ 5.1"},
    {0.1, 2.5, 13, "32.6 ～ 35.1"},
    {0.1, 2.5, 39, "97.6 ～ 100.1"},
    {-6.0, 0.4, 0, "-6.0 ～ -5.6"},
    {-6.0, 0.4, 1, "-5.6 ～ -5.2"},
    {-6.0, 0.4, 13, "-0.8 ～ -0.4"},
    {-6.0, 0.4, 39, "9.6 ～ 10.0"},
};

TEST(TableDrawing, ClassTexts) {
  for (const ClassCase& c : kClasses) {
    SCOPED_TRACE(::testing::Message() << c.start << " " << c.width << " " << c.i);
    // As a std::string the result is compared by content with the UTF-8 literal, and a mismatch
    // prints readable text.
    EXPECT_EQ(classText(c.start, c.width, c.i).toStdString(), c.text);
  }
}

TEST(TableDrawing, SeriesLabelCutToSevenCharacters) {
  // The character 𠮷 takes two UTF-16 units, so its expected label has seven characters but eight
  // units. Cutting by QString length would lose the 4.
  const struct {
    const char* name;
    QString header;
    QString shown;
  } cases[] = {
      {"eight characters", QStringLiteral("x(y) 2006年12月(台)"), QStringLiteral("2006年12")},
      {"seven characters", QStringLiteral("x(y) 1234567(台)"), QStringLiteral("1234567")},
      {"short", QStringLiteral("x(y) 1組"), QStringLiteral("1組")},
      {"character outside the BMP counts once", QStringLiteral("x(y) ") + QString::fromUcs4(U"𠮷野家12345678"),
       QString::fromUcs4(U"𠮷野家1234")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    fillDataSet(t, 1, c.header, {1, 2});
    makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
    const auto prints = printsOf(afterFrame(t));
    ASSERT_GE(prints.size(), 3U);
    // The label is the third text, after the variable's name and unit. Headers here may lack a
    // count unit, hence the loose size check above.
    expectText(prints[2], {195, 20, 12, c.shown});
  }
}

// The chosen class's row lit first of all, between the lines above and below it, behind the
// frame and the texts; everything after it drawn as without a chosen class. Three classes
// from 140, 5 wide: rows floor(505 / 3) = 168 high from y = 75.
TEST(TableDrawing, TheChosenClassRowIsLitBehindTheTexts) {
  // The band leaves one pixel to the line on either side: row 0 spans 75 to 243 and is lit from 76
  // to 242, row 2 spans 411 to 579 and is lit from 412 to 578.
  const struct {
    const char* name;
    int chosen;
    bool relative;
    float top, bottom;
  } cases[] = {
      {"the first row", 0, false, 76, 242},
      {"the last row, relative frequencies", 2, true, 412, 578},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram plain;
    TestProgram t;
    // Both programs get identical data and settings, so the chosen class is the sole difference
    // between the two recordings.
    for (TestProgram* p : {&plain, &t}) {
      fillDataSet(*p, 1, kHeader1, valuesForCounts(140, 5, {1, 2, 3}));
      fillDataSet(*p, 2, kHeader2, valuesForCounts(140, 5, {2, 0, 1}));
      p->mainWindow().relativeCheck.value = c.relative ? 1 : 0;
      makeTable(*p, u"140"_s, u"5"_s);
    }
    t.state().chooseClass(c.chosen, t.dataSet(1));
    // Choosing is followed by an explicit redraw, so the recording compared below is the one made
    // with the class chosen.
    drawFrequencyTable(t.program);

    // afterFrame would not do here: the band comes before the frame, so the frame is no longer at
    // the front.
    std::vector<DrawCall> calls = t.tablePicture.callsSinceCls();
    ASSERT_FALSE(calls.empty());
    const DrawCall& band = calls.front();
    EXPECT_EQ(band.kind, Kind::Box);
    EXPECT_EQ(std::vector({band.x1, band.y1, band.x2, band.y2}), std::vector<float>({10, c.top, 320, c.bottom}));
    EXPECT_EQ(band.color, colors::lightGrey);
    EXPECT_EQ(band.fillStyle, FillStyle::Solid);
    EXPECT_EQ(band.fillColor, colors::lightGrey);
    // With the band removed, the remaining calls must match the plain table one for one, frame
    // included.
    calls.erase(calls.begin());
    const std::vector<DrawCall> before = plain.tablePicture.callsSinceCls();
    ASSERT_EQ(calls.size(), before.size());
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_TRUE(sameCall(calls[i], before[i])) << "call " << i;
  }
}

}  // namespace
}  // namespace tabulark
