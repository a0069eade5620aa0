// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Invariants.h"

#include "boxplot/QuartileFigure.h"
#include "numbers/NumberRules.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace tabulark::robust {

namespace {

// Seventeen significant digits let a double read back unchanged, so two different finite values
// print differently in a report; 0.1 appears as 0.10000000000000001.
QString str(double x) { return QString::number(x, 'g', 17); }

// Works on the text alone through spellsNonFinite, so an empty text passes; the line added names
// the place and quotes the text.
void checkShown(QStringList& out, const QString& where, const QString& text) {
  if (spellsNonFinite(text)) out << where + QStringLiteral(" shows \"") + text + QLatin1Char('"');
}

// A Number with hasValue false passes whatever its value field holds; only a value that claims to
// be present must be finite.
void checkFinite(QStringList& out, const QString& where, const Number& n) {
  if (n.hasValue && !std::isfinite(n.value)) out << where + QStringLiteral(" is ") + str(n.value);
}

// Takes k as 1 or 2, since k - 1 indexes the check boxes. The checks don't stop at the first
// finding, so one damaged data set can add many lines to out.
void checkDataSet(QStringList& out, const Program& p, int k) {
  const DataSet& d = p.state.dataSet(k);
  const QString name = QStringLiteral("data set %1 ").arg(k);
  // The header sits in dataLines[0] and is counted, so lineCount is one more than the number of
  // values. That is why total may reach only kMaxLines - 1.
  if (d.lineCount < 0 || d.lineCount > kMaxLines) out << name + QStringLiteral("lineCount %1").arg(d.lineCount);
  if (d.total < 0 || d.total > kMaxLines - 1) out << name + QStringLiteral("total %1").arg(d.total);

  // Only the classes of the current table can hold a count, and they add up to the total.
  const double classCount = p.state.classCount;
  // Wider than the int counts it adds, so that wildly wrong frequencies are reported as a wrong
  // sum instead of overflowing here.
  long long sum = 0;
  for (int j = 0; j < kSlotCount; ++j) {
    const int f = d.frequency[static_cast<std::size_t>(j)];
    if (f < 0) out << name + QStringLiteral("frequency[%1] = %2").arg(j).arg(f);
    // With 3 classes, slots 0 to 2 may hold a count and slot 3 may not; with 0 classes no slot
    // may. The negated comparison also reports each nonzero slot when classCount is NaN, where j <
    // classCount is false.
    if (f != 0 && !(j < classCount))
      out << name + QStringLiteral("frequency[%1] = %2 outside %3 classes").arg(j).arg(f).arg(classCount);
    sum += f;
  }
  if (sum != d.total) out << name + QStringLiteral("frequencies sum to %1, total %2").arg(sum).arg(d.total);

  // All slots are tested, not only those of the current classes, so a NaN left behind in an unused
  // slot is found too.
  for (int j = 0; j < kSlotCount; ++j)
    if (!std::isfinite(d.relFrequency[static_cast<std::size_t>(j)]))
      out << name +
                 QStringLiteral("relFrequency[%1] = %2").arg(j).arg(str(d.relFrequency[static_cast<std::size_t>(j)]));

  checkFinite(out, name + QStringLiteral("range"), d.range);
  checkFinite(out, name + QStringLiteral("mean"), d.mean);
  checkFinite(out, name + QStringLiteral("median"), d.median);
  checkFinite(out, name + QStringLiteral("valueSum"), d.valueSum);
  checkFinite(out, name + QStringLiteral("maxValue"), d.maxValue);
  checkFinite(out, name + QStringLiteral("mode"), d.mode);

  // A ticked box stands for a loaded data set, and a loaded data set has a value.
  const CheckBoxModel& box = p.mainWindow.dataSetChecks[static_cast<std::size_t>(k - 1)];
  if (box.ticked() && !box.enabled) out << name + QStringLiteral("is ticked but its box is disabled");
  // A lineCount of 1 is a header with no value under it, hence the limit of 2.
  if (box.ticked() && d.lineCount < 2) out << name + QStringLiteral("is ticked with lineCount %1").arg(d.lineCount);

  // The stored values: canonical texts of finite values, ascending.
  const int n = std::min(d.lineCount, kMaxLines) - 1;
  // Minus infinity lets the first finite value pass the order test, however low it is.
  double previous = -HUGE_VAL;
  // Starts at 1 to pass over the header. n was cut to kMaxLines - 1, so a lineCount already
  // reported as too large doesn't lead the loop past the last line; a lineCount of 0 gives n = -1
  // and no pass.
  for (int i = 1; i <= n; ++i) {
    const QString& line = d.dataLines[static_cast<std::size_t>(i)];
    const double v = leadingNumber(line);
    if (!std::isfinite(v)) {
      out << name + QStringLiteral("dataLines[%1] \"%2\" reads as %3").arg(i).arg(line, str(v));
      // Leaves previous at the last finite value. After 1, infinity, 2 the 2 is compared with 1;
      // had the infinity been kept, the 2 would be reported as out of order as well.
      continue;
    }
    // Reading the line and writing the number again must give the very same text, its spaces
    // included.
    if (canonicalText(v) != line)
      out << name + QStringLiteral("dataLines[%1] \"%2\" is not in canonical form").arg(i).arg(line);
    // Equal neighbours pass. previous moves on even after a finding, so 5, 3, 4 reports only the
    // 3.
    if (v < previous) out << name + QStringLiteral("dataLines[%1] \"%2\" is out of order").arg(i).arg(line);
    previous = v;
  }
}

// The digits after the point of a stored value, counted on the number it stands for:
// " .25" has 2, "-1.5E-05" has 6, " 1E+20" none.
int decimalsOfValue(const QString& stored) {
  // Stored numbers can begin with a space where a minus sign would stand.
  QString text = stored.trimmed();
  int exponent = 0;
  const qsizetype e = text.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
  if (e >= 0) {
    // The exponent is read with its sign, then cut off so that only the digits before the E are
    // counted as decimals.
    exponent = text.mid(e + 1).toInt();
    text.truncate(e);
  }
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  const int fraction = point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
  // A negative exponent adds decimals and a positive one takes them away: "4.7E-05" gives 1 + 5 =
  // 6, and "1.25E+01", which is 12.5, gives 2 - 1 = 1. The floor of 0 serves whole numbers with a
  // large exponent.
  return std::max(0, fraction - exponent);
}

// Reads an HTML copy of a table: the table's own tags and the escaped texts between them.
class HtmlReader {
 public:
  // Keeps a reference, not a copy, so the string must outlive the reader.
  explicit HtmlReader(const QString& html) : html_(html) {}

