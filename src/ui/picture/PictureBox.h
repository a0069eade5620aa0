// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Controls.h"
#include "render/Marks.h"
#include "ui/picture/PictureAccessibility.h"

#include <QWidget>

#include <vector>

namespace tabulark {

class ImageSurface;

// A picture box that shows the persistent image of its surface.
//
// A picture with explained cells (the table's grid, the graph's classes) shows the explanation
// of the cell under the mouse as its tooltip. Reached by Tab, it has a cell cursor that the
// arrow keys, Home and End move (on the
// graph, M and L take it to the modal and the largest classes); the cursor is drawn over the image only while the
// picture has the keyboard focus, and its cell's explanation shows as on hover. Screen readers read the cells too
// (PictureAccessibility). A click on a cell, or the cursor put on it, chooses its class (the
// menu's `choice`); a click on no cell or Escape chooses none.
class PictureBox : public QWidget, public ReadablePicture {
  Q_OBJECT
 public:
  PictureBox(const ImageSurface& surface, const QString& accessibleName, QWidget* parent = nullptr);

  // Gives the picture a context menu (right click, the menu key, or Shift+F10 while it has
  // the keyboard focus) built from the model each time it opens, and the model's tooltip.
  void setMenu(PictureMenuModel* menu);
  // The cells the picture explains, read each time they are needed; the picture follows
  // their changes at refresh().
  void setCells(const ExplainedPicture* cells, CellKind kind);

  // Shows what changed in the image since the last refresh, and follows a change of the
  // cells: the cursor keeps its row and column as far as the new cells allow, and a screen
  // reader hears of the change.
  void refresh();

  const ExplainedPicture* cells() const override { return cells_; }
  CellKind cellKind() const override { return cells_ != nullptr ? kind_ : CellKind::None; }
  // The cell under the cell cursor, whether or not the picture has the focus; null without cells.
  const ExplainedCell* cursorCell() const override;
  // What the menu offers, in words: the picture's tooltip where no cell explains itself.
  QString menuToolTip() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void openMenu(const QPoint& globalPos);
  // Puts the cursor on a cell: redraws, shows its explanation and tells a screen reader.
  void moveCursor(const ExplainedCell* cell);
  // M and L: the cursor to the first of these columns, or on to the next at a second press.
  void jumpTo(const std::vector<int>& columns, int key);
  // The cell the key takes the cursor to, null when the key does not move it.
  const ExplainedCell* cellForKey(const QKeyEvent& event) const;
  void showCursorExplanation();
  void announceCursor();
  // Paints again the part of the picture where the drawing differs from the one last shown.
  void updateChangedPart();

  const ImageSurface& surface_;
  PictureMenuModel* menu_ = nullptr;
  const ExplainedPicture* cells_ = nullptr;
  CellKind kind_ = CellKind::None;
  int cursorRow_ = -1;  // where the cursor was put; -1 until it is first needed
  int cursorColumn_ = -1;
  int jumpKey_ = 0;                       // the key of the last M or L press, while no other key came after it
  std::vector<ExplainedCell> seenCells_;  // the cells as refresh() last saw them
  Marks shownMarks_;                      // the drawing as refresh() last showed it; none before
  unsigned long shownDrawings_ = 0;       // the surface's drawings() then
};

}  // namespace tabulark
