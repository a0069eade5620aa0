// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hint/HintImage.h"

#include "render/Fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <map>

namespace tabulark {

namespace {

// These sizes are used both for drawing the editors and for working out where their text stands,
// so the outlines and arrows follow when one of them changes.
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
  // The pixel size replaces the 9 points above. The layout is in pixels, so the text must not grow
  // with the screen's dots per inch.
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
  // From right to left, 14 pixels apart: the cross, the box and the line.
  int x = outer.right() - 10;
  p.drawLine(x - 3, y - 3, x + 3, y + 3);
  p.drawLine(x - 3, y + 3, x + 3, y - 3);
  x -= 14;
  p.setBrush(Qt::NoBrush);
  p.drawRect(x - 3, y - 3, 6, 6);
  x -= 14;
  p.drawLine(x - 3, y + 3, x + 3, y + 3);
  p.setPen(kFrame);
  // A pen's outline reaches one pixel past a rectangle's size, so the rectangle is shrunk by one
  // to stay within the frame.
  p.drawRect(outer.adjusted(0, 0, -1, -1));
  return QRect(outer.left() + 1, outer.top() + kTitleHeight + 1, outer.width() - 2, outer.height() - kTitleHeight - 2);
}

// Where the characters [from, from + count) of a line drawn from `origin` stand.
QRect textSpan(const QFont& font, QPoint origin, int height, const QString& line, int from, int count) {
  // The advance of the text before `from` gives the left edge. This holds only if the line is
  // drawn left-aligned from `origin` in the same font.
  const QFontMetrics metrics(font);
  return QRect(origin.x() + metrics.horizontalAdvance(line.left(from)), origin.y(),
               metrics.horizontalAdvance(line.mid(from, count)), height);
}

// The first line of the page in an editor.
QPoint editorFirstLine(const QRect& editor) {
  // Must match where drawEditor puts its first line: past the frame, title bar and menu bar, then
  // two pixels down. The editor at (6, 6) gives (12, 41).
  return QPoint(editor.left() + 1 + kEditorTextLeft, editor.top() + kTitleHeight + 1 + kMenuHeight + 2);
}

// Surrounds the first menu caption, which drawEditor writes at editor.left() + 7, with 4 pixels
// free on either side.
QRect menuTitleRect(const QRect& editor) {
  const QFontMetrics metrics(hintFont(11));
  return QRect(editor.left() + 3, editor.top() + kTitleHeight + 1,
               metrics.horizontalAdvance(QStringLiteral("ファイル(F)")) + 8, kMenuHeight);
}

// The open file menu of an editor; gives the place of its "上書き保存" item.
QRect drawFileMenu(QPainter& p, const QRect& editor) {
  const QStringList items{QStringLiteral("新規(N)"),
                          QStringLiteral("開く(O)..."),
                          QStringLiteral("上書き保存(S)"),
                          QStringLiteral("名前を付けて保存(A)..."),
                          QString(),
                          QStringLiteral("終了(X)")};
  constexpr int kItemHeight = 17, kSeparatorHeight = 7, kSaveItem = 2;
  const QRect title = menuTitleRect(editor);
  // Two pixels above and below, five items of 17 and a separator of 7 make 96. The 5 and kSaveItem
  // are tied to the list above and must change with it.
  const int height = 4 + kItemHeight * 5 + kSeparatorHeight;
  const QRect menu(title.left(), title.bottom() + 1, 138, height);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 50));
  p.drawRect(menu.translated(3, 3));
  p.setBrush(QColor(0xf8, 0xf8, 0xf8));
  p.setPen(kFrame);
  p.drawRect(QRectF(menu).adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xcc, 0xe0, 0xf8));
  p.drawRect(title);
  p.setFont(hintFont(11));
  p.setPen(Qt::black);
  // The highlight has just covered the caption that drawEditor wrote, so it is written again at
  // the same place. The editor must therefore be drawn before its menu.
  p.drawText(QRect(editor.left() + 7, title.top(), title.width(), kMenuHeight), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("ファイル(F)"));

  QRect save;
  int y = menu.top() + 2;
  for (int i = 0; i < items.size(); ++i) {
    // An empty string stands for the separator, which has its own height and no text.
    if (items[i].isEmpty()) {
      p.setPen(QColor(0xc8, 0xc8, 0xc8));
      p.drawLine(menu.left() + 6, y + kSeparatorHeight / 2, menu.right() - 6, y + kSeparatorHeight / 2);
      y += kSeparatorHeight;
      continue;
    }
    const QRect item(menu.left() + 2, y, menu.width() - 4, kItemHeight);
    if (i == kSaveItem) {
      save = item;
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x30, 0x78, 0xd0));
      p.drawRect(item);
      p.setPen(Qt::white);
    } else {
      p.setPen(Qt::black);
    }
    p.drawText(item.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, items[i]);
    y += kItemHeight;
  }
  return save;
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
  const int lines = static_cast<int>(hintDataLines(k).size());
  const int shown = text.height() / kEditorLineHeight;
  // The thumb's share of the bar is the share of lines in view. A frame 156 high leaves 122 for
  // text, so 8 of 31 lines show and the thumb is 118 * 8 / 31 = 30 pixels high. The header line
  // keeps the divisor above zero.
  p.drawRect(bar.left() + 2, bar.top() + 2, 6, std::max(12, (text.height() - 4) * std::min(shown, lines) / lines));

  p.setFont(hintFont(12));
  p.setPen(Qt::black);
  // Keeps long lines off the scroll bar and would cut a line that is only partly in view at the
  // bottom.
  p.setClipRect(text.adjusted(0, 0, -10, 0));
  int y = text.top() + 2;
  for (const QString& line : hintDataLines(k)) {
    if (y > text.bottom()) break;
    p.drawText(QRect(text.left() + kEditorTextLeft, y, text.width(), kEditorLineHeight),
               Qt::AlignLeft | Qt::AlignVCenter, line);
    y += kEditorLineHeight;
  }
  // The painter is shared, so a clip left on would cut everything drawn after this editor.
  p.setClipping(false);
}

