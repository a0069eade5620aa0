// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Faults the fuzz targets and the random-use test found, kept as regression cases.
#include "Invariants.h"
#include "TestProgram.h"

#include "numbers/NumberRules.h"
#include "numbers/TableFormats.h"
#include "stats/StatsHandlers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

// canonicalText(DBL_MAX) rounded to " 1.79769313486232E+308", beyond the double range, so a
// data file holding 1.7976931348623157e308 stored a value that read back as infinity. The
// largest doubles are cut to 15 digits instead of rounded up.
TEST(NumberRulesFindings, LargestDoubleReadsBackFinite) {
  for (double x : {DBL_MAX, -DBL_MAX, std::nextafter(DBL_MAX, 0.0)}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(std::isfinite(leadingNumber(canonicalText(x)))) << canonicalText(x).toStdString();
    EXPECT_TRUE(std::isfinite(leadingNumber(numberText(x)))) << numberText(x).toStdString();
    EXPECT_TRUE(std::isfinite(leadingNumber(formatFixed(x, 2)))) << formatFixed(x, 2).toStdString();
  }
}

// Data set 2 keeps its mode in single precision; a class width typed as 1e39 gave one class
// whose mark, 5e38, is beyond the single range, and the mode became an infinity (the window of data set 2 and
// the print sheet showed nothing for it). Such classes are refused now, as other widths that
// cannot make classes; data set 1 alone still takes them, as its mode is a double.
TEST(FrequencyFindings, HugeClassesWithDataSet2AreRefused) {
  testing::TestProgram t;
  t.writeDataLines(1, {QStringLiteral("身長(cm) 1組(人)"), QStringLiteral("80"), QStringLiteral("215")});
  t.writeDataLines(2, {QStringLiteral("身長(cm) 2組(人)"), QStringLiteral("80"), QStringLiteral("215")});
  t.mainWindow().loadButton2.click();
  ASSERT_TRUE(t.mainWindow().dataSetChecks[1].ticked());
  t.mainWindow().startBox.text = QStringLiteral("0");
  t.mainWindow().widthBox.text = QStringLiteral("1e39");
  t.mainWindow().tableButton.click();
  EXPECT_EQ(t.state().classCount, 0);
  ASSERT_EQ(t.shell.messages.size(), 1u);
  EXPECT_EQ(t.shell.messages[0].prompt, QStringLiteral("階級の幅を大きくしましょう。"));
  EXPECT_TRUE(std::isfinite(t.dataSet(2).mode.value)) << t.dataSet(2).mode.value;

  t.mainWindow().loadButton1.click();
  t.mainWindow().dataSetChecks[1].setValue(false);
  t.mainWindow().startBox.text = QStringLiteral("0");
  t.mainWindow().widthBox.text = QStringLiteral("1e39");
  t.mainWindow().tableButton.click();
  EXPECT_EQ(t.state().classCount, 1);
  EXPECT_EQ(t.dataSet(1).mode.value, 5e38);
}

