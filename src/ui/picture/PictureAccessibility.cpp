// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture/PictureAccessibility.h"

#include "core/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <map>

namespace tabulark {

namespace {

// The rows and columns of a picture's grid; its children run row by row.
struct GridSize {
  int rows = 0;
  int columns = 0;
  int count() const { return rows * columns; }
};

using CellKind = ReadablePicture::CellKind;

GridSize gridOf(const ReadablePicture* picture) {
  if (picture == nullptr || picture->cellKind() == CellKind::None) return {};
  const ExplainedPicture& cells = *picture->cells();
  return {std::max(cells.rowCount, 0), std::max(cells.columnCount, 0)};
}

// One cell of a picture: a table cell or a class of the graph. It reads the picture's cells
// each time it is asked, so it stays right when the picture is drawn again; a place of the
// grid with no drawn cell reads as an empty cell.
class PictureCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  PictureCellAccessible(QWidget* box, const ReadablePicture* picture, int row, int column)
      : box_(box), picture_(picture), row_(row), column_(column) {}

  bool isValid() const override {
    const GridSize grid = gridOf(picture());
    return row_ < grid.rows && column_ < grid.columns;
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return box_ != nullptr && box_->window() != nullptr ? box_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(box_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    const ExplainedCell* c = cell();
    if (c == nullptr) return {};
    switch (t) {
      case QAccessible::Name: return c->text;
      case QAccessible::Description: return c->explanation;
      case QAccessible::Value: return c->value;
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const ExplainedCell* c = cell();
    if (c == nullptr) return {};
    const QRect area = c->area.intersected(box_->rect());
    return {box_->mapToGlobal(area.topLeft()), area.size()};
  }
  QAccessible::Role role() const override {
    return picture() != nullptr && picture()->cellKind() == CellKind::Classes ? QAccessible::ListItem
                                                                              : QAccessible::Cell;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.focusable = true;
    s.readOnly = true;
    s.invisible = !box_->isVisible();
    const ExplainedCell* cursor = picture()->cursorCell();
    s.focused = box_->hasFocus() && cursor != nullptr && cursor->row == row_ && cursor->column == column_;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface && picture() != nullptr && picture()->cellKind() == CellKind::Table)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override { return false; }
  // The table's first row heads its columns, its first column (the classes) heads its rows.
  // A heading heads itself: AT-SPI asks the first cell of a column for the column's header.
  QList<QAccessibleInterface*> columnHeaderCells() const override { return headerAt(0, column_); }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return headerAt(row_, 0); }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  const QWidget* box() const { return box_; }
  int row() const { return row_; }
  int column() const { return column_; }

 private:
  QList<QAccessibleInterface*> headerAt(int row, int column) const {
    QAccessibleInterface* grid = parent();
    QAccessibleTableInterface* cells = grid != nullptr ? grid->tableInterface() : nullptr;
    QAccessibleInterface* header = cells != nullptr ? cells->cellAt(row, column) : nullptr;
    if (header == nullptr || header->text(QAccessible::Name).isEmpty()) return {};
    return {header};
  }
  // The picture while its widget is there.
  const ReadablePicture* picture() const { return box_ != nullptr ? picture_ : nullptr; }
  const ExplainedCell* cell() const { return isValid() ? picture()->cells()->cellAt(row_, column_) : nullptr; }

  QPointer<QWidget> box_;
  const ReadablePicture* picture_;
  int row_;
  int column_;
};

// A picture widget. Without explained cells it is the plain widget it always was.
class PictureAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  PictureAccessible(QWidget* box, const ReadablePicture* picture) : QAccessibleWidget(box), picture_(picture) {}
  ~PictureAccessible() override {
    for (const auto& [place, id] : cellIds_) QAccessible::deleteAccessibleInterface(id);
  }
  PictureAccessible(const PictureAccessible&) = delete;
  PictureAccessible& operator=(const PictureAccessible&) = delete;

