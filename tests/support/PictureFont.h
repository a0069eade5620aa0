// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For tests whose expected pixels, text widths or window sizes were worked out with the texts
// drawn in IPAPGothic, the face that stands in for the program's Gothic on Debian.

#include "render/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QString>

#include <gtest/gtest.h>

namespace tabulark::testing {

inline const QString kPictureFontFamily = QStringLiteral("IPAPGothic");

// Whether the program draws its texts in kPictureFontFamily here; if not, says which font is
// missing and which Debian package brings it, in place of thousands of differing pixels.
// Call it once the test's Gui application exists:  ASSERT_TRUE(drawsInPictureFont());
inline ::testing::AssertionResult drawsInPictureFont() {
  const QString used = QFontInfo(gothicFont(9)).family();
  if (used == kPictureFontFamily) return ::testing::AssertionSuccess();
  const std::string reason = QFontDatabase::hasFamily(kPictureFontFamily)
                                 ? ", but here the program draws in " + used.toStdString()
                                 : ", which is not installed here (Debian's fonts-ipafont-gothic)";
  return ::testing::AssertionFailure() << "The pictures are drawn in " << kPictureFontFamily.toStdString() << reason
                                       << ": every picture test would differ";
}

}  // namespace tabulark::testing
