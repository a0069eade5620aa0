// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/PlatformShell.h"

#include "core/Program.h"
#include "render/ProgramPictures.h"
#include "ui/shell/BrowserFiles.h"
#include "ui/shell/BrowserShellServices.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWidget>

#include <emscripten.h>

namespace tabulark {

namespace {

// Where the page puts the font it fetched (web/page/loader.js).
const QString kFontFile = QStringLiteral("/fonts/ipagp.ttf");

// Tells the page once the main window has first been painted: it hides its progress bar.
class FirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Once this paint has reached the canvas.
      QTimer::singleShot(0, this, [this] {
        tellPage("painted");
        deleteLater();
      });
    }
    return false;
  }
};

// Every window keeps its own size, as on a desktop: the browser's platform would spread each
// window a program shows over the whole page (and its title bar's button would do the same).
class WindowsInTheirSize : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
      auto* window = static_cast<QWidget*>(watched);
      constexpr Qt::WindowStates spread = Qt::WindowMaximized | Qt::WindowFullScreen;
      if (window->isWindow() && (window->windowState() & spread))
        window->setWindowState(window->windowState() & ~spread);
    }
    return false;
  }
};

class BrowserPlatform : public PlatformShell {
 public:
  explicit BrowserPlatform(const ProgramPictures& pictures)
      : shell_(pictures.sheetTablePicture, pictures.sheetGraphPicture) {
    // The browser has no fonts of its own for the program: the page brings IPA P Gothic,
    // the face the program's Gothic is drawn in elsewhere too.
    if (QFontDatabase::addApplicationFont(kFontFile) < 0) qWarning("The page's font %s is missing", "ipagp.ttf");
    // Glyphs hinted as the desktop's font set-up hints them (slight: along the height only),
    // so that the pictures have the desktop's pixels.
    QFont font = QGuiApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(font);
    qApp->installEventFilter(new WindowsInTheirSize(qApp));
  }

  ShellServices& services() override { return shell_; }

  void setDataFolder(const QString& folder) override {
    shell_.setProgramFolder(folder);
    // The samples copied into a folder just made stay there from now on.
    beginStoringDataFolder();
  }

  void showMainWindow(Program& program, QWidget& window, const QString& problem) override {
    shell_.setDialogParent(&window);
    // Whatever a click wrote (a saved data file, a new one) is in the browser's storage
    // before the windows show the click's outcome.
    program.clickDone = [shown = program.clickDone] {
      storeDataFolder();
      if (shown) shown();
    };
    window.installEventFilter(new FirstPaint(&window));
    window.move(0, 0);
    window.show();
    if (!problem.isEmpty()) shell_.showMessage(problem, QStringLiteral("お知らせ"));
  }

 private:
  BrowserShellServices shell_;
};

}  // namespace

std::unique_ptr<PlatformShell> makePlatformShell(const ProgramPictures& pictures) {
  return std::make_unique<BrowserPlatform>(pictures);
}

}  // namespace tabulark

// For the page and its tests: every named widget on the screen, where it stands in the
// program's pixels on the canvas, and which one has the focus.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tabularkWidgets() {
  QJsonArray widgets;
  for (const QWidget* widget : QApplication::allWidgets()) {
    if (widget->objectName().isEmpty() || !widget->isVisible()) continue;
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    widgets.append(QJsonObject{{QStringLiteral("name"), widget->objectName()},
                               {QStringLiteral("window"), widget->window()->objectName()},
                               {QStringLiteral("title"), widget->window()->windowTitle()},
                               {QStringLiteral("x"), at.x()},
                               {QStringLiteral("y"), at.y()},
                               {QStringLiteral("width"), widget->width()},
                               {QStringLiteral("height"), widget->height()}});
  }
  const QWidget* focus = QApplication::focusWidget();
  static QByteArray json;
  json = QJsonDocument(QJsonObject{{QStringLiteral("widgets"), widgets},
                                   {QStringLiteral("focus"), focus != nullptr ? focus->objectName() : QString()}})
             .toJson(QJsonDocument::Compact);
  return json.constData();
}
