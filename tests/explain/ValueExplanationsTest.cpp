#include "ShownText.h"
#include "WidgetProgram.h"
#include "ui/ProgramWindow.h"
#include "ui/ValueExplanation.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using namespace Qt::StringLiterals;

// What a value label says on hover and to a screen reader.
void expectExplained(QWidget* window, const QString& label, const QString& explanation) {
  SCOPED_TRACE(label.toStdString());
  auto* value = window->findChild<QLabel*>(label);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(testing::shownAsGuessed(value->toolTip()).toStdString(), explanation.toStdString());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(value)->text(QAccessible::Description).toStdString(),
            explanation.toStdString());
  if (explanation.isEmpty()) {
    EXPECT_TRUE(value->toolTip().isEmpty());
  }
}

TEST(ValueExplanations, TheRepresentativeValuesExplainThemselves) {
  testing::WidgetProgram w;
  w.program.state.dataSet(1).range = 38.0;
  w.program.mainWindow.statsButton1.enabled = true;
  w.window->refresh();
  w.child<QPushButton>("StatsButton1")->click();
  QApplication::processEvents();
  ProgramWindow* window = w.window->windowOf(w.program.statsWindow1);
  ASSERT_NE(window, nullptr);
  const QString rangeText = window->findChild<QLabel*>(u"Label3_0"_s)->text();
  const QRect rangePlace = window->findChild<QLabel*>(u"Label3_0"_s)->geometry();

  w.program.statsWindow1.explanations = {u"最大値 178 − 最小値 140 = 38"_s, u"合計 <b>4850</b> ÷ 32 = 151.5625"_s,
                                         QString(), u"150 以上 155 未満の階級値\n152.5"_s};
  w.window->refresh();
  for (int i = 0; i < 4; ++i)
    expectExplained(window, u"Label3_%1"_s.arg(i), w.program.statsWindow1.explanations[static_cast<std::size_t>(i)]);
  // The value itself stays as it was, where it was.
  EXPECT_EQ(window->findChild<QLabel*>(u"Label3_0"_s)->text(), rangeText);
  EXPECT_EQ(window->findChild<QLabel*>(u"Label3_0"_s)->geometry(), rangePlace);

  w.program.statsWindow1.explanations = {};
  w.window->refresh();
  expectExplained(window, u"Label3_0"_s, QString());
}

TEST(ValueExplanations, ThePrintSheetsValuesExplainThemselves) {
  testing::WidgetProgram w;
  w.shell.answers.push_back(u"山田 花子"_s);
  w.child<QPushButton>("PrintButton")->click();
  QApplication::processEvents();
  ProgramWindow* sheet = w.window->windowOf(w.program.printSheet);
  ASSERT_NE(sheet, nullptr);
  for (std::size_t i = 0; i < 8; ++i) w.program.printSheet.explanations[i] = u"説明 %1 <i>x</i>"_s.arg(i);
  w.window->refresh();
  for (int i = 0; i < 8; ++i) expectExplained(sheet, u"Label3_%1"_s.arg(i), u"説明 %1 <i>x</i>"_s.arg(i));
}

}  // namespace
}  // namespace tabulark

namespace tabulark {
namespace {

// A long explanation shows in lines no wider than half the screen, broken where a line may
// break; nothing is added or lost but the breaks.
TEST(ValueExplanations, LongExplanationsBreakIntoLinesThatFit) {
  testing::widgetApplication();
  QWidget widget;
  QStringList values;
  for (int i = 1; i <= 40; ++i) values << u"150.%1"_s.arg(i, 2, 10, QLatin1Char('0'));
  const QString longList = u"150 以上 152 未満の値："_s + values.join(u", "_s) + u" ほか 20 個（合わせて 60 個）"_s;
  const QString longJapanese =
      QString(u"変量は「身長」、単位は「(cm)」（資料〔 1.txt 〕の見出しから）。"_s).repeated(4);
  const int widest = std::min(560, widget.screen()->availableGeometry().width() / 2);
  const QFontMetrics metrics(QToolTip::font());
  struct Case {
    QString text;
    int lines;  // at least
  };
  const Case cases[] = {{u"最大値 178 − 最小値 140 = 38"_s, 1},
                        {longList, 3},
                        {longJapanese, 3},
                        {u"一行目\n二行目"_s, 2},
                        {QString(200, QLatin1Char('x')), 1}};  // no place to break: one line
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.left(20).toStdString());
    const QString shown = testing::shownAsGuessed(explanationToolTip(c.text, &widget));
    const QStringList lines = shown.split(QLatin1Char('\n'));
    EXPECT_GE(lines.size(), c.lines);
    const bool ownBreaks = c.text.contains(QLatin1Char('\n'));
    EXPECT_EQ(ownBreaks ? shown : lines.join(QString()), c.text);
    if (!c.text.startsWith(QLatin1Char('x'))) {
      for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), widest) << line.toStdString();
    }
  }
}

}  // namespace
}  // namespace tabulark
