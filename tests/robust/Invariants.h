#pragma once

#include "core/Program.h"
#include "surface/RecordingSurface.h"

#include <QString>
#include <QStringList>

namespace tabulark::robust {

// What must hold after any click, whatever was loaded or typed. Each check gives the
// broken rules as readable lines, empty when everything holds. They include no test
// framework, so the fuzz targets use them as well as the tests.

// True when a text that shows a number spells an infinity or a NaN.
bool spellsNonFinite(const QString& text);

struct StateCheck {
  // Text1 and Text2 hold what the user typed, which may spell anything; they are checked
  // only when the program wrote them last.
  bool textsTyped = false;
};

// The program state and every shown number: statsWindows, classCount, the counters, the
// loaded values and their statistics, the representative values, Text1 and Text2 and the
// windows' labels.
QStringList stateViolations(const Program& program, StateCheck check = {});

// Right after a table click (Command4 or Command5): `refused` is whether that click
// showed a refusal. classCount is 0 after a refusal and at most 40 otherwise, and the
// ticked data sets were counted within their values.
QStringList tableViolations(const Program& program, bool refused);

// Every recorded call on a picture: finite coordinates and sizes, and number texts that
// spell no infinity or NaN. `name` prefixes each line.
QStringList drawingViolations(const Program& program, const RecordingSurface& surface,
                              const QString& name);

}  // namespace tabulark::robust