  // Matches exactly at the current position, without skipping spaces, and moves only on success. A
  // failed call therefore leaves the reader where it was, and the caller can try another tag
  // there.
  bool take(QLatin1StringView tag) {
    if (!QStringView(html_).mid(at_).startsWith(tag)) return false;
    at_ += tag.size();
    return true;
  }
  // A cell's text up to the next tag, its entities read back; nothing at a stray '>' or '&'.
  std::optional<QString> text() {
    // The only escapes accepted. None is the beginning of another, so their order here doesn't
    // matter.
    static const std::pair<QLatin1StringView, QChar> entities[] = {{QLatin1StringView("&amp;"), QLatin1Char('&')},
                                                                   {QLatin1StringView("&lt;"), QLatin1Char('<')},
                                                                   {QLatin1StringView("&gt;"), QLatin1Char('>')},
                                                                   {QLatin1StringView("&quot;"), QLatin1Char('"')},
                                                                   {QLatin1StringView("&#39;"), QLatin1Char('\'')}};
    QString out;
    // Stops in front of the '<' without consuming it, so that take can match the closing tag. An
    // empty cell returns an empty string, which is a result and differs from the nullopt of a
    // stray character.
    while (at_ < html_.size() && html_[at_] != QLatin1Char('<')) {
      const QChar c = html_[at_];
      if (c == QLatin1Char('>')) return std::nullopt;
      if (c != QLatin1Char('&')) {
        out += c;
        ++at_;
        continue;
      }
      const auto entity = std::find_if(std::begin(entities), std::end(entities), [this](const auto& e) {
        return QStringView(html_).mid(at_).startsWith(e.first);
      });
      if (entity == std::end(entities)) return std::nullopt;
      out += entity->second;
      // Moving past the whole entity means a text is unescaped once: "&amp;lt;" reads back as
      // "&lt;" and not as "<".
      at_ += entity->first.size();
    }
    return out;
  }
  bool atEnd() const { return at_ == html_.size(); }
  // At most 40 characters from the current position, enough to show in a report where reading
  // stopped.
  QString here() const { return html_.mid(at_, 40); }

