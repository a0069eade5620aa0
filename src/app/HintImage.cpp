/*
 * Makes the illustrated hint: a picture of two text editors with sample data, a reduced shot of
 * the main window, and numbered captions with arrows. `hintImage` runs `hintMainWindowShot` once,
 * which starts a second, private program on a temporary folder, clicks it through loading and
 * drawing, and renders its window off screen. `composeHintImage` then draws everything at the
 * places of `hintLayout`. The same data lines go into the files and the drawn editors, so both
 * halves of the picture agree.
 */
#include "app/HintImage.h"

#include "app/HintWindow.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/ShellServices.h"
#include "surface/Fonts.h"
#include "surface/ImageSurface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <cmath>

namespace tabulark {

namespace {

// Two small classes' travel times to school, as a pupil would type them.
const QStringList& dataLines(int k) {
  static const QStringList one{
      QStringLiteral("通学時間(分) 1組(人)"),
      QStringLiteral("15"), QStringLiteral("22"), QStringLiteral("8"),  QStringLiteral("30"), QStringLiteral("18"),
      QStringLiteral("12"), QStringLiteral("25"), QStringLiteral("3"),  QStringLiteral("20"), QStringLiteral("17"),
      QStringLiteral("42"), QStringLiteral("14"), QStringLiteral("19"), QStringLiteral("28"), QStringLiteral("10"),
      QStringLiteral("21"), QStringLiteral("35"), QStringLiteral("16"), QStringLiteral("12"), QStringLiteral("24"),
      QStringLiteral("57"), QStringLiteral("18"), QStringLiteral("13"), QStringLiteral("27"), QStringLiteral("20"),
      QStringLiteral("7"),  QStringLiteral("32"), QStringLiteral("15"), QStringLiteral("48"), QStringLiteral("38")};
  static const QStringList two{
      QStringLiteral("通学時間(分) 2組(人)"),
      QStringLiteral("28"), QStringLiteral("35"), QStringLiteral("19"), QStringLiteral("41"), QStringLiteral("30"),
      QStringLiteral("24"), QStringLiteral("1"),  QStringLiteral("33"), QStringLiteral("26"), QStringLiteral("45"),
      QStringLiteral("31"), QStringLiteral("22"), QStringLiteral("38"), QStringLiteral("29"), QStringLiteral("14"),
      QStringLiteral("36"), QStringLiteral("27"), QStringLiteral("52"), QStringLiteral("30"), QStringLiteral("9"),
      QStringLiteral("25"), QStringLiteral("27"), QStringLiteral("43"), QStringLiteral("17"), QStringLiteral("28"),
      QStringLiteral("39"), QStringLiteral("56"), QStringLiteral("21"), QStringLiteral("32"), QStringLiteral("49")};
  return k == 1 ? one : two;
}

// The private program's shell: a program folder and nothing that could reach the user.
// It never creates a file; a message (a step that refuses) is simply dropped.
class HintShell : public ShellServices {
 public:
  explicit HintShell(QString folder) : folder_(std::move(folder)) {}
  void showMessage(const QString&, const QString&) override {}
  QString askText(const QString&, const QString&) override { return {}; }
  QString programFolder() const override { return folder_; }
  bool fileExists(const QString& path) const override { return QFileInfo(path).isFile(); }
  bool createEmptyFile(const QString&) override { return false; }
  void openWithAssociatedApplication(const QString&) override {}
  void printSheet(const PrintSheetModel&) override {}
  void endProgram() override {}

