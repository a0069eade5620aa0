// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DataLoading.h"

#include "core/Program.h"
#include "core/ShellServices.h"
#include "data/DataFileReading.h"
#include "data/DataMessages.h"
#include "numbers/NumberRules.h"

#include <QFileInfo>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace tabulark {

namespace {

// A value as the data set stores it: its canonical text and the number that text reads as.
struct StoredValue {
  QString text;
  double number = 0;
};

// Everything a load works out before any field of the data set changes.
struct LoadedDataSet {
  QString header;
  std::vector<StoredValue> values;  // in file order
  std::vector<StoredValue> sorted;  // the same, in ascending order
  int decimals = 0;
  double minimum = 0;
  double maximum = 0;
  double sum = 0;
  double range = 0;
  double mean = 0;
  bool meanRounded = true;
  double classStart = 0;
  double classWidth = 0;
  double median = 0;
};

}  // namespace

double meanOf(double sum, int count, bool single) {
  const double mean = sum / static_cast<double>(count);
  return single ? toSingle(mean) : mean;
}

double meanRoundingProduct(double mean, int decimals, bool single) {
  if (decimals <= 0) return mean;
  const double factor = decimals == 1 ? 10 : 100;
  return single ? toSingle(mean * factor) : mean * factor;
}

namespace {

// The mean rounded to the decimals of the first value; data set 2 rounds its products
// with 10 and 100 to single precision before adding the half.
double roundedMean(double mean, int decimals, bool single) {
  switch (decimals) {
    case 0: return std::floor(mean + 0.5);
    case 1: return std::floor(meanRoundingProduct(mean, 1, single) + 0.5) / 10;
    case 2: return std::floor(meanRoundingProduct(mean, 2, single) + 0.5) / 100;
    default: return mean;
  }
}

void proposeClasses(LoadedDataSet& d) {
  const double t = d.range / 10;
  if (t >= 100) {
    d.classStart = std::floor(d.minimum / 100) * 100;
    d.classWidth = std::floor(t / 10) * 10;
  } else if (t >= 1) {
    d.classStart = std::floor(d.minimum / 10) * 10;
    d.classWidth = std::floor(t);
  } else {
    d.classStart = std::floor(d.minimum);
    d.classWidth = std::floor(t * 10) / 10;
  }
}

// Ascending by value, by exchange; equal values keep their places. Each text is read once,
// before the sort, so the comparisons and swaps are those of comparing the texts' numbers.
std::vector<StoredValue> exchangeSorted(std::vector<StoredValue> values) {
  const std::size_t n = values.size();
  for (std::size_t i = 0; i + 1 < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (values[j].number < values[i].number) std::swap(values[i], values[j]);
  return values;
}

// The statistics of the header line and value lines; nothing when a value or a result
// lies beyond the range of the data set's numbers.
std::optional<LoadedDataSet> workOut(const QStringList& lines, bool single) {
  LoadedDataSet d;
  d.header = lines.front();
  d.values.reserve(static_cast<std::size_t>(lines.size()));
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const double v = leadingNumber(lines[i]);
    if (!std::isfinite(v)) return std::nullopt;
    QString text = canonicalText(v);
    const double number = leadingNumber(text);
    d.values.push_back({std::move(text), number});
  }
  const std::size_t n = d.values.size();
  d.decimals = decimalsOf(d.values.front().text);

  d.minimum = d.maximum = d.values.front().number;
  double sum = single ? toSingle(d.minimum) : d.minimum;
  for (std::size_t i = 1; i < n; ++i) {
    const double v = d.values[i].number;
    if (d.minimum > v) d.minimum = v;
    if (d.maximum < v) d.maximum = v;
    sum = single ? toSingle(sum + v) : sum + v;
  }
  d.sum = sum;
  d.range = d.maximum - d.minimum;
  d.mean = roundedMean(meanOf(sum, static_cast<int>(n), single), d.decimals, single);
  d.meanRounded = d.decimals <= 2;
  proposeClasses(d);

  d.sorted = exchangeSorted(d.values);
  if (n % 2 == 0)
    d.median = (d.sorted[n / 2 - 1].number + d.sorted[n / 2].number) / 2;
  else
    d.median = d.sorted[n / 2].number;

  for (const double x : {d.sum, d.range, d.mean, d.classStart, d.classWidth, d.median})
    if (!std::isfinite(x)) return std::nullopt;
  return d;
}

}  // namespace

