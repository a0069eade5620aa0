// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/MainWindow.h"

#include "core/Program.h"
#include "core/ShellServices.h"
#include "data/DataMessages.h"
#include "render/ProgramPictures.h"
#include "ui/parts/ExplanationToolTip.h"
#include "ui/parts/GraphicalButton.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/parts/SpokenParts.h"
#include "ui/parts/WindowColors.h"
#include "ui/parts/WindowLayout.h"
#include "ui/picture/PictureBox.h"
#include "ui/sheet/PrintSheetWindow.h"
#include "ui/windows/BoxPlotWindow.h"
#include "ui/windows/CumulativeTableWindow.h"
#include "ui/windows/DataEditorWindow.h"
#include "ui/windows/DotPlotWindow.h"
#include "ui/windows/HintWindow.h"
#include "ui/windows/KeyboardHelpWindow.h"
#include "ui/windows/StatsWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFocusEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include <utility>

namespace tabulark {

namespace {

constexpr Color kDarkGreen = 0x00008000;    // the window's back
constexpr Color kBrightGreen = 0x0000FF00;  // the title's back, the edit buttons' headings
constexpr Color kBlue = 0x00FF0000;         // the title, the data-set ticks' box
constexpr Color kTableFace = 0x00C0C0FF;    // pink: the table button and its relative check
constexpr Color kGraphFace = 0x0080FF80;    // light green: the graph button and its options
constexpr Color kPrintFace = 0x00FFC0FF;    // light violet
constexpr Color kQuitFace = 0x00FFC0C0;     // light blue

// A label that sizes itself to its text.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int left, int top, double points, bool bold,
                 Color back, Color fore) {
  auto* label = newPlainLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  setGothicFont(label, points, bold);
  setColors(label, back, fore);
  label->move(twipsToPixels(left), twipsToPixels(top));
  label->adjustSize();
  return label;
}

// A filled area: the box of the data-set ticks, and the white lines between the groups of buttons.
QWidget* addArea(QWidget* parent, const char* name, QRect rect, Color fill) {
  auto* area = new QWidget(parent);
  area->setObjectName(QString::fromLatin1(name));
  setColors(area, fill);
  area->setGeometry(rect);
  return area;
}

// Where the data files are read and made, for a pupil who wonders.
QString dataFolderTip(const QString& folder) {
  return QStringLiteral("資料のフォルダ: ") + QDir::toNativeSeparators(folder);
}

void setCaption(QAbstractButton* button, const QString& caption) {
  if (button->text() != caption) {
    button->setText(caption);
    button->setAccessibleName(caption);
  }
}

// A text box that, reached by the keyboard, selects its text only once the focus has come:
// Qt tells a screen reader of the focus after the box's own focus handling, and a selection
// told before it made Orca say the selection alone (or nothing, for an empty box) in place of
// the box's name.
class TextBox : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) {
      QLineEdit::focusInEvent(event);
      return;
    }
    QFocusEvent later(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&later);
    QTimer::singleShot(0, this, [this] {
      if (hasFocus() && !hasSelectedText()) selectAll();
    });
  }
};

// QLineEdit lays out its empty text while it is being made, before it has a font of its own:
// in the application's font and in its parent's. Made without a parent while the application's
// font is the box's (the one setGothicFont gives it), it never has the program open its
// default face, in which it draws nothing. The application's font is put back at once, for
// Qt's own dialogs.
TextBox* newTextBox(QWidget* parent, double points) {
  const QFont applicationFont = QGuiApplication::font();
  QGuiApplication::setFont(controlFont(points));
  auto* box = new TextBox();
  QGuiApplication::setFont(applicationFont);
  setGothicFont(box, points);
  box->setParent(parent);
  return box;
}

// An empty box says so to a screen reader, which otherwise says only its name.
void describeIfEmpty(QLineEdit* box) {
  const QString description = box->text().isEmpty() ? QStringLiteral("空欄") : QString();
  if (box->accessibleDescription() != description) box->setAccessibleDescription(description);
}

