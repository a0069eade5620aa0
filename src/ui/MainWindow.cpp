/*
 * Builds the main form and keeps its widgets and the program's other windows in step with the
 * models in Program. User input goes from a widget's signal into a model; results come back
 * through two callbacks set in the constructor, clickDone for refresh() and windowsChanged for
 * syncWindows(). refresh() copies the models into the widgets and ends with syncWindows(), which
 * creates, updates, raises or drops windows slot by slot. The program and the pictures are held by
 * reference, so both must outlive the form.
 */
#include "ui/MainWindow.h"

#include "core/Program.h"
#include "core/ShellServices.h"
#include "render/ProgramPictures.h"
#include "ui/BoxPlotWindow.h"
#include "ui/CumulativeTableWindow.h"
#include "ui/GraphicalButton.h"
#include "ui/HintWindow.h"
#include "ui/PictureBox.h"
#include "ui/PrintSheetWindow.h"
#include "ui/ProgramWindow.h"
#include "ui/StatsWindow.h"
#include "ui/WindowLayout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace tabulark {

namespace {

constexpr Color kDarkGreen = 0x00008000;
constexpr Color kBrightGreen = 0x0000FF00;
constexpr Color kBlue = 0x00FF0000;

// A label that sizes itself to its text.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int left, int top, double points,
                 bool bold, Color back, Color fore) {
  auto* label = newPlainLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  setGothicFont(label, points, bold);
  setColors(label, back, fore);
  label->move(twipsToPixels(left), twipsToPixels(top));
  // Comes after the font is set, because the size that fits the text depends on the font.
  label->adjustSize();
  return label;
}

// A filled area: Shape1, and the white lines Line1 and Line2.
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
  // Leaves an unchanged caption alone, as refresh() comes through here for the buttons after each
  // reported click. The accessible name changes together with the text.
  if (button->text() != caption) {
    button->setText(caption);
    button->setAccessibleName(caption);
  }
}

}  // namespace

