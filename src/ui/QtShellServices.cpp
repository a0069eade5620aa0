#include "ui/QtShellServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace tabulark {

QString withLineBreaks(QString prompt) {
  prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  prompt.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return prompt;
}

QtShellServices::QtShellServices(const ImageSurface& sheetPicture1, const ImageSurface& sheetPicture2)
    : sheetPicture1_(sheetPicture1), sheetPicture2_(sheetPicture2) {}

void QtShellServices::showMessage(const QString& prompt, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, withLineBreaks(prompt), QMessageBox::Ok, parent_);
  box.exec();
}

QString QtShellServices::askText(const QString& prompt, const QString& title) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(parent_, title, withLineBreaks(prompt), QLineEdit::Normal, QString(), &ok);
  return ok ? text : QString();
}

QString QtShellServices::programFolder() const {
  return folder_.isEmpty() ? QCoreApplication::applicationDirPath() : folder_;
}

bool QtShellServices::fileExists(const QString& path) const { return QFileInfo::exists(path); }

bool QtShellServices::createEmptyFile(const QString& path) {
  QFile file(path);
  // NewOnly: fails rather than open a file that is there already.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  file.close();
  return true;
}

void QtShellServices::openWithAssociatedApplication(const QString& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void closeAllWindowsAndQuit() {
  // Hiding closes the windows without their close handlers; then the event loop ends.
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  QCoreApplication::quit();
}

void QtShellServices::endProgram() { closeAllWindowsAndQuit(); }

}  // namespace tabulark