// What a screen reader says once a click of the load, table or graph button is done: what
// the pupil would see happen. Empty for any other button, and where nothing came about.
QString doneWords(const Program& program, const ButtonModel& clicked) {
  const MainWindowControls& f = program.mainWindow;
  for (const int k : {1, 2}) {
    if (&clicked != (k == 1 ? &f.loadButton1 : &f.loadButton2)) continue;
    const int count = program.state.dataSet(k).lineCount - 1;
    if (count <= 0) return {};
    return dataFileName(k) + QStringLiteral("を読み込みました（%1 個）").arg(count);
  }
  if (program.state.classCount <= 0) return {};
  if (&clicked == &f.tableButton) return QStringLiteral("度数分布表を作成しました");
  if (&clicked == &f.graphButton) return QStringLiteral("度数分布表とグラフを作成しました");
  return {};
}

}  // namespace

MainWindow::MainWindow(Program& program, const ProgramPictures& pictures, HintPicture hintPicture)
    : QWidget(nullptr), program_(program), hintPicture_(std::move(hintPicture)) {
  setWindowTitle(QStringLiteral("Tabulark  by Ostrevin"));
  setObjectName(QStringLiteral("MainWindow"));
  setColors(this, kDarkGreen, colors::white);
  setFixedSize(kMainWindowWidth, kMainWindowHeight);
  installSpokenParts();

  addLabel(this, "Title", QStringLiteral("Kestrovan"), 120, 120, 36, false, kBrightGreen, kBlue);
  setExplanation(
      addLabel(this, "LoadHeading", QStringLiteral("資料の読込"), 480, 960, 12, true, kDarkGreen, colors::white),
      dataFolderTip(program_.shell.programFolder()));
  addButton(program_.mainWindow.loadButton1, "LoadButton1", 240, 1320, 1695, 495, 12, kLightOrange,
            QStringLiteral("資料の読込"));
  addButton(program_.mainWindow.loadButton2, "LoadButton2", 240, 1920, 1695, 495, 12, colors::dataSet2,
            QStringLiteral("資料の読込"));
  addLabel(this, "ChoiceHeading", QStringLiteral("資料の選択"), 360, 2640, 12, true, kDarkGreen, colors::white);

  QWidget* checksBox = addArea(this, "DataSetChecksBox", twipsRect(120, 3000, 1935, 855), colors::white);
  addArea(checksBox, "DataSetChecksFill", QRect(1, 1, checksBox->width() - 2, checksBox->height() - 2), kBlue);
  for (int i = 0; i < 2; ++i) {
    auto* box = new QCheckBox(this);
    box->setObjectName(QStringLiteral("DataSet%1Check").arg(i + 1));
    setGothicFont(box, 12);
    setColors(box, kBlue, colors::white);
    box->setGeometry(twipsRect(240, i == 0 ? 3120 : 3480, 1695, 255));
    const int index = i;
    // toggled, not clicked: a screen reader's Toggle action emits only toggled.
    connect(box, &QCheckBox::toggled, this, [this, index](bool checked) {
      program_.mainWindow.dataSetChecks[static_cast<std::size_t>(index)].setValue(checked ? 1 : 0);
    });
    dataSetChecks_[i] = box;
  }

  addLabel(this, "StartHeading", QStringLiteral("最初の値"), 360, 4080, 12, true, kDarkGreen, colors::white);
  addLabel(this, "WidthHeading", QStringLiteral("階級の幅"), 360, 4920, 12, true, kDarkGreen, colors::white);
  auto makeText = [this](const char* name, int top, const QString& accessible, TextBoxModel& model) {
    auto* edit = newTextBox(this, 14.25);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(accessible);
    edit->setAlignment(Qt::AlignCenter);
    edit->setGeometry(twipsRect(360, top, 1575, 375));
    // textChanged, not textEdited: a screen reader's setText emits only textChanged.
    connect(edit, &QLineEdit::textChanged, this, [edit, &model](const QString& text) {
      model.text = text;
      describeIfEmpty(edit);
    });
    describeIfEmpty(edit);
    return edit;
  };
  startBox_ = makeText("StartBox", 4440, QStringLiteral("最初の値"), program_.mainWindow.startBox);
  widthBox_ = makeText("WidthBox", 5280, QStringLiteral("階級の幅"), program_.mainWindow.widthBox);

  addArea(this, "StatsLine", QRect(8, 391, 128, 3), colors::white);
  addLabel(this, "StatsHeading", QStringLiteral("代表値の表示"), 360, 6120, 12, true, kDarkGreen, colors::white);
  addButton(program_.mainWindow.statsButton1, "StatsButton1", 240, 6600, 1695, 495, 12, kLightOrange,
            QStringLiteral("代表値の表示"));
  addButton(program_.mainWindow.statsButton2, "StatsButton2", 240, 7200, 1695, 495, 12, colors::lightCyan,
            QStringLiteral("代表値の表示"));
  addArea(this, "EditLine", QRect(8, 527, 128, 3), colors::white);
  addLabel(this, "EditHeading1", QStringLiteral("資料の表示"), 360, 8160, 12, true, kDarkGreen, kBrightGreen);
  addLabel(this, "EditHeading2", QStringLiteral("作成・修正"), 600, 8520, 12, true, kDarkGreen, kBrightGreen);
  addButton(program_.mainWindow.editButton1, "EditButton1", 240, 8880, 1695, 375, 12, kEditButton1Face,
            QStringLiteral("作成・修正"));
  addButton(program_.mainWindow.editButton2, "EditButton2", 240, 9360, 1695, 375, 12, kEditButton2Face,
            QStringLiteral("作成・修正"));
  addButton(program_.mainWindow.hintButton, "HintButton", 840, 9960, 1095, 375, 9, colors::lightYellow);

  tablePicture_ = new PictureBox(pictures.tablePicture, QStringLiteral("度数分布表"), this);
  tablePicture_->setObjectName(QStringLiteral("TablePicture"));
  tablePicture_->setGeometry(twipsRect(2160, 960, 4935, 9375));
  addButton(program_.mainWindow.tableButton, "TableButton", 3960, 240, 2295, 615, 12, kTableFace);

  relativeCheck_ = new QCheckBox(this);
  relativeCheck_->setObjectName(QStringLiteral("RelativeCheck"));
  setGothicFont(relativeCheck_, 9.75);
  setColors(relativeCheck_, kTableFace, colors::black);
  relativeCheck_->setGeometry(twipsRect(6360, 480, 1095, 375));
  connect(relativeCheck_, &QCheckBox::toggled, this,
          [this](bool checked) { program_.mainWindow.relativeCheck.setValue(checked ? 1 : 0); });

  graphPicture_ = new PictureBox(pictures.graphPicture, QStringLiteral("グラフ"), this);
  graphPicture_->setObjectName(QStringLiteral("GraphPicture"));
  graphPicture_->setGeometry(twipsRect(7200, 960, 7575, 9375));
  addButton(program_.mainWindow.graphButton, "GraphButton", 7680, 240, 2775, 615, 12, kGraphFace);

  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    auto* option = new QRadioButton(this);
    option->setObjectName(i == kHistogramOption ? QStringLiteral("HistogramOption") : QStringLiteral("PolygonOption"));
    setGothicFont(option, 9.75);
    setColors(option, kGraphFace, colors::black);
    option->setGeometry(twipsRect(10560, i == 0 ? 120 : 480, 1695, 375));
    group->addButton(option, i);
    const int index = i;
    connect(option, &QRadioButton::toggled, this, [this, index](bool checked) {
      if (checked) program_.mainWindow.graphKind.select(index);
    });
    graphKindOptions_[i] = option;
  }
  addButton(program_.mainWindow.printButton, "PrintButton", 12600, 240, 975, 615, 12, kPrintFace);
  addButton(program_.mainWindow.quitButton, "QuitButton", 13800, 240, 975, 615, 14.25, kQuitFace);

  notice_ = new SpokenNotice(this);
  addWindows(pictures);
  addFollowingWindows();
  addShortcuts();
  program_.clickDone = [this] { refresh(); };
  // A dialog in the middle of a click stands over the windows as the click has left them so far
  // (the representative-value windows gone before the table's message, say).
  qApp->installEventFilter(this);

  refresh();
}

