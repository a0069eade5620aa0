// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownText.h"
#include "WidgetProgram.h"
#include "ui/parts/WindowLayout.h"

#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::shownToolTipLabel;

TEST(ToolTip, ShowsItsTextAsItStands) {
  testing::widgetApplication();
  const QStringList texts = {
      QStringLiteral("x/<b>x</b>"),
      QStringLiteral("<img src=/nowhere/red.png>"),
      QStringLiteral("a & b &amp; <br> \"c\" 'd'"),
      QStringLiteral("二つの\n行"),
      QStringLiteral("  間が  空いた  "),
      QStringLiteral("資料のフォルダ: /home/pupil/Documents/Tabulark"),
  };
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(testing::shownAsGuessed(plainToolTip(text)).toStdString(), text.toStdString());
  }
  EXPECT_TRUE(plainToolTip(QString()).isEmpty());  // no tooltip, not an empty box
}

// A pupil who wonders where the data files are rests the pointer on "資料の読込"; the
// folder's name, whatever it holds, is what the tooltip says.
TEST(ToolTip, TheDataFolderShowsAsItIsNamed) {
  testing::WidgetProgram w;
  const QString redImage = testing::writeRedImage(w.folder);
  ASSERT_FALSE(redImage.isEmpty());
  for (const QString& name : {QStringLiteral("x/<b>x</b>"), QStringLiteral("<img src=%1>").arg(redImage)}) {
    SCOPED_TRACE(name.toStdString());
    const QString folder = QDir(w.folder.path()).absolutePath() + QLatin1Char('/') + name;
    ASSERT_TRUE(QDir().mkpath(folder));
    testing::ScriptedShell shell(folder);
    ProgramPictures pictures;
    Program program(shell, pictures.surfaces());
    startUp(program);
    MainWindow window(program, pictures);
    window.show();
    auto* heading = window.findChild<QLabel*>(QStringLiteral("LoadHeading"));
    ASSERT_NE(heading, nullptr);

    // What the pointer resting on the label sends.
    QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), heading->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(heading, &hover);
    QLabel* tip = shownToolTipLabel();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(testing::shownText(*tip).toStdString(), (QStringLiteral("資料のフォルダ: ") + folder).toStdString());
    EXPECT_EQ(testing::pixelsOf(tip->grab().toImage(), testing::kMarkupRed), 0);
    QToolTip::hideText();
  }
}

}  // namespace
}  // namespace tabulark
