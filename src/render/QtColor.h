// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "surface/Color.h"

#include <QColor>

namespace tabulark {

inline QColor toQColor(Color c) { return QColor(red(c), green(c), blue(c)); }

// The opaque pixel value of the colour, as toQColor(c).rgb() gives it.
inline QRgb toQRgb(Color c) { return qRgb(red(c), green(c), blue(c)); }

}  // namespace tabulark
