// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"
#include "app/FollowingWindows.h"
#include "surface/Color.h"

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::TestProgram;
using Kind = DrawCall::Kind;

constexpr Color kDarkBlue = 0x008B0000;    // RGB(0, 0, 139)
constexpr Color kDarkOrange = 0x000055CC;  // RGB(204, 85, 0)
const QString kKey = QStringLiteral("look/highContrast");

std::vector<DrawCall> boxes(const RecordingSurface& s) {
  std::vector<DrawCall> out;
  for (const DrawCall& d : s.callsSinceCls())
    if (d.kind == Kind::Box) out.push_back(d);
  return out;
}

// Both data sets loaded and a histogram of both drawn, with the box plots open.
struct Drawn : TestProgram {
  explicit Drawn(const QHash<QString, QString>& settings = {}) : TestProgram(settings) {
    writeDataLines(
        1, {QStringLiteral("身長(cm) 1組(人)"), QStringLiteral("141"), QStringLiteral("146"), QStringLiteral("152")});
    writeDataLines(2, {QStringLiteral("身長(cm) 2組(人)"), QStringLiteral("143"), QStringLiteral("158")});
    MainWindowControls& f = mainWindow();
    f.loadButton1.click();
    f.loadButton2.click();
    f.graphMenu.items[0].click();  // the box plots
    f.startBox.text = QStringLiteral("140");
    f.widthBox.text = QStringLiteral("5");
    f.graphKind.select(kHistogramOption);
    f.graphButton.click();
  }
  MenuItemModel& lookItem() { return mainWindow().graphMenu.items[kLookItem]; }
};

// The menu item switches the look, keeps the choice and draws the graph and the box plots
// again in it; switched back, they are as they were.
TEST(Look, SwitchingRedrawsTheGraphAndTheBoxPlotsAndKeepsTheChoice) {
  Drawn t;
  ASSERT_TRUE(t.shell.messages.empty());
  EXPECT_EQ(t.lookItem().caption, QStringLiteral("見分けやすい色にする"));
  const std::vector<DrawCall> usualBars = boxes(t.graphPicture);
  ASSERT_FALSE(usualBars.empty());
  EXPECT_EQ(usualBars.front().fillStyle, FillStyle::DiagonalCross);

  t.lookItem().click();
  EXPECT_EQ(t.shell.settings.value(kKey), QStringLiteral("yes"));
  EXPECT_EQ(t.lookItem().caption, QStringLiteral("いつもの色にもどす"));
  const std::vector<DrawCall> bars = boxes(t.graphPicture);
  ASSERT_EQ(bars.size(), usualBars.size() + 2);  // and each legend's sample of the bars
  EXPECT_EQ(bars.front().color, kDarkBlue);
  EXPECT_EQ(bars.front().fillStyle, FillStyle::Solid);
  EXPECT_EQ(bars.back().color, kDarkOrange);
  EXPECT_EQ(bars.back().fillStyle, FillStyle::DiagonalCross);

  const std::vector<DrawCall> plots = boxes(t.boxPlotPicture);
  ASSERT_EQ(plots.size(), 2U);
  EXPECT_EQ(plots[0].fillStyle, FillStyle::Transparent);
  EXPECT_EQ(plots[0].color, kDarkBlue);  // the outline
  EXPECT_EQ(plots[0].drawWidth, 2);
  EXPECT_EQ(plots[1].fillStyle, FillStyle::DiagonalCross);
  EXPECT_EQ(plots[1].fillColor, kDarkOrange);
  EXPECT_EQ(plots[1].color, kDarkOrange);
  // The figure of the quartiles: each heading's sample as the box's inside, the marks in the colours.
  std::vector<DrawCall> figure = boxes(t.quartileFigure);
  ASSERT_FALSE(figure.empty());
  EXPECT_EQ(figure.front().fillStyle, FillStyle::Transparent);
  EXPECT_EQ(figure[1].fillColor, kDarkBlue);
  EXPECT_EQ(figure.back().fillColor, kDarkOrange);

  // With the print sheet open, its copy of the graph is taken again.
  t.shell.answers.push_back(QStringLiteral("山田"));
  t.mainWindow().printButton.click();
  const std::size_t copies = t.sheetGraphPicture.callsOfKind(Kind::PaintPicture).size();
  t.lookItem().click();
  EXPECT_EQ(t.shell.settings.value(kKey), QStringLiteral("no"));
  EXPECT_EQ(t.lookItem().caption, QStringLiteral("見分けやすい色にする"));
  EXPECT_EQ(t.sheetGraphPicture.callsOfKind(Kind::PaintPicture).size(), copies + 1);
  const std::vector<DrawCall> again = boxes(t.graphPicture);
  ASSERT_EQ(again.size(), usualBars.size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].color, usualBars[i].color);
    EXPECT_EQ(again[i].fillStyle, FillStyle::DiagonalCross);
    EXPECT_EQ(again[i].fillColor, colors::black);
  }
  const std::vector<DrawCall> usualPlots = boxes(t.boxPlotPicture);
  ASSERT_EQ(usualPlots.size(), 2U);
  EXPECT_EQ(usualPlots[0].fillStyle, FillStyle::Solid);
  EXPECT_EQ(usualPlots[0].fillColor, colors::dataSet1);
  EXPECT_EQ(usualPlots[0].color, colors::gridLine);
  EXPECT_EQ(usualPlots[0].drawWidth, 1);
  figure = boxes(t.quartileFigure);
  EXPECT_EQ(figure.front().fillStyle, FillStyle::Solid);
  EXPECT_EQ(figure.front().fillColor, colors::dataSet1);
}

// The look kept by an earlier run is the one the program starts in; without one, the usual.
TEST(Look, StartUpTakesTheKeptChoice) {
  EXPECT_FALSE(TestProgram().state().highContrast);
  EXPECT_FALSE(TestProgram({{kKey, QStringLiteral("no")}}).state().highContrast);
  Drawn t({{kKey, QStringLiteral("yes")}});
  EXPECT_TRUE(t.state().highContrast);
  EXPECT_EQ(t.lookItem().caption, QStringLiteral("いつもの色にもどす"));
  EXPECT_EQ(boxes(t.graphPicture).front().color, kDarkBlue);
  EXPECT_EQ(boxes(t.boxPlotPicture).front().fillStyle, FillStyle::Transparent);
}

// A graph the pupil has not drawn is not drawn by the switch: the empty frame stays.
TEST(Look, SwitchingLeavesAnEmptyGraphEmpty) {
  TestProgram t;
  const std::size_t calls = t.graphPicture.calls().size();
  t.mainWindow().graphMenu.items[kLookItem].click();
  EXPECT_TRUE(t.state().highContrast);
  EXPECT_EQ(t.graphPicture.calls().size(), calls);
}

}  // namespace
}  // namespace tabulark
