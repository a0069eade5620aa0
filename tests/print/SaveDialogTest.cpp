#include "SaveDialogScript.h"
#include "WidgetProgram.h"
#include "ui/QtShellServices.h"

#include <QFile>
#include <QPrinterInfo>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

// What a save writes: the print sheet when there is no printer, or a picture.
enum class Saving { SheetPdf, Png };

class SaveDialogTest : public ::testing::Test {
 protected:
  SaveDialogTest() { shell.setProgramFolder(out.path()); }

  // Runs the save with the dialogs answered by `script`; false when it cannot run here.
  bool save(Saving saving, testing::SaveDialogScript& script) {
    script.start();
    if (saving == Saving::Png) {
      shell.savePicture(w.tablePicture, QStringLiteral("度数分布表.png"));
      return true;
    }
    if (!QPrinterInfo::defaultPrinter().isNull()) return false;  // the sheet goes to the printer
    shell.printSheet(w.program.printSheet);
    return true;
  }

  QByteArray read(const QString& name) const {
    QFile file(out.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void write(const QString& name, const QByteArray& bytes) const {
    QFile file(out.filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }

  testing::WidgetProgram w;
  QTemporaryDir out;
  QtShellServices shell{w.sheetTablePicture, w.sheetGraphPicture};
};

// The name of a file that is there already comes from the folder: the question shows it as
// it stands, and the file is replaced only on yes.
TEST_F(SaveDialogTest, TheQuestionAboutAnExistingFileShowsItsNameAsItStands) {
  const struct {
    Saving saving;
    QString name;
    QMessageBox::StandardButton reply;
    QByteArray startOfFile;  // after the save
  } cases[] = {
      {Saving::SheetPdf, QStringLiteral("<u>x.pdf"), QMessageBox::No, "kept"},
      {Saving::SheetPdf, QStringLiteral("a &amp; <b>b.pdf"), QMessageBox::Yes, "%PDF-"},
      {Saving::Png, QStringLiteral("<u>x.png"), QMessageBox::No, "kept"},
      {Saving::Png, QStringLiteral("<i>表.png"), QMessageBox::Yes, "\x89PNG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    write(c.name, "kept");
    testing::SaveDialogScript script;
    script.chooseFile = out.filePath(c.name);
    script.reply = c.reply;
    if (!save(c.saving, script)) continue;
    EXPECT_TRUE(script.dialogSeen);
    EXPECT_EQ(script.messages.join(QLatin1Char('|')).toStdString(),
              (c.name + QStringLiteral(" は既にあります。\n置き換えますか？")).toStdString());
    EXPECT_TRUE(read(c.name).startsWith(c.startOfFile));
  }
}

// Qt's questions for deleting and renaming a file in the dialog read its name as markup,
// and a data file is never deleted from the program: the dialog offers neither.
TEST_F(SaveDialogTest, TheDialogNeitherDeletesNorRenamesFiles) {
  for (const Saving saving : {Saving::SheetPdf, Saving::Png}) {
    const QString name = saving == Saving::Png ? QStringLiteral("<u>x.png") : QStringLiteral("<u>x.pdf");
    SCOPED_TRACE(name.toStdString());
    write(name, "kept");
    testing::SaveDialogScript script;
    script.openMenuOn = name;
    if (!save(saving, script)) continue;
    ASSERT_TRUE(script.dialogSeen);
    EXPECT_TRUE(script.menuActions.contains(QStringLiteral("qt_show_hidden_action")));  // the menu opened
    EXPECT_FALSE(script.menuActions.contains(QStringLiteral("qt_delete_action")));
    EXPECT_FALSE(script.menuActions.contains(QStringLiteral("qt_rename_action")));
    EXPECT_EQ(read(name), QByteArray("kept"));
  }
}

// A slip in the dialog never writes over a data file.
TEST(SaveDialog, TheChosenNameAlwaysEndsInTheSuffix) {
  const struct {
    QString chosen;
    QString suffix;
    QString saved;
  } cases[] = {
      {QStringLiteral("/d/度数分布表.png"), QStringLiteral("png"), QStringLiteral("/d/度数分布表.png")},
      {QStringLiteral("/d/グラフ.PNG"), QStringLiteral("png"), QStringLiteral("/d/グラフ.PNG")},
      {QStringLiteral("/d/1.txt"), QStringLiteral("png"), QStringLiteral("/d/1.txt.png")},
      {QStringLiteral("/d/a.png.txt"), QStringLiteral("png"), QStringLiteral("/d/a.png.txt.png")},
      {QStringLiteral("/d/apng"), QStringLiteral("png"), QStringLiteral("/d/apng.png")},
      {QStringLiteral("/a/b.PDF"), QStringLiteral("pdf"), QStringLiteral("/a/b.PDF")},
      {QStringLiteral("/a/2.txt"), QStringLiteral("pdf"), QStringLiteral("/a/2.txt.pdf")},
      {QStringLiteral("/a/sheet"), QStringLiteral("pdf"), QStringLiteral("/a/sheet.pdf")},
  };
  for (const auto& c : cases) EXPECT_EQ(withSuffix(c.chosen, c.suffix), c.saved) << c.chosen.toStdString();
}

}  // namespace
}  // namespace tabulark
