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
    // The values of both data sets, Label3(0) to Label3(7), in the order of the model's.
    for (std::size_t i = 0; i < program_.printSheet.explanations.size(); ++i)
      if (auto* value = page_->findChild<QLabel*>(QStringLiteral("Label3_%1").arg(i)))
        setExplanation(value, program_.printSheet.explanations[i]);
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