 private:
  const QString& html_;
  qsizetype at_ = 0;
};

// The rows of an HTML copy, headings and cells; a line of what went wrong when it holds
// anything but the table's own tags around escaped texts.
std::optional<std::vector<QStringList>> readHtmlTable(const QString& html, bool headings, QString& wrong) {
  // Walks the copy strictly from front to back. The caller's wrong is written only when nothing is
  // returned.
  HtmlReader in(html);
  std::vector<QStringList> rows;
  if (!in.take(QLatin1StringView("<table>"))) {
    wrong = QStringLiteral("does not start with <table>");
    return std::nullopt;
  }
  while (in.take(QLatin1StringView("<tr>"))) {
    // Only the first row can be the heading row, and only when the caller expects one; a <td>
    // there, or a <th> further down, is then reported as markup.
    const bool heads = headings && rows.empty();
    const QLatin1StringView open(heads ? "<th>" : "<td>"), close(heads ? "</th>" : "</td>");
    QStringList row;
    // Each pass either consumes a whole cell or returns, so the loop ends even on a text cut
    // short. A row without cells becomes an empty list.
    while (!in.take(QLatin1StringView("</tr>"))) {
      std::optional<QString> text;
      // The order of the three tests is the order in the text: opening tag, content, closing tag.
      // The assigned optional is false only for nullopt, so an empty cell passes.
      if (!in.take(open) || !(text = in.text()) || !in.take(close)) {
        wrong = QStringLiteral("holds markup in row %1 at \"%2\"").arg(rows.size()).arg(in.here());
        return std::nullopt;
      }
      row << *text;
    }
    rows.push_back(row);
  }
  // The row loop ends at the first thing that is not <tr>, so an unexpected tag or a space between
  // rows is caught here, as is text after the closing tag.
  if (!in.take(QLatin1StringView("</table>")) || !in.atEnd()) {
    wrong = QStringLiteral("holds markup between its rows at \"%1\"").arg(in.here());
    return std::nullopt;
  }
  return rows;
}

}  // namespace

// Looks for the letters anywhere and for the infinity sign U+221E, so an ordinary word such as
// "information" matches too. Callers must keep free text, such as headers, away from it.
bool spellsNonFinite(const QString& text) {
  return text.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
         text.contains(QLatin1String("nan"), Qt::CaseInsensitive) || text.contains(QChar(0x221E));
}

// Collects the findings about the program's state as a whole: window records, scales, both data
// sets and the texts of the windows that are open.
QStringList stateViolations(const Program& p, StateCheck check) {
  QStringList out;
  const AppState& s = p.state;

  // A window closed by its title-bar box leaves openStatsWindows as it was, but an open window
  // is always recorded, so that the next table closes it.
  const OpenStatsWindows w = s.openStatsWindows;
  const bool counted1 = w == OpenStatsWindows::DataSet1 || w == OpenStatsWindows::Both;
  const bool counted2 = w == OpenStatsWindows::DataSet2 || w == OpenStatsWindows::Both;
  if ((p.statsWindow1.loaded && !counted1) || (p.statsWindow2.loaded && !counted2))
    out << QStringLiteral("openStatsWindows counts data set 1 %1, data set 2 %2 with their windows %3 and %4")
               .arg(counted1 ? u"open"_s : u"closed"_s, counted2 ? u"open"_s : u"closed"_s,
                    p.statsWindow1.loaded ? u"open"_s : u"closed"_s, p.statsWindow2.loaded ? u"open"_s : u"closed"_s);

  // Wholeness is tested with floor: 12 passes, while 12.5 and 41 are reported.
  if (std::isnan(s.classCount) || s.classCount > 40 || std::floor(s.classCount) != s.classCount)
    out << QStringLiteral("classCount %1").arg(str(s.classCount));
  if (!std::isfinite(s.xStep)) out << QStringLiteral("xStep %1").arg(str(s.xStep));
  if (!std::isfinite(s.yStep)) out << QStringLiteral("yStep %1").arg(str(s.yStep));

  checkDataSet(out, p, 1);
  checkDataSet(out, p, 2);

  // Text typed into the boxes may spell anything, so they are checked only when the program itself
  // filled them.
  if (!check.textsTyped) {
    checkShown(out, QStringLiteral("StartBox"), p.mainWindow.startBox.text);
    checkShown(out, QStringLiteral("WidthBox"), p.mainWindow.widthBox.text);
  }
  for (int k = 1; k <= 2; ++k) {
    const StatsWindowModel& window = k == 1 ? p.statsWindow1 : p.statsWindow2;
    // The values of a window that is not loaded are not looked at.
    if (!window.loaded) continue;
    for (std::size_t i = 0; i < window.values.size(); ++i)
      checkShown(out, QStringLiteral("StatsWindow%1 value %2").arg(k).arg(i), window.values[i]);
  }
  if (p.printSheet.loaded)
    for (int k = 1; k <= 2; ++k)
      for (std::size_t i = 0; i < 4; ++i)
        checkShown(out, QStringLiteral("PrintSheet data set %1 value %2").arg(k).arg(i),
                   p.printSheet.dataSet(k).values.at(i));
  return out;
}

