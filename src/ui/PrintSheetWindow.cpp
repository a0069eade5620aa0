/*
 * Shows the print sheet in a white window of fixed size, filled by a single page widget. The
 * window passes a refresh on to the page, and a click on the page's close button on to the Form4
 * model, whose handlers decide what closing does.
 */
#include "ui/PrintSheetWindow.h"

#include "core/Program.h"
#include "ui/ProgramWindow.h"
#include "ui/SheetPage.h"
#include "ui/WindowLayout.h"

#include <QPushButton>

namespace tabulark {

namespace {

// Form4: the print sheet on screen, just as it is printed.
class PrintSheetWindow : public ProgramWindow {
 public:
  PrintSheetWindow(Program& program, const ImageSurface& sheetPicture1, const ImageSurface& sheetPicture2)
      : ProgramWindow(program, program.form4),
        page_(new SheetPage(program.form4, sheetPicture1, sheetPicture2, this)) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("印刷\u3000by Ostrevin"));
    setColors(this, colors::white);
    // Taken once: the page must have its full size when its constructor returns.
    setFixedSize(page_->size());
    connect(page_->closeButton(), &QPushButton::clicked, this, [this] { program_.form4.close.click(); });
  }

  void refresh() override { page_->refresh(); }

 private:
  SheetPage* page_;
};

}  // namespace

ProgramWindow* createPrintSheetWindow(Program& program, const ImageSurface& sheetPicture1,
                                      const ImageSurface& sheetPicture2) {
  return new PrintSheetWindow(program, sheetPicture1, sheetPicture2);
}

}  // namespace tabulark