// The broken rules, one a line; empty when all hold.
std::string broken(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// The box plots of a data set loaded alone: their table against the textbook's five numbers
// and every mark inside the drawing.
struct BoxPlotCase {
  const char* name;
  int dataSet;
  QStringList lines;
};

void PrintTo(const BoxPlotCase& c, std::ostream* os) { *os << c.name; }

class BoxPlotFindings : public ::testing::TestWithParam<BoxPlotCase> {};

TEST_P(BoxPlotFindings, NumbersAgreeWithTheTextbookAndMarksStayInside) {
  const BoxPlotCase& c = GetParam();
  testing::TestProgram t;
  showWindow(t.program, t.program.boxPlot);  // open: the loads below draw in it
  t.writeDataLines(c.dataSet, c.lines);
  (c.dataSet == 1 ? t.mainWindow().loadButton1 : t.mainWindow().loadButton2).click();
  ASSERT_TRUE(t.mainWindow().dataSetChecks[static_cast<std::size_t>(c.dataSet - 1)].ticked());
  EXPECT_EQ(broken(robust::boxPlotViolations(t.program)), "");
  EXPECT_EQ(broken(robust::boxPlotDrawingViolations(t.boxPlotPicture)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Found, BoxPlotFindings,
    ::testing::Values(
        // Stored as "4E-05" and "4.7E-05": the decimals were counted on the exponent form,
        // and the median 0.0000435 was shown as 0.000044.
        BoxPlotCase{"TinyValues", 1, {QStringLiteral("濃度(mg) A(回)"), u"0.00004"_s, u"0.000047"_s}},
        // Equal values whose mean is a hair above them: a scale a few units of the last
        // digit wide, the box at x -310.
        BoxPlotCase{"EqualTinyValues",
                    1,
                    {QStringLiteral("濃度(mg) A(回)"), u"0.0001"_s, u"0.0001"_s, u"0.0001"_s, u"0.0001"_s, u"0.0001"_s,
                     u"0.0001"_s, u"0.0001"_s, u"0.0001"_s, u"0.0001"_s, u"0.0001"_s, u"0.0001"_s}},
        // A value near the end of the double range: the scale's high end overflowed and
        // every mark was at x NaN.
        BoxPlotCase{"LargestValue", 1, {QStringLiteral("x(m) A(回)"), u"1.7E+308"_s}},
        // A long observed variable: the scale's title began left of the drawing.
        BoxPlotCase{"LongTitle",
                    2,
                    {QStringLiteral(
                         "一日の家庭での学習時間と睡眠時間と読書時間と運動時間とテレビを見る時間の合計(時間) 2組(人)"),
                     u"1"_s, u"2"_s}}),
    [](const ::testing::TestParamInfo<BoxPlotCase>& param) { return param.param.name; });

// A tab in a header stood in the copied text as it was: the heading line had more cells
// than the lines of values, and a spreadsheet shifted every column after it.
TEST(CopyFindings, ATabInAHeaderKeepsTheCopiedCellsInTheirColumns) {
  testing::TestProgram t;
  t.writeDataLines(1, {QStringLiteral("身長(cm) 1\t組(人)"), u"150"_s, u"152"_s, u"161"_s});
  t.mainWindow().loadButton1.click();
  t.mainWindow().startBox.text = QStringLiteral("150");
  t.mainWindow().widthBox.text = QStringLiteral("5");
  t.mainWindow().tableButton.click();
  t.program.mainWindow.tableMenu.items.at(0).click();
  const std::vector<TableColumn>& columns = t.program.cumulativeTable.columns;
  ASSERT_EQ(columns.size(), 6u);
  t.program.cumulativeTable.copy.click();
  ASSERT_EQ(t.shell.copiedTables.size(), 1u);
  EXPECT_EQ(broken(robust::copiedTableViolations(columns, robust::everyCell(columns), true,
                                                 t.shell.copiedTables[0].tabText, t.shell.copiedTables[0].html)),
            "");
}

// The main window closed by its title-bar box while a new window was open ended the program at once,
// and so did the last of the older windows closed after it.
struct EndCase {
  const char* name;
  std::function<void(testing::TestProgram&)> open;   // before the main window is closed
  std::function<void(testing::TestProgram&)> close;  // the windows left, one by one
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndFindings : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndFindings, TheProgramEndsWithItsLastWindow) {
  const EndCase& c = GetParam();
  testing::TestProgram t;
  t.writeDataLines(1, {QStringLiteral("身長(cm) 1組(人)"), u"150"_s, u"152"_s, u"161"_s});
  t.mainWindow().loadButton1.click();
  t.mainWindow().startBox.text = QStringLiteral("150");
  t.mainWindow().widthBox.text = QStringLiteral("5");
  t.mainWindow().tableButton.click();
  c.open(t);
  closeMainWindowByTitleBar(t.program);
  EXPECT_EQ(broken(robust::endViolations(t.program, t.shell.endProgramCalls)), "") << "after the main window";
  c.close(t);
  EXPECT_FALSE(robust::anyWindowLeft(t.program));
  EXPECT_EQ(broken(robust::endViolations(t.program, t.shell.endProgramCalls)), "") << "after the last";
}

INSTANTIATE_TEST_SUITE_P(
    Found, EndFindings,
    ::testing::Values(EndCase{"BoxPlotsClosedByTheirButton",
                              [](testing::TestProgram& u) { u.program.mainWindow.graphMenu.items.at(0).click(); },
                              [](testing::TestProgram& u) { u.program.boxPlot.close.click(); }},
                      EndCase{"CumulativeTableClosedByItsTitleBar",
                              [](testing::TestProgram& u) { u.program.mainWindow.tableMenu.items.at(0).click(); },
                              [](testing::TestProgram& u) { closeByTitleBar(u.program, u.program.cumulativeTable); }},
                      EndCase{"StatsWindow1ThenTheBoxPlots",
                              [](testing::TestProgram& u) {
                                u.mainWindow().statsButton1.click();
                                u.program.mainWindow.graphMenu.items.at(0).click();
                              },
                              [](testing::TestProgram& u) {
                                closeStatsWindow(u.program, 1);
                                EXPECT_EQ(u.shell.endProgramCalls, 0)
                                    << "StatsWindow1 closed, the box plots still open";
                                closeByTitleBar(u.program, u.program.boxPlot);
                              }}),
    [](const ::testing::TestParamInfo<EndCase>& param) { return param.param.name; });

}  // namespace
}  // namespace tabulark
