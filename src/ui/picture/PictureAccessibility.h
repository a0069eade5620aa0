// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

namespace tabulark {

struct ExplainedCell;
struct ExplainedPicture;

// What a screen reader reads of a picture widget (the picture box): its explained cells and
// the cell under its cell cursor. A widget that is one of these is read through it alone.
class ReadablePicture {
 public:
  // What the explained cells are to a screen reader: a table of rows and columns, or a row of
  // a graph's classes.
  enum class CellKind { None, Table, Classes };

  virtual const ExplainedPicture* cells() const = 0;
  virtual CellKind cellKind() const = 0;
  // The cell under the cell cursor, whether or not the picture has the focus; null without cells.
  virtual const ExplainedCell* cursorCell() const = 0;
  // What the picture's menu offers, in words: its description where no cell explains itself.
  virtual QString menuToolTip() const = 0;

 protected:
  ReadablePicture() = default;
  ReadablePicture(const ReadablePicture&) = default;
  ReadablePicture& operator=(const ReadablePicture&) = default;
  ~ReadablePicture() = default;
};

// Registers the accessible interfaces of the widgets that are ReadablePictures, through which
// a screen reader reads a picture's explained cells: the table as a table of cells (name: the
// text as drawn, description: its explanation), the graph as a chart whose children are its
// classes (name: the class, value: each series' value, description: the explanation).
// Registering twice does nothing.
void installPictureAccessibility();

}  // namespace tabulark
