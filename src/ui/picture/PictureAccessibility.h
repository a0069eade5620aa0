#pragma once

namespace tabulark {

// Registers the accessible interfaces of the picture boxes, through which a screen reader
// reads a picture's explained cells: the table as a table of cells (name: the text as drawn,
// description: its explanation), the graph as a chart whose children are its classes (name:
// the class, value: each series' value, description: the explanation). Registering twice
// does nothing.
void installPictureAccessibility();

}  // namespace tabulark
