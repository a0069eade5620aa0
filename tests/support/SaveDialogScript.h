// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Answers the save dialog that the program opens next, and every message box that comes
// with it or after it, and keeps what they showed. Arm it with start() right before the
// call that opens the dialog.

#include "ShownText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace tabulark::testing {

class SaveDialogScript : public QObject {
 public:
  QString chooseFile;                                   // the file to choose; empty: cancel
  QMessageBox::StandardButton reply = QMessageBox::No;  // to every question
  QString openMenuOn;  // the name of a file to open the dialog's context menu on, if any

  bool dialogSeen = false;
  QString proposedFolder;
  QString proposedName;
  QWidget* dialogParent = nullptr;
  QStringList messages;     // what each message box showed, as it showed it
  QStringList menuActions;  // the enabled items of the context menu, by object name

  void start() {
    QTimer::singleShot(0, this, [this] { step(); });
  }

 private:
  void step() {
    // Armed again first: a dialog may open a nested one while it is being answered. A
    // dialog that never opens ends the steps, and one that is still open then is closed.
    if (--stepsLeft_ > 0)
      start();
    else if (QWidget* modal = QApplication::activeModalWidget())
      modal->close();
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (const QAction* action : menu->actions())
        if (action->isEnabled() && !action->objectName().isEmpty()) menuActions << action->objectName();
      menu->close();
      return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      messages << (label != nullptr ? shownText(*label) : QStringLiteral("<no text>"));
      QAbstractButton* button = box->button(reply);
      if (button == nullptr) button = box->buttons().value(0);  // a message has its one button
      if (button != nullptr) button->click();
      return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialogSeen) return;
    if (!openMenuOn.isEmpty() && !openMenu(*dialog)) return;  // the folder is still being listed
    dialogSeen = true;
    proposedFolder = dialog->directory().absolutePath();
    proposedName = QFileInfo(dialog->selectedFiles().value(0)).fileName();
    dialogParent = dialog->parentWidget();
    if (chooseFile.isEmpty()) {
      dialog->reject();
    } else {
      dialog->selectFile(chooseFile);
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept checks the choice
    }
  }

  // As a right click on the file in the dialog's list does; false while it is not listed.
  bool openMenu(QFileDialog& dialog) {
    auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (list == nullptr) return true;
    const QModelIndexList found = list->model()->match(list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole,
                                                       openMenuOn, 1, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    list->setCurrentIndex(found.first());
    const QPoint at = list->visualRect(found.first()).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &click);
    return true;
  }

  int stepsLeft_ = 100000;
};

}  // namespace tabulark::testing
