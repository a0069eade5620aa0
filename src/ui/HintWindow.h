#pragma once

#include <QImage>

namespace tabulark {

struct Program;
class ProgramWindow;

// Form5: how to write a data file.
ProgramWindow* createHintWindow(Program& program);

// The hint picture, 659 × 481 pixels.
QImage hintImage();

}  // namespace tabulark
