// A small program of the browser build's own, built until the program itself is ported: it
// shows that the chain from the cached Qt to the page works (the font the page provides, a
// modal message box, the first paint the page waits for).
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <emscripten.h>

namespace {

// The page keeps the font it fetched in this file (web/page/loader.js).
constexpr auto fontFile = "/fonts/ipagp.ttf";

// The page hides its progress bar; the browser tests learn where the button is.
EM_JS(void, tellPagePainted, (int buttonX, int buttonY), {
  window.tabularkDemo = {button : {x : buttonX, y : buttonY}, closedMessages : 0};
  if (Module.tabularkPainted) Module.tabularkPainted();
});

EM_JS(void, tellPageMessageShown, (), { window.tabularkDemo.messageShown = true; });

EM_JS(void, tellPageClosedMessages, (int count), { window.tabularkDemo.closedMessages = count; });

class DemoWindow : public QWidget {
 public:
  DemoWindow() {
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("度数分布の学習"));
    QFont titleFont = title->font();
    titleFont.setPixelSize(32);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    status_ = new QLabel(QStringLiteral("ブラウザーで動いています。ボタンを押してください。"));
    status_->setAlignment(Qt::AlignCenter);
    button_ = new QPushButton(QStringLiteral("メッセージを表示"));
    button_->setMinimumSize(200, 40);
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(status_);
    layout->addSpacing(16);
    layout->addWidget(button_, 0, Qt::AlignCenter);
    layout->addStretch();
    connect(button_, &QPushButton::clicked, this, &DemoWindow::showMessage);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (!painted_) {
      painted_ = true;
      // After this paint reaches the canvas.
      QTimer::singleShot(0, this, [this] {
        const QPoint centre = button_->mapTo(this, button_->rect().center());
        tellPagePainted(centre.x(), centre.y());
      });
    }
  }

 private:
  void showMessage() {
    // Runs inside the message box's own event loop, once it is on the screen.
    QTimer::singleShot(0, this, [] { tellPageMessageShown(); });
    QMessageBox::information(this, QStringLiteral("Tabulark 度数分布"),
                             QStringLiteral("ボタンが押されました。\n「OK」で閉じます。"));
    // exec() has returned: the browser went on running while the box was open.
    ++closedMessages_;
    status_->setText(QStringLiteral("メッセージを %1 回閉じました。").arg(closedMessages_));
    tellPageClosedMessages(closedMessages_);
  }

  QLabel* status_ = nullptr;
  QPushButton* button_ = nullptr;
  bool painted_ = false;
  int closedMessages_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QIcon icon;
  for (const int size : {16, 24, 32, 48}) icon.addFile(QStringLiteral(":/icons/%1/tabulark.png").arg(size));
  QApplication::setWindowIcon(icon);
  const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(fontFile));
  if (id >= 0) {
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(16);
    QApplication::setFont(font);
  }
  DemoWindow window;
  window.showFullScreen();
  return QApplication::exec();
}
