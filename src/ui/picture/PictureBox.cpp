// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture/PictureBox.h"

#include "core/Controls.h"
#include "render/ImageSurface.h"
#include "ui/parts/ExplanationToolTip.h"
#include "ui/parts/WindowLayout.h"
#include "ui/picture/PictureAccessibility.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tabulark {

namespace {

// The cell cursor: a frame this many pixels of the drawing wide, just inside the cell, in a
// blue that stands out from the pictures' light yellow, orange and cyan and from black text.
constexpr int kCursorWidth = 2;
const QColor kCursorColor(0, 0, 200);

}  // namespace

PictureBox::PictureBox(const ImageSurface& surface, const QString& accessibleName, QWidget* parent)
    : QWidget(parent), surface_(surface) {
  // Before anything asks for the picture's accessible interface, which is then kept.
  installPictureAccessibility();
  setAccessibleName(accessibleName);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setMenu(PictureMenuModel* menu) {
  menu_ = menu;
  setToolTip(plainToolTip(menu_ != nullptr ? menu_->toolTip : QString()));
  // Reached by Tab only, so that a click on the picture leaves the focus where it was.
  setFocusPolicy(menu_ != nullptr || cells_ != nullptr ? Qt::TabFocus : Qt::NoFocus);
}

void PictureBox::setCells(const ExplainedPicture* cells, CellKind kind) {
  cells_ = cells;
  kind_ = cells != nullptr ? kind : CellKind::None;
  seenCells_ = cells != nullptr ? cells->cells : std::vector<ExplainedCell>();
  if (cells_ != nullptr) setFocusPolicy(Qt::TabFocus);
}

void PictureBox::refresh() {
  updateChangedPart();
  if (cells_ == nullptr || cells_->cells == seenCells_) return;
  seenCells_ = cells_->cells;
  if (hasFocus()) update();  // the cursor may stand on another cell
  if (QToolTip::isVisible()) QToolTip::hideText();
  if (kind_ == CellKind::Table) {
    QAccessibleTableModelChangeEvent change(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&change);
  } else {
    QAccessibleEvent change(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&change);
  }
  if (hasFocus()) announceCursor();
}

void PictureBox::updateChangedPart() {
  // A drawing has one mark at least: none kept means none shown yet.
  const bool shown = !shownMarks_.empty();
  if (shown && surface_.drawings() == shownDrawings_) return;
  shownDrawings_ = surface_.drawings();
  const double r = surface_.pixelRatio();
  const QRect changed = shown ? differingPixels(shownMarks_, surface_.marks(), r, surface_.deviceSize())
                              : QRect(QPoint(0, 0), surface_.deviceSize());
  shownMarks_ = surface_.marks();
  if (changed.isEmpty()) return;
  // Every pixel of the widget that a changed pixel of the screen touches.
  const auto down = [r](int v) { return static_cast<int>(std::floor(v / r)); };
  const auto up = [r](int v) { return static_cast<int>(std::ceil(v / r)); };
  update(QRect(QPoint(down(changed.left()), down(changed.top())),
               QPoint(up(changed.right() + 1) - 1, up(changed.bottom() + 1) - 1)));
}

const ExplainedCell* PictureBox::cursorCell() const {
  if (cells_ == nullptr) return nullptr;
  // The cell the cursor was put on, else the one nearest to it: first the nearest row, then
  // the nearest column.
  const ExplainedCell* best = nullptr;
  std::pair<int, int> bestDistance{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
  for (const ExplainedCell& c : cells_->cells) {
    const std::pair<int, int> d{std::abs(c.row - cursorRow_), std::abs(c.column - cursorColumn_)};
    if (d < bestDistance ||
        (d == bestDistance && best != nullptr && std::pair(c.row, c.column) < std::pair(best->row, best->column))) {
      best = &c;
      bestDistance = d;
    }
  }
  return best;
}

QString PictureBox::menuToolTip() const { return menu_ != nullptr ? menu_->toolTip : QString(); }

bool PictureBox::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && cells_ != nullptr) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const ExplainedCell* cell = cells_->cellAt(help->pos());
    if (cell != nullptr && !cell->explanation.isEmpty()) {
      // Kept while the mouse stays on the cell; another cell brings its own.
      QToolTip::showText(help->globalPos(), explanationToolTip(cell->explanation, this), this, cell->area);
      return true;
    }
  }
  return QWidget::event(event);
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // White where the picture does not reach; where it covers the box (the program's own
  // pictures always do), filling it first would only be painted over.
  if (!QRectF(QPointF(0, 0), QSizeF(surface_.deviceSize()) / surface_.pixelRatio()).contains(QRectF(rect())))
    p.fillRect(rect(), Qt::white);
  surface_.paint(p);
  if (!hasFocus()) return;
  // Only while the keyboard is on the picture: a dotted frame just inside its edge...
  p.setPen(QPen(Qt::black, 1, Qt::DotLine));
  p.drawRect(rect().adjusted(1, 1, -2, -2));
  // ...and the cell cursor, in whole pixels of the drawing so that it stays sharp on a
  // scaled screen, never past the picture's edge.
  const ExplainedCell* cell = cursorCell();
  if (cell == nullptr) return;
  const QRect area = cell->area.intersected(rect());
  if (area.isEmpty()) return;
  const int w = std::min({kCursorWidth, area.width(), area.height()});
  p.fillRect(QRect(area.left(), area.top(), area.width(), w), kCursorColor);
  p.fillRect(QRect(area.left(), area.bottom() + 1 - w, area.width(), w), kCursorColor);
  p.fillRect(QRect(area.left(), area.top(), w, area.height()), kCursorColor);
  p.fillRect(QRect(area.right() + 1 - w, area.top(), w, area.height()), kCursorColor);
}

