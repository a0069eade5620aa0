// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program tells a screen reader beyond what Qt's widgets tell of themselves.

#include <QWidget>

namespace tabulark {

// A notice that a screen reader says as soon as it shows (its role is a notification): what a
// click did, where no window and no message shows it. It draws nothing.
class SpokenNotice : public QWidget {
 public:
  explicit SpokenNotice(QWidget* parent);
  // Has the notice say `words`: shown again with them.
  void say(const QString& words);
};

// Registers the accessible interfaces of the notices and of the one-line text boxes
// (QLineEdit). Qt's
// own tells a screen reader that every character's text attributes run from it to itself, an
// empty run, and Orca then reads the box's text one character short ("14" for 140); this one
// gives the whole text as one run of no attributes. Registering twice does nothing.
void installSpokenParts();

}  // namespace tabulark
