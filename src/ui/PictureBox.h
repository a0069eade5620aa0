#pragma once

#include <QWidget>

namespace tabulark {

class ImageSurface;

// A picture box that shows the persistent image of its surface.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  PictureBox(const ImageSurface& surface, const QString& accessibleName, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ImageSurface& surface_;
};

}  // namespace tabulark
