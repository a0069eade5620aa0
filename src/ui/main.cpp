#include "app/Application.h"
#include "core/Program.h"
#include "render/Fonts.h"
#include "render/ImageSurface.h"
#include "ui/HintWindow.h"
#include "ui/MainWindow.h"
#include "ui/QtShellServices.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

int main(int argc, char* argv[]) {
  using namespace tabulark;
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  registerFontSubstitutes();
  // The standard dialogs (the name box, the save dialog) speak Japanese like the rest.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);

  ImageSurface picture1(kTableWidth, kTableHeight);
  ImageSurface picture2(kGraphWidth, kGraphHeight);
  ImageSurface sheetPicture1(kSheetTableWidth, kSheetTableHeight);
  ImageSurface sheetPicture2(kGraphWidth, kGraphHeight);
  QtShellServices shell(sheetPicture1, sheetPicture2);
  Program program(shell, {picture1, picture2, sheetPicture1, sheetPicture2});
  startUp(program);

  MainWindow window(program, picture1, picture2, sheetPicture1, sheetPicture2);
  shell.setDialogParent(&window);
  // At the top left of the screen, so that the representative-value windows, which stand at
  // fixed places on the screen, come over the graph and not over the buttons.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) window.move(screen->availableGeometry().topLeft());
  window.show();
  // The hint picture takes tens of milliseconds and some megabytes to make: it is made half
  // a second after the first frame, while the program waits for the user, so that the hint
  // button finds it ready.
  QObject::connect(&window, &MainWindow::firstPainted, &window,
                   [] { QTimer::singleShot(500, [] { hintImage(); }); }, Qt::SingleShotConnection);
  return QApplication::exec();
}
