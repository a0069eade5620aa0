// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/PlatformShell.h"

#include "core/Program.h"
#include "render/ProgramPictures.h"
#include "ui/sheet/PrintSheetWindow.h"
#include "ui/shell/BrowserFiles.h"
#include "ui/shell/BrowserShellServices.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/eventloop.h>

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

// The browser's Qt has no bridge to the page's accessibility tree: what a screen reader would
// say when the focus moves (a control's caption and description, or the cell under a picture's
// cell cursor) goes to the page's live region instead. Asked after every event that may move the
// focus or the cursor; said again only when it changes.
class FocusToPage : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
      case QEvent::KeyPress:
      case QEvent::MouseButtonRelease:
      case QEvent::Show:
      case QEvent::Hide:
        if (!asked_) {
          asked_ = true;
          QTimer::singleShot(0, this, [this] {
            asked_ = false;
            sayFocus();
          });
        }
        break;
      default: break;
    }
    return false;
  }

 private:
  // A control says its name and description; a picture with a cell cursor says the cell's,
  // after its own name when the focus has just come to it.
  void sayFocus() {
    QWidget* widget = QApplication::activePopupWidget();
    if (widget == nullptr) widget = QApplication::focusWidget();
    QAccessibleInterface* focused = widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    if (focused == nullptr) return;
    QAccessibleInterface* child = focused->focusChild();
    const QString what = textOf(child != nullptr ? child : focused);
    if (what.isEmpty() || (widget == lastWidget_ && what == lastWhat_)) return;
    const QString name = focused->text(QAccessible::Name).trimmed();
    const bool entered = child != nullptr && widget != lastWidget_ && !name.isEmpty();
    lastWidget_ = widget;
    lastWhat_ = what;
    tellPage("announce", entered ? name + QStringLiteral("、") + what : what);
  }

  static QString textOf(const QAccessibleInterface* focused) {
    QStringList parts;
    for (const QAccessible::Text part : {QAccessible::Name, QAccessible::Description}) {
      const QString text = focused->text(part).trimmed();
      if (!text.isEmpty() && !parts.contains(text)) parts << text;
    }
    return parts.join(QStringLiteral("、"));
  }

  bool asked_ = false;
  QPointer<QWidget> lastWidget_;  // what was said last, and of which widget
  QString lastWhat_;
};

// A touch held still opens the menu a right click opens: a touch reaches the widgets as a
// left press that Qt makes from it; held without moving, it becomes a context menu event there.
class LongPressMenu : public QObject {
 public:
  using QObject::QObject;
  ~LongPressMenu() override { stop(); }
  LongPressMenu(const LongPressMenu&) = delete;
  LongPressMenu& operator=(const LongPressMenu&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {  // a second touch soon after the first
        const auto* press = static_cast<QMouseEvent*>(event);
        stop();
        if (watched->isWidgetType() && press->button() == Qt::LeftButton &&
            press->source() != Qt::MouseEventNotSynthesized) {
          at_ = press->globalPosition().toPoint();
          // The browser's own timer: Qt 6.4's timers here may wait for the next input event.
          held_ = emscripten_set_timeout(&LongPressMenu::open, kHoldMs, this);
        }
        break;
      }
      case QEvent::MouseMove: {
        const QPoint moved = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - at_;
        if (moved.manhattanLength() > QGuiApplication::styleHints()->startDragDistance()) stop();
        break;
      }
      case QEvent::MouseButtonRelease:
      case QEvent::TouchCancel: stop(); break;
      default: break;
    }
    return false;
  }

 private:
  static constexpr int kHoldMs = 500;

  void stop() {
    if (held_ != 0) emscripten_clear_timeout(held_);
    held_ = 0;
  }

  // To the widget under the finger, as a right click's; one that takes no menu passes it on to
  // its parent.
  static void open(void* self) {
    auto* press = static_cast<LongPressMenu*>(self);
    press->held_ = 0;
    QWidget* widget = QApplication::widgetAt(press->at_);
    if (widget == nullptr) return;
    QContextMenuEvent menu(QContextMenuEvent::Mouse, widget->mapFromGlobal(press->at_), press->at_);
    QApplication::sendEvent(widget, &menu);
  }

  int held_ = 0;  // the browser's timeout while a touch is held, or 0
  QPoint at_;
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
    qApp->setProperty(kFitsTallWindows, true);
    qApp->installEventFilter(new FocusToPage(qApp));
    qApp->installEventFilter(new LongPressMenu(qApp));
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

// The page has its fonts at hand; nothing is started.
std::unique_ptr<FontSetup> startFontSetup() { return std::make_unique<FontSetup>(); }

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
