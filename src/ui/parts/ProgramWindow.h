// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace tabulark {

struct Program;
struct WindowModel;

// A window other than the main window. It shows its model; its title-bar box is a click of the
// model's `titleBarBox`, which unloads most windows without running any of the program's
// handlers (and ends the program if it was the last window).
class ProgramWindow : public QWidget {
  Q_OBJECT
 public:
  ProgramWindow(Program& program, WindowModel& model);

  // Shows the model's current texts.
  virtual void refresh() {}

 protected:
  void closeEvent(QCloseEvent* event) override;

  Program& program_;
  WindowModel& model_;
};

}  // namespace tabulark
