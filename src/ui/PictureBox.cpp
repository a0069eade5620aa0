#include "ui/PictureBox.h"

#include "render/ImageSurface.h"

#include <QPainter>

namespace tabulark {

PictureBox::PictureBox(const ImageSurface& surface, const QString& accessibleName, QWidget* parent)
    : QWidget(parent), surface_(surface) {
  setAccessibleName(accessibleName);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.drawImage(QPoint(0, 0), surface_.image());
}

}  // namespace tabulark
