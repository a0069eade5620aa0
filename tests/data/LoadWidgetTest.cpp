#include "WidgetProgram.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::WidgetProgram;

void copyFixture(const WidgetProgram& w, const char* fixture, const char* name) {
  QFile::remove(QDir(w.folder.path()).filePath(QString::fromLatin1(name)));
  ASSERT_TRUE(QFile::copy(QStringLiteral(TABULARK_SOURCE_DIR "/tests/data/fixtures/") + QString::fromLatin1(fixture),
                          QDir(w.folder.path()).filePath(QString::fromLatin1(name))));
}

TEST(LoadWidget, Command1TicksCheck1AndFillsTheTextBoxes) {
  for (const char* fixture : {"lf.txt", "cr.txt", "crlf.txt", "utf8_bom.txt", "cp932.txt"}) {
    SCOPED_TRACE(fixture);
    WidgetProgram w;
    copyFixture(w, fixture, "1.txt");
    auto* box = w.child<QCheckBox>("Check1_0");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isEnabled());

    w.child<QPushButton>("Command1")->click();
    EXPECT_TRUE(w.shell.messages.empty());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(w.child<QLineEdit>("Text1")->text(), QStringLiteral("140"));
    EXPECT_EQ(w.child<QLineEdit>("Text2")->text(), QStringLiteral("2"));
    EXPECT_FALSE(w.child<QCheckBox>("Check1_1")->isEnabled());
    testing::saveShot(w.window.get(), QStringLiteral("data-load-") + QString::fromLatin1(fixture));
  }
}

TEST(LoadWidget, Command1WithoutAFileTellsAndLeavesTheWindowAsItWas) {
  WidgetProgram w;
  w.child<QPushButton>("Command1")->click();
  ASSERT_EQ(w.shell.messages.size(), 1U);
  EXPECT_EQ(w.shell.messages[0].title, QStringLiteral("お知らせ"));
  EXPECT_FALSE(w.child<QCheckBox>("Check1_0")->isEnabled());
  EXPECT_FALSE(w.child<QCheckBox>("Check1_0")->isChecked());
  EXPECT_EQ(w.child<QLineEdit>("Text1")->text(), QString());
}

TEST(LoadWidget, UntickingByClickEmptiesTheTextBoxes) {
  WidgetProgram w;
  copyFixture(w, "cp932.txt", "2.txt");
  w.child<QPushButton>("Command3")->click();
  auto* box = w.child<QCheckBox>("Check1_1");
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(w.child<QLineEdit>("Text1")->text(), QStringLiteral("140"));
  box->click();
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(w.child<QLineEdit>("Text1")->text(), QString());
  EXPECT_EQ(w.child<QLineEdit>("Text2")->text(), QString());
}

}  // namespace
}  // namespace tabulark

namespace tabulark {
namespace {

TEST(LoadWidget, SampleFilesLoadThroughTheWindow) {
  WidgetProgram w;
  for (const char* name : {"1.txt", "2.txt"})
    ASSERT_TRUE(QFile::copy(QStringLiteral(TABULARK_SOURCE_DIR "/data/") + QString::fromLatin1(name),
                            QDir(w.folder.path()).filePath(QString::fromLatin1(name))));
  w.child<QPushButton>("Command1")->click();
  w.child<QPushButton>("Command3")->click();
  EXPECT_TRUE(w.shell.messages.empty());
  EXPECT_TRUE(w.child<QCheckBox>("Check1_0")->isChecked());
  EXPECT_TRUE(w.child<QCheckBox>("Check1_1")->isChecked());
  EXPECT_EQ(w.child<QLineEdit>("Text1")->text(), QStringLiteral("140"));
  EXPECT_EQ(w.child<QLineEdit>("Text2")->text(), QStringLiteral("2"));
  w.child<QPushButton>("Command4")->click();
  testing::saveShot(w.window.get(), QStringLiteral("data-samples-table"));
}

}  // namespace
}  // namespace tabulark
