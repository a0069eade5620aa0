#include "frequency/TableDrawing.h"

#include "core/Program.h"
#include "data/HeaderParsing.h"
#include "data/TableFormats.h"
#include "surface/Surface.h"

#include <cmath>
#include <string>
#include <vector>

namespace tabulark {

namespace {

// The fixed frame, "合 計", "以上" and "未満": what every table shows.
void drawTableFrame(Surface& s) {
  for (float y : {11.0F, 10.0F, 61.0F, 60.0F, 580.0F, 581.0F, 610.0F, 611.0F}) s.line(10, y, 310, 0, colors::gridLine);
  s.line(190, 10, 0, 600, colors::gridLine);
  s.setFontSize(18);
  s.setCurrentX(50);
  s.setCurrentY(583);
  s.print(QStringLiteral("合 計"));
  s.setFontSize(10);
  s.setCurrentX(50);
  s.setCurrentY(63);
  s.print(QStringLiteral("以上"));
  s.setCurrentX(120);
  s.setCurrentY(63);
  s.print(QStringLiteral("未満"));
}

// The vertical lines that the texts stay left of: the one after the class texts and the one
// between the two data sets' columns.
constexpr float kClassColumnEnd = 190;
constexpr float kFirstColumnEnd = 260;

// A text at (x, y) that ends left of the vertical line at `lineX`, or anywhere for kAnyWidth.
void printLeftOf(Surface& s, float x, double y, const QString& text, float lineX = kAnyWidth) {
  s.printAt(x, px(y), text, lineX - x);
}

// The first `count` characters; a character outside the BMP counts as one, as everywhere
// in the header texts.
QString firstCharacters(const QString& text, int count) {
  qsizetype end = 0;
  for (int n = 0; n < count && end < text.size(); ++n)
    end += text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate() ? 2 : 1;
  return text.left(end);
}

// The columns of one data set: series label, unit, values and total, and the line its texts
// stay left of (data set 1's beside data set 2's), if any.
struct Column {
  const DataSet& data;
  float labelX, unitX, valueX, relativeTotalX;
  float lineX = kAnyWidth;
};

}  // namespace

namespace {

std::string classBoundLatin1(double bound, double classWidth) {
  const double tenfold = 10 * classWidth;
  if (tenfold - std::floor(tenfold) > 0) return fixedLatin1(bound, 2);
  if (classWidth - std::floor(classWidth) > 0) return fixedLatin1(bound, 1);
  return paddedLatin1(bound, 3);
}

}  // namespace

QString classBoundText(double bound, double classWidth) {
  const std::string text = classBoundLatin1(bound, classWidth);
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString classText(double classStart, double classWidth, int i) {
  const double lower = classStart + i * classWidth;
  const double upper = classStart + (i + 1) * classWidth;
  const std::string from = classBoundLatin1(lower, classWidth);
  const std::string to = classBoundLatin1(upper, classWidth);
  const QStringView between = u" ～ ";
  QString text;
  text.reserve(static_cast<qsizetype>(from.size() + to.size()) + between.size());
  text.append(QLatin1StringView(from.data(), static_cast<qsizetype>(from.size())));
  text.append(between);
  text.append(QLatin1StringView(to.data(), static_cast<qsizetype>(to.size())));
  return text;
}

double tableRowY(int rowHeight, int i) {
  if (rowHeight > 18) return 72 + (rowHeight - 18) / 2.0 + i * rowHeight;
  return 72 + i * rowHeight;
}

void drawFrequencyTable(Program& p) {
  Surface& s = p.tablePicture;
  const AppState& st = p.state;
  s.cls();
  drawTableFrame(s);
  if (st.classCount == 0) return;
  const int h = static_cast<int>(std::floor(505 / st.classCount));

  const bool first = p.mainWindow.dataSetChecks[0].ticked();
  const bool second = p.mainWindow.dataSetChecks[1].ticked();
  if (!first && !second) return;
  const bool relative = p.mainWindow.relativeCheck.ticked();

  std::vector<Column> columns;
  if (first) columns.push_back({st.dataSet(1), 195, 220, 205, 222, second ? kFirstColumnEnd : kAnyWidth});
  if (second) columns.push_back({st.dataSet(2), 265, 290, 270, 285});

  parseHeaders(p);
  s.setFontSize(12);
  printLeftOf(s, 15, 20, st.variableName, kClassColumnEnd);
  printLeftOf(s, 105, 40, st.variableUnit, kClassColumnEnd);
  for (const Column& c : columns) {
    s.setFontSize(12);
    printLeftOf(s, c.labelX, 20, firstCharacters(c.data.seriesLabel, 7), c.lineX);
    s.setFontSize(18);
  }
  if (columns.size() == 2) s.line(260, 10, 0, 600, colors::gridLine);
  if (!relative) {
    s.setFontSize(12);
    for (const Column& c : columns) printLeftOf(s, c.unitX, 40, c.data.seriesUnit, c.lineX);
    s.setFontSize(18);
  }

  // The class texts follow the first data set shown.
  const DataSet& classes = columns.front().data;
  const int rows = st.classCount >= 1 ? static_cast<int>(st.classCount) : 0;
  for (int i = 0; i < rows; ++i) {
    const double y = tableRowY(h, i);
    printLeftOf(s, 30, y, classText(classes.classStart, classes.classWidth, i), kClassColumnEnd);
    const auto slot = static_cast<std::size_t>(i);
    for (const Column& c : columns)
      printLeftOf(s, c.valueX, y,
                  relative ? formatFixed(c.data.relFrequency[slot], kRelativeDecimals)
                           : formatPadded(c.data.frequency[slot], 3),
                  c.lineX);
    if (i != 0) s.line(10, static_cast<float>(75 + i * h), 310, 0, colors::gridLine);
  }

  for (const Column& c : columns) {
    if (relative)
      printLeftOf(s, c.relativeTotalX, 582, QStringLiteral("1"), c.lineX);
    else
      printLeftOf(s, c.valueX, 582, formatPadded(c.data.total, 3), c.lineX);
  }
}

}  // namespace tabulark