void MainWindow::addWindows(const ProgramPictures& pictures) {
  const ImageSurface& sheet1 = pictures.sheetTablePicture;
  const ImageSurface& sheet2 = pictures.sheetGraphPicture;
  const ImageSurface& boxPlot = pictures.boxPlotPicture;
  const ImageSurface& quartiles = pictures.quartileFigure;
  const ImageSurface& polygon = pictures.cumulativePolygon;
  const std::pair<const WindowModel*, std::function<ProgramWindow*()>> makers[] = {
      {&program_.statsWindow1, [this] { return createStatsWindow(program_, 1); }},
      {&program_.statsWindow2, [this] { return createStatsWindow(program_, 2); }},
      {&program_.printSheet, [this, &sheet1, &sheet2] { return createPrintSheetWindow(program_, sheet1, sheet2); }},
      {&program_.hintWindow, [this] { return createHintWindow(program_, hintPicture_); }},
      {&program_.cumulativeTable, [this, &polygon] { return createCumulativeTableWindow(program_, polygon); }},
      {&program_.boxPlot, [this, &boxPlot, &quartiles] { return createBoxPlotWindow(program_, boxPlot, quartiles); }},
      {&program_.dataEditor1, [this] { return createDataEditorWindow(program_, 1); }},
      {&program_.dataEditor2, [this] { return createDataEditorWindow(program_, 2); }},
      {&program_.dotPlot, [this, &pictures] { return createDotPlotWindow(program_, pictures.dotPlotPicture); }},
      {&program_.keyboardHelp, [this] { return createKeyboardHelpWindow(program_); }},
  };
  // A model without a maker here stays without a window: the widget tests open every window
  // of the list and fail on it.
  for (WindowModel* model : program_.otherWindows()) {
    WindowSlot slot{model, {}, {}, 0};
    for (const auto& [m, make] : makers)
      if (m == model) slot.create = make;
    windows_.push_back(std::move(slot));
  }
}

