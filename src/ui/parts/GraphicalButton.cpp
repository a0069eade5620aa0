// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/parts/GraphicalButton.h"

#include "render/QtColor.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tabulark {

namespace {

// The colours of the classic 3-D edge.
constexpr Color kHighlight = 0x00FFFFFF;   // outer top and left of a raised button
constexpr Color kShadow = 0x00808080;      // inner bottom and right
constexpr Color kDarkShadow = 0x00000000;  // outer bottom and right

// The two one-pixel rings of a classic 3-D edge around `r`: raised, light falls on the top
// and left and the shadow lies bottom and right; sunken, the other way round.
void drawEdge(QPainter& p, const QRect& r, bool sunken, const QColor& face) {
  const QColor highlight = toQColor(kHighlight);
  const QColor shadow = toQColor(kShadow);
  const QColor darkShadow = toQColor(kDarkShadow);
  const QColor outerTopLeft = sunken ? darkShadow : highlight;
  const QColor outerBottomRight = sunken ? highlight : darkShadow;
  const QColor innerTopLeft = sunken ? shadow : face;
  const QColor innerBottomRight = sunken ? face : shadow;
  auto ring = [&p](QRect ringRect, const QColor& topLeft, const QColor& bottomRight) {
    const int l = ringRect.left(), t = ringRect.top(), rr = ringRect.right(), b = ringRect.bottom();
    p.fillRect(QRect(QPoint(l, t), QPoint(rr - 1, t)), topLeft);
    p.fillRect(QRect(QPoint(l, t), QPoint(l, b - 1)), topLeft);
    p.fillRect(QRect(QPoint(l, b), QPoint(rr, b)), bottomRight);
    p.fillRect(QRect(QPoint(rr, t), QPoint(rr, b)), bottomRight);
  };
  ring(r, outerTopLeft, outerBottomRight);
  ring(r.adjusted(1, 1, -1, -1), innerTopLeft, innerBottomRight);
}

// A dotted rectangle, every other pixel, as keyboard focus is shown on classic buttons.
void drawFocusDots(QPainter& p, const QRect& r) {
  const QColor dot = toQColor(colors::black);
  for (int x = r.left(); x <= r.right(); ++x)
    for (int y : {r.top(), r.bottom()})
      if ((x + y) % 2 == 0) p.fillRect(x, y, 1, 1, dot);
  for (int y = r.top() + 1; y < r.bottom(); ++y)
    for (int x : {r.left(), r.right()})
      if ((x + y) % 2 == 0) p.fillRect(x, y, 1, 1, dot);
}

}  // namespace

GraphicalButton::GraphicalButton(Color face, QWidget* parent) : QPushButton(parent), face_(toQColor(face)) {
  QPalette pal = palette();
  pal.setColor(QPalette::Button, face_);
  // Black captions; a disabled button keeps the style's grey one.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    pal.setColor(group, QPalette::ButtonText, toQColor(colors::black));
  setPalette(pal);
}

void GraphicalButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const bool sunken = (option.state & (QStyle::State_Sunken | QStyle::State_On)) != 0;
  p.fillRect(rect(), face_);
  drawEdge(p, rect(), sunken, face_);

  QStyleOptionButton caption = option;
  caption.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  if (sunken) caption.rect.translate(1, 1);
  p.drawControl(QStyle::CE_PushButtonLabel, caption);

  if ((option.state & QStyle::State_HasFocus) != 0) drawFocusDots(p, rect().adjusted(3, 3, -3, -3));
}

}  // namespace tabulark
