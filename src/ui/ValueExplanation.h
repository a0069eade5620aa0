#pragma once

class QString;
class QWidget;

namespace tabulark {

// Gives a shown value how it came about: its tooltip (plain text) and its accessible
// description. An empty explanation takes both away.
void explainValue(QWidget* widget, const QString& explanation);

// What to give setToolTip (or QToolTip::showText) for an explanation shown over `widget`: the
// text as it stands, its long lines broken where a line may break, so that no line is wider
// than half the screen the widget is on (560 pixels at most).
QString explanationToolTip(const QString& explanation, const QWidget* widget);

}  // namespace tabulark
