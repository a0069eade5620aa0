// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graphical command buttons show exactly their BackColor inside a classic 3-D edge.

#include "WidgetProgram.h"
#include "ui/parts/ProgramWindow.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace tabulark {
namespace {

using testing::WidgetProgram;

// Paints the command buttons into images and checks single pixels: the face colour, the raised or
// pressed edge, the caption and the focus rectangle. The fixture opens the windows that hold the
// buttons, and button() finds one of them by window and name. shot() then takes it as it is and
// faceOnly() without its caption, and the helpers measure the image. The caption is recognised
// only by being dark, so the face colours must stay clearly lighter than the limit in inkBox.
const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);
const QColor kBlack(0, 0, 0);

// The widget paints itself into the image, so other windows lying over it do not matter.
QImage shot(QWidget* widget) { return widget->grab().toImage(); }

// The image of a button without its caption, so that every pixel inside the edge is face.
QImage faceOnly(QPushButton* button) {
  const QString caption = button->text();
  button->setText(QString());
  QImage image = shot(button);
  // Put back before returning, so that a later shot of the same button shows its caption again.
  button->setText(caption);
  return image;
}

// Pixels inside the two-pixel edge that are not `face`.
int otherThanFace(const QImage& image, QColor face) {
  // In an image of 100 by 30 pixels this looks at columns 2 to 97 and rows 2 to 27.
  int n = 0;
  for (int y = 2; y < image.height() - 2; ++y)
    for (int x = 2; x < image.width() - 2; ++x)
      if (image.pixelColor(x, y) != face) ++n;
  return n;
}

// Caption pixels: those much darker than any face colour.
QRect inkBox(const QImage& image) {
  // Starts empty and grows by each dark pixel; it is still empty when there is no caption in
  // black. The darkest face, (0, 192, 192), has a grey value of 126 and a caption in mid grey has
  // 128, so neither counts as ink below 96.
  QRect box;
  for (int y = 2; y < image.height() - 2; ++y)
    for (int x = 2; x < image.width() - 2; ++x)
      if (qGray(image.pixel(x, y)) < 96) box |= QRect(x, y, 1, 1);
  return box;
}

// The outer line is white at the top and left, black at the right and bottom, and the black takes
// the two corners where they meet. The inner line is grey at the right and bottom only; at the top
// and left the face begins at once.
void expectRaisedEdge(const QImage& image, QColor face) {
  const int w = image.width(), h = image.height();
  EXPECT_EQ(image.pixelColor(0, 0), kWhite);
  EXPECT_EQ(image.pixelColor(w / 2, 0), kWhite);
  EXPECT_EQ(image.pixelColor(0, h / 2), kWhite);
  EXPECT_EQ(image.pixelColor(w - 1, h / 2), kBlack);
  EXPECT_EQ(image.pixelColor(w / 2, h - 1), kBlack);
  EXPECT_EQ(image.pixelColor(w - 1, 0), kBlack);
  EXPECT_EQ(image.pixelColor(0, h - 1), kBlack);
  EXPECT_EQ(image.pixelColor(w - 2, h / 2), kGrey);
  EXPECT_EQ(image.pixelColor(w / 2, h - 2), kGrey);
  EXPECT_EQ(image.pixelColor(1, h / 2), face);
  EXPECT_EQ(image.pixelColor(w / 2, 1), face);
}

struct ButtonCase {
  const char* window;  // "MainWindow", "StatsWindow1", "StatsWindow2", "HintWindow"
  const char* name;
  QColor face;
};

// Two entries are used by index in the tests below: 0 is LoadButton1 and 7 is StatsButton1. Add
// new entries at the end.
const ButtonCase kButtons[] = {
    {"MainWindow", "LoadButton1", QColor(255, 192, 128)},  {"MainWindow", "QuitButton", QColor(192, 192, 255)},
    {"MainWindow", "LoadButton2", QColor(0, 255, 255)},    {"MainWindow", "TableButton", QColor(255, 192, 192)},
    {"MainWindow", "GraphButton", QColor(128, 255, 128)},  {"MainWindow", "EditButton1", QColor(255, 128, 0)},
    {"MainWindow", "EditButton2", QColor(0, 192, 192)},    {"MainWindow", "StatsButton1", QColor(255, 192, 128)},
    {"MainWindow", "StatsButton2", QColor(128, 255, 255)}, {"MainWindow", "PrintButton", QColor(255, 192, 255)},
    {"MainWindow", "HintButton", QColor(255, 255, 128)},   {"StatsWindow1", "Close", QColor(255, 224, 192)},
    {"StatsWindow2", "Close", QColor(192, 255, 255)},      {"HintWindow", "Close", QColor(255, 192, 128)},
};

