// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetProgram.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QSet>
#include <QToolTip>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

// The font files the process has open: FreeType maps a face's file for as long as the face lives.
QSet<QString> mappedFontFiles() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {};
  QSet<QString> files;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype slash = line.indexOf('/');
    if (slash < 0) continue;
    const QString file = QString::fromLocal8Bit(line.mid(slash));
    for (const char* end : {".ttf", ".ttc", ".otf", ".pfb"})
      if (file.endsWith(QLatin1String(end), Qt::CaseInsensitive)) files.insert(file);
  }
  return files;
}

// Every text of the main window is in the Gothic face; the application's own face (Qt's
// dialogs) is not opened by making and showing it.
TEST(StartFonts, TheMainWindowOpensNoFaceItDoesNotDrawIn) {
  testing::widgetApplication();
  if (!QFile::exists(QStringLiteral("/proc/self/maps"))) GTEST_SKIP() << "no /proc/self/maps";
  if (!mappedFontFiles().isEmpty()) GTEST_SKIP() << "faces were opened by the tests before; run it alone";
  QToolTip::setFont(gothicFont(11));  // as the program does before it makes the window
  const testing::WidgetProgram w;
  QApplication::processEvents();
  const QSet<QString> withWindow = mappedFontFiles();
  ASSERT_FALSE(withWindow.isEmpty()) << "the window's face is not seen as an open file";

  (void)QFontMetrics(QApplication::font()).height();  // opens the application's face
  const QSet<QString> defaultFace = mappedFontFiles() - withWindow;
  if (defaultFace.isEmpty() &&
      QFontInfo(QApplication::font()).family().compare(QFontInfo(gothicFont(12)).family(), Qt::CaseInsensitive) == 0)
    GTEST_SKIP() << "the application's face is the Gothic face on this machine";
  EXPECT_FALSE(defaultFace.isEmpty()) << "the application's face was open before it was asked for: "
                                      << QStringList(withWindow.values()).join(QLatin1Char(' ')).toStdString();
}

// Qt's own dialogs, opened after the main window is made, keep the fonts they have without it.
TEST(StartFonts, QtsDialogsKeepTheirFonts) {
  testing::widgetApplication();
  QToolTip::setFont(gothicFont(11));
  const QFont application = QApplication::font();
  const QFont message = QMessageBox().font();
  const QFont input = QInputDialog().font();
  const QFont tip = QToolTip::font();

  const testing::WidgetProgram w;
  EXPECT_TRUE(QApplication::font() == application);
  const auto text = [](const QFont& font) { return font.toString().toStdString(); };
  EXPECT_EQ(text(QApplication::font()), text(application));
  EXPECT_EQ(text(QMessageBox().font()), text(message));
  EXPECT_EQ(text(QInputDialog().font()), text(input));
  EXPECT_EQ(text(QToolTip::font()), text(tip));
}

}  // namespace
}  // namespace tabulark
