#include "Invariants.h"

#include "data/NumberRules.h"

#include <cmath>

namespace tabulark::robust {

namespace {

QString str(double x) { return QString::number(x, 'g', 17); }

void checkShown(QStringList& out, const QString& where, const QString& text) {
  if (spellsNonFinite(text)) out << where + QStringLiteral(" shows \"") + text + QLatin1Char('"');
}

void checkFinite(QStringList& out, const QString& where, const Number& n) {
  if (n.hasValue && !std::isfinite(n.value)) out << where + QStringLiteral(" is ") + str(n.value);
}


void checkDataSet(QStringList& out, const Program& p, int k) {
  const DataSet& d = p.state.dataSet(k);
  const QString name = QStringLiteral("data set %1 ").arg(k);
  if (d.lineCount < 0 || d.lineCount > kMaxLines)
    out << name + QStringLiteral("lineCount %1").arg(d.lineCount);
  if (d.total < 0 || d.total > kMaxLines - 1) out << name + QStringLiteral("total %1").arg(d.total);

  // Only the classes of the current table can hold a count, and they add up to the total.
  const double classCount = p.state.classCount;
  long long sum = 0;
  for (int j = 0; j < kSlotCount; ++j) {
    const int f = d.frequency[static_cast<std::size_t>(j)];
    if (f < 0) out << name + QStringLiteral("frequency[%1] = %2").arg(j).arg(f);
    if (f != 0 && !(j < classCount))
      out << name + QStringLiteral("frequency[%1] = %2 outside %3 classes").arg(j).arg(f).arg(classCount);
    sum += f;
  }
  if (sum != d.total) out << name + QStringLiteral("frequencies sum to %1, total %2").arg(sum).arg(d.total);

  for (int j = 0; j < kSlotCount; ++j)
    if (!std::isfinite(d.relFrequency[static_cast<std::size_t>(j)]))
      out << name + QStringLiteral("relFrequency[%1] = %2").arg(j).arg(str(d.relFrequency[static_cast<std::size_t>(j)]));

  checkFinite(out, name + QStringLiteral("range"), d.range);
  checkFinite(out, name + QStringLiteral("mean"), d.mean);
  checkFinite(out, name + QStringLiteral("median"), d.median);
  checkFinite(out, name + QStringLiteral("valueSum"), d.valueSum);
  checkFinite(out, name + QStringLiteral("maxValue"), d.maxValue);
  checkFinite(out, name + QStringLiteral("mode"), d.mode);

  // A ticked box stands for a loaded data set, and a loaded data set has a value.
  const CheckBoxModel& box = p.form1.check1[static_cast<std::size_t>(k - 1)];
  if (box.ticked() && !box.enabled) out << name + QStringLiteral("is ticked but its box is disabled");
  if (box.ticked() && d.lineCount < 2)
    out << name + QStringLiteral("is ticked with lineCount %1").arg(d.lineCount);

  // The stored values: canonical texts of finite values, ascending.
  const int n = std::min(d.lineCount, kMaxLines) - 1;
  double previous = -HUGE_VAL;
  for (int i = 1; i <= n; ++i) {
    const QString& line = d.dataLines[static_cast<std::size_t>(i)];
    const double v = leadingNumber(line);
    if (!std::isfinite(v)) {
      out << name + QStringLiteral("dataLines[%1] \"%2\" reads as %3").arg(i).arg(line, str(v));
      continue;
    }
    if (canonicalText(v) != line)
      out << name + QStringLiteral("dataLines[%1] \"%2\" is not in canonical form").arg(i).arg(line);
    if (v < previous) out << name + QStringLiteral("dataLines[%1] \"%2\" is out of order").arg(i).arg(line);
    previous = v;
  }
}

}  // namespace

bool spellsNonFinite(const QString& text) {
  return text.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
         text.contains(QLatin1String("nan"), Qt::CaseInsensitive) || text.contains(QChar(0x221E));
}

QStringList stateViolations(const Program& p, StateCheck check) {
  QStringList out;
  const AppState& s = p.state;

  const int w = s.statsWindows;
  if (w != 0 && w != 2 && w != 3 && w != 4) out << QStringLiteral("statsWindows %1").arg(w);
  const bool open2 = w == 2 || w == 4, open3 = w == 3 || w == 4;
  if (open2 != p.form2.loaded || open3 != p.form3.loaded)
    out << QStringLiteral("statsWindows %1 with Form2 %2 and Form3 %3")
               .arg(w)
               .arg(p.form2.loaded ? "open" : "closed", p.form3.loaded ? "open" : "closed");

  if (std::isnan(s.classCount) || s.classCount > 40 || std::floor(s.classCount) != s.classCount)
    out << QStringLiteral("classCount %1").arg(str(s.classCount));
  if (!std::isfinite(s.xStep)) out << QStringLiteral("xStep %1").arg(str(s.xStep));
  if (!std::isfinite(s.yStep)) out << QStringLiteral("yStep %1").arg(str(s.yStep));

  checkDataSet(out, p, 1);
  checkDataSet(out, p, 2);

  if (!check.textsTyped) {
    checkShown(out, QStringLiteral("Text1"), p.form1.text1.text);
    checkShown(out, QStringLiteral("Text2"), p.form1.text2.text);
  }
  for (int k = 1; k <= 2; ++k) {
    const StatsWindowModel& window = k == 1 ? p.form2 : p.form3;
    if (!window.loaded) continue;
    for (std::size_t i = 0; i < window.values.size(); ++i)
      checkShown(out, QStringLiteral("Form%1.Label3(%2)").arg(k + 1).arg(i), window.values[i]);
  }
  if (p.form4.loaded)
    for (std::size_t i = 0; i < p.form4.values.size(); ++i)
      checkShown(out, QStringLiteral("Form4.Label3(%1)").arg(i), p.form4.values[i]);
  return out;
}

QStringList tableViolations(const Program& p, bool refused) {
  QStringList out;
  const AppState& s = p.state;
  if (refused && s.classCount != 0) out << QStringLiteral("classCount %1 after a refusal").arg(str(s.classCount));
  if (!(s.classCount <= 40)) out << QStringLiteral("classCount %1 after a table").arg(str(s.classCount));
  if (s.statsWindows != 0 || p.form2.loaded || p.form3.loaded)
    out << QStringLiteral("representative-value windows still open after a table");
  for (int k = 1; k <= 2; ++k) {
    const DataSet& d = s.dataSet(k);
    const bool ticked = p.form1.check1[static_cast<std::size_t>(k - 1)].ticked();
    const int n = std::max(0, d.lineCount - 1);
    if (!ticked && d.total != 0) out << QStringLiteral("data set %1 is not ticked but has total %2").arg(k).arg(d.total);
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
      if (d.dataLines[0].contains(text) || d.seriesLabel.contains(text)) return true;
    }
    return QStringLiteral("度数（　）").contains(text) || p.state.variableName.contains(text) ||
           p.state.variableUnit.contains(text);
  };
  int index = 0;
  for (const DrawCall& c : surface.calls()) {
    const float numbers[] = {c.x1, c.y1, c.x2, c.y2, c.fontSize, c.sx, c.sy, c.sw, c.sh};
    for (float v : numbers)
      if (!std::isfinite(v)) {
        out << name + QStringLiteral(" call %1 has a coordinate %2").arg(index).arg(str(v));
        break;
      }
    if (c.kind == DrawCall::Kind::Print && !fromHeader(c.text) && spellsNonFinite(c.text))
      out << name + QStringLiteral(" call %1 prints \"%2\"").arg(index).arg(c.text);
    ++index;
  }
  return out;
}

}  // namespace tabulark::robust
