// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/CumulativeTableWindow.h"

#include "core/Program.h"
#include "render/ImageSurface.h"
#include "ui/parts/ProgramTable.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/parts/TableWindowParts.h"
#include "ui/parts/WindowLayout.h"
#include "ui/picture/PictureBox.h"

#include <QHBoxLayout>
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
    connect(copy, &QPushButton::clicked, this, [this] { table_.copy.click(); });
    connect(close, &QPushButton::clicked, this, [this] { table_.close.click(); });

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
    fit();
    placeAtTheRight(this, false);
    view_->setFocus();
  }

  void refresh() override {
    if (view_->showColumns(table_.columns, table_.explanations)) fit();
    polygon_->refresh();
  }

 protected:
  // Once shown, the window has its frame: it is fitted again, frame and all.
  void showEvent(QShowEvent* event) override {
    ProgramWindow::showEvent(event);
    fit();
  }

 private:
  void fit() {
    const QSize full = view_->fullSize();
    fitToTable(this, view_, full, full.expandedTo(QSize(336, 144)));
  }

  CumulativeTableModel& table_;
  ProgramTable* view_ = nullptr;
  PictureBox* polygon_ = nullptr;
};

}  // namespace

ProgramWindow* createCumulativeTableWindow(Program& program, const ImageSurface& polygon) {
  return new CumulativeTableWindow(program, polygon);
}

}  // namespace tabulark