// Meant for the moment after a table was asked for. refused says that the program turned the
// request down, in which case no classes may remain.
QStringList tableViolations(const Program& p, bool refused) {
  QStringList out;
  const AppState& s = p.state;
  if (refused && s.classCount != 0) out << QStringLiteral("classCount %1 after a refusal").arg(str(s.classCount));
  // Written as a negation so that NaN, which fails every comparison, is reported as well.
  if (!(s.classCount <= 40)) out << QStringLiteral("classCount %1 after a table").arg(str(s.classCount));
  if (s.openStatsWindows != OpenStatsWindows::Neither || p.statsWindow1.loaded || p.statsWindow2.loaded)
    out << QStringLiteral("representative-value windows still open after a table");
  for (int k = 1; k <= 2; ++k) {
    const DataSet& d = s.dataSet(k);
    const bool ticked = p.mainWindow.dataSetChecks[static_cast<std::size_t>(k - 1)].ticked();
    const int n = std::max(0, d.lineCount - 1);
    if (!ticked && d.total != 0)
      out << QStringLiteral("data set %1 is not ticked but has total %2").arg(k).arg(d.total);
    // Counting fewer values than were loaded passes; counting more than the lines under the header
    // can't be right.
    if (d.total > n) out << QStringLiteral("data set %1 counts %2 of %3 values").arg(k).arg(d.total).arg(n);
  }
  return out;
}

QStringList drawingViolations(const Program& p, const RecordingSurface& surface, const QString& name) {
  QStringList out;
  // Texts that come from the header lines may say anything; every other text is a
  // number, a class or a fixed caption.
  auto fromHeader = [&p](const QString& text) {
    if (text.isEmpty()) return true;
    for (int k = 1; k <= 2; ++k) {
      const DataSet& d = p.state.dataSet(k);
      // The test is whether the header contains the drawn text, not the reverse, so a header drawn
      // in pieces is recognised piece by piece.
      if (d.dataLines[0].contains(text) || d.seriesLabel.contains(text)) return true;
    }
    return QStringLiteral("度数（　）").contains(text) || p.state.variableName.contains(text) ||
           p.state.variableUnit.contains(text);
  };
  int index = 0;
  for (const DrawCall& c : surface.calls()) {
    // All nine numbers are tested for every kind of call, even those the kind may not use. The
    // break keeps it to one line per call, for the first bad number.
    const float numbers[] = {c.x1, c.y1, c.x2, c.y2, c.fontSize, c.sx, c.sy, c.sw, c.sh};
    for (float v : numbers)
      if (!std::isfinite(v)) {
        out << name + QStringLiteral(" call %1 has a coordinate %2").arg(index).arg(str(v));
        break;
      }
    // A series named with "inf" or "nan" in it is legitimate, so header texts are let through
    // before the spelling is judged.
    if (c.kind == DrawCall::Kind::Print && !fromHeader(c.text) && spellsNonFinite(c.text))
      out << name + QStringLiteral(" call %1 prints \"%2\"").arg(index).arg(c.text);
    // Counts every call, including those that pass, so the number in a report is the position in
    // surface.calls().
    ++index;
  }
  return out;
}

QStringList tableCellViolations(const Program& p, const RecordingSurface& tablePicture) {
  QStringList out;
  const std::vector<ExplainedCell>& cells = p.mainWindow.tableCells.cells;
  // These captions are excused only while there are no explained cells; once cells exist, each of
  // them must stand in one like any other text.
  const QStringList frame{QStringLiteral("合 計"), QStringLiteral("以上"), QStringLiteral("未満")};
  for (const DrawCall& c : tablePicture.callsSinceCls()) {
    if (c.kind != DrawCall::Kind::Print || (cells.empty() && frame.contains(c.text))) continue;
    // The middle of the text's line, an em of FontSize × 4 / 3 pixels high.
    const QPointF left(c.x1 + 1, c.y1 + c.fontSize * 2 / 3);
    // The text must equal one whole line of the cell, not a part of it, and the cell's area must
    // contain the point. At font size 9 that point is 6 pixels below y1, half of a 12-pixel em.
    const bool held = std::any_of(cells.begin(), cells.end(), [&](const ExplainedCell& cell) {
      return QRectF(cell.area).contains(left) && cell.text.split(QLatin1Char('\n')).contains(c.text);
    });
    if (!held)
      out << QStringLiteral("TablePicture: \"%1\" at %2, %3 stands in no cell that holds it")
                 .arg(c.text, str(c.x1), str(c.y1));
  }
  return out;
}

