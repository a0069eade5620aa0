#pragma once

// The hint picture of Form5 is made from the program itself: a private program loads two
// sample data files, makes the table and the frequency polygon, and its main window is
// photographed beside the two files as an editor shows them.

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

namespace tabulark {

struct Program;

constexpr int kHintImageWidth = 659, kHintImageHeight = 481;

// The lines of the sample data file "k.txt" (k = 1 or 2) that the picture shows.
QStringList hintDataLines(int k);

// What the user does before looking at the finished main window: load both data files,
// make the table and draw the frequency polygon, all through the control models.
void finishHintProgram(Program& program);

// Form1 of a private program over the sample files, finished as above, as it would stand
// on the screen: its client area (1000 × 700) and its title.
struct HintShot {
  QImage image;
  QString title;
};
// `ratio`: pixels of the image to a pixel of the window, as on a scaled screen.
HintShot hintMainWindowShot(double ratio = 1.0);

// Where the parts of the picture stand.
struct HintLayout {
  QRect mainWindow;  // frame of the main window, title bar included
  QRect mainClient;  // where its scaled client area is drawn
  QRect editor[2];   // frames of the editor windows with "1.txt" and "2.txt"
};
HintLayout hintLayout();

// Puts the picture together around a shot of the main window (any size; it is scaled).
// At a `ratio` above 1 the picture has that many pixels to each of its own, for a scaled
// screen; its layout stays the same.
QImage composeHintImage(const HintShot& shot, double ratio = 1.0);

}  // namespace tabulark
