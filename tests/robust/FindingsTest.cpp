// Faults found by the fuzz targets in code this suite does not own, kept as reproducers.
// Each is disabled until its fault is mended; enable it then, and it stays as the
// regression case.
#include "TestProgram.h"

#include "data/NumberRules.h"
#include "frequency/TableFormats.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace tabulark {
namespace {

// canonicalText(DBL_MAX) rounds to " 1.79769313486232E+308", beyond the double range, so
// a data file holding 1.7976931348623157e308 stores a value that reads back as infinity,
// and the load's minimum, maximum, sum and range become infinite or NaN.
TEST(NumberRulesFindings, DISABLED_LargestDoubleReadsBackFinite) {
  for (double x : {DBL_MAX, -DBL_MAX, std::nextafter(DBL_MAX, 0.0)}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(std::isfinite(leadingNumber(canonicalText(x)))) << canonicalText(x).toStdString();
    EXPECT_TRUE(std::isfinite(leadingNumber(numberText(x)))) << numberText(x).toStdString();
    EXPECT_TRUE(std::isfinite(leadingNumber(formatFixed(x, 2)))) << formatFixed(x, 2).toStdString();
  }
}

// Data set 2's mode is held in single precision; a class width typed as 1e39 gives one
// class whose mark, 5e38, is beyond the single range, and the mode becomes an infinity
// (Form3 and the print sheet then show nothing for it).
TEST(FrequencyFindings, DISABLED_SingleModeOfAHugeClassStaysFinite) {
  testing::TestProgram t;
  t.writeDataLines(2, {QStringLiteral("身長(cm) 1組(人)"), QStringLiteral("80"), QStringLiteral("215")});
  t.form1().command3.click();
  ASSERT_TRUE(t.form1().check1[1].ticked());
  t.form1().text1.text = QStringLiteral("0");
  t.form1().text2.text = QStringLiteral("1e39");
  t.form1().command4.click();
  ASSERT_EQ(t.state().classCount, 1);
  EXPECT_TRUE(std::isfinite(t.dataSet(2).mode.value)) << t.dataSet(2).mode.value;
}

}  // namespace
}  // namespace tabulark