class GraphicalButtons : public ::testing::Test {
 protected:
  // The order matters: the models are enabled first, refresh carries that over to the widgets, and
  // only then do the clicks work, since a disabled button ignores them. Handling the waiting
  // events lets the opened windows settle before they are painted.
  GraphicalButtons() {
    w.program.mainWindow.statsButton1.enabled = true;
    w.program.mainWindow.statsButton2.enabled = true;
    w.window->refresh();
    for (const char* opener : {"StatsButton1", "StatsButton2", "HintButton"}) w.child<QPushButton>(opener)->click();
    QApplication::processEvents();
  }

  // Names other than the three below mean the main window. Gives null when the window or the
  // button is not found, so callers check before they use it.
  QPushButton* button(const ButtonCase& c) {
    QWidget* window = w.window.get();
    const std::string form = c.window;
    if (form == "StatsWindow1") window = w.window->windowOf(w.program.statsWindow1);
    if (form == "StatsWindow2") window = w.window->windowOf(w.program.statsWindow2);
    if (form == "HintWindow") window = w.window->windowOf(w.program.hintWindow);
    auto* b = window != nullptr ? window->findChild<QPushButton*>(QString::fromLatin1(c.name)) : nullptr;
    if (b != nullptr) b->clearFocus();  // the focus rectangle is a test of its own
    return b;
  }

  // Made anew for each test, so a test may disable or focus a button without affecting the next.
  WidgetProgram w;
};

TEST_F(GraphicalButtons, FaceIsExactlyTheBackColorInsideARaisedEdge) {
  for (const ButtonCase& c : kButtons) {
    SCOPED_TRACE(std::string(c.window) + "." + c.name);
    QPushButton* b = button(c);
    ASSERT_NE(b, nullptr);
    const QImage plain = faceOnly(b);
    EXPECT_EQ(plain.pixelColor(plain.width() / 2, plain.height() / 2), c.face);
    EXPECT_EQ(otherThanFace(plain, c.face), 0);
    expectRaisedEdge(plain, c.face);

    const QImage withCaption = shot(b);
    const int width = withCaption.width(), h = withCaption.height();
    // With the caption in place not every pixel can be face, so only points clear of the text are
    // checked: the four inner corners and the middle of the left side.
    for (QPoint p : {QPoint(2, 2), QPoint(width - 3, 2), QPoint(2, h - 3), QPoint(width - 3, h - 3), QPoint(2, h / 2)})
      EXPECT_EQ(withCaption.pixelColor(p), c.face) << p.x() << "," << p.y();
    expectRaisedEdge(withCaption, c.face);
    EXPECT_FALSE(inkBox(withCaption).isEmpty());  // the caption is there, in black
  }
}

TEST_F(GraphicalButtons, PressedButtonIsSunkenAndItsCaptionMovesWithIt) {
  const ButtonCase& c = kButtons[0];
  QPushButton* b = button(c);
  ASSERT_NE(b, nullptr);
  // Measured before the button is pressed, as the position to compare with.
  const QRect raisedInk = inkBox(shot(b));
  // Changes only the look; no click is sent.
  b->setDown(true);
  const QImage pressed = shot(b);
  const QImage pressedFace = faceOnly(b);
  b->setDown(false);

  const int width = pressed.width(), h = pressed.height();
  EXPECT_EQ(pressed.pixelColor(0, 0), kBlack);
  EXPECT_EQ(pressed.pixelColor(width / 2, 0), kBlack);
  EXPECT_EQ(pressed.pixelColor(0, h / 2), kBlack);
  EXPECT_EQ(pressed.pixelColor(1, h / 2), kGrey);
  EXPECT_EQ(pressed.pixelColor(width / 2, 1), kGrey);
  EXPECT_EQ(pressed.pixelColor(width - 1, h / 2), kWhite);
  EXPECT_EQ(pressed.pixelColor(width / 2, h - 1), kWhite);
  // The grey line has changed sides, so the pixel inside the white edge is plain face here.
  EXPECT_EQ(pressed.pixelColor(width - 2, h / 2), c.face);
  EXPECT_EQ(otherThanFace(pressedFace, c.face), 0);
  // The caption keeps its size and moves one pixel to the right and one down.
  EXPECT_EQ(inkBox(pressed), raisedInk.translated(1, 1));
}

