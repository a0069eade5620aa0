// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/CumulativeTableWindow.h"

#include "core/Program.h"
#include "cumulative/CumulativeTable.h"
#include "render/ImageSurface.h"
#include "render/QtColor.h"
#include "ui/parts/ProgramTable.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/parts/TableWindowParts.h"
#include "ui/parts/WindowLayout.h"
#include "ui/picture/PictureBox.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tabulark {

namespace {

class CumulativeTableWindow : public ProgramWindow {
 public:
  CumulativeTableWindow(Program& program, const ImageSurface& polygon)
      : ProgramWindow(program, program.cumulativeTable), table_(program.cumulativeTable) {
    setObjectName(QStringLiteral("CumulativeTable"));
    setWindowTitle(QStringLiteral("累積度数分布表\u3000by Ostrevin"));
    setColors(this, kTableWindowBack);
    setGothicFont(this, 12);

    view_ = new ProgramTable(program.cumulativeTable.copyKey, QStringLiteral("累積度数分布表"), this);
    view_->setObjectName(QStringLiteral("Table"));
    polygon_ = new PictureBox(polygon, QStringLiteral("累積相対度数の折れ線"), this);
    polygon_->setObjectName(QStringLiteral("Polygon"));
    polygon_->setFixedSize(polygon.width(), polygon.height());
    polygon_->setMenu(&table_.polygonMenu);
    polygon_->setCells(&table_.polygonCells, PictureBox::CellKind::Table);
    QPushButton* copy = addModelButton(this, "Copy", table_.copy);
    QPushButton* close = addModelButton(this, "Close", table_.close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(close);
    // The polygon stands under the table; the table keeps the width it is fitted to.
    auto* top = new QHBoxLayout;
    top->addWidget(view_);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(polygon_, 0, Qt::AlignLeft);
    layout->addLayout(buttons);
    view_->showColumns(table_.columns, table_.explanations);
    lightChosenRow();
    // A row clicked or reached by the keyboard chooses its class; the first current cell, which
    // the table takes with the focus, and the cells the window's own refresh moves choose nothing.
    connect(view_, &QTableWidget::currentCellChanged, this, [this](int row, int column, int previousRow) {
      if (!refreshing_ && previousRow >= 0) table_.rowChoice.choose(row, column);
    });
    connect(view_, &QTableWidget::cellPressed, this, [this](int row, int column) {
      if (!refreshing_) table_.rowChoice.choose(row, column);
    });
    fit();
    placeAtTheRight(this, false);
    view_->setFocus();
  }

  void refresh() override {
    refreshing_ = true;
    if (view_->showColumns(table_.columns, table_.explanations)) fit();
    lightChosenRow();
    refreshing_ = false;
    polygon_->refresh();
  }

 protected:
  // Once shown, the window has its frame: it is fitted again, frame and all.
  void showEvent(QShowEvent* event) override {
    ProgramWindow::showEvent(event);
    fit();
  }
  // Escape in the table chooses no class.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      table_.rowChoice.clear();
      event->accept();
      return;
    }
    ProgramWindow::keyPressEvent(event);
  }

 private:
  // The chosen class's row on the pale background that lights it in every view.
  void lightChosenRow() {
    const int lit = chosenCumulativeRow(program_);
    if (lit == litRow_ && lit < 0) return;
    for (int row : {litRow_, lit}) {
      if (row < 0 || row >= view_->rowCount()) continue;
      for (int column = 0; column < view_->columnCount(); ++column)
        if (QTableWidgetItem* item = view_->item(row, column))
          item->setBackground(row == lit ? QBrush(toQColor(kChosenClassBackground)) : QBrush());
    }
    litRow_ = lit;
  }

  void fit() {
    const QSize full = view_->fullSize();
    fitToTable(this, view_, full, full.expandedTo(QSize(336, 144)));
  }

  CumulativeTableModel& table_;
  int litRow_ = -1;
  bool refreshing_ = false;
  ProgramTable* view_ = nullptr;
  PictureBox* polygon_ = nullptr;
};

}  // namespace

ProgramWindow* createCumulativeTableWindow(Program& program, const ImageSurface& polygon) {
  return new CumulativeTableWindow(program, polygon);
}

}  // namespace tabulark
