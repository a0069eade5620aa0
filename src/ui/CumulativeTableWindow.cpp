/*
 * Shows the cumulative table of the program in a window with Copy and Close buttons. Clicks go to
 * the model, and refresh() brings the model's columns back into the view and sizes the window to
 * them. The model is held by reference and must outlive the window.
 */
#include "ui/CumulativeTableWindow.h"

#include "core/Program.h"
#include "ui/ProgramTable.h"
#include "ui/ProgramWindow.h"
#include "ui/TableWindowParts.h"
#include "ui/WindowLayout.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tabulark {

namespace {

class CumulativeTableWindow : public ProgramWindow {
 public:
  explicit CumulativeTableWindow(Program& program)
      : ProgramWindow(program, program.cumulativeTable), table_(program.cumulativeTable) {
    setObjectName(QStringLiteral("CumulativeTable"));
    setWindowTitle(QStringLiteral("累積度数分布表\u3000by Ostrevin"));
    setColors(this, kTableWindowBack);
    setGothicFont(this, 12);

    view_ = new ProgramTable(program, QStringLiteral("累積度数分布表"), this);
    view_->setObjectName(QStringLiteral("Table"));
    QPushButton* copy = addModelButton(this, "Copy", table_.copy);
    QPushButton* close = addModelButton(this, "Close", table_.close);
    connect(copy, &QPushButton::clicked, this, [this] { table_.copy.click(); });
    connect(close, &QPushButton::clicked, this, [this] { table_.close.click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addLayout(buttons);
    // The window is not visible yet, so this call sets a size whatever showColumns() returns,
    // before the window is placed.
    refresh();
    placeAtTheRight(this, false);
    view_->setFocus();
  }

  void refresh() override {
    // A visible window whose showColumns() returns false keeps its present size, including one the
    // user gave it.
    if (!view_->showColumns(table_.columns) && isVisible()) return;
    // As large as the table, within the screen.
    QSize want = view_->fullSize() + QSize(24, 56);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      want = want.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    // The minimum is applied last, so it wins over the screen limit. With 1280 × 720 available, a
    // wish of 2024 × 356 is cut to 1240 × 356.
    resize(want.expandedTo(QSize(360, 200)));
  }

 private:
  CumulativeTableModel& table_;
  ProgramTable* view_ = nullptr;
};

}  // namespace

ProgramWindow* createCumulativeTableWindow(Program& program) { return new CumulativeTableWindow(program); }

}  // namespace tabulark
