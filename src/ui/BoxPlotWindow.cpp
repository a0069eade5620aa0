/*
 * Shows a drawing beside a table of its numbers, with Copy, Save and Close buttons below. The
 * constructor builds the widgets and passes button clicks on to the box plot model; refresh()
 * takes the model's columns over again and repaints the picture. The model and the picture are
 * held by reference, so both must outlive the window.
 */
#include "ui/BoxPlotWindow.h"

#include "core/Program.h"
#include "render/ImageSurface.h"
#include "ui/PictureBox.h"
#include "ui/ProgramTable.h"
#include "ui/ProgramWindow.h"
#include "ui/TableWindowParts.h"
#include "ui/WindowLayout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tabulark {

namespace {

class BoxPlotWindow : public ProgramWindow {
 public:
  BoxPlotWindow(Program& program, const ImageSurface& picture)
      : ProgramWindow(program, program.boxPlot), boxPlot_(program.boxPlot) {
    setObjectName(QStringLiteral("BoxPlot"));
    setWindowTitle(QStringLiteral("箱ひげ図\u3000by Ostrevin"));
    setColors(this, kTableWindowBack);
    setGothicFont(this, 12);

    picture_ = new PictureBox(picture, QStringLiteral("箱ひげ図"), this);
    picture_->setObjectName(QStringLiteral("Picture"));
    picture_->setFixedSize(picture.width(), picture.height());
    picture_->setMenu(&boxPlot_.menu);
    view_ = new ProgramTable(program, QStringLiteral("箱ひげ図の値"), this);
    view_->setObjectName(QStringLiteral("Table"));

    QPushButton* copy = addModelButton(this, "Copy", boxPlot_.copy);
    QPushButton* save = addModelButton(this, "Save", boxPlot_.save);
    QPushButton* close = addModelButton(this, "Close", boxPlot_.close);
    connect(copy, &QPushButton::clicked, this, [this] { boxPlot_.copy.click(); });
    connect(save, &QPushButton::clicked, this, [this] { boxPlot_.save.click(); });
    connect(close, &QPushButton::clicked, this, [this] { boxPlot_.close.click(); });

    auto* top = new QHBoxLayout;
    top->addWidget(picture_, 0, Qt::AlignTop);
    top->addWidget(view_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The columns go in first because fit() reads the table's full size; the window is placed once
    // it has been fitted.
    view_->showColumns(boxPlot_.columns);
    fit();
    placeAtTheRight(this, true);
    view_->setFocus();
  }

  void refresh() override {
    // The window is fitted again only when showColumns() returns true, but the picture is
    // repainted in either case, as its pixels can change while the columns do not.
    if (view_->showColumns(boxPlot_.columns)) fit();
    picture_->update();
  }

 protected:
  // Once shown, the window has its frame: it is fitted again, frame and all.
  void showEvent(QShowEvent* event) override {
    ProgramWindow::showEvent(event);
    fit();
  }

 private:
  // The whole table, no taller than the drawing.
  void fit() {
    const QSize full = view_->fullSize();
    // The width has a floor of 200 and the height a ceiling at the picture's: a full size of 150 ×
    // 900 beside a picture 625 high asks for 200 × 625.
    fitToTable(this, view_, full, QSize(std::max(full.width(), 200), std::min(full.height(), picture_->height())));
  }

  BoxPlotModel& boxPlot_;
  PictureBox* picture_ = nullptr;
  ProgramTable* view_ = nullptr;
};

}  // namespace

ProgramWindow* createBoxPlotWindow(Program& program, const ImageSurface& picture) {
  return new BoxPlotWindow(program, picture);
}

}  // namespace tabulark
