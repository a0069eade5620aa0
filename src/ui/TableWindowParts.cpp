#include "ui/TableWindowParts.h"

#include "core/Controls.h"
#include "ui/WindowLayout.h"

#include <QPushButton>

namespace tabulark {

QPushButton* addModelButton(QWidget* parent, const char* name, const ButtonModel& model) {
  auto* button = new QPushButton(model.caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAccessibleName(model.caption);
  setGothicFont(button, 12);
  setButtonFace(button, kTableWindowButton);
  button->setAutoDefault(false);
  button->setMinimumHeight(25);
  return button;
}

}  // namespace tabulark