MainWindow::MainWindow(Program& program, const ProgramPictures& pictures) : QWidget(nullptr), program_(program) {
  setWindowTitle(QStringLiteral("Tabulark  by Ostrevin"));
  setObjectName(QStringLiteral("Form1"));
  setColors(this, kDarkGreen, colors::white);
  setFixedSize(kForm1Width, kForm1Height);

  addLabel(this, "Label1", QStringLiteral("Kestrovan"), 120, 120, 36, false, kBrightGreen, kBlue);
  addLabel(this, "Label2", QStringLiteral("資料の読込"), 480, 960, 12, true, kDarkGreen, colors::white)
      ->setToolTip(plainToolTip(dataFolderTip(program_.shell.programFolder())));
  command1_ = addButton("Command1", 240, 1320, 1695, 495, 12, 0x0080C0FF);
  command3_ = addButton("Command3", 240, 1920, 1695, 495, 12, 0x00FFFF00);
  addLabel(this, "Label5", QStringLiteral("資料の選択"), 360, 2640, 12, true, kDarkGreen, colors::white);

  QWidget* shape1 = addArea(this, "Shape1", twipsRect(120, 3000, 1935, 855), colors::white);
  // The inner area is one pixel smaller on each side, so the white parent shows through as a thin
  // border.
  addArea(shape1, "Shape1Fill", QRect(1, 1, shape1->width() - 2, shape1->height() - 2), kBlue);
  for (int i = 0; i < 2; ++i) {
    // The boxes are children of the form, not of Shape1, so their positions count from the form's
    // corner. Being created after Shape1, they are stacked above it.
    auto* box = new QCheckBox(this);
    box->setObjectName(QStringLiteral("Check1_%1").arg(i));
    setGothicFont(box, 12);
    setColors(box, kBlue, colors::white);
    box->setGeometry(twipsRect(240, i == 0 ? 3120 : 3480, 1695, 255));
    const int index = i;
    // The clicked signal comes from the user's action and not from setChecked(), so refresh() can
    // set the box without writing back to the model.
    connect(box, &QCheckBox::clicked, this, [this, index](bool checked) {
      program_.form1.check1[static_cast<std::size_t>(index)].setValue(checked ? 1 : 0);
    });
    check1_[i] = box;
  }

  addLabel(this, "Label4", QStringLiteral("最初の値"), 360, 4080, 12, true, kDarkGreen, colors::white);
  addLabel(this, "Label6", QStringLiteral("階級の幅"), 360, 4920, 12, true, kDarkGreen, colors::white);
  auto makeText = [this](const char* name, int top, const QString& accessible, TextBoxModel& model) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(accessible);
    setGothicFont(edit, 14.25);
    edit->setAlignment(Qt::AlignCenter);
    edit->setGeometry(twipsRect(360, top, 1575, 375));
    // textEdited is emitted for the user's edits but not for setText(), so the model follows the
    // typing and refresh() causes no echo. The lambda keeps a reference to the model, which lives
    // in program_.
    connect(edit, &QLineEdit::textEdited, this, [&model](const QString& text) { model.text = text; });
    return edit;
  };
  text1_ = makeText("Text1", 4440, QStringLiteral("最初の値"), program_.form1.text1);
  text2_ = makeText("Text2", 5280, QStringLiteral("階級の幅"), program_.form1.text2);

  addArea(this, "Line2", QRect(8, 391, 128, 3), colors::white);
  addLabel(this, "Label12", QStringLiteral("代表値の表示"), 360, 6120, 12, true, kDarkGreen, colors::white);
  command8_ = addButton("Command8", 240, 6600, 1695, 495, 12, 0x0080C0FF);
  command9_ = addButton("Command9", 240, 7200, 1695, 495, 12, 0x00FFFF80);
  addArea(this, "Line1", QRect(8, 527, 128, 3), colors::white);
  addLabel(this, "Label10_0", QStringLiteral("資料の表示"), 360, 8160, 12, true, kDarkGreen, kBrightGreen);
  addLabel(this, "Label10_1", QStringLiteral("作成・修正"), 600, 8520, 12, true, kDarkGreen, kBrightGreen);
  command6_ = addButton("Command6", 240, 8880, 1695, 375, 12, 0x000080FF);
  command7_ = addButton("Command7", 240, 9360, 1695, 375, 12, 0x00C0C000);
  command11_ = addButton("Command11", 840, 9960, 1095, 375, 9, 0x0080FFFF);

  picture1_ = new PictureBox(pictures.picture1, QStringLiteral("度数分布表"), this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setGeometry(twipsRect(2160, 960, 4935, 9375));
  command4_ = addButton("Command4", 3960, 240, 2295, 615, 12, 0x00C0C0FF);

  check2_ = new QCheckBox(this);
  check2_->setObjectName(QStringLiteral("Check2"));
  setGothicFont(check2_, 9.75);
  setColors(check2_, 0x00C0C0FF, colors::black);
  check2_->setGeometry(twipsRect(6360, 480, 1095, 375));
  connect(check2_, &QCheckBox::clicked, this, [this](bool checked) {
    program_.form1.check2.setValue(checked ? 1 : 0);
  });

  picture2_ = new PictureBox(pictures.picture2, QStringLiteral("グラフ"), this);
  picture2_->setObjectName(QStringLiteral("Picture2"));
  picture2_->setGeometry(twipsRect(7200, 960, 7575, 9375));
  command5_ = addButton("Command5", 7680, 240, 2775, 615, 12, 0x0080FF80);

  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    auto* option = new QRadioButton(this);
    option->setObjectName(QStringLiteral("Option1_%1").arg(i));
    setGothicFont(option, 9.75);
    setColors(option, 0x0080FF80, colors::black);
    option->setGeometry(twipsRect(10560, i == 0 ? 120 : 480, 1695, 375));
    group->addButton(option, i);
    const int index = i;
    // As with the check boxes, only a user's click reaches the model; a button changed by
    // refresh() or by its group does not select anything.
    connect(option, &QRadioButton::clicked, this, [this, index] {
      program_.form1.option1.select(index);
    });
    option1_[i] = option;
  }
  command10_ = addButton("Command10", 12600, 240, 975, 615, 12, 0x00FFC0FF);
  command2_ = addButton("Command2", 13800, 240, 975, 615, 14.25, 0x00FFC0C0);

  Form1Controls& f = program_.form1;
  const std::pair<QPushButton*, ButtonModel*> buttons[] = {
      {command1_, &f.command1}, {command2_, &f.command2}, {command3_, &f.command3},
      {command4_, &f.command4}, {command5_, &f.command5}, {command6_, &f.command6},
      {command7_, &f.command7}, {command8_, &f.command8}, {command9_, &f.command9},
      {command10_, &f.command10}, {command11_, &f.command11}};
  for (const auto& [button, model] : buttons) {
    // The array and its bindings end with the constructor, so the lambda takes a copy of the
    // pointer. The model it points to is part of program_ and stays.
    const ButtonModel* m = model;
    connect(button, &QAbstractButton::clicked, this, [m] { m->click(); });
  }

  // The slots must be filled before the callbacks and the closing refresh(), since syncWindows()
  // works through windows_. That refresh() also opens the windows whose models are already loaded.
  addWindows(pictures);
  addFollowingWindows();
  program_.windowsChanged = [this] { syncWindows(); };
  program_.clickDone = [this] { refresh(); };

  refresh();
}

