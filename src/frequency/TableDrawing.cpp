// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frequency/TableDrawing.h"

#include "core/Program.h"
#include "data/DataMessages.h"
#include "data/HeaderParsing.h"
#include "frequency/ClassCounting.h"
#include "frequency/TableExplanations.h"
#include "numbers/TableFormats.h"
#include "numbers/WorkingPhrases.h"
#include "surface/Surface.h"

#include <QRect>

#include <cmath>
#include <string>
#include <utility>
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

// Where the cells of the table stand: the band of the headings below the top double line,
// the class rows, and the total row between the two lower double lines; the class column and
// each data set's column between the vertical lines.
constexpr int kFrameLeft = 10, kFrameRight = 320;
constexpr int kHeadingTop = 12, kClassRowsTop = 75;
constexpr int kTotalTop = 582, kTotalBottom = 610;
constexpr int kClassColumnRight = 190, kSecondColumnLeft = 260;
// An 18-point text stands 24 pixels high (points at 96 dots per inch).
constexpr double kValueTextHeight = 24;

QRect spanOf(int left, int right, int top, int bottom) { return {left, top, right - left, bottom - top}; }

// The band of class row i: one row pitch high, centred on the row's texts. Where the texts
// stand in the middle of their row (a pitch above 18) it lies between the row separators.
std::pair<int, int> classRowBand(int rowHeight, int i) {
  const auto top = static_cast<int>(std::floor(tableRowY(rowHeight, i) + kValueTextHeight / 2 - rowHeight / 2.0));
  return {top, top + rowHeight};
}

// The working behind one data set's column of a table.
struct ColumnWorking {
  CountedValues values;
  RelativeFrequencyWorking relative;
};

// The cells of the table as it is drawn: each text drawn in a row or heading, where it
// stands and how it came about.
class TableCells {
 public:
  TableCells(ExplainedPicture& picture, const std::vector<Column>& columns) : picture_(picture) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const bool beside = c > 0;
      spans_.push_back({beside ? kSecondColumnLeft : kClassColumnRight,
                        columns[c].lineX == kAnyWidth ? kFrameRight : static_cast<int>(columns[c].lineX)});
    }
  }
  void add(int row, int column, int top, int bottom, const QString& text, const QString& explanation) {
    const auto [left, right] =
        column == 0 ? std::pair{kFrameLeft, kClassColumnRight} : spans_[static_cast<std::size_t>(column - 1)];
    picture_.cells.push_back({row, column, spanOf(left, right, top, bottom), text, {}, explanation});
  }

 private:
  ExplainedPicture& picture_;
  std::vector<std::pair<int, int>> spans_;
};

QString headingExplanation(const AppState& st, int nameFrom) {
  return QStringLiteral("変量は「") + st.variableName + QStringLiteral("」、単位は「") + st.variableUnit +
         QStringLiteral("」（") + dataFileName(nameFrom) +
         QStringLiteral(
             "の見出しから）。各階級には、「以上」の数と等しいかそれより大きく、「未満」の数より小さい値が入る（「未満"
             "」の数は次の階級に入る）");
}

QString seriesHeadingExplanation(const DataSet& d, const QString& shownLabel, bool relative) {
  QString text = dataFileName(d.index) + QStringLiteral("の「") + d.seriesLabel + QStringLiteral("」");
  if (shownLabel != d.seriesLabel) text += QStringLiteral("（表には初めの 7 文字）");
  text += QStringLiteral("の");
  text += relative ? QStringLiteral("相対度数（各階級の度数 ÷ 度数の合計）")
                   : QStringLiteral("度数、単位は「") + d.seriesUnit + QStringLiteral("」");
  return text;
}

// The chosen class's row i lit across the table, between the lines above and below it.
void drawChosenRow(Surface& s, int rowHeight, int i) {
  const auto top = static_cast<float>(kClassRowsTop + i * rowHeight + 1);
  const auto bottom = static_cast<float>(kClassRowsTop + (i + 1) * rowHeight - 1);
  s.filledBox(kFrameLeft, top, kFrameRight - kFrameLeft, bottom - top, kChosenClassBackground);
}

}  // namespace

const DataSet& shownClasses(const Program& p) {
  const bool second = !p.mainWindow.dataSetChecks[0].ticked() && p.mainWindow.dataSetChecks[1].ticked();
  return p.state.dataSet(second ? 2 : 1);
}

double tableRowY(int rowHeight, int i) {
  if (rowHeight > 18) return 72 + (rowHeight - 18) / 2.0 + i * rowHeight;
  return 72 + i * rowHeight;
}

