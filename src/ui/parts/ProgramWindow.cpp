// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/parts/ProgramWindow.h"

#include "core/Program.h"

#include <QCloseEvent>

namespace tabulark {

ProgramWindow::ProgramWindow(Program& program, WindowModel& model)
    : QWidget(nullptr, Qt::Window), program_(program), model_(model) {}

void ProgramWindow::closeEvent(QCloseEvent* event) {
  // The window goes when the program unloads it, if its title-bar box's click does.
  event->ignore();
  model_.titleBarBox.click();
}

}  // namespace tabulark