namespace {

// The windows open, by name.
QStringList openWindows(const Program& p) {
  // The main window counts as open until closed is set; the other windows go by loaded.
  const std::pair<const char*, bool> windows[] = {
      {"MainWindow", !p.mainWindow.closed},    {"StatsWindow1", p.statsWindow1.loaded},
      {"StatsWindow2", p.statsWindow2.loaded}, {"PrintSheet", p.printSheet.loaded},
      {"HintWindow", p.hintWindow.loaded},     {"the cumulative table", p.cumulativeTable.loaded},
      {"the box plots", p.boxPlot.loaded},     {"DataEditor1", p.dataEditor1.loaded},
      {"DataEditor2", p.dataEditor2.loaded}};
  QStringList open;
  for (const auto& [name, isOpen] : windows)
    if (isOpen) open << QString::fromUtf8(name);
  return open;
}

}  // namespace

bool anyWindowLeft(const Program& p) { return !openWindows(p).isEmpty(); }

// Can be called after each window is closed. No end with a window open is right, and so is one end
// with none open; the other combinations give a line.
QStringList endViolations(const Program& p, int endProgramCalls) {
  QStringList out;
  if (endProgramCalls > 1) out << QStringLiteral("the program ended %1 times").arg(endProgramCalls);
  const QStringList open = openWindows(p);
  if (endProgramCalls > 0 && !open.isEmpty())
    out << QStringLiteral("the program ended with %1 open").arg(open.join(QStringLiteral(", ")));
  if (endProgramCalls == 0 && open.isEmpty()) out << QStringLiteral("no window is left, but the program goes on");
  return out;
}

// Takes the values by copy, so sorting doesn't disturb the caller's order. There must be at least
// one value, because front and back are read.
std::array<double, 5> textbookFiveNumbers(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // Median of count sorted values starting at from. For an even count std::midpoint is used
  // because adding two values near 1.7E+308 first would overflow to infinity.
  const auto median = [&values](std::size_t from, std::size_t count) {
    const std::size_t middle = from + count / 2;
    return count % 2 == 1 ? values[middle] : std::midpoint(values[middle - 1], values[middle]);
  };
  const std::size_t n = values.size();
  // A single value leaves halves of length 0, for which median would read the element before the
  // first.
  if (n == 1) return {values[0], values[0], values[0], values[0], values[0]};
  // Rounding down leaves the middle value of an odd count out of both halves: 1, 2, 3, 4, 5 gives
  // 1, 1.5, 3, 4.5, 5. For 1, 2, 3, 4 the halves meet and the quartiles are 1.5 and 3.5.
  const std::size_t half = n / 2;
  return {values.front(), median(0, half), median(0, n), median(n - half, half), values.back()};
}

QStringList boxPlotViolations(const Program& p) {
  static const char* const rowNames[] = {"最小値", "第1四分位数", "中央値", "第3四分位数", "最大値"};
  QStringList out;
  // The window's table and drawings are made only while it is open.
  if (!p.boxPlot.loaded) return out;
  const std::vector<TableColumn>& columns = p.boxPlot.columns;
  for (int k = 1; k <= 2; ++k) {
    const DataSet& d = p.state.dataSet(k);
    const bool due = p.mainWindow.dataSetChecks[static_cast<std::size_t>(k - 1)].ticked() && d.lineCount >= 2;
    const auto own = [k](const TableColumn& c) { return c.dataSet == k; };
    const auto count = std::count_if(columns.begin(), columns.end(), own);
    const QString name = QStringLiteral("box plot of data set %1: ").arg(k);
    // A ticked and loaded data set must have exactly one column, and any other must have none.
    if (count != (due ? 1 : 0)) {
      out << name + QStringLiteral("%1 columns, the data set is %2")
                        .arg(count)
                        .arg(due ? u"loaded and ticked"_s : u"not shown"_s);
      continue;
    }
    if (!due) continue;
    const TableColumn& column = *std::find_if(columns.begin(), columns.end(), own);
    if (column.cells.size() < 5) {
      out << name + QStringLiteral("%1 rows").arg(column.cells.size());
      continue;
    }

    // The expected numbers are worked out afresh from the stored lines, so that the window's own
    // arithmetic is not used to check itself.
    std::vector<double> values;
    int decimals = 0;
    for (int i = 1; i < std::min(d.lineCount, kMaxLines); ++i) {
      const QString& line = d.dataLines[static_cast<std::size_t>(i)];
      values.push_back(leadingNumber(line));
      decimals = std::max(decimals, decimalsOfValue(line));
    }
    const std::array<double, 5> expected = textbookFiveNumbers(values);
    // A quartile of values with d decimals has at most d + 1; shown texts keep 15 digits.
    const double scale = std::max(std::fabs(expected[0]), std::fabs(expected[4]));
    // Half a unit of the last digit a quartile can have, plus a relative allowance for large
    // values. Stored "4E-05" and "4.7E-05" have 5 and 6 decimals, so the tolerance is about 5E-08;
    // a median shown as 0.000044 instead of 0.0000435 is off by 5E-07 and is reported.
    const double tolerance = 0.5 * std::pow(10.0, -(decimals + 1)) + 1e-14 * scale;
    double previous = -HUGE_VAL;
    for (int i = 0; i < 5; ++i) {
      const QString& text = column.cells[i];
      bool ok = false;
      const double shown = text.toDouble(&ok);
      const QString row = name + QString::fromUtf8(rowNames[i]) + QStringLiteral(" shows \"") + text + QLatin1Char('"');
      if (!ok) {
        out << row;
        // An unreadable cell leaves previous alone, so the next row is compared with the last
        // number that could be read.
        continue;
      }
      // Negated so that a cell reading as NaN is reported too.
      if (!(std::fabs(shown - expected[static_cast<std::size_t>(i)]) <= tolerance))
        out << row + QStringLiteral(", the values give %1 (to within %2)")
                         .arg(str(expected[static_cast<std::size_t>(i)]), str(tolerance));
      // Compares the shown numbers with each other, since each can lie within the tolerance and
      // still be out of order. Equal neighbours pass.
      if (shown < previous) out << row + QStringLiteral(", below the number before it");
      previous = shown;
    }
  }
  return out;
}

