// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/PrintSheetWindow.h"

#include "core/Program.h"
#include "ui/parts/ExplanationToolTip.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/parts/WindowLayout.h"
#include "ui/sheet/SheetPage.h"

#include <QLabel>
#include <QPushButton>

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

 private:
  SheetPage* page_;
};

}  // namespace

ProgramWindow* createPrintSheetWindow(Program& program, const ImageSurface& sheetTablePicture,
                                      const ImageSurface& sheetGraphPicture) {
  return new PrintSheetWindow(program, sheetTablePicture, sheetGraphPicture);
}

}  // namespace tabulark
