// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QStringList>

namespace tabulark {

// An icon of the PNG pictures in `files` (one per size), read by Qt's own PNG reader. Left
// to find the format itself, the image reader would first load every image-format plugin
// (gif, ico, jpeg with its library) to ask each whether it reads PNG.
QIcon pngIcon(const QStringList& files);

}  // namespace tabulark