void PictureBox::contextMenuEvent(QContextMenuEvent* event) {
  if (menu_ == nullptr) return QWidget::contextMenuEvent(event);
  QPoint at = event->globalPos();
  if (event->reason() != QContextMenuEvent::Mouse) {
    const ExplainedCell* cell = cursorCell();
    at = mapToGlobal(cell != nullptr ? cell->area.intersected(rect()).center() : QPoint(10, 10));
  }
  openMenu(at);
  event->accept();
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  if (menu_ != nullptr && event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    const ExplainedCell* cell = cursorCell();
    openMenu(mapToGlobal(cell != nullptr ? cell->area.intersected(rect()).center() : QPoint(10, 10)));
    event->accept();
    return;
  }
  if (menu_ != nullptr && menu_->listenItem >= 0 && event->key() == Qt::Key_P &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    menu_->items[static_cast<std::size_t>(menu_->listenItem)].click();
    event->accept();
    return;
  }
  const ExplainedCell* cursor = cursorCell();
  const int key = event->key();
  if (cursor != nullptr && (key == Qt::Key_M || key == Qt::Key_L) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    jumpTo(key == Qt::Key_M ? cells_->modalColumns : cells_->largestColumns, key);
    event->accept();
    return;
  }
  jumpKey_ = 0;
  if (menu_ != nullptr && cells_ != nullptr && key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    menu_->choice.clear();
    event->accept();
    return;
  }
  if (cursor != nullptr) {
    const ExplainedCell* next = cellForKey(*event);
    if (next != nullptr) {
      if (next != cursor) moveCursor(next);
      event->accept();
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (menu_ != nullptr && cells_ != nullptr && event->button() == Qt::LeftButton) {
    const ExplainedCell* cell = cells_->cellAt(event->position().toPoint());
    if (cell != nullptr)
      menu_->choice.choose(cell->row, cell->column);
    else
      menu_->choice.clear();
  }
  QWidget::mousePressEvent(event);
}

const ExplainedCell* PictureBox::cellForKey(const QKeyEvent& event) const {
  const ExplainedCell* cursor = cursorCell();
  const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
  const int key = event.key();
  const bool homeOrEnd = key == Qt::Key_Home || key == Qt::Key_End;
  if (mods != Qt::NoModifier && !(homeOrEnd && mods == Qt::ControlModifier)) return nullptr;

  if (homeOrEnd) {
    // Home and End: the row's first and last cell; with Ctrl, the picture's.
    const bool wholePicture = mods == Qt::ControlModifier;
    const bool first = key == Qt::Key_Home;
    const ExplainedCell* found = nullptr;
    for (const ExplainedCell& c : cells_->cells) {
      if (!wholePicture && c.row != cursor->row) continue;
      const bool better =
          found == nullptr || (first ? std::pair(c.row, c.column) < std::pair(found->row, found->column)
                                     : std::pair(c.row, c.column) > std::pair(found->row, found->column));
      if (better) found = &c;
    }
    return found;
  }

  int dr = 0, dc = 0;
  switch (key) {
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    default: return nullptr;
  }
  // The next cell that way; at the edge the cursor stays.
  for (int r = cursor->row + dr, c = cursor->column + dc;
       r >= 0 && c >= 0 && r < cells_->rowCount && c < cells_->columnCount; r += dr, c += dc)
    if (const ExplainedCell* next = cells_->cellAt(r, c)) return next;
  return cursor;
}

void PictureBox::jumpTo(const std::vector<int>& columns, int key) {
  if (columns.empty()) return;
  // The first press goes to the first class; pressing the key again goes on to the next.
  std::size_t next = 0;
  if (jumpKey_ == key) {
    const auto at = std::find(columns.begin(), columns.end(), cursorCell()->column);
    if (at != columns.end()) next = (static_cast<std::size_t>(at - columns.begin()) + 1) % columns.size();
  }
  const ExplainedCell* cell = cells_->cellAt(cursorCell()->row, columns[next]);
  if (cell == nullptr) return;
  jumpKey_ = key;
  moveCursor(cell);
}

void PictureBox::moveCursor(const ExplainedCell* cell) {
  cursorRow_ = cell->row;
  cursorColumn_ = cell->column;
  update();
  showCursorExplanation();
  announceCursor();
  if (menu_ == nullptr) return;
  // The choice may draw the picture again and replace its cells.
  const int row = cell->row;
  const int column = cell->column;
  menu_->cursor.moveTo(column);
  menu_->choice.choose(row, column);
}

void PictureBox::showCursorExplanation() {
  const ExplainedCell* cell = cursorCell();
  if (cell == nullptr || cell->explanation.isEmpty()) {
    QToolTip::hideText();
    return;
  }
  // Just below the cell, as the mouse would show it; the tooltip keeps itself on the screen.
  // Qt leaves a tooltip of the same text where it stands unless the new point lies outside
  // the rect it was shown for: the tooltip belongs to its cell and is shown from a point in
  // the cell, so that the next cell's, whatever its text, always moves it.
  const QRect area = cell->area.intersected(rect());
  QToolTip::showText(mapToGlobal(area.bottomLeft()), explanationToolTip(cell->explanation, this), this, area);
}

void PictureBox::announceCursor() {
  const ExplainedCell* cell = cursorCell();
  if (cell == nullptr || cells_->columnCount <= 0) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(cell->row * cells_->columnCount + cell->column);
  QAccessible::updateAccessibility(&focus);
}

void PictureBox::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
  if (cursorCell() == nullptr) return;
  // Once the focus has come: Qt tells a screen reader of the picture's focus after this, and
  // a tooltip goes at every change of the focus.
  const bool byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  QTimer::singleShot(0, this, [this, byTab] {
    if (!hasFocus()) return;
    announceCursor();
    if (byTab) showCursorExplanation();
  });
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void PictureBox::hideEvent(QHideEvent* event) {
  // Shown again, it is painted whole; meanwhile the drawing it showed is not held.
  shownMarks_.clear();
  QWidget::hideEvent(event);
}

void PictureBox::openMenu(const QPoint& globalPos) {
  QMenu menu(this);
  menu.setObjectName(objectName() + QStringLiteral("Menu"));
  setGothicFont(&menu, 10.5);
  std::vector<QAction*> actions;
  for (const MenuItemModel& item : menu_->items) {
    QAction* action = menu.addAction(item.caption);
    action->setEnabled(item.enabled);
    actions.push_back(action);
  }
  const QAction* chosen = menu.exec(globalPos);
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (actions[i] != chosen) continue;
    menu_->items[i].click();
  }
}

}  // namespace tabulark