void MainWindow::addFollowingWindows() {
  tablePicture_->setMenu(&program_.mainWindow.tableMenu);
  graphPicture_->setMenu(&program_.mainWindow.graphMenu);
  tablePicture_->setCells(&program_.mainWindow.tableCells, PictureBox::CellKind::Table);
  graphPicture_->setCells(&program_.mainWindow.graphClasses, PictureBox::CellKind::Classes);
}

void MainWindow::addShortcuts() {
  QWidget* loadButtons[2] = {};
  for (const auto& [button, model] : buttons_) {
    if (model == &program_.mainWindow.loadButton1) loadButtons[0] = button;
    if (model == &program_.mainWindow.loadButton2) loadButtons[1] = button;
  }
  for (const WindowKey& key : kWindowKeys) {
    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key.keys)), this);
    shortcut->setContext(Qt::WindowShortcut);
    std::function<void()> act;
    switch (key.does) {
      case WindowKey::Does::FocusLoadButton1:
        act = [b = loadButtons[0]] { b->setFocus(Qt::ShortcutFocusReason); };
        break;
      case WindowKey::Does::FocusLoadButton2:
        act = [b = loadButtons[1]] { b->setFocus(Qt::ShortcutFocusReason); };
        break;
      case WindowKey::Does::FocusTable: act = [this] { tablePicture_->setFocus(Qt::ShortcutFocusReason); }; break;
      case WindowKey::Does::FocusGraph: act = [this] { graphPicture_->setFocus(Qt::ShortcutFocusReason); }; break;
      // As the graph's menu item does: nothing while the item is greyed out.
      case WindowKey::Does::OpenBoxPlot: act = [this] { program_.mainWindow.graphMenu.items[0].click(); }; break;
      case WindowKey::Does::OpenHelp: act = [this] { program_.keyboardHelp.open.click(); }; break;
    }
    connect(shortcut, &QShortcut::activated, this, std::move(act));
  }
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  program_.clickDone = nullptr;
  for (WindowSlot& slot : windows_) delete slot.widget.data();
}

