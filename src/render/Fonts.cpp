#include "render/Fonts.h"

#include <QStringList>

#include <cmath>

namespace tabulark {

const QString kGothicFamily = QStringLiteral("ＭＳ Ｐゴシック");

void registerFontSubstitutes() {
  static const bool done = [] {
    const QStringList substitutes{QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                                  QStringLiteral("Noto Sans CJK JP")};
    QFont::insertSubstitutions(kGothicFamily, substitutes);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), substitutes.mid(1));
    return true;
  }();
  (void)done;
}

int pointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont gothicFont(double points, bool bold) {
  registerFontSubstitutes();
  QFont font(kGothicFamily);
  font.setPixelSize(std::max(1, pointsToPixels(points)));
  font.setBold(bold);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace tabulark
