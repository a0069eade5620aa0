// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <QString>

#include <array>

class QLabel;
class QPushButton;

namespace tabulark {

struct PrintSheetModel;
class ImageSurface;

// The inside of the print sheet at page size, 779 × 1012 pixels: the name, the variable,
// both columns of representative values and the copies of the table and the graph. The
// window on screen and the printed page are both drawn from it.
class SheetPage : public QWidget {
  Q_OBJECT
 public:
  SheetPage(const PrintSheetModel& sheet, const ImageSurface& sheetTablePicture, const ImageSurface& sheetGraphPicture,
            QWidget* parent = nullptr);

  // Shows the sheet model's current texts.
  void refresh();

  QPushButton* closeButton() const { return close_; }
  // The label of data set k's value in the given row (0 range, 1 mean, 2 median, 3 mode).
  QLabel* valueLabel(int k, std::size_t row) const { return values_.at(static_cast<std::size_t>(k - 1)).at(row); }

 private:
  const PrintSheetModel& sheet_;
  QLabel* name_ = nullptr;
  QLabel* variable_ = nullptr;
  std::array<QLabel*, 2> seriesLabels_{};
  std::array<std::array<QLabel*, 4>, 2> values_{};  // data set 1's and 2's, from range to mode
  std::array<QString, 4> headings_;                 // the rows' headings, as a screen reader reads them
  QPushButton* close_ = nullptr;
};

// The page's size in pixels: 11685 × 15180 twips.
constexpr int kSheetPageWidth = 779, kSheetPageHeight = 1012;

}  // namespace tabulark
