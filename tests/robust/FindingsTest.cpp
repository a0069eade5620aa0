// Faults the fuzz targets found, kept as regression cases.
#include "TestProgram.h"

#include "data/NumberRules.h"
#include "frequency/TableFormats.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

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
// whose mark, 5e38, is beyond the single range, and the mode became an infinity (Form3 and
// the print sheet showed nothing for it). Such classes are refused now, as other widths that
// cannot make classes; data set 1 alone still takes them, as its mode is a double.
TEST(FrequencyFindings, HugeClassesWithDataSet2AreRefused) {
  testing::TestProgram t;
  t.writeDataLines(1, {QStringLiteral("身長(cm) 1組(人)"), QStringLiteral("80"), QStringLiteral("215")});
  t.writeDataLines(2, {QStringLiteral("身長(cm) 2組(人)"), QStringLiteral("80"), QStringLiteral("215")});
  t.form1().command3.click();
  ASSERT_TRUE(t.form1().check1[1].ticked());
  t.form1().text1.text = QStringLiteral("0");
  t.form1().text2.text = QStringLiteral("1e39");
  t.form1().command4.click();
  EXPECT_EQ(t.state().classCount, 0);
  ASSERT_EQ(t.shell.messages.size(), 1u);
  EXPECT_EQ(t.shell.messages[0].prompt, QStringLiteral("階級の幅を大きくしましょう。"));
  EXPECT_TRUE(std::isfinite(t.dataSet(2).mode.value)) << t.dataSet(2).mode.value;

  t.form1().command1.click();
  t.form1().check1[1].setValue(false);
  t.form1().text1.text = QStringLiteral("0");
  t.form1().text2.text = QStringLiteral("1e39");
  t.form1().command4.click();
  EXPECT_EQ(t.state().classCount, 1);
  EXPECT_EQ(t.dataSet(1).mode.value, 5e38);
}

}  // namespace
}  // namespace tabulark
