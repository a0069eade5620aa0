#include "ui/ValueExplanation.h"

#include "ui/WindowLayout.h"

#include <QString>
#include <QWidget>

namespace tabulark {

void explainValue(QWidget* widget, const QString& explanation) {
  if (widget->accessibleDescription() == explanation) return;
  widget->setToolTip(plainToolTip(explanation));
  widget->setAccessibleDescription(explanation);
}

}  // namespace tabulark
