// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureFont.h"
#include "WidgetProgram.h"
#include "ui/parts/ExplanationToolTip.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using namespace Qt::StringLiterals;

// The lines a tooltip's text is laid out in, as the tooltip lays them out, with the spaces
// that do not break read as spaces.
QStringList laidOutLines(const QString& tip) {
  QTextDocument document;
  document.setDefaultFont(QToolTip::font());
  document.setHtml(tip);
  document.setTextWidth(10000);  // the tip's own table sets the width it wraps at
  (void)document.size();         // lays the text out
  QStringList lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i)
      lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
  }
  for (QString& line : lines) line.replace(QChar(0x00A0), QLatin1Char(' '));
  return lines;
}

// A working such as "5398.9 ÷ 35 = 154.2543" reads as one piece: a long explanation wraps
// between its words, never inside a formula, wherever the formula falls on the line.
TEST(ExplanationToolTip, AWrappedLineNeverBreaksInsideAFormula) {
  testing::widgetApplication();
  ASSERT_TRUE(testing::drawsInPictureFont());
  QWidget widget;
  widget.resize(100, 100);
  const QString formula = u"5398.9 ÷ 35 = 154.2543 → 154.3"_s;
  const QString more = u"（資料の 1 番目の値が小数第 1 位までなので、小数第 2 位を四捨五入）"_s;
  int wrapped = 0;
  for (int lead = 0; lead < 40; ++lead) {
    const QString text = QString(u"あ"_s).repeated(lead) + u"合計 "_s + formula + more + more;
    SCOPED_TRACE(lead);
    const QStringList lines = laidOutLines(explanationToolTip(text, &widget));
    if (lines.size() > 1) ++wrapped;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(formula); }))
        << lines.join(u" | "_s).toStdString();
    EXPECT_EQ(lines.join(QString()).toStdString(), text.toStdString());  // nothing lost or added but the line breaks
  }
  EXPECT_EQ(wrapped, 40);
}

}  // namespace
}  // namespace tabulark