TEST_F(GraphicalButtons, DisabledButtonKeepsItsFaceAndGreysItsCaption) {
  // Takes back what the fixture has enabled.
  w.program.mainWindow.statsButton1.enabled = false;  // as at start-up
  w.window->refresh();
  const ButtonCase& c = kButtons[7];
  QPushButton* b = button(c);
  ASSERT_NE(b, nullptr);
  ASSERT_FALSE(b->isEnabled());
  EXPECT_EQ(otherThanFace(faceOnly(b), c.face), 0);
  const QImage image = shot(b);
  expectRaisedEdge(image, c.face);
  EXPECT_TRUE(inkBox(image).isEmpty());         // nothing in black
  // The two checks belong together: the first alone would also pass if the caption were not
  // painted at all.
  EXPECT_GT(otherThanFace(image, c.face), 20);  // but a caption, in grey
}

TEST_F(GraphicalButtons, KeyboardFocusShowsAsADottedRectangle) {
  const ButtonCase& c = kButtons[0];
  QPushButton* b = button(c);
  ASSERT_NE(b, nullptr);
  w.window->activateWindow();
  // A widget has the keyboard focus only while its window is the active one.
  QApplication::setActiveWindow(w.window.get());
  b->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(b->hasFocus());
  const QImage focused = faceOnly(b);
  const int width = focused.width(), h = focused.height();
  // The rectangle lies three pixels in from each side, and a pixel is black where x + y is even.
  // On the top row y is 3, so x = 3 is black and x = 4 is face. The loop over the sides uses the
  // same sum, so both agree at the corners.
  for (int x = 3; x <= width - 4; ++x) {
    EXPECT_EQ(focused.pixelColor(x, 3), (x + 3) % 2 == 0 ? kBlack : c.face) << x;
    EXPECT_EQ(focused.pixelColor(x, h - 4), (x + h - 4) % 2 == 0 ? kBlack : c.face) << x;
  }
  for (int y = 3; y <= h - 4; ++y) {
    EXPECT_EQ(focused.pixelColor(3, y), (y + 3) % 2 == 0 ? kBlack : c.face) << y;
    EXPECT_EQ(focused.pixelColor(width - 4, y), (width - 4 + y) % 2 == 0 ? kBlack : c.face) << y;
  }
  EXPECT_EQ(focused.pixelColor(2, 2), c.face);
  // Here x + y is even too, yet the pixel is face: the dots form a line one pixel wide and not a
  // filled pattern.
  EXPECT_EQ(focused.pixelColor(4, 4), c.face);
  EXPECT_EQ(focused.pixelColor(width / 2, h / 2), c.face);
  expectRaisedEdge(focused, c.face);
}

// The caption stands where the style puts it on an ordinary button of the same size (give
// or take the one pixel that anti-aliasing over another background may add or take away).
TEST_F(GraphicalButtons, CaptionStandsWhereTheStylePutsIt) {
  for (const ButtonCase& c : kButtons) {
    SCOPED_TRACE(std::string(c.window) + "." + c.name);
    QPushButton* b = button(c);
    ASSERT_NE(b, nullptr);
    // A plain button of the style, for comparison. It gets the same text, font and size, since
    // each of these moves the caption.
    QPushButton ordinary(b->text());
    ordinary.setFont(b->font());
    ordinary.resize(b->size());
    const QRect ours = inkBox(shot(b));
    const QRect theirs = inkBox(shot(&ordinary));
    // Comparing the sides of an empty box would say nothing about the caption.
    ASSERT_FALSE(ours.isEmpty());
    EXPECT_LE(std::abs(ours.left() - theirs.left()), 1);
    EXPECT_LE(std::abs(ours.top() - theirs.top()), 1);
    EXPECT_LE(std::abs(ours.right() - theirs.right()), 1);
    EXPECT_LE(std::abs(ours.bottom() - theirs.bottom()), 1);
  }
}

}  // namespace
}  // namespace tabulark
