// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/DotPlotWindow.h"

#include "core/Program.h"
#include "render/ImageSurface.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/parts/TableWindowParts.h"
#include "ui/parts/WindowLayout.h"
#include "ui/picture/PictureBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tabulark {

namespace {

// Shows the dot plot with a check box and three buttons under it, all working on the model in
// `program.dotPlot`. The constructor builds the widgets once and gives the picture box pointers to
// the model's menu and dots. MainWindow::syncWindows() calls refresh() right after making the
// window and on later passes while the model is loaded, and that brings the check box and the
// picture up to date.
class DotPlotWindow : public ProgramWindow {
 public:
  DotPlotWindow(Program& program, const ImageSurface& picture)
      : ProgramWindow(program, program.dotPlot), dotPlot_(program.dotPlot) {
    setObjectName(QStringLiteral("DotPlot"));
    setWindowTitle(QStringLiteral("ドットプロット\u3000by Ostrevin"));
    setColors(this, kTableWindowBack);
    setGothicFont(this, 12);

    picture_ = new PictureBox(picture, QStringLiteral("ドットプロット"), this);
    picture_->setObjectName(QStringLiteral("Picture"));
    // The box takes the surface's own width and height, and the layout's fixed size below makes
    // the window follow it.
    picture_->setFixedSize(picture.width(), picture.height());
    picture_->setMenu(&dotPlot_.menu);
    picture_->setCells(&dotPlot_.dots, PictureBox::CellKind::Table);

    histogram_ = addModelCheck(this, "HistogramCheck", dotPlot_.histogram);
    QPushButton* copy = addModelButton(this, "Copy", dotPlot_.copy);
    QPushButton* save = addModelButton(this, "Save", dotPlot_.save);
    QPushButton* close = addModelButton(this, "Close", dotPlot_.close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(histogram_);
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    showModelCheck(histogram_, dotPlot_.histogram);
    placeAtTheRight(this, false);
    picture_->setFocus();
  }

  void refresh() override {
    showModelCheck(histogram_, dotPlot_.histogram);
    picture_->refresh();
  }

 private:
  // Belongs to Program, not to the window, so it must outlive the widgets that point into it.
  DotPlotModel& dotPlot_;
  PictureBox* picture_ = nullptr;
  QCheckBox* histogram_ = nullptr;
};

}  // namespace

// MainWindow makes a new window each time the model becomes loaded, so a setting that must survive
// closing belongs in the model.
ProgramWindow* createDotPlotWindow(Program& program, const ImageSurface& picture) {
  return new DotPlotWindow(program, picture);
}

}  // namespace tabulark
