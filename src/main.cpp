/*
 * Starts the Qt application, builds the pictures, the shell and the program state on the stack,
 * then shows the window and runs the event loop. The pictures are declared before the objects that
 * receive them, so they are destroyed after them.
 */
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/QtShellServices.h"
#include "surface/Fonts.h"
#include "surface/ImageSurface.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
  using namespace tabulark;
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  registerFontSubstitutes();

  ImageSurface picture1(kTableWidth, kTableHeight);
  ImageSurface picture2(kGraphWidth, kGraphHeight);
  ImageSurface sheetPicture1(kSheetTableWidth, kSheetTableHeight);
  ImageSurface sheetPicture2(kGraphWidth, kGraphHeight);
  QtShellServices shell(sheetPicture1, sheetPicture2);
  Program program(shell, {picture1, picture2, sheetPicture1, sheetPicture2});
  startUp(program);

  MainWindow window(program, picture1, picture2, sheetPicture1, sheetPicture2);
  // The shell is built before the window, so its dialog parent can be set only now.
  shell.setDialogParent(&window);
  window.show();
  return QApplication::exec();
}