void drawArrow(QPainter& p, QPointF from, QPointF to) {
  p.setPen(QPen(kMark, 2, Qt::SolidLine, Qt::RoundCap));
  const QLineF shaft(from, to);
  // Points this close give no usable direction for the head.
  if (shaft.length() < 1) return;
  // The unit vector runs from the tip back to the tail. For an arrow from (0, 0) to (20, 0) it is
  // (-1, 0), the head's base lies at (11, 0) and its corners 4.5 above and below.
  const QLineF back = QLineF(to, from).unitVector();
  const QPointF dir = back.p2() - back.p1();
  const QPointF normal(-dir.y(), dir.x());
  const QPointF base = to + dir * 9.0;
  // The shaft stops at the head's base, so its round end does not blunt the tip.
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
  p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(kMark);
  // The disc takes the pixels 5 to 21 from the left edge; the text's indent of 26 leaves 5 more
  // free.
  const QRect disc(box.left() + 5, box.top() + (box.height() - 16) / 2, 16, 16);
  p.drawEllipse(disc);
  p.setPen(Qt::white);
  p.setFont(hintFont(11, true));
  p.drawText(disc, Qt::AlignCenter, QString::number(number));
  p.setPen(Qt::black);
  p.setFont(hintFont(12));
  p.drawText(box.adjusted(26, 2, -4, -2), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// A red outline around a part of the header line.
void markSpan(QPainter& p, const QRect& span) {
  p.setPen(QPen(kMark, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(span).adjusted(-2, -1, 2, 1), 3, 3);
}

}  // namespace

HintLayout hintLayout() {
  HintLayout layout;
  // The main window at a scale of 0.42 in the lower right, the editors on the left.
  const QSize client(420, 294);
  // Worked out from the client area outward, 422 × 312 with its top left corner at (231, 165). The
  // client rectangle below must equal what drawWindowFrame returns for this frame, as the shot is
  // drawn into the one and framed by the other.
  layout.mainWindow =
      QRect(kHintImageWidth - 6 - (client.width() + 2), kHintImageHeight - 4 - (client.height() + kTitleHeight + 2),
            client.width() + 2, client.height() + kTitleHeight + 2);
  layout.mainClient =
      QRect(layout.mainWindow.left() + 1, layout.mainWindow.top() + kTitleHeight + 1, client.width(), client.height());
  layout.editor[0] = QRect(6, 6, 214, 156);
  layout.editor[1] = QRect(6, 172, 214, 156);
  return layout;
}

// Draws from back to front: windows first, then the enlarged header, the open menu, the captions
// and last the arrows, which may cross all of them. The order matters, since later parts cover
// earlier ones. Positions are measured from the parts already laid out, so moving an editor or the
// panel moves the marks and arrows tied to it.
QImage composeHintImage(const HintShot& shot, double ratio) {
  QImage image(QSize(kHintImageWidth, kHintImageHeight) * ratio, QImage::Format_RGB32);
  // Must come before the painter starts. All coordinates then stay within 659 × 481, while a ratio
  // of 2 gives an image of 1318 × 962 pixels.
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  const HintLayout layout = hintLayout();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);

  drawWindowFrame(p, layout.mainWindow, shot.title);
  // Scaled to the pixels really available: at a ratio of 2 the area of 420 × 294 gets 840 × 588. A
  // null shot leaves the client area white.
  if (!shot.image.isNull())
    p.drawImage(layout.mainClient,
                shot.image.scaled(layout.mainClient.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  drawEditor(p, layout.editor[0], 1);
  drawEditor(p, layout.editor[1], 2);

  // The header line of "1.txt", enlarged: the space between name part and series part, and
  // the units in brackets.
  const QString header = hintDataLines(1).first();
  // In "通学時間(分) 1組(人)" the space is at 7 and the brackets open at 4 and 10. The marks below span
  // three characters from each bracket, which fits units of one character.
  const int space = static_cast<int>(header.indexOf(QLatin1Char(' ')));
  const int unitA = static_cast<int>(header.indexOf(QLatin1Char('(')));
  const int unitB = static_cast<int>(header.lastIndexOf(QLatin1Char('(')));
  const int right = kHintImageWidth - 6;
  const int panelLeft = layout.editor[0].right() + 14;
  const QRect panel(panelLeft, 6, right - panelLeft, 74);
  // Uses the font size drawEditor writes its lines in; with another size the dashed outline would
  // no longer fit the header.
  const QRect source = textSpan(hintFont(12), editorFirstLine(layout.editor[0]), kEditorLineHeight, header, 0,
                                static_cast<int>(header.size()));
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(source).adjusted(-2.5, -0.5, 2.5, 0.5));
  p.drawLine(QPointF(source.right() + 3, source.top()), QPointF(panel.left(), panel.top() + 8));
  p.drawLine(QPointF(source.right() + 3, source.bottom() + 1), QPointF(panel.left(), panel.bottom() - 8));
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(panel).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);

  const QFont big = hintFont(22);
  const int bigWidth = QFontMetrics(big).horizontalAdvance(header);
  const QPoint bigOrigin(panel.center().x() - bigWidth / 2, panel.top() + 22);
  const QRect spaceMark = textSpan(big, bigOrigin, 26, header, space, 1);
  const QRect unitMarkA = textSpan(big, bigOrigin, 26, header, unitA, 3);
  const QRect unitMarkB = textSpan(big, bigOrigin, 26, header, unitB, 3);
  // A space has no shape of its own, so only this fill makes it visible. It goes under the text,
  // so that it does not cover the characters beside it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xb8, 0xb8));
  p.drawRect(spaceMark.adjusted(0, 2, 0, -2));
  p.setFont(big);
  p.setPen(Qt::black);
  p.drawText(QRect(bigOrigin, QSize(bigWidth + 4, 26)), Qt::AlignLeft | Qt::AlignVCenter, header);
  markSpan(p, unitMarkA);
  markSpan(p, unitMarkB);
  p.setFont(hintFont(10));
  p.setPen(kMark);
  for (const QRect& unit : {unitMarkA, unitMarkB})
    p.drawText(QRect(unit.left() - 20, panel.top() + 3, unit.width() + 40, 16), Qt::AlignCenter,
               QStringLiteral("単位"));
  const QRect spaceLabel(spaceMark.center().x() - 40, spaceMark.bottom() + 1, 80, 16);
  p.drawText(spaceLabel, Qt::AlignCenter, QStringLiteral("半角スペース"));

  // Saving: the file menu of the second editor stands open.
  const QRect save = drawFileMenu(p, layout.editor[1]);

  const int leftWidth = layout.mainWindow.left() - 18;
  // Two captions share the panel's width with a gap of 8: (420 - 8) / 2 = 206 each. They end at y
  // = 150, above the main window's top at 165.
  const int half = (panel.width() - 8) / 2;
  const QRect caption1(panel.left(), panel.bottom() + 14, half, 58);
  const QRect caption2(panel.right() + 1 - half, panel.bottom() + 14, half, 58);
  const QRect caption3(6, 342, leftWidth, 44);
  const QRect caption4(6, 400, leftWidth, 60);
  drawCaption(p, caption1, 1, QStringLiteral("名前の部分と組の部分の間は、\n半角スペースを1つあけます。"));
  drawCaption(p, caption2, 2, QStringLiteral("単位は (分) や (人) のように、\nかっこの中に書きます。"));
  drawCaption(p, caption3, 3, QStringLiteral("書き終えたら、最後に\n「上書き保存」をします。"));
  drawCaption(p, caption4, 4, QStringLiteral("エディタを閉じなくても、\nそのまま資料の読込ができます。"));

  // The arrow rises straight from the caption to the label unless the label lies too far right;
  // then it starts 20 pixels inside the caption's right end and slants.
  drawArrow(p, QPointF(std::min(caption1.right() - 20, spaceLabel.center().x()), caption1.top()),
            QPointF(spaceLabel.center().x(), spaceLabel.bottom()));
  // The mirror case: the start stays at least 30 pixels inside the caption's left end.
  drawArrow(p, QPointF(std::max(caption2.left() + 30, unitMarkB.center().x()), caption2.top()),
            QPointF(unitMarkB.center().x(), unitMarkB.bottom() + 2));
  drawArrow(p, QPointF(caption3.left() + 150, caption3.top()), QPointF(save.right() - 20, save.bottom() + 1));

  // From the editors to the buttons under "資料の読込" of the main window.
  const double scale = layout.mainClient.width() / 1000.0;
  // Turns a point of the main window's unscaled client area into one of the picture. With a scale
  // of 0.42 and the client area at (232, 182), (13, 104) becomes about (237.5, 225.7). One scale
  // serves both directions, so the shot must keep the proportions 1000 to 700.
  const auto onMain = [&](double x, double y) {
    return QPointF(layout.mainClient.left() + x * scale, layout.mainClient.top() + y * scale);
  };
  // The two load buttons stand at (16, 88) and (16, 128), 113 × 33.
  drawArrow(p, QPointF(layout.editor[0].right() + 3, layout.editor[0].bottom() - 30), onMain(13, 104));
  // Ends 3 unscaled pixels left of the second button, at about half its height, as the arrow
  // before does for the first.
  drawArrow(p, QPointF(layout.editor[1].right() + 3, layout.editor[1].center().y() - 10), onMain(13, 144));
  // Ends just below the second button, whose lower edge is at 161.
  drawArrow(p, QPointF(caption4.right(), caption4.center().y()), onMain(20, 163));
  // The image must not be copied or moved out while a painter is still active on it.
  p.end();
  return image;
}

QImage hintImage(double ratio) {
  // Made once for each screen ratio in use.
  static std::map<double, QImage> images;
  // Ratios are compared exactly, and each image stays until the program ends. The first call for a
  // ratio builds and renders a whole main window, so it takes longer and must run on the GUI
  // thread.
  auto found = images.find(ratio);
  if (found == images.end()) found = images.emplace(ratio, composeHintImage(hintMainWindowShot(ratio), ratio)).first;
  // The returned QImage shares its pixels with the kept one until either is changed, so handing it
  // out is cheap.
  return found->second;
}

}  // namespace tabulark
