#include "ui/QtShellServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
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

// A prompt may carry a file's or the user's text (a path, for one): it is shown as it
// stands, never read as markup.
void QtShellServices::showMessage(const QString& prompt, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, QString(), QMessageBox::Ok, parent_);
  box.setTextFormat(Qt::PlainText);
  box.setText(withLineBreaks(prompt));
  box.exec();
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
