#pragma once

class QString;
class QWidget;

namespace tabulark {

// Gives a shown value how it came about: its tooltip (plain text) and its accessible
// description. An empty explanation takes both away.
void explainValue(QWidget* widget, const QString& explanation);

}  // namespace tabulark