void MainWindow::addWindows(const ProgramPictures& pictures) {
  const ImageSurface& sheet1 = pictures.sheetPicture1;
  const ImageSurface& sheet2 = pictures.sheetPicture2;
  const ImageSurface& boxPlot = pictures.boxPlotPicture;
  // Pairs a window model with the way to build its window. Nothing is built here: the lambdas are
  // copied into the slots and run later from syncWindows(), so the picture surfaces they refer to
  // must still exist then.
  const std::pair<const WindowModel*, std::function<ProgramWindow*()>> makers[] = {
      {&program_.form2, [this] { return createStatsWindow(program_, 1); }},
      {&program_.form3, [this] { return createStatsWindow(program_, 2); }},
      {&program_.form4, [this, &sheet1, &sheet2] { return createPrintSheetWindow(program_, sheet1, sheet2); }},
      {&program_.form5, [this] { return createHintWindow(program_); }},
      {&program_.cumulativeTable, [this] { return createCumulativeTableWindow(program_); }},
      {&program_.boxPlot, [this, &boxPlot] { return createBoxPlotWindow(program_, boxPlot); }},
  };
  // A model without a maker here stays without a window: the widget tests open every window
  // of the list and fail on it.
  for (WindowModel* model : program_.otherWindows()) {
    // The slots follow the order of otherWindows(), which is therefore the order in which
    // syncWindows() handles the windows. A slot whose create stays empty is passed over there.
    WindowSlot slot{model, {}, {}, 0};
    for (const auto& [m, make] : makers)
      if (m == model) slot.create = make;
    windows_.push_back(std::move(slot));
  }
}

void MainWindow::addFollowingWindows() {
  picture1_->setMenu(&program_.form1.picture1Menu);
  picture2_->setMenu(&program_.form1.picture2Menu);
}

MainWindow::~MainWindow() {
  // The callbacks capture this form, so they are cleared first; otherwise a model change during or
  // after the deletions would call into a form that is going away.
  program_.windowsChanged = nullptr;
  program_.clickDone = nullptr;
  // The windows are created without this form being handed over as parent, so they are deleted
  // here. A slot without a window holds null, for which delete does nothing.
  for (WindowSlot& slot : windows_) delete slot.widget.data();
}

QPushButton* MainWindow::addButton(const char* name, int left, int top, int width, int height, double points,
                                   unsigned face) {
  auto* button = new GraphicalButton(face, this);
  button->setObjectName(QString::fromLatin1(name));
  setGothicFont(button, points);
  button->setGeometry(twipsRect(left, top, width, height));
  button->setAutoDefault(false);
  return button;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // The close itself is accepted above; this tells the program about it, so that the models can
  // follow.
  closeForm1ByTitleBar(program_);
}

