#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "core/Program.h"
#include "render/Fonts.h"
#include "render/ProgramPictures.h"
#include "ui/hint/HintImage.h"
#include "ui/shell/PlatformShell.h"
#include "ui/windows/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QToolTip>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace tabulark;

QStringList argumentsOf(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// Needs the application object, which knows where the program file lies.
DataFolderPlaces dataFolderPlaces(const QString& option) {
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) documents = QDir::homePath();
  const QString programFolder = QCoreApplication::applicationDirPath();
  return {option, programFolder, documents,
          QDir::cleanPath(programFolder + QStringLiteral("/" TABULARK_SAMPLES_FROM_PROGRAM))};
}

// The sizes a title bar and a task bar show. The window system reads every size of a window
// icon at once (the 256-pixel one alone is a tenth of the start-up); the menu and the dock
// take the larger pictures from the installed icon theme.
QIcon programIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64})
    icon.addFile(QStringLiteral(":/icons/%1/tabulark.png").arg(size), QSize(size, size));
  return icon;
}

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

}  // namespace

int main(int argc, char* argv[]) {
  // The whole command line is read before the window system is reached: --help, --version
  // and a mistake need no display and open no window.
  const CommandLine command = parseCommandLine(argumentsOf(argc, argv));
  switch (command.action) {
    case CommandLine::Action::Refuse: print(stderr, command.error + QLatin1Char('\n')); return kCommandLineError;
    case CommandLine::Action::ShowVersion: print(stdout, versionText()); return 0;
    case CommandLine::Action::ShowHelp: {
      const QCoreApplication core(argc, argv);
      print(stdout, helpText(chooseDataFolder(dataFolderPlaces(command.folder)).folder));
      return 0;
    }
    case CommandLine::Action::Run: break;
  }

  // Qt gets its own options. What it leaves are options of another window system (-display
  // on Wayland), which it does without.
  std::vector<char*> forQt;
  for (const int i : command.forQt) forQt.push_back(argv[i]);
  forQt.push_back(nullptr);
  int forQtCount = static_cast<int>(forQt.size()) - 1;
  QApplication app(forQtCount, forQt.data());
  QGuiApplication::setDesktopFileName(QStringLiteral(TABULARK_APP_ID));
  QApplication::setWindowIcon(programIcon());
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  registerFontSubstitutes();
  // Tooltips explain the numbers: in the program's Gothic face like the numbers themselves.
  QToolTip::setFont(gothicFont(11));
  // The standard dialogs (the name box, the save dialog) speak Japanese like the rest.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);

  // The pictures have the pixels of the finest screen (two to a pixel at 200 %).
  ProgramPictures pictures(app.devicePixelRatio());
  const std::unique_ptr<PlatformShell> platform = makePlatformShell(pictures);
  const DataFolder dataFolder = prepareDataFolder(dataFolderPlaces(command.folder));
  platform->setDataFolder(dataFolder.folder);
  Program program(platform->services(), pictures.surfaces());
  startUp(program);

  MainWindow window(program, pictures, hintImage);
  platform->showMainWindow(program, window, dataFolder.problem);
  return QApplication::exec();
}