bool dataLinesCanBeWorkedOut(const QStringList& lines, bool single) {
  return lines.size() >= 2 && workOut(lines, single).has_value();
}

QString dataFilePath(const Program& program, int k) {
  return program.shell.programFolder() + QStringLiteral("/%1.txt").arg(k);
}

bool toldNotADataFile(Program& program, int k) {
  const QFileInfo info(dataFilePath(program, k));
  // A link counts as there by its own entry, even when it leads nowhere.
  if (!(info.exists() || info.isSymLink()) || info.isFile()) return false;
  tellUser(program, notADataFileLines(k));
  return true;
}

void loadDataSet(Program& program, int k) {
  const QString path = dataFilePath(program, k);
  if (toldNotADataFile(program, k)) return;
  if (!program.shell.fileExists(path)) {
    // In a folder that cannot be read every file would look missing.
    if (!folderCanBeRead(program.shell.programFolder())) {
      tellUser(program, {dataFileTitle(k) + QStringLiteral("を読み込めません。"),
                         QStringLiteral("資料のフォルダを開けません。"), QStringLiteral("先生に相談しましょう。")});
      return;
    }
    tellUser(program, {dataFileTitle(k) + QStringLiteral("がありません。"),
                       QStringLiteral("そのファイルを同じフォルダに入れるか"),
                       QStringLiteral("下のボタンから作成しましょう。")});
    return;
  }
  const DataFileLines read = readDataFileLines(path, kMaxLines);
  if (read.outcome == DataFileLines::CannotRead) {
    tellUser(program, {dataFileTitle(k) + QStringLiteral("を読み込めません。"),
                       QStringLiteral("読み込みが許されたファイルか"), QStringLiteral("確かめましょう。")});
    return;
  }
  if (read.outcome == DataFileLines::TooLarge) {
    tellUser(program, {dataFileTitle(k) + QStringLiteral("は大きすぎて、"),
                       QStringLiteral("資料のファイルとして読み込めません。"),
                       QStringLiteral("別のファイルでないか確かめましょう。")});
    return;
  }
  if (read.lines.size() < 2) {
    tellUser(program, {dataFileTitle(k) + QStringLiteral("に数値がありません。"),
                       QStringLiteral("1行目に見出しを書き、2行目から下に"),
                       QStringLiteral("数値を1行に1つずつ書きましょう。")});
    return;
  }
  DataSet& set = program.state.dataSet(k);
  const std::optional<LoadedDataSet> loaded = workOut(read.lines, set.isSingle());
  if (!loaded) {
    tellUser(program, {dataFileTitle(k) + QStringLiteral("に大きすぎる数値があります。"),
                       QStringLiteral("計算できる大きさの数値に"), QStringLiteral("書き直しましょう。")});
    return;
  }

  const std::size_t n = loaded->values.size();
  set.dataLines[0] = loaded->header;
  for (std::size_t i = 0; i < n; ++i) set.dataLines[i + 1] = loaded->values[i].text;
  set.lineCount = static_cast<int>(n) + 1;
  set.seriesLabel = loaded->header;
  set.decimals = loaded->decimals;
  set.maxValue = loaded->maximum;
  set.valueSum = set.isSingle() ? Number::singlePrecision(loaded->sum) : Number(loaded->sum);
  set.range = loaded->range;
  set.mean = set.isSingle() && !loaded->meanRounded ? Number::singlePrecision(loaded->mean) : Number(loaded->mean);
  set.classStart = loaded->classStart;
  set.classWidth = loaded->classWidth;

  // Ticking an unticked box runs selectDataSets, which reads the proposal above.
  CheckBoxModel& box = program.mainWindow.dataSetChecks[static_cast<std::size_t>(k - 1)];
  box.enabled = true;
  box.setValue(1);

  for (std::size_t i = 0; i < n; ++i) set.dataLines[i + 1] = loaded->sorted[i].text;
  set.median = loaded->median;
}

}  // namespace tabulark
