#pragma once

#include <QWidget>

namespace tabulark {

class ImageSurface;
struct PictureMenuModel;

// A picture box that shows the persistent image of its surface.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  PictureBox(const ImageSurface& surface, const QString& accessibleName, QWidget* parent = nullptr);

  // Gives the picture a context menu (right click, the menu key, or Shift+F10 while it has
  // the keyboard focus) built from the model each time it opens, and the model's tooltip.
  void setMenu(const PictureMenuModel* menu);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void openMenu(const QPoint& globalPos);

  const ImageSurface& surface_;
  const PictureMenuModel* menu_ = nullptr;
};

}  // namespace tabulark
