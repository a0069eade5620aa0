// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"
#include "data/HeaderParsing.h"

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::TestProgram;

// Checks how the first line of a data set is cut into a variable with its unit and a series label
// with its unit. The parseHeaders tests put header lines into a fresh TestProgram, tick one, both
// or neither of the data sets, parse, and read the outcome back. The variable is held once in the
// program's state, while the series label and its unit belong to a data set. The ticks must be set
// before the parse, since they decide which lines are used. The last two tests call the splitting
// functions directly, without a program.
const QString kNoUnit = QStringLiteral("（　）");

struct HeaderCase {
  const char* name;
  QString line;
  QString variableName;
  QString variableUnit;
  QString seriesLabel;
  QString seriesUnit;
};

const HeaderCase kHeaderCases[] = {
    {"half-width brackets", QStringLiteral("年間消費電力量(kWh/年) 2006年12月(台)"), QStringLiteral("年間消費電力量"),
     QStringLiteral("(kWh/年)"), QStringLiteral("2006年12月"), QStringLiteral("(台)")},
    {"full-width brackets and space", QStringLiteral("身長（cm）　1組（人）"), QStringLiteral("身長"),
     QStringLiteral("（cm）"), QStringLiteral("1組"), QStringLiteral("（人）")},
    {"no space", QStringLiteral("身長(cm)"), QStringLiteral("身長"), QStringLiteral("(cm)"), QStringLiteral("度数"),
     kNoUnit},
    {"no brackets", QStringLiteral("身長 1組"), QStringLiteral("身長"), kNoUnit, QStringLiteral("1組"), kNoUnit},
    {"space first", QStringLiteral(" 1組(人)"), QString(), kNoUnit, QStringLiteral("1組"), QStringLiteral("(人)")},
    {"ends in its only space", QStringLiteral("身長(cm) "), QStringLiteral("身長"), QStringLiteral("(cm)"), QString(),
     kNoUnit},
    {"empty line", QString(), QString(), kNoUnit, QStringLiteral("度数"), kNoUnit},
    {"two half-width spaces", QStringLiteral("A B C(x)"), QStringLiteral("A"), kNoUnit, QStringLiteral("B C"),
     QStringLiteral("(x)")},
    {"full-width space wins", QStringLiteral("A B　C(x)"), QStringLiteral("A B"), kNoUnit, QStringLiteral("C"),
     QStringLiteral("(x)")},
    {"text after the closing bracket", QStringLiteral("重さ(kg)以下 1組"), QStringLiteral("重さ"),
     QStringLiteral("(kg)以下"), QStringLiteral("1組"), kNoUnit},
};

void setHeader(TestProgram& t, int k, const QString& line) { t.dataSet(k).dataLines[0] = line; }

// Ticks the boxes without their Click handler, which would fill the start and width boxes.
void select(TestProgram& t, bool first, bool second) {
  // The boxes count from 0 and the data sets from 1, so box 0 belongs to data set 1.
  t.mainWindow().dataSetChecks[0].value = first ? 1 : 0;
  t.mainWindow().dataSetChecks[1].value = second ? 1 : 0;
}

TEST(ParseHeaders, EveryHeaderFormForEitherDataSetAlone) {
  for (const int k : {1, 2}) {
    for (const HeaderCase& c : kHeaderCases) {
      SCOPED_TRACE(::testing::Message() << "data set " << k << ": " << c.name);
      // A new program for each case keeps the results of the case before from passing for this
      // one's.
      TestProgram t;
      setHeader(t, k, c.line);
      select(t, k == 1, k == 2);
      parseHeaders(t.program);
      EXPECT_EQ(t.state().variableName, c.variableName);
      EXPECT_EQ(t.state().variableUnit, c.variableUnit);
      EXPECT_EQ(t.dataSet(k).seriesLabel, c.seriesLabel);
      EXPECT_EQ(t.dataSet(k).seriesUnit, c.seriesUnit);
    }
  }
}

