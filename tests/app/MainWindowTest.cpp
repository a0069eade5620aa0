// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownText.h"
#include "WidgetProgram.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/shell/QtShellServices.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::WidgetProgram;

// Checks the main window on real widgets: places, captions, start-up states, picture pixels, and
// the opening and closing of other windows. A WidgetProgram pairs the program's models with the
// widgets that show them; clicks go in through the widgets, while a change made directly to a
// model shows only after refresh(). Tests that open or close windows process the pending events
// before counting what is visible, and this helper does the counting by object name, leaving out
// hidden windows. The message and input boxes are tested without a WidgetProgram, on a
// QtShellServices of their own.
int visibleWindowsNamed(const QString& name) {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == name) ++n;
  return n;
}

TEST(MainWindow, ClientAreaIsThousandBySevenHundred) {
  WidgetProgram w;
  // size() leaves out the title bar and the frame, so this is the area the controls are placed in.
  EXPECT_EQ(w.window->size(), QSize(1000, 700));
  EXPECT_EQ(w.window->windowTitle(), QStringLiteral("Tabulark  by Ostrevin"));
}

// A pupil who wonders where the data files are rests the pointer on "資料の読込".
TEST(MainWindow, TheDataFolderShowsOnTheLoadingHeading) {
  WidgetProgram w;
  const auto* heading = w.child<QLabel>("LoadHeading");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->text(), QStringLiteral("資料の読込"));
  // Qt decides from its content whether a tool tip is plain or rich text, so the raw toolTip()
  // need not be what a pupil reads; the comparison goes through shownAsGuessed.
  EXPECT_EQ(testing::shownAsGuessed(heading->toolTip()),
            QStringLiteral("資料のフォルダ: ") + QDir(w.folder.path()).absolutePath());
}

TEST(MainWindow, ControlsStandAtTheirPixelRectangles) {
  WidgetProgram w;
  const struct {
    const char* name;
    QRect rect;
    QString caption;
  } cases[] = {
      {"LoadButton1", QRect(16, 88, 113, 33), QStringLiteral("資料〔 1.txt 〕")},
      {"LoadButton2", QRect(16, 128, 113, 33), QStringLiteral("資料〔 2.txt 〕")},
      {"TableButton", QRect(264, 16, 153, 41), QStringLiteral("【度数分布表】作成")},
      {"GraphButton", QRect(512, 16, 185, 41), QStringLiteral("【度数分布多角形】作成")},
      {"EditButton1", QRect(16, 592, 113, 25), QStringLiteral("資料〔 1.txt 〕")},
      {"PrintButton", QRect(840, 16, 65, 41), QStringLiteral("印刷")},
      {"QuitButton", QRect(920, 16, 65, 41), QStringLiteral("終了")},
      {"HintButton", QRect(56, 664, 73, 25), QStringLiteral("作成のヒント")},
      {"DataSet1Check", QRect(16, 208, 113, 17), QStringLiteral("資料〔 1.txt 〕")},
      {"RelativeCheck", QRect(424, 32, 73, 25), QStringLiteral("相対度数")},
      {"PolygonOption", QRect(704, 32, 113, 25), QStringLiteral("度数分布多角形")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Push buttons, check boxes and radio buttons all derive from QAbstractButton, so one loop can
    // read the caption and geometry of each kind.
    auto* button = w.child<QAbstractButton>(c.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), c.rect);
    EXPECT_EQ(button->text(), c.caption);
  }
  // The table ends at 144 + 329 = 473, seven pixels before the graph. The graph ends at 480 + 505
  // = 985, in line with the right edge of QuitButton at 920 + 65.
  EXPECT_EQ(w.child<QWidget>("TablePicture")->geometry(), QRect(144, 64, 329, 625));
  EXPECT_EQ(w.child<QWidget>("GraphPicture")->geometry(), QRect(480, 64, 505, 625));
  EXPECT_EQ(w.child<QLineEdit>("StartBox")->geometry(), QRect(24, 296, 105, 25));
  EXPECT_EQ(w.child<QLineEdit>("WidthBox")->geometry(), QRect(24, 352, 105, 25));
  EXPECT_EQ(w.child<QLabel>("StartHeading")->pos(), QPoint(24, 272));
  EXPECT_EQ(w.child<QLabel>("Title")->text(), QStringLiteral("Kestrovan"));
}

