#pragma once

#include <QString>

namespace tabulark {

struct Program;

// Redraws the whole frequency table in the table picture.
void drawFrequencyTable(Program& program);

// The text of class row i: its lower and upper bound joined by " ～ ", each in the format
// that the class width calls for ("0.00", "0.0" or "@@@").
QString classText(double classStart, double classWidth, int i);
// One class bound in the format of the class width.
QString classBoundText(double bound, double classWidth);
// The same without the padding of the table's column, as the explanations write it.
QString bareClassBoundText(double bound, double classWidth);
// The top of the texts of row i for a row pitch of rowHeight pixels.
double tableRowY(int rowHeight, int i);

}  // namespace tabulark
