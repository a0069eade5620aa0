#include "ui/ValueExplanation.h"

#include "ui/WindowLayout.h"

#include <QFontMetrics>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace tabulark {

namespace {

constexpr int kWidestLine = 560;

// Where a line may break: where Unicode's rules allow it, and after every space (the rules
// keep a list of numbers such as "150.01, 150.02" together).
std::vector<qsizetype> breakPlaces(const QString& line) {
  std::vector<qsizetype> places;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
  for (qsizetype at = breaks.toNextBoundary(); at > 0 && at <= line.size(); at = breaks.toNextBoundary())
    places.push_back(at);
  for (qsizetype i = 0; i < line.size(); ++i)
    if (line[i] == QLatin1Char(' ')) places.push_back(i + 1);
  places.push_back(line.size());
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return places;
}

// One line broken into lines no wider than `width` at places where it may break (a space a
// line ends with stays there, unseen); a piece wider than `width` on its own stays whole.
QStringList brokenLine(const QString& line, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString current;
  qsizetype from = 0;
  for (const qsizetype to : breakPlaces(line)) {
    const QString piece = line.mid(from, to - from);
    if (!current.isEmpty() && metrics.horizontalAdvance(current + piece.trimmed()) > width) {
      lines << current;
      current.clear();
    }
    current += piece;
    from = to;
  }
  lines << current;
  return lines;
}

}  // namespace

QString explanationToolTip(const QString& explanation, const QWidget* widget) {
  const QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
  const int width = std::min(kWidestLine, screen != nullptr ? screen->availableGeometry().width() / 2 : kWidestLine);
  const QFontMetrics metrics(QToolTip::font());
  QStringList lines;
  for (const QString& line : explanation.split(QLatin1Char('\n'))) lines << brokenLine(line, metrics, width);
  return plainToolTip(lines.join(QLatin1Char('\n')));
}

void explainValue(QWidget* widget, const QString& explanation) {
  if (widget->accessibleDescription() == explanation) return;
  widget->setToolTip(explanationToolTip(explanation, widget));
  widget->setAccessibleDescription(explanation);
}

}  // namespace tabulark