 private:
  QString folder_;
};

// Writes the lines as UTF-8 with CRLF after each, the last included. False when the file exists
// already or was not written in full; the file is closed on return, before the program loads it.
bool writeSampleFile(const QDir& folder, int k) {
  QFile file(folder.filePath(QString::number(k) + QStringLiteral(".txt")));
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  const QByteArray bytes = (dataLines(k).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
  return file.write(bytes) == bytes.size();
}

// --- Composition -------------------------------------------------------------------------

constexpr int kTitleHeight = 16;
constexpr int kMenuHeight = 16;
constexpr int kEditorLineHeight = 15;
constexpr int kEditorTextLeft = 5;

const QColor kFrame(0x70, 0x70, 0x70);
const QColor kTitleBar(0x2f, 0x5f, 0xa8);
const QColor kMenuBar(0xf0, 0xf0, 0xf0);
const QColor kMark(0xd8, 0x1e, 0x1e);
const QColor kNoteFill(0xff, 0xfb, 0xd6);

QFont hintFont(int pixels, bool bold = false) {
  QFont font = gothicFont(9, bold);
  // The pixel size replaces the 9 given above, so the lettering fits the fixed pixel layout
  // whatever the screen's resolution.
  font.setPixelSize(pixels);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// A window frame with its title bar; gives the client area.
QRect drawWindowFrame(QPainter& p, const QRect& outer, const QString& title) {
  p.setPen(Qt::NoPen);
  p.setBrush(kTitleBar);
  p.drawRect(outer.left(), outer.top(), outer.width(), kTitleHeight + 1);
  p.setFont(hintFont(11, true));
  p.setPen(Qt::white);
  p.drawText(QRect(outer.left() + 6, outer.top(), outer.width() - 50, kTitleHeight + 1),
             Qt::AlignLeft | Qt::AlignVCenter, title);
  // The three boxes at the right end of the title bar.
  const int y = outer.top() + 8;
  int x = outer.right() - 10;
  p.drawLine(x - 3, y - 3, x + 3, y + 3);
  p.drawLine(x - 3, y + 3, x + 3, y - 3);
  x -= 14;
  p.setBrush(Qt::NoBrush);
  p.drawRect(x - 3, y - 3, 6, 6);
  x -= 14;
  p.drawLine(x - 3, y + 3, x + 3, y + 3);
  p.setPen(kFrame);
  // Drawn last, over the edges of the title bar; one pixel less each way because a pen outlines a
  // rectangle one pixel larger than its size.
  p.drawRect(outer.adjusted(0, 0, -1, -1));
  // An editor of 214 by 156 at (6, 6) leaves a client area of 212 by 138 at (7, 23).
  return QRect(outer.left() + 1, outer.top() + kTitleHeight + 1, outer.width() - 2,
               outer.height() - kTitleHeight - 2);
}

// Where the characters [from, from + count) of the header line stand in an editor.
QRect headerSpan(const QRect& editor, const QString& header, int from, int count) {
  // Must be the font `drawEditor` uses for the lines, or the measured place drifts from the drawn
  // text.
  const QFontMetrics metrics(hintFont(12));
  const int left = editor.left() + 1 + kEditorTextLeft + metrics.horizontalAdvance(header.left(from));
  const int width = metrics.horizontalAdvance(header.mid(from, count));
  // The same height as the first line in `drawEditor`: 35 below the editor's top, so 41 for the
  // editor at 6.
  const int top = editor.top() + kTitleHeight + 1 + kMenuHeight + 2;
  return QRect(left, top, width, kEditorLineHeight);
}

// The place of the first menu title as `drawEditor` writes it, with 4 pixels of room on either
// side: the text starts at 7 from the editor's left, the rectangle at 3.
QRect menuTitleRect(const QRect& editor) {
  const QFontMetrics metrics(hintFont(11));
  return QRect(editor.left() + 3, editor.top() + kTitleHeight + 1,
               metrics.horizontalAdvance(QStringLiteral("ファイル(F)")) + 8, kMenuHeight);
}

// A text editor with a data file open.
void drawEditor(QPainter& p, const QRect& outer, int k) {
  const QString name = QString::number(k) + QStringLiteral(".txt");
  const QRect client = drawWindowFrame(p, outer, name + QStringLiteral(" - テキストエディタ"));
  p.setPen(Qt::NoPen);
  p.setBrush(kMenuBar);
  p.drawRect(client.left(), client.top(), client.width(), kMenuHeight);
  p.setFont(hintFont(11));
  p.setPen(Qt::black);
  int x = client.left() + 6;
  for (const QString& menu : {QStringLiteral("ファイル(F)"), QStringLiteral("編集(E)"), QStringLiteral("表示(V)")}) {
    p.drawText(QRect(x, client.top(), 200, kMenuHeight), Qt::AlignLeft | Qt::AlignVCenter, menu);
    x += QFontMetrics(p.font()).horizontalAdvance(menu) + 10;
  }

  const QRect text(client.left(), client.top() + kMenuHeight, client.width(), client.height() - kMenuHeight);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(text);
  // A scroll bar: the file is longer than the window.
  const QRect bar(text.right() - 9, text.top(), 10, text.height());
  p.setBrush(kMenuBar);
  p.drawRect(bar);
  p.setBrush(QColor(0xc0, 0xc0, 0xc0));
  const int lines = static_cast<int>(dataLines(k).size());
  const int shown = text.height() / kEditorLineHeight;
  // The thumb's share of the track is the share of lines in view: at a text height of 122, 8 of 31
  // lines give 118 * 8 / 31 = 30 pixels. The minimum of 12 keeps it visible for a long file.
  p.drawRect(bar.left() + 2, bar.top() + 2, 6, std::max(12, (text.height() - 4) * std::min(shown, lines) / lines));

  p.setFont(hintFont(12));
  p.setPen(Qt::black);
  // Keeps long lines off the scroll bar; the clip is lifted after the loop, or it would cut off
  // everything painted later with this painter.
  p.setClipRect(text.adjusted(0, 0, -10, 0));
  int y = text.top() + 2;
  for (const QString& line : dataLines(k)) {
    if (y > text.bottom()) break;
    p.drawText(QRect(text.left() + kEditorTextLeft, y, text.width(), kEditorLineHeight),
               Qt::AlignLeft | Qt::AlignVCenter, line);
    y += kEditorLineHeight;
  }
  p.setClipping(false);
}

void drawArrow(QPainter& p, QPointF from, QPointF to) {
  p.setPen(QPen(kMark, 2, Qt::SolidLine, Qt::RoundCap));
  const QLineF shaft(from, to);
  if (shaft.length() < 1) return;
  // `dir` points from the tip back to the start. From (0, 0) to (20, 0) it is (-1, 0), the base
  // lies at (11, 0) and the head's corners at (11, -4.5) and (11, 4.5).
  const QLineF back = QLineF(to, from).unitVector();
  const QPointF dir = back.p2() - back.p1();
  const QPointF normal(-dir.y(), dir.x());
  const QPointF base = to + dir * 9.0;
  // The shaft ends at the base, so its round, two-pixel end does not blunt the tip.
  p.drawLine(QLineF(from, base));
  QPainterPath head;
  head.moveTo(to);
  head.lineTo(base + normal * 4.5);
  head.lineTo(base - normal * 4.5);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kMark);
  p.drawPath(head);
}

// A caption in a note box, its number in a red disc.
void drawCaption(QPainter& p, const QRect& box, int number, const QString& text) {
  p.setPen(QPen(kMark, 1));
  p.setBrush(kNoteFill);
  // Inset by half a pixel so that the one-pixel outline covers whole pixels instead of blurring
  // over two.
  p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(kMark);
  const QRect disc(box.left() + 5, box.top() + (box.height() - 16) / 2, 16, 16);
  p.drawEllipse(disc);
  p.setPen(Qt::white);
  p.setFont(hintFont(11, true));
  p.drawText(disc, Qt::AlignCenter, QString::number(number));
  p.setPen(Qt::black);
  p.setFont(hintFont(12));
  p.drawText(box.adjusted(26, 2, -4, -2), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
}

// A red outline around a part of the header line.
void markSpan(QPainter& p, const QRect& span) {
  p.setPen(QPen(kMark, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(span).adjusted(-2, -1, 2, 1), 3, 3);
}

}  // namespace

QStringList hintDataLines(int k) { return dataLines(k); }

// Needs a started program whose folder holds both files. The loads come before the table and the
// polygon that use them, and the polygon is chosen before the last click draws it.
void finishHintProgram(Program& program) {
  Form1Controls& f = program.form1;
  f.command1.click();  // load "1.txt"
  f.command3.click();  // load "2.txt"
  f.option1.select(1); // frequency polygon
  f.command4.click();  // the table
  f.command5.click();  // the table afresh and the polygon
}

QImage hintMainWindowShot() {
  // Declared before the program and the window that are given them, so they are destroyed after
  // both.
  ImageSurface picture1(kTableWidth, kTableHeight);
  ImageSurface picture2(kGraphWidth, kGraphHeight);
  ImageSurface sheetPicture1(kSheetTableWidth, kSheetTableHeight);
  ImageSurface sheetPicture2(kGraphWidth, kGraphHeight);

  // Deletes itself and the sample files at the end of the function, after the window and the
  // program are gone.
  QTemporaryDir folder;
  const QDir dir(folder.path());
  // Without a temporary folder the path is empty, and `dir` would then mean the current directory;
  // the shell gets an empty name instead.
  HintShell shell(folder.isValid() ? dir.absolutePath() : QString());
  Program program(shell, {picture1, picture2, sheetPicture1, sheetPicture2});
  startUp(program);
  // Without its files the program shows its empty frames: still the right window.
  if (folder.isValid() && writeSampleFile(dir, 1) && writeSampleFile(dir, 2)) finishHintProgram(program);

  MainWindow window(program, picture1, picture2, sheetPicture1, sheetPicture2);
  // Keeps the window off the user's screen; `render` paints it straight into the image.
  window.setAttribute(Qt::WA_DontShowOnScreen);
  QImage shot(window.size(), QImage::Format_RGB32);
  shot.fill(Qt::white);
  window.render(&shot);
  return shot;
}

HintLayout hintLayout() {
  HintLayout layout;
  // The main window at a scale of 0.42 in the lower right, the editors on the left.
  const QSize client(420, 294);
  // The frame adds 2 to the width and 18 to the height, so the window is 422 by 312, set in from
  // the right edge by 6 and from the bottom by 4.
  layout.mainWindow = QRect(kHintImageWidth - 6 - (client.width() + 2),
                            kHintImageHeight - 4 - (client.height() + kTitleHeight + 2),
                            client.width() + 2, client.height() + kTitleHeight + 2);
  // Must equal the client area that `drawWindowFrame` gives for `mainWindow`, since the shot is
  // painted here.
  layout.mainClient = QRect(layout.mainWindow.left() + 1, layout.mainWindow.top() + kTitleHeight + 1,
                            client.width(), client.height());
  layout.editor[0] = QRect(6, 6, 214, 156);
  layout.editor[1] = QRect(6, 172, 214, 156);
  return layout;
}

// Paints from back to front: the windows, the marks on them, the captions, then the arrows over
// all of it. A null shot leaves the main window's client area white.
QImage composeHintImage(const QImage& mainWindowShot) {
  QImage image(kHintImageWidth, kHintImageHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  const HintLayout layout = hintLayout();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);

  drawWindowFrame(p, layout.mainWindow, QStringLiteral("Tabulark  by Ostrevin"));
  if (!mainWindowShot.isNull())
    p.drawImage(layout.mainClient,
                mainWindowShot.scaled(layout.mainClient.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  drawEditor(p, layout.editor[0], 1);
  drawEditor(p, layout.editor[1], 2);

  // The header lines: the space between name part and series part, and the units.
  const QString header1 = dataLines(1).first();
  const QString header2 = dataLines(2).first();
  const int space = static_cast<int>(header1.indexOf(QLatin1Char(' ')));
  const QRect space1 = headerSpan(layout.editor[0], header1, space, 1).adjusted(-1, 0, 1, 0);
  // In "通学時間(分) 2組(人)" the parentheses open at 4 and 10; three characters from each cover "(分)"
  // and "(人)".
  const int unitA = static_cast<int>(header2.indexOf(QLatin1Char('(')));
  const int unitB = static_cast<int>(header2.lastIndexOf(QLatin1Char('(')));
  const QRect unit2a = headerSpan(layout.editor[1], header2, unitA, 3);
  const QRect unit2b = headerSpan(layout.editor[1], header2, unitB, 3);
  markSpan(p, space1);
  markSpan(p, unit2a);
  markSpan(p, unit2b);
  const QRect menu2 = menuTitleRect(layout.editor[1]);
  // Shrunk by what `markSpan` adds, so the outline falls on the title's rectangle itself.
  markSpan(p, menu2.adjusted(2, 1, -2, -1));

  const int right = kHintImageWidth - 6;
  const int captionsLeft = layout.editor[0].right() + 14;
  const QRect caption1(captionsLeft, 8, right - captionsLeft, 40);
  const QRect caption2(captionsLeft, 56, right - captionsLeft, 40);
  const QRect caption3(6, 340, layout.mainWindow.left() - 18, 40);
  const QRect caption4(6, 400, layout.mainWindow.left() - 18, 58);
  drawCaption(p, caption1, 1,
              QStringLiteral("1行目は、名前の部分と組の部分の間に半角スペースを1つあけます。"));
  drawCaption(p, caption2, 2, QStringLiteral("単位は (分) (人) のように、かっこの中に書きます。"));
  drawCaption(p, caption3, 3, QStringLiteral("書き終えたら「上書き保存」をします。"));
  drawCaption(p, caption4, 4, QStringLiteral("エディタを閉じなくても、そのまま資料を読み込めます。"));

  drawArrow(p, QPointF(caption1.left(), caption1.center().y()),
            QPointF(space1.center().x() + 2, space1.bottom() + 3));
  drawArrow(p, QPointF(caption2.left() + 30, caption2.bottom()),
            QPointF(unit2b.right() + 4, unit2b.top() + 2));
  drawArrow(p, QPointF(caption2.left() + 24, caption2.bottom()),
            QPointF(unit2a.right() + 2, unit2a.top() - 1));
  drawArrow(p, QPointF(caption3.left() + 40, caption3.top()), QPointF(menu2.center().x(), menu2.bottom() + 14));

  // From the editors to the buttons under "資料の読込" of the main window.
  const double scale = layout.mainClient.width() / 1000.0;
  // Takes a point in the main window's own pixels, 1000 across, to the reduced shot: at a scale of
  // 0.42, (30, 144) lands 12.6 right of and 60.48 below its corner. The targets are written out by
  // hand and have to follow the buttons when they move.
  const auto onMain = [&](double x, double y) {
    return QPointF(layout.mainClient.left() + x * scale, layout.mainClient.top() + y * scale);
  };
  drawArrow(p, QPointF(caption4.right(), caption4.center().y()), onMain(30, 128 + 16));
  drawArrow(p, QPointF(layout.editor[0].right() + 2, layout.editor[0].bottom() - 20), onMain(40, 88 + 16));
  drawArrow(p, QPointF(layout.editor[1].right() + 2, layout.editor[1].center().y()), onMain(40, 128 + 24));
  p.end();
  return image;
}

QImage hintImage() {
  // Made at the first call, which must come after the QApplication exists because a window is
  // built; later calls share the finished image.
  static const QImage image = composeHintImage(hintMainWindowShot());
  return image;
}

}  // namespace tabulark
