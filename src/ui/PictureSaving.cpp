/*
 * Puts pictures and tables on the clipboard and saves a picture as a PNG file. A surface is first
 * resolved to the image behind it; copying hands that image to the clipboard, while saving runs a
 * file dialog, settles the final name, asks before replacing a file and only then writes. A
 * surface without an image makes both picture operations do nothing.
 */
#include "ui/PictureSaving.h"

#include "render/ImageSurface.h"
#include "ui/QtShellServices.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMessageBox>
#include <QMimeData>

namespace tabulark {

namespace {

// Null when the surface is of another kind. Otherwise the pointer leads to the surface's own
// image, so it must not be kept beyond the surface.
const QImage* imageOf(const Surface& picture) {
  const auto* surface = dynamic_cast<const ImageSurface*>(&picture);
  return surface != nullptr ? &surface->image() : nullptr;
}

// Dialogs stand over the window the user is working in: the box-plot window or Form1.
QWidget* dialogOwner(QWidget* fallback) {
  QWidget* active = QApplication::activeWindow();
  return active != nullptr ? active : fallback;
}

}  // namespace

// The dialog's default suffix goes only to names that have none, so "a.txt" arrives here unchanged
// and becomes "a.txt.png"; "a.PNG" stays as it is.
QString withPngSuffix(const QString& path) {
  if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) return path;
  return path + QStringLiteral(".png");
}

bool writePng(const QImage& image, const QString& path) {
  QImageWriter writer(path, "png");
  return writer.write(image);
}

void QtShellServices::copyPicture(const Surface& picture) {
  if (const QImage* image = imageOf(picture)) QGuiApplication::clipboard()->setImage(*image);
}

void QtShellServices::copyTable(const QString& tabText, const QString& html) {
  // The clipboard takes ownership in setMimeData, so nothing deletes this object here.
  auto* data = new QMimeData;
  data->setText(tabText);
  data->setHtml(html);
  QGuiApplication::clipboard()->setMimeData(data);
}

void QtShellServices::savePicture(const Surface& picture, const QString& proposedName) {
  const QImage* image = imageOf(picture);
  if (image == nullptr) return;
  QWidget* owner = dialogOwner(parent_.data());
  QFileDialog dialog(owner, QStringLiteral("画像で保存"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("PNG 画像 (*.png)"));
  dialog.setDefaultSuffix(QStringLiteral("png"));
  // The name may still change below; the question about an existing file comes after that.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDirectory(programFolder());
  dialog.selectFile(QDir(programFolder()).filePath(proposedName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = withPngSuffix(dialog.selectedFiles().constFirst());

  const QString title = QStringLiteral("画像で保存");
  // Asks about the path with its suffix added, which is the one that will be written.
  if (QFileInfo::exists(path)) {
    const QString question = QStringLiteral("%1 は既にあります。\n置き換えますか？").arg(QFileInfo(path).fileName());
    QMessageBox box(QMessageBox::NoIcon, title, question, QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) return;
  }
  if (!writePng(*image, path))
    showMessage(QStringLiteral("画像を保存できませんでした。") + QLatin1Char('\r') + path, title);
}

}  // namespace tabulark
