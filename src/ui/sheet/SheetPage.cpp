// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/SheetPage.h"

#include "core/Controls.h"
#include "data/DataMessages.h"
#include "render/ImageSurface.h"
#include "ui/parts/WindowColors.h"
#include "ui/parts/WindowLayout.h"
#include "ui/picture/PictureBox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tabulark {

namespace {

const QString kFullWidthSpace = QStringLiteral("\u3000");

void setText(QLabel* label, const QString& text, bool autoSize) {
  if (label->text() == text) return;
  label->setText(text);
  label->setAccessibleName(text);
  if (autoSize) fitText(label);
}

}  // namespace

SheetPage::SheetPage(const PrintSheetModel& sheet, const ImageSurface& sheetTablePicture,
                     const ImageSurface& sheetGraphPicture, QWidget* parent)
    : QWidget(parent), sheet_(sheet) {
  setObjectName(QStringLiteral("SheetPage"));
  setColors(this, colors::white);
  setFixedSize(kSheetPageWidth, kSheetPageHeight);

  // The two outlines first, so that the labels inside lie on top of them.
  const std::pair<const char*, int> shapes[] = {{"ValuesFrame1", 600}, {"ValuesFrame2", 3360}};
  for (const auto& [name, left] : shapes) {
    auto* shape = new QFrame(this);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setFrameShape(QFrame::Box);
    shape->setFrameShadow(QFrame::Plain);
    shape->setLineWidth(1);
    shape->setGeometry(twipsRect(left, 2280, 2535, 2535));
  }

  auto label = [this](const QString& name, const QString& text, int left, int top, double points, bool bold,
                      Color back) {
    auto* l = newPlainLabel(text, this);
    l->setObjectName(name);
    l->setAccessibleName(text);
    setGothicFont(l, points, bold);
    setColors(l, back);
    l->move(twipsToPixels(left), twipsToPixels(top));
    fitText(l);
    return l;
  };
  auto fixedLabel = [&label](const QString& name, const QString& text, QRect rect, double points, bool bold, Color back,
                             Qt::Alignment alignment) {
    QLabel* l = label(name, text, 0, 0, points, bold, back);
    l->setGeometry(rect);
    l->setAlignment(alignment);
    return l;
  };

  const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
  const Qt::Alignment topCentre = Qt::AlignHCenter | Qt::AlignTop;
  name_ = fixedLabel(QStringLiteral("Name"), QString(), twipsRect(480, 240, 5535, 975), 15.75, true, colors::white,
                     topLeft);
  name_->setWordWrap(true);
  variable_ = fixedLabel(QStringLiteral("Variable"), QString(), twipsRect(720, 1680, 4815, 375), 15.75, true,
                         colors::white, topLeft);
  seriesLabels_[0] = label(QStringLiteral("Series1Label"), QString(), 720, 2400, 14.25, true, kPaleOrange);
  seriesLabels_[1] = label(QStringLiteral("Series2Label"), QString(), 3480, 2400, 14.25, true, kPaleOrange);

  // Rows from the top: range, mean, median, mode, data set 1's column on the left. A fresh
  // sheet has one full-width space in data set 1's values, nothing in data set 2's.
  const char* const rows[] = {"Range", "Mean", "Median", "Mode"};
  const QString names1[] = {QStringLiteral("範   囲"), QStringLiteral("平均値"), QStringLiteral("中央値"),
                            QStringLiteral("最頻値")};
  const QString names2[] = {QStringLiteral("範\u3000 囲"), QStringLiteral("平均値"), QStringLiteral("中央値"),
                            QStringLiteral("最頻値")};
  for (std::size_t row = 0; row < 4; ++row) {
    const int top = 2880 + 360 * static_cast<int>(row);
    const QString role = QString::fromLatin1(rows[row]);
    label(role + QStringLiteral("Caption1"), names1[row], 840, top, 14.25, false, kPaleOrange);
    label(role + QStringLiteral("Caption2"), names2[row], 3600, top, 14.25, false, kPaleCyan);
    values_[0][row] = fixedLabel(role + QStringLiteral("Value1"), kFullWidthSpace, twipsRect(1800, top, 1095, 255),
                                 14.25, false, kValueBack, topCentre);
    values_[1][row] = fixedLabel(role + QStringLiteral("Value2"), QString(), twipsRect(4560, top, 1095, 255), 14.25,
                                 false, kValueBack, topCentre);
    headings_[row] = QString(names1[row]).remove(QLatin1Char(' '));
  }
  // Each value is reached by Tab, data set 1's column first, and heard with its data set and
  // heading ("1組の平均値 152.9"); a click leaves the focus alone.
  QWidget* previous = nullptr;
  for (const auto& column : values_) {
    for (QLabel* value : column) {
      value->setFocusPolicy(Qt::TabFocus);
      if (previous != nullptr) setTabOrder(previous, value);
      previous = value;
    }
  }
  label(QStringLiteral("DataFile1"), dataFileName(1), 1560, 4440, 12, false, kPaleOrange);
  label(QStringLiteral("DataFile2"), dataFileName(2), 4320, 4440, 12, false, kPaleCyan);

  close_ = new QPushButton(sheet.close.caption, this);
  close_->setObjectName(QStringLiteral("Close"));
  close_->setAccessibleName(close_->text());
  setGothicFont(close_, 9);
  close_->setAutoDefault(false);
  close_->setGeometry(twipsRect(4560, 5160, 1335, 375));

  auto* table = new PictureBox(sheetTablePicture, QStringLiteral("度数分布表"), this);
  table->setObjectName(QStringLiteral("TablePicture"));
  table->setGeometry(twipsToPixels(6600), twipsToPixels(120), sheetTablePicture.width(), sheetTablePicture.height());
  auto* graph = new PictureBox(sheetGraphPicture, QStringLiteral("グラフ"), this);
  graph->setObjectName(QStringLiteral("GraphPicture"));
  graph->setGeometry(twipsToPixels(0), twipsToPixels(5760), sheetGraphPicture.width(), sheetGraphPicture.height());
  // The two pictures overlap (x 440 to 505, the graph's top right against the table's lower left).
  // The table stays on top: there it shows its class bounds and total, where the graph has only
  // the empty top of its grid.
  table->raise();
  table->setCells(&sheet.tableCells, PictureBox::CellKind::Table);
  graph->setCells(&sheet.graphClasses, PictureBox::CellKind::Classes);

  refresh();
}

void SheetPage::refresh() {
  setText(name_, sheet_.name, false);
  setText(variable_, sheet_.variable, false);
  for (std::size_t i = 0; i < seriesLabels_.size(); ++i) setText(seriesLabels_[i], sheet_.seriesLabels[i], true);
  for (const int k : {1, 2})
    for (std::size_t row = 0; row < 4; ++row) {
      QLabel* value = valueLabel(k, row);
      setText(value, sheet_.dataSet(k).values.at(row), false);
      const QString& series = sheet_.seriesLabels.at(static_cast<std::size_t>(k - 1));
      const QString heading = series.isEmpty() ? headings_[row] : series + QStringLiteral("の") + headings_[row];
      value->setAccessibleName(heading + QLatin1Char(' ') + value->text().trimmed());
    }
  for (PictureBox* picture : findChildren<PictureBox*>()) picture->refresh();
}

}  // namespace tabulark
