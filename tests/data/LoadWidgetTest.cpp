// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetProgram.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::WidgetProgram;

// Drives loading through the real widgets: a file is put into the program's own folder as 1.txt or
// 2.txt, the matching load button is clicked, and the check boxes, text boxes and recorded
// messages are read back. The file has to be in place before the click. A successful load enables
// and ticks the data set's box and fills the start and width boxes; without a file there is one
// message and the window stays as it was.
void copyFixture(const WidgetProgram& w, const char* fixture, const char* name) {
  // QFile::copy does not overwrite, so a file already there under this name has to go first.
  QFile::remove(QDir(w.folder.path()).filePath(QString::fromLatin1(name)));
  // A failed assertion returns from this helper only; the calling test is marked as failed but
  // runs on.
  ASSERT_TRUE(QFile::copy(QStringLiteral(TABULARK_SOURCE_DIR "/tests/data/fixtures/") + QString::fromLatin1(fixture),
                          QDir(w.folder.path()).filePath(QString::fromLatin1(name))));
}

TEST(LoadWidget, LoadButton1TicksItsDataSetAndFillsTheTextBoxes) {
  // All five fixtures must give the same start 140 and width 2, however the file is stored.
  for (const char* fixture : {"lf.txt", "cr.txt", "crlf.txt", "utf8_bom.txt", "cp932.txt"}) {
    SCOPED_TRACE(fixture);
    WidgetProgram w;
    copyFixture(w, fixture, "1.txt");
    auto* box = w.child<QCheckBox>("DataSet1Check");
    // Stops here if the name finds no widget, before the pointer is used.
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isEnabled());

    w.child<QPushButton>("LoadButton1")->click();
    EXPECT_TRUE(w.shell.messages.empty());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(w.child<QLineEdit>("StartBox")->text(), QStringLiteral("140"));
    EXPECT_EQ(w.child<QLineEdit>("WidthBox")->text(), QStringLiteral("2"));
    EXPECT_FALSE(w.child<QCheckBox>("DataSet2Check")->isEnabled());
    testing::saveShot(w.window.get(), QStringLiteral("data-load-") + QString::fromLatin1(fixture));
  }
}

TEST(LoadWidget, LoadButton1WithoutAFileTellsAndLeavesTheWindowAsItWas) {
  WidgetProgram w;
  w.child<QPushButton>("LoadButton1")->click();
  // An assertion, because the next line reads messages[0].
  ASSERT_EQ(w.shell.messages.size(), 1U);
  EXPECT_EQ(w.shell.messages[0].title, QStringLiteral("お知らせ"));
  EXPECT_FALSE(w.child<QCheckBox>("DataSet1Check")->isEnabled());
  EXPECT_FALSE(w.child<QCheckBox>("DataSet1Check")->isChecked());
  EXPECT_EQ(w.child<QLineEdit>("StartBox")->text(), QString());
}

TEST(LoadWidget, UntickingByClickEmptiesTheTextBoxes) {
  WidgetProgram w;
  copyFixture(w, "cp932.txt", "2.txt");
  w.child<QPushButton>("LoadButton2")->click();
  auto* box = w.child<QCheckBox>("DataSet2Check");
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(w.child<QLineEdit>("StartBox")->text(), QStringLiteral("140"));
  // click() toggles the box and emits clicked(), as a user's click does; setChecked() would not
  // emit clicked().
  box->click();
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(w.child<QLineEdit>("StartBox")->text(), QString());
  EXPECT_EQ(w.child<QLineEdit>("WidthBox")->text(), QString());
}

}  // namespace
}  // namespace tabulark

namespace tabulark {
namespace {

TEST(LoadWidget, SampleFilesLoadThroughTheWindow) {
  WidgetProgram w;
  // These come from the data folder of the source tree, not from the test fixtures, so copyFixture
  // does not serve here.
  for (const char* name : {"1.txt", "2.txt"})
    ASSERT_TRUE(QFile::copy(QStringLiteral(TABULARK_SOURCE_DIR "/data/") + QString::fromLatin1(name),
                            QDir(w.folder.path()).filePath(QString::fromLatin1(name))));
  w.child<QPushButton>("LoadButton1")->click();
  w.child<QPushButton>("LoadButton2")->click();
  EXPECT_TRUE(w.shell.messages.empty());
  EXPECT_TRUE(w.child<QCheckBox>("DataSet1Check")->isChecked());
  EXPECT_TRUE(w.child<QCheckBox>("DataSet2Check")->isChecked());
  EXPECT_EQ(w.child<QLineEdit>("StartBox")->text(), QStringLiteral("140"));
  EXPECT_EQ(w.child<QLineEdit>("WidthBox")->text(), QStringLiteral("2"));
  // Both data sets are ticked by now, so the table is made with the two of them selected, for the
  // shot saved next.
  w.child<QPushButton>("TableButton")->click();
  testing::saveShot(w.window.get(), QStringLiteral("data-samples-table"));
}

}  // namespace
}  // namespace tabulark