QStringList boxPlotDrawingViolations(const RecordingSurface& surface) {
  QStringList out;
  // Points on the edge count as inside.
  const auto inside = [](float x, float y) {
    return std::isfinite(x) && std::isfinite(y) && x >= 0 && x <= kBoxPlotWidth && y >= 0 && y <= kBoxPlotHeight;
  };
  int index = 0;
  for (const DrawCall& c : surface.calls()) {
    // Lines and boxes use both points, while PSet and Print use only the first. For other kinds
    // the coordinates are not judged, only the font size. A text is judged by where it begins, not
    // by how far it runs.
    const bool twoPoints = c.kind == DrawCall::Kind::Line || c.kind == DrawCall::Kind::Box;
    const bool onePoint = twoPoints || c.kind == DrawCall::Kind::PSet || c.kind == DrawCall::Kind::Print;
    if ((onePoint && !inside(c.x1, c.y1)) || (twoPoints && !inside(c.x2, c.y2)) || !std::isfinite(c.fontSize)) {
      QString what = QStringLiteral("box plot call %1 at (%2, %3)").arg(index).arg(str(c.x1), str(c.y1));
      if (twoPoints) what += QStringLiteral("-(%1, %2)").arg(str(c.x2), str(c.y2));
      if (c.kind == DrawCall::Kind::Print) what += QStringLiteral(" prints \"") + c.text + QLatin1Char('"');
      out << what + QStringLiteral(", outside %1 × %2").arg(kBoxPlotWidth).arg(kBoxPlotHeight);
    }
    ++index;
  }
  return out;
}

QStringList quartileFigureViolations(const Program& p, const RecordingSurface& surface) {
  QStringList out;
  const double height = p.boxPlot.figureHeight;
  int index = 0;
  for (const DrawCall& c : surface.callsSinceCls()) {
    // Built before the tests because each of them may use it; index advances here, once per call.
    QString what = QStringLiteral("quartile figure call %1 at (%2, %3)-(%4, %5)")
                       .arg(index++)
                       .arg(str(c.x1), str(c.y1), str(c.x2), str(c.y2));
    if (c.kind == DrawCall::Kind::Print) what += QStringLiteral(" prints \"") + c.text + QLatin1Char('"');
    for (const double x : {c.x1, c.x2})
      if (!std::isfinite(x) || x < 0 || x > surface.width()) out << what + QStringLiteral(", outside its width");
    for (const float y : {c.y1, c.y2})
      if (!std::isfinite(y) || y < 0 || y > height) out << what + QStringLiteral(", below its height %1").arg(height);
    if (c.kind != DrawCall::Kind::Print) continue;
    // The em is 4 / 3 of the font size in pixels, so a text of size 9 needs 12 pixels below y1.
    if (c.y1 + c.fontSize * 4 / 3 > height) out << what + QStringLiteral(", its text below its height %1").arg(height);
    // A separate small surface does the measuring, because the one under test is const and its
    // font size must stay as it is.
    RecordingSurface measure(1, 1);
    measure.setFontSize(c.fontSize);
    const double width = std::min(measure.textWidth(c.text), c.width);
    // The 1e-3 allows for rounding in the float coordinates, so a text placed exactly on the
    // margin is not reported.
    if (c.x1 < quartilefigure::kMargin - 1e-3 || c.x1 + width > surface.width() - quartilefigure::kMargin + 1e-3)
      out << what + QStringLiteral(", past a margin");
  }
  return out;
}

