// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/PrintSheetWindow.h"

#include "core/Program.h"
#include "ui/parts/ExplanationToolTip.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/parts/WindowLayout.h"
#include "ui/sheet/SheetPage.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>

namespace tabulark {

namespace {

// The print sheet on screen, just as it is printed.
class PrintSheetWindow : public ProgramWindow {
 public:
  PrintSheetWindow(Program& program, const ImageSurface& sheetTablePicture, const ImageSurface& sheetGraphPicture)
      : ProgramWindow(program, program.printSheet),
        page_(new SheetPage(program.printSheet, sheetTablePicture, sheetGraphPicture, this)) {
    setObjectName(QStringLiteral("PrintSheet"));
    setWindowTitle(QStringLiteral("印刷\u3000by Ostrevin"));
    setColors(this, colors::white);
    setFixedSize(page_->size());
    connect(page_->closeButton(), &QPushButton::clicked, this, [this] { program_.printSheet.close.click(); });
  }

  void refresh() override {
    page_->refresh();
    for (const int k : {1, 2})
      for (std::size_t row = 0; row < 4; ++row)
        setExplanation(page_->valueLabel(k, row), program_.printSheet.dataSet(k).explanations.at(row));
  }

 protected:
  void showEvent(QShowEvent* event) override {
    ProgramWindow::showEvent(event);
    fitOnScreen();
  }

 private:
  // Where the platform asks for it (the browser, whose page may be a Chromebook's 768 pixels
  // high) and the screen is lower than the sheet with the window's frame, the window takes the
  // screen's height from its top and the sheet scrolls inside, its pixels as they are; where
  // the sheet fits, the window is the sheet.
  void fitOnScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr || !qApp->property(kFitsTallWindows).toBool()) return;
    const QRect room = screen->availableGeometry();
    const int frame = frameGeometry().height() - geometry().height();
    const int height = room.height() - frame;
    if (page_->height() <= height) return;
    if (scroll_ == nullptr) {
      scroll_ = new QScrollArea(this);
      scroll_->setFrameShape(QFrame::NoFrame);
      scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      scroll_->setWidget(page_);
      scroll_->show();
    }
    setFixedSize(page_->width() + scroll_->verticalScrollBar()->sizeHint().width(), height);
    scroll_->setGeometry(rect());
    move(x(), room.top());
  }

  SheetPage* page_;
  QScrollArea* scroll_ = nullptr;
};

}  // namespace

ProgramWindow* createPrintSheetWindow(Program& program, const ImageSurface& sheetTablePicture,
                                      const ImageSurface& sheetGraphPicture) {
  return new PrintSheetWindow(program, sheetTablePicture, sheetGraphPicture);
}

}  // namespace tabulark
