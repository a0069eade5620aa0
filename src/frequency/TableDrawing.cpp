#include "frequency/TableDrawing.h"

#include "app/Program.h"
#include "surface/Surface.h"

namespace tabulark {

namespace {

// The fixed frame, "合 計", "以上" and "未満": what every table shows.
void drawTableFrame(Surface& s) {
  for (float y : {11.0F, 10.0F, 61.0F, 60.0F, 580.0F, 581.0F, 610.0F, 611.0F})
    s.line(10, y, 310, 0, colors::gridLine);
  s.line(190, 10, 0, 600, colors::gridLine);
  s.setFontSize(18);
  s.setCurrentX(50);
  s.setCurrentY(583);
  s.print(QStringLiteral("合 計"));
  s.setFontSize(10);
  s.setCurrentX(50);
  s.setCurrentY(63);
  s.print(QStringLiteral("以上"));
  s.setCurrentX(120);
  s.setCurrentY(63);
  s.print(QStringLiteral("未満"));
}

}  // namespace

void drawFrequencyTable(Program& p) {
  Surface& s = p.picture1;
  s.cls();
  drawTableFrame(s);
  if (p.state.classCount == 0) return;
  // PLACEHOLDER: the class rows come with the frequency subsystem.
}

}  // namespace tabulark
