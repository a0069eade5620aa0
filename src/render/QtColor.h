#pragma once

#include "surface/Color.h"

#include <QColor>

namespace tabulark {

inline QColor toQColor(Color c) { return QColor(red(c), green(c), blue(c)); }

}  // namespace tabulark