void MainWindow::addButton(const ButtonModel& model, const char* name, int left, int top, int width, int height,
                           double points, unsigned face, const QString& group) {
  auto* button = new GraphicalButton(face, this);
  button->setAccessibleDescription(group);
  button->setObjectName(QString::fromLatin1(name));
  setGothicFont(button, points);
  button->setGeometry(twipsRect(left, top, width, height));
  button->setAutoDefault(false);
  connect(button, &QAbstractButton::clicked, this, [this, button, &model] {
    clicked_ = {button, &model};
    dialogDuringClick_ = false;
    model.click();
  });
  buttons_.emplace_back(button, &model);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  program_.mainWindow.titleBarBox.click();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    const auto* dialog = qobject_cast<const QDialog*>(watched);
    if (dialog != nullptr && dialog->isModal()) {
      dialogDuringClick_ = true;
      syncWindows();
    }
    // A picture's menu opened from the keyboard starts on its first item, which a screen
    // reader then says; opened by the mouse, it waits for the mouse.
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu != nullptr && (menu->parent() == tablePicture_ || menu->parent() == graphPicture_) &&
        QGuiApplication::mouseButtons() == Qt::NoButton && menu->activeAction() == nullptr) {
      for (QAction* action : menu->actions()) {
        if (!action->isEnabled() || action->isSeparator()) continue;
        menu->setActiveAction(action);
        break;
      }
    }
  }
  // Reaching the graph by the keyboard, the focus goes to its cell cursor, and a screen reader
  // says that cell, not the graph's description: the overview follows the cell, as a notice.
  if (event->type() == QEvent::FocusIn && watched == graphPicture_) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
      // After the picture's own telling of its cell, which it, too, leaves till the focus has come.
      QTimer::singleShot(0, this, [this] {
        QTimer::singleShot(0, this, [this] {
          const QString& overview = program_.mainWindow.graphClasses.overview;
          if (graphPicture_->hasFocus() && !overview.isEmpty()) notice_->say(overview);
        });
      });
    }
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::announceClick() {
  const auto [button, model] = std::exchange(clicked_, {});
  if (button == nullptr || dialogDuringClick_) return;
  const QString words = doneWords(program_, *model);
  if (!words.isEmpty()) notice_->say(words);
}

void MainWindow::refresh() {
  const MainWindowControls& f = program_.mainWindow;
  for (const auto& [button, model] : buttons_) {
    setCaption(button, model->caption);
    button->setEnabled(model->enabled);
  }
  for (int i = 0; i < 2; ++i) {
    const CheckBoxModel& m = f.dataSetChecks[static_cast<std::size_t>(i)];
    const QSignalBlocker block(dataSetChecks_[i]);
    setCaption(dataSetChecks_[i], m.caption);
    dataSetChecks_[i]->setChecked(m.ticked());
    dataSetChecks_[i]->setEnabled(m.enabled);
    const QSignalBlocker blockOption(graphKindOptions_[i]);
    setCaption(graphKindOptions_[i], f.graphKind.captions[static_cast<std::size_t>(i)]);
    graphKindOptions_[i]->setChecked(f.graphKind.isSelected(i));
    graphKindOptions_[i]->setEnabled(f.graphKind.enabled[static_cast<std::size_t>(i)]);
  }
  {
    const QSignalBlocker block(relativeCheck_);
    setCaption(relativeCheck_, f.relativeCheck.caption);
    relativeCheck_->setChecked(f.relativeCheck.ticked());
    relativeCheck_->setEnabled(f.relativeCheck.enabled);
  }
  for (auto [edit, text] : {std::pair{startBox_, &f.startBox.text}, std::pair{widthBox_, &f.widthBox.text}}) {
    const QSignalBlocker block(edit);
    if (edit->text() != *text) edit->setText(*text);
    describeIfEmpty(edit);
  }
  tablePicture_->refresh();
  graphPicture_->refresh();
  syncWindows();
  announceClick();
}

void MainWindow::syncWindows() {
  if (syncing_) return;
  syncing_ = true;
  for (WindowSlot& slot : windows_) {
    if (slot.model->loaded && slot.widget == nullptr && slot.create) {
      slot.widget = slot.create();
      slot.seenRaise = -1;
    }
    if (!slot.model->loaded && slot.widget != nullptr) {
      ProgramWindow* w = slot.widget;
      slot.widget = nullptr;
      w->hide();
      w->deleteLater();
    }
    if (slot.widget != nullptr) {
      slot.widget->refresh();
      if (slot.seenRaise != slot.model->raiseCount) {
        slot.seenRaise = slot.model->raiseCount;
        slot.widget->show();
        slot.widget->raise();
        slot.widget->activateWindow();
      }
    }
  }
  if (seenMainWindowRaise_ != program_.mainWindow.raiseCount) {
    seenMainWindowRaise_ = program_.mainWindow.raiseCount;
    raise();
    activateWindow();
  }
  syncing_ = false;
}

ProgramWindow* MainWindow::windowOf(const WindowModel& model) const {
  for (const WindowSlot& slot : windows_)
    if (slot.model == &model) return slot.widget;
  return nullptr;
}

}  // namespace tabulark
