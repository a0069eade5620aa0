// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/BoxPlotWindow.h"

#include "core/Program.h"
#include "render/ImageSurface.h"
#include "ui/parts/ProgramTable.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/parts/TableWindowParts.h"
#include "ui/parts/WindowLayout.h"
#include "ui/picture/PictureBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace tabulark {

namespace {

// Shows the box-plot picture with its table of values beside it and, below both, a scrolling
// figure of the quartile working. The contents come from the program's box-plot model, while the
// drawing surfaces are passed in. The constructor builds and fills the widgets, then fits and
// places the window. Later model changes arrive through refresh(), which refits the window when
// showColumns() returns true or the figure's height differs. fit() measures the filled widgets, so
// it has to run after showColumns() and showFigure().
class BoxPlotWindow : public ProgramWindow {
 public:
  BoxPlotWindow(Program& program, const ImageSurface& picture, const ImageSurface& quartiles)
      : ProgramWindow(program, program.boxPlot), boxPlot_(program.boxPlot) {
    setObjectName(QStringLiteral("BoxPlot"));
    setWindowTitle(QStringLiteral("箱ひげ図\u3000by Ostrevin"));
    setColors(this, kTableWindowBack);
    setGothicFont(this, 12);

    picture_ = new PictureBox(picture, QStringLiteral("箱ひげ図"), this);
    picture_->setObjectName(QStringLiteral("Picture"));
    picture_->setFixedSize(picture.width(), picture.height());
    picture_->setMenu(&boxPlot_.menu);
    picture_->setCells(&boxPlot_.pictureCells, PictureBox::CellKind::Table);
    view_ = new ProgramTable(program.boxPlot.copyKey, QStringLiteral("箱ひげ図の値"), this);
    view_->setObjectName(QStringLiteral("Table"));
    // Made without a parent, because setWidget() below hands it to the scroll area, which then
    // owns it.
    figure_ = new PictureBox(quartiles, QStringLiteral("四分位数の求め方"));
    figure_->setObjectName(QStringLiteral("QuartileFigure"));
    figureArea_ = new QScrollArea(this);
    figureArea_->setObjectName(QStringLiteral("QuartileFigureArea"));
    figureArea_->setAccessibleName(figure_->accessibleName());
    figureArea_->setWidget(figure_);
    // The figure itself takes the focus, where a screen reader reads its working; the area
    // around it only scrolls.
    figure_->setFocusPolicy(Qt::TabFocus);
    figureArea_->setFocusPolicy(Qt::NoFocus);
    figureArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figureArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll bar stands beside the figure, never over it.
    figureArea_->setFixedWidth(quartiles.width() + 2 * figureArea_->frameWidth() +
                               figureArea_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, figureArea_));

    histogram_ = addModelCheck(this, "HistogramCheck", boxPlot_.histogram);
    QPushButton* copy = addModelButton(this, "Copy", boxPlot_.copy);
    QPushButton* save = addModelButton(this, "Save", boxPlot_.save);
    QPushButton* close = addModelButton(this, "Close", boxPlot_.close);

    auto* top = new QGridLayout;
    top->addWidget(picture_, 0, 0, Qt::AlignTop);
    top->addWidget(view_, 0, 1);
    top->addWidget(figureArea_, 1, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    top->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(histogram_);
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The layout and the contents must both be in place before fit(), which activates the layout
    // and measures the table and the figure.
    view_->showColumns(boxPlot_.columns, boxPlot_.explanations);
    showModelCheck(histogram_, boxPlot_.histogram);
    showFigure();
    fit();
    placeAtTheRight(this, true);
    view_->setFocus();
  }

  void refresh() override {
    const bool changed = view_->showColumns(boxPlot_.columns, boxPlot_.explanations);
    // showFigure() stands first so that the short-circuit cannot skip it when the table has
    // changed.
    if (showFigure() || changed) fit();
    showModelCheck(histogram_, boxPlot_.histogram);
    picture_->refresh();
    // Repainted even when the height stayed the same, since the working drawn in it may differ.
    figure_->update();
  }

 protected:
  // Once shown, the window has its frame: it is fitted again, frame and all.
  void showEvent(QShowEvent* event) override {
    ProgramWindow::showEvent(event);
    fit();
  }

 private:
  // The figure at the height it takes, and its working in words. True when its height changed.
  bool showFigure() {
    // The words are set before the early return below, so they stay current when the height does
    // not change.
    figure_->setAccessibleDescription(boxPlot_.figureDescription);
    figureArea_->setAccessibleDescription(boxPlot_.figureDescription);
    // With no figure the height is kept at 1, and fit() hides the area.
    const QSize size(kQuartileFigureWidth, std::max(boxPlot_.figureHeight, 1));
    if (figure_->minimumSize() == size) return false;
    figure_->setFixedSize(size);
    return true;
  }

  // The whole table, no taller than the drawing; under the drawing the figure, as tall as it
  // is as far as the screen leaves room, scrolling when it is taller.
  void fit() {
    figureArea_->setVisible(boxPlot_.figureHeight > 0);
    // Shrunk to 1 pixel first, so that the layout's minimum height below measures the other parts
    // and not the figure's previous height.
    figureArea_->setMinimumHeight(1);
    layout()->activate();
    const int whole = figure_->height() + 2 * figureArea_->frameWidth();
    int most = whole;
    if (const QScreen* s = screen()) {
      const int room = s->availableGeometry().height() - (frameGeometry().height() - height());
      // The 1 taken off is the area's own pixel. With room 1000 and a minimum of 601, the rest
      // needs 600 and 400 is left: a whole of 520 is cut to 400 and scrolls, one of 300 is shown
      // in full.
      most = room - (layout()->totalMinimumSize().height() - 1);
    }
    // The least height wins over the screen limit, so on a very low screen the window may ask for
    // more than the room.
    figureArea_->setMinimumHeight(std::max(std::min(whole, most), kLeastFigureHeight));
    const QSize full = view_->fullSize();
    // A full table of 150 by 500 beside a picture 400 high asks for 200 by 400.
    fitToTable(this, view_, full, QSize(std::max(full.width(), 200), std::min(full.height(), picture_->height())));
  }

  static constexpr int kLeastFigureHeight = 60;

  // Refers into the Program given to the constructor, which must outlive the window.
  BoxPlotModel& boxPlot_;
  PictureBox* picture_ = nullptr;
  QCheckBox* histogram_ = nullptr;
  ProgramTable* view_ = nullptr;
  PictureBox* figure_ = nullptr;
  QScrollArea* figureArea_ = nullptr;
};

}  // namespace

ProgramWindow* createBoxPlotWindow(Program& program, const ImageSurface& picture, const ImageSurface& quartiles) {
  return new BoxPlotWindow(program, picture, quartiles);
}

}  // namespace tabulark