// The buttons of a data set share their caption; a screen reader tells them apart by the
// heading each stands under.
TEST(MainWindow, TheDataSetButtonsSayTheirGroup) {
  WidgetProgram w;
  // The three captions are set to the same text on purpose, so that the name alone cannot tell the
  // buttons apart. refresh() then carries them to the widgets.
  w.program.mainWindow.loadButton1.caption = QStringLiteral("資料〔 1.txt 〕");
  w.program.mainWindow.statsButton1.caption = QStringLiteral("資料〔 1.txt 〕");
  w.program.mainWindow.editButton1.caption = QStringLiteral("資料〔 1.txt 〕");
  w.window->refresh();
  const struct {
    const char* name;
    const char* group;
  } cases[] = {
      {"LoadButton1", "資料の読込"},    {"LoadButton2", "資料の読込"}, {"StatsButton1", "代表値の表示"},
      {"StatsButton2", "代表値の表示"}, {"EditButton1", "作成・修正"}, {"EditButton2", "作成・修正"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* button = w.child<QPushButton>(c.name);
    ASSERT_NE(button, nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    // The group is read as the description. The name stays the caption, which the last check
    // confirms, so a screen reader has both.
    EXPECT_EQ(face->text(QAccessible::Description).toStdString(), c.group);
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(w.child<QPushButton>("LoadButton1"))->text(QAccessible::Name),
            QStringLiteral("資料〔 1.txt 〕"));
}

TEST(MainWindow, StartUpStatesShowOnTheWidgets) {
  WidgetProgram w;
  EXPECT_FALSE(w.child<QCheckBox>("DataSet1Check")->isEnabled());
  EXPECT_FALSE(w.child<QCheckBox>("DataSet2Check")->isEnabled());
  EXPECT_FALSE(w.child<QPushButton>("StatsButton1")->isEnabled());
  EXPECT_FALSE(w.child<QPushButton>("StatsButton2")->isEnabled());
  // Unlike the controls of the single data sets, the table button is enabled before any data is
  // loaded.
  EXPECT_TRUE(w.child<QPushButton>("TableButton")->isEnabled());
  EXPECT_TRUE(w.child<QRadioButton>("PolygonOption")->isChecked());
  EXPECT_FALSE(w.child<QRadioButton>("HistogramOption")->isChecked());
  EXPECT_FALSE(w.child<QCheckBox>("RelativeCheck")->isChecked());
}

TEST(MainWindow, StartUpPicturesShowTheFrames) {
  WidgetProgram w;
  const QImage table = w.tablePicture.image();
  // The frame is drawn in (3, 0, 0), not pure black. The two points at y 300 tell the line at x
  // 190 from the light yellow ground at x 100.
  EXPECT_EQ(table.pixelColor(100, 10), QColor(3, 0, 0));
  EXPECT_EQ(table.pixelColor(190, 300), QColor(3, 0, 0));
  EXPECT_EQ(table.pixelColor(100, 300), QColor(255, 255, 128));
  const QImage graph = w.graphPicture.image();
  // These points lie on the frame and the two after the loop just outside it: x 485 is frame and
  // 486 is ground, y 10 is frame and 9 is ground. A shift of a single pixel therefore fails.
  for (QPoint p : {QPoint(50, 580), QPoint(485, 581), QPoint(49, 10), QPoint(50, 300)})
    EXPECT_EQ(graph.pixelColor(p), QColor(3, 0, 0)) << p.x() << "," << p.y();
  EXPECT_EQ(graph.pixelColor(486, 580), QColor(255, 255, 128));
  EXPECT_EQ(graph.pixelColor(50, 9), QColor(255, 255, 128));
}

TEST(MainWindow, TwoClicksOnHintButtonLeaveOneHintWindow) {
  WidgetProgram w;
  w.child<QPushButton>("HintButton")->click();
  w.child<QPushButton>("HintButton")->click();
  QApplication::processEvents();
  // The second click comes while the window is still open and must not add another.
  EXPECT_EQ(visibleWindowsNamed(QStringLiteral("HintWindow")), 1);
  ProgramWindow* hint = w.window->windowOf(w.program.hintWindow);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->size(), QSize(677, 523));
  hint->findChild<QPushButton*>(QStringLiteral("Close"))->click();
  QApplication::processEvents();
  EXPECT_EQ(visibleWindowsNamed(QStringLiteral("HintWindow")), 0);
  EXPECT_FALSE(w.program.hintWindow.loaded);
}

TEST(MainWindow, HintWindowClosedByItsTitleBarCanOpenAgain) {
  WidgetProgram w;
  w.child<QPushButton>("HintButton")->click();
  // QWidget::close() sends the same close event as the title bar does, so this way out does not
  // pass through the window's own Close button. The loaded flag must be cleared here too.
  w.window->windowOf(w.program.hintWindow)->close();
  QApplication::processEvents();
  EXPECT_FALSE(w.program.hintWindow.loaded);
  w.child<QPushButton>("HintButton")->click();
  QApplication::processEvents();
  EXPECT_EQ(visibleWindowsNamed(QStringLiteral("HintWindow")), 1);
}

TEST(MainWindow, QuitButtonWithOtherWindowsOpenClosesEverything) {
  WidgetProgram w;
  w.child<QPushButton>("HintButton")->click();
  // Opened through the program, because StatsButton1 is disabled until data is loaded.
  showWindow(w.program, w.program.statsWindow1);
  QApplication::processEvents();
  EXPECT_GE(visibleWindowsNamed(QStringLiteral("HintWindow")), 1);
  int closeHandlers = 0;
  // Set only after the windows are open, so the click that opened the hint is not counted and only
  // what closeAllWindowsAndQuit() sets off would be.
  w.program.clickDone = [&] { ++closeHandlers; };
  closeAllWindowsAndQuit();
  QApplication::processEvents();
  // The windows may still exist as objects; what counts is that none of them is visible.
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString();
  EXPECT_EQ(closeHandlers, 0);  // no window's close handler ran
}

// What the first label of the modal dialog that `open` shows says, and in which format.
std::pair<QString, Qt::TextFormat> promptOfDialog(const std::function<void()>& open) {
  std::pair<QString, Qt::TextFormat> seen{QStringLiteral("<no dialog>"), Qt::AutoText};
  // open() does not return while its dialog is up, so the look at the dialog is queued beforehand.
  // The zero timer fires once the dialog's own event loop runs.
  QTimer::singleShot(0, [&seen] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    // The prompt is recognised by "Ken", so a prompt passed through here must contain it. Other
    // labels, such as one holding an icon, are passed over.
    for (QLabel* label : dialog->findChildren<QLabel*>())
      if (label->text().contains(QStringLiteral("Ken"))) seen = {label->text(), label->textFormat()};
    // Ends the dialog's event loop so that open() can return; without it the test would wait for a
    // user.
    dialog->reject();
  });
  open();
  return seen;
}

