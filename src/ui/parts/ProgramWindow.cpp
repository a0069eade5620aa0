#include "ui/parts/ProgramWindow.h"

#include "core/Program.h"

#include <QCloseEvent>

namespace tabulark {

ProgramWindow::ProgramWindow(Program& program, WindowModel& model)
    : QWidget(nullptr, Qt::Window), program_(program), model_(model) {}

void ProgramWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  closeByTitleBar(program_, model_);
}

}  // namespace tabulark
