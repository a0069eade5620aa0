// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PngIcon.h"

#include "GuiApplication.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QSize>

namespace tabulark {
namespace {

// Each test runs in a process of its own: what it finds mapped, it loaded itself.
bool imagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("/imageformats/");
}

TEST(PngIcon, HoldsEverySizeWithoutLoadingAnImagePlugin) {
  testing::guiApplication();
  if (!QFile::exists(QStringLiteral("/proc/self/maps"))) GTEST_SKIP() << "no /proc/self/maps to look into";
  ASSERT_FALSE(imagePluginLoaded());
  QStringList files;
  for (const int size : {16, 24, 32, 48, 64})
    files << QStringLiteral(TABULARK_SOURCE_DIR "/packaging/icons/%1/tabulark.png").arg(size);
  const QIcon icon = pngIcon(files);
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
  EXPECT_FALSE(imagePluginLoaded());
  // A picture that is missing or no PNG is left out.
  EXPECT_TRUE(pngIcon({QStringLiteral(TABULARK_SOURCE_DIR "/packaging/icons/tabulark.svg")}).isNull());
}

}  // namespace
}  // namespace tabulark
