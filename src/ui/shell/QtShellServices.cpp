// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/QtShellServices.h"

#include "ui/shell/AudioOutput.h"
#include "ui/shell/DesktopApplications.h"
#include "ui/shell/PictureSaving.h"
#include "ui/shell/SheetPrinting.h"
#include "ui/shell/UserSettings.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace tabulark {

namespace {

// Dialogs stand over the window the user is working in: the box-plot window or the main window.
QWidget* dialogOwner(QWidget* fallback) {
  QWidget* active = QApplication::activeWindow();
  return active != nullptr ? active : fallback;
}

}  // namespace

QString withLineBreaks(QString prompt) {
  prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  prompt.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return prompt;
}

QtShellServices::QtShellServices(const ImageSurface& sheetTablePicture, const ImageSurface& sheetGraphPicture)
    : sheetTablePicture_(sheetTablePicture), sheetGraphPicture_(sheetGraphPicture) {}

QtShellServices::~QtShellServices() = default;

// A prompt may carry a file's or the user's text (a path, for one): it is shown as it
// stands, never read as markup.
void QtShellServices::showMessage(const QString& prompt, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, QString(), QMessageBox::Ok, messageOwner());
  box.setTextFormat(Qt::PlainText);
  box.setText(withLineBreaks(prompt));
  box.exec();
}

int QtShellServices::askChoice(const QString& prompt, const QString& title, const QStringList& answers,
                               int defaultAnswer) {
  QMessageBox box(QMessageBox::NoIcon, title, QString(), QMessageBox::NoButton, messageOwner());
  box.setTextFormat(Qt::PlainText);
  box.setText(withLineBreaks(prompt));
  std::vector<QPushButton*> buttons;
  for (qsizetype i = 0; i < answers.size(); ++i) {
    const bool last = i == answers.size() - 1;
    buttons.push_back(box.addButton(answers[i], last ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
  }
  if (buttons.empty()) return -1;
  box.setDefaultButton(buttons[static_cast<std::size_t>(std::clamp<qsizetype>(defaultAnswer, 0, answers.size() - 1))]);
  box.setEscapeButton(buttons.back());
  box.exec();
  const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
  return chosen == buttons.end() ? static_cast<int>(buttons.size()) - 1 : static_cast<int>(chosen - buttons.begin());
}

QWidget* QtShellServices::messageOwner() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  return parent_;
}

QString QtShellServices::askText(const QString& prompt, const QString& title) {
  QInputDialog dialog(parent_);
  dialog.setWindowTitle(title);
  dialog.setLabelText(QString());  // creates the prompt's label, the dialog's only one so far
  if (auto* label = dialog.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
  dialog.setLabelText(withLineBreaks(prompt));
  dialog.setTextEchoMode(QLineEdit::Normal);
  return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

QString withSuffix(const QString& path, const QString& suffix) {
  const QString ending = QLatin1Char('.') + suffix;
  return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

QString chooseSavePath(QWidget* owner, const QString& title, const QString& nameFilter, const QString& suffix,
                       const QString& proposedPath) {
  QFileDialog dialog(owner, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(nameFilter);
  dialog.setDefaultSuffix(suffix);
  // Qt's own questions about a file (replace it? delete it?) read its name as markup, and
  // the name may still get its suffix below: the dialog asks nothing and neither deletes nor
  // renames files (nor makes folders, which it names by renaming); the question comes after.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setOption(QFileDialog::ReadOnly);
  dialog.setDirectory(QFileInfo(proposedPath).absolutePath());
  dialog.selectFile(QFileInfo(proposedPath).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  QString path = withSuffix(dialog.selectedFiles().constFirst(), suffix);
  const QFileInfo chosen(path);  // through a symbolic link, what it points to
  if (!chosen.exists()) return path;

  // A named pipe would hold the save until some other program read it, and a device or a
  // folder is no place for a picture: none of them is opened.
  if (!chosen.isFile()) {
    QMessageBox box(QMessageBox::NoIcon, title, QString(), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setText(QStringLiteral("%1 はふつうのファイルではないので、保存できません。").arg(chosen.fileName()));
    box.exec();
    return {};
  }

  QMessageBox box(QMessageBox::NoIcon, title, QString(), QMessageBox::Yes | QMessageBox::No, owner);
  box.setTextFormat(Qt::PlainText);
  box.setText(QStringLiteral("%1 は既にあります。\n置き換えますか？").arg(chosen.fileName()));
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes ? path : QString();
}

QString QtShellServices::programFolder() const {
  return folder_.isEmpty() ? QCoreApplication::applicationDirPath() : folder_;
}

bool QtShellServices::fileExists(const QString& path) const { return QFileInfo::exists(path); }

bool QtShellServices::isRegularFile(const QString& path) const { return QFileInfo(path).isFile(); }

bool QtShellServices::createEmptyFile(const QString& path) {
  QFile file(path);
  // NewOnly: fails rather than open a file that is there already.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  file.close();
  return true;
}

bool QtShellServices::hasApplicationForTextFiles() { return desktopHasTextFileApplicationRemembered(); }

bool QtShellServices::openWithAssociatedApplication(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void closeAllWindowsAndQuit() {
  // Hiding closes the windows without their close handlers; then the event loop ends.
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  QCoreApplication::quit();
}

void QtShellServices::endProgram() { closeAllWindowsAndQuit(); }

void QtShellServices::playSound(const Sound& sound) {
  if (!audio_) audio_ = std::make_unique<AudioOutput>();
  audio_->play(sound);
}

void QtShellServices::copyPicture(const Surface& picture) { copyPictureToClipboard(picture); }

void QtShellServices::copyTable(const QString& tabText, const QString& html) { copyTableToClipboard(tabText, html); }

QString QtShellServices::setting(const QString& key) const { return userSetting(key); }

void QtShellServices::keepSetting(const QString& key, const QString& value) { keepUserSetting(key, value); }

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

void QtShellServices::printSheet(const PrintSheetModel& sheet) {
  if (printOnDefaultPrinter(sheet, sheetTablePicture_, sheetGraphPicture_)) return;

  // No printer on this machine: the page is kept as a PDF file instead.
  // The save dialog stands over the sheet, so that once the dialog closes the sheet is in
  // front and not the main window.
  QWidget* over = shownSheetWindow();
  const QString path =
      chooseSavePath(over != nullptr ? over : parent_.data(), QStringLiteral("PDF として保存"),
                     QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"), proposedPdfPath(programFolder()));
  if (path.isEmpty()) return;
  if (!saveSheetAsPdf(path, sheet, sheetTablePicture_, sheetGraphPicture_))
    showMessage(QStringLiteral("PDF ファイルを保存できませんでした。") + QLatin1Char('\r') + path,
                QStringLiteral("印刷"));
}

}  // namespace tabulark
