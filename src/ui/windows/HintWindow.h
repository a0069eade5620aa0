#pragma once

#include <QImage>

namespace tabulark {

struct Program;
class ProgramWindow;

// The hint window: how to write a data file.
ProgramWindow* createHintWindow(Program& program);

// The hint picture, 659 × 481 pixels; with `ratio` image pixels to each on a scaled screen.
QImage hintImage(double ratio = 1.0);

}  // namespace tabulark
