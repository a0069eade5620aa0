// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "core/Program.h"
#include "core/ShellServices.h"
#include "render/Fonts.h"
#include "render/PngIcon.h"
#include "render/ProgramPictures.h"
#include "ui/hint/HintImage.h"
#include "ui/shell/PlatformShell.h"
#include "ui/windows/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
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
  QStringList files;
  for (const int size : {16, 24, 32, 48, 64}) files << QStringLiteral(":/icons/%1/tabulark.png").arg(size);
  return pngIcon(files);
}

// Runs `work` once the window has been painted for the first time, as soon as the event loop
// is free again: what the first paint does not need waits until the window is on the screen.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget& window, std::function<void()> work) : QObject(&window), work_(std::move(work)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && work_) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, std::exchange(work_, nullptr));
    }
    return false;
  }

 private:
  std::function<void()> work_;
};

// The standard dialogs (the name box, the save dialog) and the text boxes' menus speak
// Japanese like the rest. None of them can open before the main window is painted.
void installQtTranslation(QTranslator& texts) {
  if (!texts.isEmpty()) return;
  if (texts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&texts);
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

  // fontconfig starts while the application object is made; the first font waits for it.
  const std::unique_ptr<FontSetup> fontSetup = startFontSetup();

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
  const DataFolder dataFolder = prepareDataFolder(dataFolderPlaces(command.folder));
  fontSetup->finish();
  registerFontSubstitutes();
  // Tooltips explain the numbers: in the program's Gothic face like the numbers themselves.
  QToolTip::setFont(gothicFont(11));
  QTranslator qtTexts;

  // The pictures have the pixels of the finest screen (two to a pixel at 200 %).
  ProgramPictures pictures(app.devicePixelRatio());
  const std::unique_ptr<PlatformShell> platform = makePlatformShell(pictures);
  platform->setDataFolder(dataFolder.folder);
  Program program(platform->services(), pictures.surfaces());
  startUp(program);

  MainWindow window(program, pictures, hintImage);
  // Once the window is on the screen: Qt's translation, and the desktop's answer whether it has
  // an application for text files (remembered), so the first 作成・修正 does not wait for it.
  ShellServices& services = platform->services();
  new AfterFirstPaint(window, [&qtTexts, &services] {
    installQtTranslation(qtTexts);
    services.hasApplicationForTextFiles();
  });
  // A message about the data folder may come before the first paint: in Japanese too.
  if (!dataFolder.problem.isEmpty()) installQtTranslation(qtTexts);
  platform->showMainWindow(program, window, dataFolder.problem);
  return QApplication::exec();
}