TEST(ParseHeaders, BothSelectedTakeTheVariableFromDataSet1) {
  TestProgram t;
  setHeader(t, 1, QStringLiteral("身長(cm) 1組(人)"));
  // The variable differs from data set 1's, so 体重 would show up below if this header supplied it.
  setHeader(t, 2, QStringLiteral("体重（kg）　2組（名）"));
  select(t, true, true);
  parseHeaders(t.program);
  EXPECT_EQ(t.state().variableName, QStringLiteral("身長"));
  EXPECT_EQ(t.state().variableUnit, QStringLiteral("(cm)"));
  EXPECT_EQ(t.dataSet(1).seriesLabel, QStringLiteral("1組"));
  EXPECT_EQ(t.dataSet(1).seriesUnit, QStringLiteral("(人)"));
  EXPECT_EQ(t.dataSet(2).seriesLabel, QStringLiteral("2組"));
  EXPECT_EQ(t.dataSet(2).seriesUnit, QStringLiteral("（名）"));
}

TEST(ParseHeaders, UnselectedDataSetKeepsWhatItHad) {
  TestProgram t;
  setHeader(t, 1, QStringLiteral("身長(cm) 1組(人)"));
  setHeader(t, 2, QStringLiteral("体重(kg) 2組(名)"));
  t.dataSet(1).seriesLabel = QStringLiteral("身長(cm) 1組(人)");  // as a load leaves it
  select(t, false, true);
  parseHeaders(t.program);
  EXPECT_EQ(t.state().variableName, QStringLiteral("体重"));
  EXPECT_EQ(t.state().variableUnit, QStringLiteral("(kg)"));
  EXPECT_EQ(t.dataSet(2).seriesLabel, QStringLiteral("2組"));
  EXPECT_EQ(t.dataSet(1).seriesLabel, QStringLiteral("身長(cm) 1組(人)"));
  // Still empty: a parse of this data set's header would have stored (人).
  EXPECT_EQ(t.dataSet(1).seriesUnit, QString());
}

TEST(ParseHeaders, NeitherSelectedParsesNothing) {
  TestProgram t;
  setHeader(t, 1, QStringLiteral("身長(cm) 1組(人)"));
  t.dataSet(1).seriesLabel = QStringLiteral("whole line");
  select(t, false, false);
  parseHeaders(t.program);
  EXPECT_EQ(t.state().variableName, QString());
  // Empty rather than kNoUnit, so the defaults are not filled in either.
  EXPECT_EQ(t.state().variableUnit, QString());
  EXPECT_EQ(t.dataSet(1).seriesLabel, QStringLiteral("whole line"));
}

TEST(ParseHeaders, ParsingTwiceGivesTheSameResult) {
  TestProgram t;
  setHeader(t, 1, QStringLiteral("身長(cm) 1組(人)"));
  select(t, true, false);
  parseHeaders(t.program);
  // The second parse must start from the header line again. Starting from the stored label 1組, it
  // would find no space and end with 度数.
  parseHeaders(t.program);
  EXPECT_EQ(t.state().variableName, QStringLiteral("身長"));
  EXPECT_EQ(t.dataSet(1).seriesLabel, QStringLiteral("1組"));
  EXPECT_EQ(t.dataSet(1).seriesUnit, QStringLiteral("(人)"));
}

TEST(SplitHeaderLine, SpacesAfterTheSplittingOneStayInTheSeriesPart) {
  // Only the space at the cut is dropped; the second one stays in front of 1組.
  EXPECT_EQ(splitHeaderLine(QStringLiteral("身長  1組")),
            (HeaderSplit{QStringLiteral("身長"), QStringLiteral(" 1組")}));
  EXPECT_EQ(splitHeaderLine(QStringLiteral("A　B　C")), (HeaderSplit{QStringLiteral("A"), QStringLiteral("B　C")}));
}

TEST(SplitUnit, BothKindsOfBracketSplitAtTheFirst) {
  // Whichever bracket comes first makes the cut, of either kind, unlike the spaces, where a
  // full-width one wins even when it comes later.
  EXPECT_EQ(splitUnit(QStringLiteral("身長(cm)（m）")),
            (HeaderSplit{QStringLiteral("身長"), QStringLiteral("(cm)（m）")}));
  EXPECT_EQ(splitUnit(QStringLiteral("身長（cm）(m)")),
            (HeaderSplit{QStringLiteral("身長"), QStringLiteral("（cm）(m)")}));
  // No closing bracket is needed, and later opening ones stay in the unit.
  EXPECT_EQ(splitUnit(QStringLiteral("a(b(c")), (HeaderSplit{QStringLiteral("a"), QStringLiteral("(b(c")}));
  EXPECT_EQ(splitUnit(QStringLiteral("(cm)")), (HeaderSplit{QString(), QStringLiteral("(cm)")}));
}

}  // namespace
}  // namespace tabulark