QStringList cumulativeTableViolations(const Program& p) {
  QStringList out;
  if (!p.cumulativeTable.loaded) return out;
  const std::vector<TableColumn>& columns = p.cumulativeTable.columns;
  static const char* const headings[] = {"度数", "相対度数", "累積度数", "累積相対度数"};
  for (int k = 1; k <= 2; ++k) {
    std::vector<const TableColumn*> own;
    for (const TableColumn& c : columns)
      if (c.dataSet == k) own.push_back(&c);
    // A data set without columns is accepted; whether it ought to be in the table is not judged
    // here.
    if (own.empty()) continue;
    const QString name = QStringLiteral("cumulative table, data set %1: ").arg(k);
    if (own.size() != 4) {
      out << name + QStringLiteral("%1 columns").arg(own.size());
      continue;
    }
    // Each heading's last line names the column; the series label above it may say anything.
    bool shaped = true;
    for (std::size_t i = 0; i < 4; ++i) {
      const QString last = own[i]->heading.section(QLatin1Char('\n'), -1);
      const QString word = QString::fromUtf8(headings[i]);
      // The two count columns, 0 and 2, may carry more after the word, but the two relative ones
      // must match it exactly.
      if (i % 2 == 0 ? !last.startsWith(word) : last != word) {
        out << name + QStringLiteral("column %1 headed \"%2\"").arg(i).arg(own[i]->heading);
        shaped = false;
      }
      // The rows below are indexed by the length of the first column, so all four must be equally
      // long and have at least one row before the texts are read.
      if (own[i]->cells.size() != own[0]->cells.size() || own[i]->cells.isEmpty()) {
        out << name + QStringLiteral("column %1 has %2 rows").arg(i).arg(own[i]->cells.size());
        shaped = false;
      }
    }
    if (!shaped) continue;

    const qsizetype rows = own[0]->cells.size() - 1;  // the last row is 合計
    bool ok = false;
    const int total = own[0]->cells[rows].toInt(&ok);
    if (!ok) out << name + QStringLiteral("合計 \"%1\"").arg(own[0]->cells[rows]);
    int cumulative = 0;
    double share = 0;
    for (qsizetype r = 0; r < rows; ++r) {
      // Only the cumulative columns are followed row by row. With class counts 2, 5, 3 they must
      // show 2, 7, 10, and 合計 must be 10.
      const QString& countText = own[2]->cells[r];
      const QString& shareText = own[3]->cells[r];
      bool countOk = false, shareOk = false;
      const int c = countText.toInt(&countOk);
      const double s = shareText.toDouble(&shareOk);
      const QString row = name + QStringLiteral("row %1 ").arg(r);
      if (!countOk)
        out << row + QStringLiteral("累積度数 \"%1\"").arg(countText);
      else if (c < cumulative)
        out << row + QStringLiteral("累積度数 %1 after %2").arg(c).arg(cumulative);
      if (!shareOk)
        out << row + QStringLiteral("累積相対度数 \"%1\"").arg(shareText);
      else if (s < share)
        out << row + QStringLiteral("累積相対度数 %1 after %2").arg(shareText, str(share));
      else if (s > 1)
        out << row + QStringLiteral("累積相対度数 %1 above 1").arg(shareText);
      // Taken from the shown text, not summed here. A text that could not be read gives 0, so the
      // next row is compared with 0.
      cumulative = c;
      share = s;
    }
    // Skipped when the table has nothing but the 合計 row, where no cumulative count exists to
    // compare.
    if (ok && rows > 0 && cumulative != total)
      out << name + QStringLiteral("累積度数 ends at %1, the count is %2").arg(cumulative).arg(total);
    // The comparison can be exact because "1" and "1.00" both read as exactly 1. With a total of 0
    // there are no shares to add up, so nothing is asked.
    if (ok && rows > 0 && total > 0 && share != 1)
      out << name + QStringLiteral("累積相対度数 ends at %1").arg(str(share));
  }
  return out;
}