  QAccessible::Role role() const override {
    switch (kind()) {
      case CellKind::Table: return QAccessible::Table;
      case CellKind::Classes: return QAccessible::Chart;
      case CellKind::None: break;
    }
    return QAccessibleWidget::role();
  }
  QString text(QAccessible::Text t) const override {
    // The widget's tooltip is markup made to show a text as it stands; the description is
    // that text itself.
    if (t == QAccessible::Description && box()->accessibleDescription().isEmpty()) return description();
    return QAccessibleWidget::text(t);
  }
  // The graph's overview, what the menu offers, then the keys that work on the picture: a pupil who cannot use the
  // mouse hears them where the tooltip names only the right click.
  QString description() const {
    QStringList parts;
    if (kind() == CellKind::Classes && !picture_->cells()->overview.isEmpty()) {
      QString overview = picture_->cells()->overview;
      if (overview.endsWith(QStringLiteral("。"))) overview.chop(1);
      parts << overview;
    }
    if (!picture_->menuToolTip().isEmpty()) parts << picture_->menuToolTip();
    for (const ProgramKey& key : kProgramKeys) {
      const bool menuKey = QByteArray(key.keys).startsWith("Shift+F10");
      const bool here = (key.where == ProgramKey::Where::Pictures && (kind() != CellKind::None || menuKey)) ||
                        (key.where == ProgramKey::Where::Graph && kind() == CellKind::Classes);
      if (here && (!menuKey || !picture_->menuToolTip().isEmpty()))
        parts << QString::fromUtf8(key.keys) + QStringLiteral("：") + QString::fromUtf8(key.what);
    }
    return parts.join(QStringLiteral("。")) + (parts.isEmpty() ? QString() : QStringLiteral("。"));
  }
  int childCount() const override {
    return kind() == CellKind::None ? QAccessibleWidget::childCount() : gridOf(picture_).count();
  }
  QAccessibleInterface* child(int index) const override {
    if (kind() == CellKind::None) return QAccessibleWidget::child(index);
    const GridSize grid = gridOf(picture_);
    if (index < 0 || index >= grid.count()) return nullptr;
    return cellInterface(index / grid.columns, index % grid.columns);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (kind() == CellKind::None) return QAccessibleWidget::indexOfChild(child);
    const auto* cell = dynamic_cast<const PictureCellAccessible*>(child);
    if (cell == nullptr || cell->box() != box() || !cell->isValid()) return -1;
    return cell->row() * gridOf(picture_).columns + cell->column();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (kind() == CellKind::None) return QAccessibleWidget::childAt(x, y);
    const ExplainedCell* c = picture_->cells()->cellAt(box()->mapFromGlobal(QPoint(x, y)));
    return c != nullptr ? cellInterface(c->row, c->column) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const ExplainedCell* c = picture_->cursorCell();
    if (kind() != CellKind::None && box()->hasFocus() && c != nullptr) return cellInterface(c->row, c->column);
    return QAccessibleWidget::focusChild();
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface && kind() == CellKind::Table)
      return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // QAccessibleTableInterface: the cells, nothing selectable.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    const GridSize grid = gridOf(picture_);
    if (row < 0 || column < 0 || row >= grid.rows || column >= grid.columns) return nullptr;
    return cellInterface(row, column);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return gridOf(picture_).columns; }
  int rowCount() const override { return gridOf(picture_).rows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // The cells read the picture each time, so a change needs no bookkeeping.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  QWidget* box() const { return widget(); }
  CellKind kind() const { return picture_->cellKind(); }

  // One interface per place of the grid, made when first asked for and kept (a screen reader
  // holds on to it by its id) until the picture goes.
  QAccessibleInterface* cellInterface(int row, int column) const {
    const auto place = std::pair(row, column);
    if (const auto found = cellIds_.find(place); found != cellIds_.end())
      if (QAccessibleInterface* kept = QAccessible::accessibleInterface(found->second)) return kept;
    auto* cell = new PictureCellAccessible(box(), picture_, row, column);
    cellIds_[place] = QAccessible::registerAccessibleInterface(cell);
    return cell;
  }

  const ReadablePicture* picture_;
  mutable std::map<std::pair<int, int>, QAccessible::Id> cellIds_;
};

QAccessibleInterface* pictureFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (const auto* picture = dynamic_cast<const ReadablePicture*>(widget)) return new PictureAccessible(widget, picture);
  return nullptr;
}

}  // namespace

void installPictureAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(pictureFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace tabulark
