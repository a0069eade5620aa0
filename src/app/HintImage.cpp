// PLACEHOLDER: the hint picture is being drawn.
#include "app/HintWindow.h"

namespace tabulark {

QImage hintImage() {
  QImage image(659, 481, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

}  // namespace tabulark
