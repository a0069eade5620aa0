#include "ui/shell/PictureSaving.h"

#include "render/ImageSurface.h"
#include "ui/shell/QtShellServices.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QSaveFile>

namespace tabulark {

namespace {

const QImage* imageOf(const Surface& picture) {
  const auto* surface = dynamic_cast<const ImageSurface*>(&picture);
  return surface != nullptr ? &surface->image() : nullptr;
}

// Dialogs stand over the window the user is working in: the box-plot window or the main window.
QWidget* dialogOwner(QWidget* fallback) {
  QWidget* active = QApplication::activeWindow();
  return active != nullptr ? active : fallback;
}

}  // namespace

bool writePng(const QImage& image, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, "png");
  if (!writer.write(image)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

void QtShellServices::copyPicture(const Surface& picture) {
  if (const QImage* image = imageOf(picture)) QGuiApplication::clipboard()->setImage(*image);
}

void QtShellServices::copyTable(const QString& tabText, const QString& html) {
  auto* data = new QMimeData;
  data->setText(tabText);
  data->setHtml(html);
  QGuiApplication::clipboard()->setMimeData(data);
}

void QtShellServices::savePicture(const Surface& picture, const QString& proposedName) {
  const QImage* image = imageOf(picture);
  if (image == nullptr) return;
  const QString title = QStringLiteral("画像で保存");
  const QString path = chooseSavePath(dialogOwner(parent_.data()), title, QStringLiteral("PNG 画像 (*.png)"),
                                      QStringLiteral("png"), QDir(programFolder()).filePath(proposedName));
  if (path.isEmpty()) return;
  if (!writePng(*image, path))
    showMessage(QStringLiteral("画像を保存できませんでした。") + QLatin1Char('\r') + path, title);
}

}  // namespace tabulark