// Both ends of the range are inclusive, hence the - 1. The longest column sets the last row; with
// no columns both ends are -1 and the range is empty.
CellRange everyCell(const std::vector<TableColumn>& columns) {
  qsizetype rows = 0;
  for (const TableColumn& c : columns) rows = std::max(rows, c.cells.size());
  return {0, static_cast<int>(rows) - 1, 0, static_cast<int>(columns.size()) - 1};
}

QStringList copiedTableViolations(const std::vector<TableColumn>& columns, const CellRange& range, bool headings,
                                  const QString& tabText, const QString& html) {
  // What the range shows: the columns that exist, a heading's lines joined by a space, the
  // empty text beyond a column's last cell.
  std::vector<QStringList> expected;
  // Columns are cut to those that exist, but rows are not: a row beyond a column's end still
  // counts and is expected as an empty cell.
  const int firstColumn = std::max(0, range.firstColumn);
  const int lastColumn = std::min(range.lastColumn, static_cast<int>(columns.size()) - 1);
  const auto rowOf = [&](const auto& text) {
    QStringList row;
    for (int c = firstColumn; c <= lastColumn; ++c) row << text(columns[static_cast<std::size_t>(c)]);
    return row;
  };
  if (headings)
    expected.push_back(
        rowOf([](const TableColumn& c) { return QString(c.heading).replace(QLatin1Char('\n'), QLatin1Char(' ')); }));
  for (int r = range.firstRow; r <= range.lastRow; ++r)
    expected.push_back(
        rowOf([r](const TableColumn& c) { return r >= 0 && r < c.cells.size() ? c.cells[r] : QString(); }));

  QStringList out;
  QString wrong;
  // Both formats are compared with the same expected rows, and a fault in the HTML doesn't keep
  // the tab text from being checked.
  const std::optional<std::vector<QStringList>> read = readHtmlTable(html, headings, wrong);
  if (!read) {
    out << QStringLiteral("the HTML copy ") + wrong;
  } else if (read->size() != expected.size()) {
    out << QStringLiteral("the HTML copy has %1 rows for %2").arg(read->size()).arg(expected.size());
  } else {
    // Compared cell by cell without exceptions, since a tab or a line break can stand inside an
    // HTML cell. With headings, row 0 is the heading row.
    for (std::size_t r = 0; r < expected.size(); ++r)
      if ((*read)[r] != expected[r])
        out << QStringLiteral("the HTML copy's row %1 reads \"%2\" for \"%3\"")
                   .arg(r)
                   .arg((*read)[r].join(QLatin1Char('|')), expected[r].join(QLatin1Char('|')));
  }

  // A text with a tab or a line break cannot stand in its cell as it is; any other can.
  if (!tabText.endsWith(QStringLiteral("\r\n"))) {
    out << QStringLiteral("the text copy does not end with a line break");
    return out;
  }
  // The final line break is removed first; otherwise "a\r\nb\r\n" would split into three lines,
  // the last one empty.
  const QStringList lines = tabText.chopped(2).split(QStringLiteral("\r\n"));
  if (static_cast<std::size_t>(lines.size()) != expected.size()) {
    out << QStringLiteral("the text copy has %1 lines for %2 rows").arg(lines.size()).arg(expected.size());
    return out;
  }
  for (std::size_t r = 0; r < expected.size(); ++r) {
    const QString& line = lines[static_cast<qsizetype>(r)];
    const QStringList& want = expected[r];
    // Splitting an empty line gives one empty cell, not none, so a range without columns needs its
    // own test.
    if (want.isEmpty()) {
      if (!line.isEmpty()) out << QStringLiteral("the text copy's line %1 holds \"%2\" for no cells").arg(r).arg(line);
      continue;
    }
    const QStringList cells = line.split(QLatin1Char('\t'));
    if (cells.size() != want.size()) {
      // A raw tab inside a cell shows up here: a six-column heading line holding one would split
      // into seven cells. The cells are then no longer comparable by position, so the line is
      // left.
      out << QStringLiteral("the text copy's line %1 has %2 cells for %3").arg(r).arg(cells.size()).arg(want.size());
      continue;
    }
    for (qsizetype c = 0; c < want.size(); ++c) {
      // A text with a tab or a line break must have been changed to fit its cell, and how is left
      // open; only the cell count above is held against it.
      const bool plain = !want[c].contains(QLatin1Char('\t')) && !want[c].contains(QLatin1Char('\r')) &&
                         !want[c].contains(QLatin1Char('\n'));
      if (plain && cells[c] != want[c])
        out << QStringLiteral("the text copy's line %1, cell %2 reads \"%3\" for \"%4\"")
                   .arg(r)
                   .arg(c)
                   .arg(cells[c], want[c]);
    }
  }
  return out;
}

}  // namespace tabulark::robust
