// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "surface/Color.h"

#include <QPushButton>

namespace tabulark {

// A command button that shows its BackColor: the face is filled flat with exactly that
// colour inside a classic raised 3-D edge, sunken while the button is down. A disabled
// button keeps its face and greys its caption; keyboard focus shows as a dotted rectangle.
// The caption is drawn by the style, as on any other button.
class GraphicalButton : public QPushButton {
  Q_OBJECT
 public:
  GraphicalButton(Color face, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor face_;
};

}  // namespace tabulark
