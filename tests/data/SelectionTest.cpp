// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"
#include "data/DataLoading.h"
#include "data/Selection.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::TestProgram;

// Checks what the start and width boxes show as data sets are loaded, ticked and unticked. With
// both ticked they show the smaller start and the larger width, with one ticked that set's own
// values, and with neither ticked nothing. The values live in classStart and classWidth of each
// data set, so they outlast an untick. The tests reach this either through setValue and
// loadDataSet, which update the boxes by themselves, or by writing the ticks directly and then
// calling selectDataSets.
struct Texts {
  QString startText;
  QString widthText;
  bool operator==(const Texts&) const = default;
};

// GoogleTest prints a failed comparison with this; the quotes keep an empty text visible.
std::ostream& operator<<(std::ostream& os, const Texts& t) {
  return os << '"' << t.startText.toStdString() << "\" \"" << t.widthText.toStdString() << '"';
}

Texts texts(TestProgram& t) { return {t.mainWindow().startBox.text, t.mainWindow().widthBox.text}; }

// Data set 1 proposes 80 and 13, data set 2 proposes 70 and 10.
void loadBoth(TestProgram& t) {
  // The smaller start and the larger width come from different data sets, so 70 with 13 can only
  // appear when both are combined.
  t.writeDataLines(1, {QStringLiteral("身長(cm) 1組(人)"), u"80"_s, u"215"_s});
  t.writeDataLines(2, {QStringLiteral("身長(cm) 2組(人)"), u"70"_s, u"175"_s});
}

TEST(SelectDataSets, TheSequenceOfLoadsAndTicks) {
  TestProgram t;
  loadBoth(t);
  loadDataSet(t.program, 1);
  EXPECT_TRUE(t.mainWindow().dataSetChecks[0].ticked());
  EXPECT_EQ(texts(t), (Texts{u"80"_s, u"13"_s}));
  loadDataSet(t.program, 2);
  EXPECT_TRUE(t.mainWindow().dataSetChecks[1].ticked());
  EXPECT_EQ(texts(t), (Texts{u"70"_s, u"13"_s}));
  // Data set 2 alone is left, so the width falls from 13 to its own 10 while the start stays 70.
  t.mainWindow().dataSetChecks[0].setValue(0);
  EXPECT_EQ(texts(t), (Texts{u"70"_s, u"10"_s}));
  t.mainWindow().dataSetChecks[1].setValue(0);
  EXPECT_EQ(texts(t), (Texts{u""_s, u""_s}));
  // Ticking again brings back 80 and 13 without another load.
  t.mainWindow().dataSetChecks[0].setValue(1);
  EXPECT_EQ(texts(t), (Texts{u"80"_s, u"13"_s}));
}

TEST(SelectDataSets, EachCaseOfTheTwoBoxes) {
  // The starts are compared as numbers, so -30 wins over -20. Only ticked sets count: with the
  // first alone, 80 is shown although the second has 70.
  const struct {
    const char* name;
    double start1, width1, start2, width2;
    bool tick1, tick2;
    Texts shown;
  } cases[] = {
      {"both: smaller start, larger width", 80, 13, 70, 10, true, true, {u"70"_s, u"13"_s}},
      {"both: the other way round", 60, 5, 70, 10, true, true, {u"60"_s, u"10"_s}},
      {"both: equal starts", 40, 2, 40, 3, true, true, {u"40"_s, u"3"_s}},
      {"both: negative starts", -20, 2, -30, 2, true, true, {u"-30"_s, u"2"_s}},
      {"first only", 80, 13, 70, 10, true, false, {u"80"_s, u"13"_s}},
      {"second only", 80, 13, 70, 10, false, true, {u"70"_s, u"10"_s}},
      {"neither", 80, 13, 70, 10, false, false, {u""_s, u""_s}},
      {"a width below one", 10, 0.5, 0, 0, true, false, {u"10"_s, u"0.5"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    t.dataSet(1).classStart = c.start1;
    t.dataSet(1).classWidth = c.width1;
    t.dataSet(2).classStart = c.start2;
    t.dataSet(2).classWidth = c.width2;
    // Text already in the boxes must be replaced, and with neither set ticked it must be cleared.
    t.mainWindow().startBox.text = QStringLiteral("typed");
    t.mainWindow().widthBox.text = QStringLiteral("typed");
    // Writing value directly leaves the update to the one call of selectDataSets below.
    t.mainWindow().dataSetChecks[0].value = c.tick1 ? 1 : 0;
    t.mainWindow().dataSetChecks[1].value = c.tick2 ? 1 : 0;
    selectDataSets(t.program);
    EXPECT_EQ(texts(t), c.shown);
  }
}

TEST(SelectDataSets, ShowsTheValuesTheLastTableUsed) {
  TestProgram t;
  loadBoth(t);
  loadDataSet(t.program, 1);
  // A table made from typed values leaves them in classStart and classWidth.
  t.dataSet(1).classStart = 85;
  // Differs from the 13 proposed at loading, so proposing afresh on the tick would be noticed.
  t.dataSet(1).classWidth = 12.5;
  t.mainWindow().dataSetChecks[0].setValue(0);
  t.mainWindow().dataSetChecks[0].setValue(1);
  EXPECT_EQ(texts(t), (Texts{u"85"_s, u"12.5"_s}));
}

TEST(SelectDataSets, ADataSetWithoutValuesShowsEmptyTexts) {
  TestProgram t;
  // Nothing was loaded into data set 2, so its tick must give empty texts rather than zeros.
  t.mainWindow().dataSetChecks[1].value = 1;
  selectDataSets(t.program);
  EXPECT_EQ(texts(t), (Texts{u""_s, u""_s}));
}

}  // namespace
}  // namespace tabulark
