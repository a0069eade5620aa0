// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Fonts.h"

#include <QFontDatabase>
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

namespace {

// The first of the Gothic face and its substitutes that is installed, looked up once in the
// list of installed families. Asking for it by name spares every new size the search through
// the names that are not there; QFontDatabase::hasFamily would have fontconfig resolve every
// missing name as an alias first, the largest part of the start-up's font work.
const QString& installedGothicFamily() {
  static const QString family = [] {
    const QStringList installed = QFontDatabase::families();
    for (const QString& name : {kGothicFamily, QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                                QStringLiteral("Noto Sans CJK JP")})
      if (installed.contains(name, Qt::CaseInsensitive)) return name;
    return kGothicFamily;
  }();
  return family;
}

}  // namespace

QFont gothicFont(double points, bool bold, int stretch) {
  registerFontSubstitutes();
  QFont font(installedGothicFamily());
  font.setPixelSize(std::max(1, pointsToPixels(points)));
  font.setBold(bold);
  font.setStyleStrategy(QFont::NoAntialias);
  if (stretch != 100) font.setStretch(stretch);
  return font;
}

}  // namespace tabulark