void drawFrequencyTable(Program& p) {
  Surface& s = p.tablePicture;
  const AppState& st = p.state;
  ExplainedPicture& cells = p.mainWindow.tableCells;
  s.cls();
  cells = {};
  const int h = st.classCount > 0 ? static_cast<int>(std::floor(505 / st.classCount)) : 0;
  const bool first = p.mainWindow.dataSetChecks[0].ticked();
  const bool second = p.mainWindow.dataSetChecks[1].ticked();
  // Behind the frame and the texts, so that the lines and texts stand on it; the classes are
  // those of the first data set shown.
  const int lit = first || second ? st.litClass(shownClasses(p)) : -1;
  if (lit >= 0) drawChosenRow(s, h, lit);
  drawTableFrame(s);
  if (st.classCount == 0) return;
  if (!first && !second) return;
  const bool relative = p.mainWindow.relativeCheck.ticked();

  std::vector<Column> columns;
  if (first) columns.push_back({st.dataSet(1), 195, 220, 205, 222, second ? kFirstColumnEnd : kAnyWidth});
  if (second) columns.push_back({st.dataSet(2), 265, 290, 270, 285});
  TableCells explained(cells, columns);
  std::vector<ColumnWorking> workings;
  workings.reserve(columns.size());
  for (const Column& c : columns)
    workings.push_back({countedValues(c.data, st.classCount), workOutRelativeFrequencies(c.data, st.classCount)});

  parseHeaders(p);
  s.setFontSize(12);
  printLeftOf(s, 15, 20, st.variableName, kClassColumnEnd);
  printLeftOf(s, 105, 40, st.variableUnit, kClassColumnEnd);
  std::vector<QString> labels;
  for (const Column& c : columns) {
    s.setFontSize(12);
    labels.push_back(firstCharacters(c.data.seriesLabel, 7));
    printLeftOf(s, c.labelX, 20, labels.back(), c.lineX);
    s.setFontSize(18);
  }
  std::vector<QString> headings = labels;
  if (columns.size() == 2) s.line(260, 10, 0, 600, colors::gridLine);
  if (!relative) {
    s.setFontSize(12);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      printLeftOf(s, columns[c].unitX, 40, columns[c].data.seriesUnit, columns[c].lineX);
      headings[c] += QLatin1Char('\n') + columns[c].data.seriesUnit;
    }
    s.setFontSize(18);
  }
  explained.add(0, 0, kHeadingTop, kClassRowsTop,
                st.variableName + QLatin1Char('\n') + st.variableUnit + QStringLiteral("\n以上\n未満"),
                headingExplanation(st, columns.front().data.index));
  for (std::size_t c = 0; c < columns.size(); ++c)
    explained.add(0, static_cast<int>(c) + 1, kHeadingTop, kClassRowsTop, headings[c],
                  seriesHeadingExplanation(columns[c].data, labels[c], relative));

  // The class texts follow the first data set shown.
  const DataSet& classes = columns.front().data;
  const int rows = st.classCount >= 1 ? static_cast<int>(st.classCount) : 0;
  for (int i = 0; i < rows; ++i) {
    const double y = tableRowY(h, i);
    const auto [top, bottom] = classRowBand(h, i);
    const QString classCell = classText(classes.classStart, classes.classWidth, i);
    printLeftOf(s, 30, y, classCell, kClassColumnEnd);
    const QString note = chosenClassNote(i == lit);
    explained.add(i + 1, 0, top, bottom, classCell, classExplanation(classes.classStart, classes.classWidth, i) + note);
    const auto slot = static_cast<std::size_t>(i);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const DataSet& d = columns[c].data;
      const QString value =
          relative ? formatFixed(d.relFrequency[slot], kRelativeDecimals) : formatPadded(d.frequency[slot], 3);
      printLeftOf(s, columns[c].valueX, y, value, columns[c].lineX);
      explained.add(
          i + 1, static_cast<int>(c) + 1, top, bottom, value,
          (relative ? relativeExplanation(d, workings[c].relative, i) : countExplanation(d, workings[c].values, i)) +
              note);
    }
    if (i != 0) s.line(10, static_cast<float>(75 + i * h), 310, 0, colors::gridLine);
  }

  explained.add(rows + 1, 0, kTotalTop, kTotalBottom, QStringLiteral("合 計"),
                QStringLiteral("いちばん下の行は各列の合計"));
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const Column& col = columns[c];
    const QString total = relative ? QStringLiteral("1") : formatPadded(col.data.total, 3);
    printLeftOf(s, relative ? col.relativeTotalX : col.valueX, 582, total, col.lineX);
    explained.add(rows + 1, static_cast<int>(c) + 1, kTotalTop, kTotalBottom, total,
                  relative ? relativeTotalExplanation(col.data, workings[c].relative)
                           : totalExplanation(col.data, workings[c].values));
  }
  cells.rowCount = rows + 2;
  cells.columnCount = static_cast<int>(columns.size()) + 1;
}

}  // namespace tabulark
