#include "ui/windows/CumulativeTableWindow.h"

#include "core/Program.h"
#include "ui/parts/ProgramTable.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/parts/TableWindowParts.h"
#include "ui/parts/WindowLayout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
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

    view_ = new ProgramTable(program.cumulativeTable.copyKey, QStringLiteral("累積度数分布表"), this);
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
    view_->showColumns(table_.columns, table_.explanations);
    fit();
    placeAtTheRight(this, false);
    view_->setFocus();
  }

  void refresh() override {
    if (view_->showColumns(table_.columns, table_.explanations)) fit();
  }

 protected:
  // Once shown, the window has its frame: it is fitted again, frame and all.
  void showEvent(QShowEvent* event) override {
    ProgramWindow::showEvent(event);
    fit();
  }

 private:
  void fit() {
    const QSize full = view_->fullSize();
    fitToTable(this, view_, full, full.expandedTo(QSize(336, 144)));
  }

  CumulativeTableModel& table_;
  ProgramTable* view_ = nullptr;
};

}  // namespace

ProgramWindow* createCumulativeTableWindow(Program& program) { return new CumulativeTableWindow(program); }

}  // namespace tabulark
