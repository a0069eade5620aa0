// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/StatsWindow.h"

#include "core/Program.h"
#include "data/DataMessages.h"
#include "ui/parts/ExplanationToolTip.h"
#include "ui/parts/GraphicalButton.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/parts/WindowColors.h"
#include "ui/parts/WindowLayout.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace tabulark {

namespace {

// The window of the representative values of one data set.
class StatsWindow : public ProgramWindow {
 public:
  // Builds the parts that stay the same and leaves the values to refresh(), which it calls last,
  // once the labels and `headings_` are filled. `stats_` is a reference into `program`, so the
  // program has to outlive the window. A `k` other than 1 gets the colour and place of data set 2.
  StatsWindow(Program& program, int k)
      : ProgramWindow(program, program.statsWindow(k)), stats_(program.statsWindow(k)) {
    const Color back = k == 1 ? kPaleOrange : kPaleCyan;
    setObjectName(k == 1 ? QStringLiteral("StatsWindow1") : QStringLiteral("StatsWindow2"));
    setWindowTitle(QStringLiteral("Ostrevin"));
    // The title bar shows only the program's maker; a screen reader hears which file it is for.
    setAccessibleName(QStringLiteral("代表値　") + dataFileName(k));
    setColors(this, back);
    // The window's frame at its place on the screen, the inside at its size.
    move(twipsToPixels(k == 1 ? 8685 : 12285), twipsToPixels(1650));
    setFixedSize(twipsToPixels(2595), twipsToPixels(2490));

    // Created empty; refresh() gives it its text and, by passing true for `autoSize`, its size.
    seriesLabel_ = addLabel(QStringLiteral("SeriesLabel"), QString(), 120, 120, back, true);

    // The two windows space the first heading differently, with plain spaces for data set 1 and an
    // ideographic one as well for data set 2; both come out as 範囲 in `headings_`.
    const std::array<QString, 4> names = {k == 1 ? QStringLiteral("範   囲") : QStringLiteral("範\u3000 囲"),
                                          QStringLiteral("平均値"), QStringLiteral("中央値"), QStringLiteral("最頻値")};
    // In the order of `names`, `stats_.values` and `stats_.explanations`, since one index serves
    // them all. They become object names such as "RangeValue".
    const char* const rows[] = {"Range", "Mean", "Median", "Mode"};
    for (int i = 0; i < 4; ++i) {
      const int top = 600 + 360 * i;
      const auto n = static_cast<std::size_t>(i);
      const QString role = QString::fromLatin1(rows[n]);
      addLabel(role + QStringLiteral("Caption"), names[n], 360, top, back, false);
      QLabel* value = addLabel(role + QStringLiteral("Value"), QString(), 1320, top, kValueBack, false);
      // Replaces the size fitted to the empty text: a fixed box gives the centred value its room,
      // and refresh() leaves that size alone.
      value->setGeometry(twipsRect(1320, top, 1095, 255));
      value->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      // Reached by Tab, heard with its heading ("平均値 154.3"); a click leaves the focus alone.
      value->setFocusPolicy(Qt::TabFocus);
      headings_[n] = QString(names[n]).remove(QLatin1Char(' ')).remove(QChar(0x3000));
      values_[n] = value;
    }
    addLabel(QStringLiteral("DataFile"), dataFileName(k), 120, 2100, back, false);

    auto* close = new GraphicalButton(back, this);
    close->setText(stats_.close.caption);
    close->setObjectName(QStringLiteral("Close"));
    close->setAccessibleName(close->text());
    setGothicFont(close, 9);
    close->setAutoDefault(false);
    close->setGeometry(twipsRect(1560, 2040, 855, 375));
    // The click goes to the model and the widget does not close itself; the main window destroys
    // it when the model says so.
    connect(close, &QPushButton::clicked, this, [this] { stats_.close.click(); });

    refresh();
  }

  void refresh() override {
    setText(seriesLabel_, stats_.seriesLabel, true);
    for (std::size_t i = 0; i < values_.size(); ++i) {
      setText(values_[i], stats_.values[i], false);
      // Must come after setText(), which makes the bare value the accessible name whenever the
      // text changes.
      values_[i]->setAccessibleName(headings_[i] + QLatin1Char(' ') + stats_.values[i]);
      setExplanation(values_[i], stats_.explanations[i]);
    }
  }

 private:
  QLabel* addLabel(const QString& name, const QString& text, int left, int top, Color back, bool bold) {
    auto* label = newPlainLabel(text, this);
    label->setObjectName(name);
    // Set before fitText(), so that the label is sized for the font it is drawn in.
    setGothicFont(label, 12, bold);
    setColors(label, back);
    label->move(twipsToPixels(left), twipsToPixels(top));
    fitText(label);
    return label;
  }

  static void setText(QLabel* label, const QString& text, bool autoSize) {
    // An unchanged text ends here and keeps its accessible name and size.
    if (label->text() == text) return;
    label->setText(text);
    label->setAccessibleName(text);
    if (autoSize) fitText(label);
  }

  const StatsWindowModel& stats_;
  QLabel* seriesLabel_ = nullptr;
  std::array<QLabel*, 4> values_{};
  std::array<QString, 4> headings_;  // the names of the values, without their spacing
};

}  // namespace

ProgramWindow* createStatsWindow(Program& program, int k) { return new StatsWindow(program, k); }

}  // namespace tabulark
