// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/KeyboardHelpWindow.h"

#include "core/Program.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/parts/TableWindowParts.h"
#include "ui/parts/WindowColors.h"
#include "ui/parts/WindowLayout.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tabulark {

namespace {

// Where a key of the pictures works, after what it does.
QString whereItWorks(ProgramKey::Where where) {
  // Every value other than Graph gets the wording for both the table and the graph.
  return where == ProgramKey::Where::Graph ? QStringLiteral("（グラフで）") : QStringLiteral("（表・グラフで）");
}

// Fills a read-only table once, in the constructor, then fixes its size so that every row is in
// view.
class KeyboardHelpWindow : public ProgramWindow {
 public:
  explicit KeyboardHelpWindow(Program& program) : ProgramWindow(program, program.keyboardHelp) {
    setObjectName(QStringLiteral("KeyboardHelp"));
    setWindowTitle(QStringLiteral("キーボードでの使い方\u3000by Ostrevin"));
    setColors(this, kTableWindowBack);
    setGothicFont(this, 12);

    std::vector<std::pair<QString, QString>> rows;
    // MainWindow::addShortcuts() makes its shortcuts from this same list, so a key added there is
    // both active and listed here. The window's keys come first, then those of the pictures.
    for (const WindowKey& key : kWindowKeys)
      rows.emplace_back(QString::fromUtf8(key.keys), QString::fromUtf8(key.what));
    for (const ProgramKey& key : kProgramKeys)
      rows.emplace_back(QString::fromUtf8(key.keys), QString::fromUtf8(key.what) + whereItWorks(key.where));

    // Items are plain text; a screen reader reads each row with its column's heading.
    table_ = new QTableWidget(static_cast<int>(rows.size()), 2, this);
    table_->setObjectName(QStringLiteral("Keys"));
    table_->setAccessibleName(QStringLiteral("キーボードでの使い方"));
    table_->setHorizontalHeaderLabels({QStringLiteral("キー"), QStringLiteral("すること")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the close button instead of going from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    // With both scroll bars off, the size worked out below has to hold all the rows and both
    // columns.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      const auto& [keys, what] = rows[static_cast<std::size_t>(r)];
      table_->setItem(r, 0, new QTableWidgetItem(keys));
      table_->setItem(r, 1, new QTableWidgetItem(what));
    }
    // Measured only now that the items are in and the font is set; the sums below read these
    // widths and heights.
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    // frameWidth() is one side's, so it counts twice, for left and right or top and bottom.
    const int frame = 2 * table_->frameWidth();
    int height = table_->horizontalHeader()->height() + frame;
    // A heading of 24, a frame of 2 in all and ten rows of 20 give 24 + 2 + 200 = 226.
    for (int r = 0; r < table_->rowCount(); ++r) height += table_->rowHeight(r);
    // Columns of 100 and 300 with a frame of 2 give 100 + 300 + 2 + 16 = 418; the stretched last
    // column takes up the spare 16.
    table_->setFixedSize(table_->columnWidth(0) + table_->columnWidth(1) + frame + 16, height);
    // Together with the focus given at the end, this lets the arrow keys start from the first row.
    table_->setCurrentCell(0, 0);

    QPushButton* close = addModelButton(this, "Close", program.keyboardHelp.close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Placed at its own size: the layout sets it only when it is first shown.
    layout->activate();
    placeAtTheRight(this, false);
    table_->setFocus();
  }

 private:
  QTableWidget* table_ = nullptr;
};

}  // namespace

// The window is made without a parent argument; MainWindow keeps it in a slot and deletes it.
ProgramWindow* createKeyboardHelpWindow(Program& program) { return new KeyboardHelpWindow(program); }

}  // namespace tabulark