TEST(MainWindow, MessageAndInputBoxesShowTheirPromptsLiterally) {
  testing::widgetApplication();
  ImageSurface sheet1(kSheetTableWidth, kSheetTableHeight), sheet2(kGraphWidth, kGraphHeight);
  QtShellServices shell(sheet1, sheet2);
  // With Qt's automatic format this prompt would count as rich text: the name would be underlined
  // and the image looked up. The carriage return is a line break in the program's texts and must
  // reach the label as a line feed.
  const QString prompt = QStringLiteral("<u>Ken</u>\r<img src=/nowhere/at/all.png>");
  const QString shown = QStringLiteral("<u>Ken</u>\n<img src=/nowhere/at/all.png>");
  const auto message = promptOfDialog([&] { shell.showMessage(prompt, QStringLiteral("お知らせ")); });
  EXPECT_EQ(message.first, shown);
  EXPECT_EQ(message.second, Qt::PlainText);
  // Rejecting the input box is a cancel. QString() equals null and empty text alike, so the check
  // does not tell the two apart.
  const auto question = promptOfDialog([&] { EXPECT_EQ(shell.askText(prompt, QStringLiteral("印刷")), QString()); });
  EXPECT_EQ(question.first, shown);
  EXPECT_EQ(question.second, Qt::PlainText);
}

}  // namespace
}  // namespace tabulark