// Copies the models into the widgets, never the other way, and can be called at any time after
// construction. The pairs of buttons and models must match those in the constructor, or a button
// would show the caption of one model and click another.
void MainWindow::refresh() {
  const Form1Controls& f = program_.form1;
  const std::pair<QPushButton*, const ButtonModel*> buttons[] = {
      {command1_, &f.command1}, {command2_, &f.command2}, {command3_, &f.command3},
      {command4_, &f.command4}, {command5_, &f.command5}, {command6_, &f.command6},
      {command7_, &f.command7}, {command8_, &f.command8}, {command9_, &f.command9},
      {command10_, &f.command10}, {command11_, &f.command11}};
  for (const auto& [button, model] : buttons) {
    setCaption(button, model->caption);
    button->setEnabled(model->enabled);
  }
  for (int i = 0; i < 2; ++i) {
    const CheckBoxModel& m = f.check1[static_cast<std::size_t>(i)];
    // Holds back the signals of the box while its state is set from the model, so that no listener
    // takes the change for the user's.
    const QSignalBlocker block(check1_[i]);
    setCaption(check1_[i], m.caption);
    check1_[i]->setChecked(m.ticked());
    check1_[i]->setEnabled(m.enabled);
    const QSignalBlocker blockOption(option1_[i]);
    setCaption(option1_[i], f.option1.captions[static_cast<std::size_t>(i)]);
    // The checked button of an exclusive group cannot be unchecked by itself; checking the other
    // one does it. When the selection goes from 0 to 1, the first pass changes nothing and the
    // second moves the mark.
    option1_[i]->setChecked(f.option1.isSelected(i));
    option1_[i]->setEnabled(f.option1.enabled[static_cast<std::size_t>(i)]);
  }
  {
    const QSignalBlocker block(check2_);
    setCaption(check2_, f.check2.caption);
    check2_->setChecked(f.check2.ticked());
    check2_->setEnabled(f.check2.enabled);
  }
  // setText() puts the cursor at the end, so equal text is left alone and the user can go on
  // typing in the middle.
  if (text1_->text() != f.text1.text) text1_->setText(f.text1.text);
  if (text2_->text() != f.text2.text) text2_->setText(f.text2.text);
  picture1_->update();
  picture2_->update();
  syncWindows();
}

void MainWindow::syncWindows() {
  // A call that comes in while the loop is running returns at once. Without this, a nested call
  // during slot.create() would find the slot still empty and build a second window.
  if (syncing_) return;
  syncing_ = true;
  for (WindowSlot& slot : windows_) {
    if (slot.model->loaded && slot.widget == nullptr && slot.create) {
      slot.widget = slot.create();
      // A count of zero or more differs from -1, so a new window is shown and raised below in this
      // same pass.
      slot.seenRaise = -1;
    }
    if (!slot.model->loaded && slot.widget != nullptr) {
      ProgramWindow* w = slot.widget;
      // The slot is emptied before the window is hidden, so windowOf() no longer gives out a
      // window on its way out.
      slot.widget = nullptr;
      w->hide();
      // The sync may have been started by a click on this window's own Close button. Deleting
      // later lets that handler return before its window is gone.
      w->deleteLater();
    }
    if (slot.widget != nullptr) {
      slot.widget->refresh();
      // Compares counts instead of using a flag: a count that went from 3 to 5 since the last pass
      // raises the window once. The contents were refreshed just before, so the window appears up
      // to date.
      if (slot.seenRaise != slot.model->raiseCount) {
        slot.seenRaise = slot.model->raiseCount;
        slot.widget->show();
        slot.widget->raise();
        slot.widget->activateWindow();
      }
    }
  }
  // The main form comes after the loop, so when it and another window were both raised since the
  // last pass, the main form ends up in front.
  if (seenForm1Raise_ != program_.form1.raiseCount) {
    seenForm1Raise_ = program_.form1.raiseCount;
    raise();
    activateWindow();
  }
  syncing_ = false;
}

// Gives null for a model that has no slot and also for one whose window is not open, so callers
// must check.
ProgramWindow* MainWindow::windowOf(const WindowModel& model) const {
  for (const WindowSlot& slot : windows_)
    if (slot.model == &model) return slot.widget;
  return nullptr;
}

}  // namespace tabulark
