// Faults found by the fuzz targets in code this suite does not own, kept as reproducers.
// Each is disabled until its fault is mended; enable it then, and it stays as the
// regression case.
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

}  // namespace
}  // namespace tabulark
