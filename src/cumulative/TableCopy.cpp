// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cumulative/TableCopy.h"

#include "core/Program.h"
#include "core/ShellServices.h"

#include <QStringList>

namespace tabulark {

namespace {

// Turns a range of table columns into tab-separated text and an HTML table and hands both to the
// shell in one call. Both writers choose their columns through columnsOf, which drops those that
// do not exist, and read through `cell`, which gives an empty text for a missing row, so the two
// forms have the same rows and columns. The text form replaces tabs and line breaks inside a cell,
// while the HTML form escapes its texts.
QString headingText(const TableColumn& column) {
  return QString(column.heading).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// A text as one cell of the tab-separated lines: a tab or a line break inside it (CR LF,
// CR or LF) would start another cell or row, so each becomes a space.
QString oneCell(QString text) {
  // The pair goes first; otherwise one CR LF would turn into two spaces.
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (const QChar c : {QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char('\t')}) text.replace(c, QLatin1Char(' '));
  return text;
}

QString cell(const TableColumn& column, int row) {
  return row >= 0 && row < column.cells.size() ? column.cells[row] : QString();
}

// The columns of the range that exist.
std::vector<const TableColumn*> columnsOf(const std::vector<TableColumn>& columns, const CellRange& range) {
  std::vector<const TableColumn*> chosen;
  // Both ends are inclusive. The pointers refer into `columns`, which must stay unchanged while
  // they are used.
  for (int c = std::max(0, range.firstColumn); c <= range.lastColumn && c < static_cast<int>(columns.size()); ++c)
    chosen.push_back(&columns[static_cast<std::size_t>(c)]);
  return chosen;
}

}  // namespace

CellRange wholeTable(const std::vector<TableColumn>& columns) {
  int rows = 0;
  for (const TableColumn& c : columns) rows = std::max(rows, static_cast<int>(c.cells.size()));
  // Without columns both last indexes are -1, so loops over the range do not run.
  return {0, rows - 1, 0, static_cast<int>(columns.size()) - 1};
}

QString tabText(const std::vector<TableColumn>& columns, const CellRange& range, bool headings) {
  const std::vector<const TableColumn*> chosen = columnsOf(columns, range);
  QStringList lines;
  if (headings) {
    QStringList line;
    for (const TableColumn* c : chosen) line << oneCell(c->heading);
    lines << line.join(QLatin1Char('\t'));
  }
  for (int r = range.firstRow; r <= range.lastRow; ++r) {
    QStringList line;
    for (const TableColumn* c : chosen) line << oneCell(cell(*c, r));
    lines << line.join(QLatin1Char('\t'));
  }
  // The last row is ended with CR LF too.
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString htmlTable(const std::vector<TableColumn>& columns, const CellRange& range, bool headings) {
  const std::vector<const TableColumn*> chosen = columnsOf(columns, range);
  QString html = QStringLiteral("<table>");
  if (headings) {
    html += QStringLiteral("<tr>");
    for (const TableColumn* c : chosen)
      html += QStringLiteral("<th>") + headingText(*c).toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
  }
  for (int r = range.firstRow; r <= range.lastRow; ++r) {
    html += QStringLiteral("<tr>");
    for (const TableColumn* c : chosen)
      html += QStringLiteral("<td>") + cell(*c, r).toHtmlEscaped() + QStringLiteral("</td>");
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

void copyCells(Program& program, const std::vector<TableColumn>& columns, const CellRange& range, bool headings) {
  // Without columns the shell is not called, so no empty table is put on the clipboard.
  if (columns.empty()) return;
  program.shell.copyTable(tabText(columns, range, headings), htmlTable(columns, range, headings));
}

}  // namespace tabulark
