// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveDialogScript.h"
#include "WidgetProgram.h"
#include "ui/shell/PictureSaving.h"
#include "ui/shell/QtShellServices.h"
#include "ui/shell/SheetPrinting.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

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

// A named pipe with a reader that takes in whatever is written into it. Nobody reads a pipe
// that a pupil made, and a write into it waits until somebody does: here the reader lets a
// faulty save end, and tells how much went into the pipe.
class ReadPipe {
 public:
  explicit ReadPipe(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (::mkfifo(name.constData(), 0600) != 0) return;
    fd_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK);  // a reader there: a writer's open goes through
    if (fd_ < 0) return;
    reader_ = std::thread([this] {
      while (!done_)
        if (!take()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
  }
  ~ReadPipe() {
    stop();
    if (fd_ >= 0) ::close(fd_);
  }
  bool made() const { return fd_ >= 0; }
  // The bytes written into the pipe, all of them once the writer has done.
  qint64 bytesWritten() {
    stop();
    while (take()) {
    }
    return bytes_;
  }

 private:
  bool take() {
    char buffer[65536];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) bytes_ += n;
    return n > 0;
  }
  void stop() {
    done_ = true;
    if (reader_.joinable()) reader_.join();
  }
  int fd_ = -1;
  std::atomic<bool> done_ = false;
  std::atomic<qint64> bytes_ = 0;
  std::thread reader_;
};

// A name that is there but no regular file, chosen in the save dialog, is refused with a
// message that shows it as it stands; nothing is written and the name keeps what it was. (A
// folder chosen in the dialog is opened by the dialog itself.)
TEST_F(SaveDialogTest, ANameThatIsNoRegularFileIsRefused) {
  enum class Kind { Pipe, Device };
  const struct {
    Saving saving;
    Kind kind;
    QString name;
  } cases[] = {
      {Saving::Png, Kind::Pipe, QStringLiteral("度数分布表.png")},
      {Saving::SheetPdf, Kind::Pipe, QStringLiteral("<b>印刷.pdf")},
      {Saving::Png, Kind::Device, QStringLiteral("表 &amp; 図.png")},
      {Saving::SheetPdf, Kind::Device, QStringLiteral("機器.pdf")},  // a link to /dev/null
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const QString path = out.filePath(c.name);
    std::unique_ptr<ReadPipe> pipe;
    if (c.kind == Kind::Pipe) {
      pipe = std::make_unique<ReadPipe>(path);
      ASSERT_TRUE(pipe->made());
    } else {
      ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path));
    }
    testing::SaveDialogScript script;
    script.chooseFile = path;
    script.reply = QMessageBox::Yes;  // were it asked whether to replace it
    if (!save(c.saving, script)) continue;
    EXPECT_TRUE(script.dialogSeen);
    EXPECT_EQ(script.messages.join(QLatin1Char('|')).toStdString(),
              (c.name + QStringLiteral(" はふつうのファイルではないので、保存できません。")).toStdString());
    const QFileInfo after(path);
    EXPECT_FALSE(after.isFile());
    if (pipe) {
      EXPECT_EQ(pipe->bytesWritten(), 0);
    }
  }
}

// Should a pipe come under the name after the dialog looked, the save still goes through
// without waiting for a reader: the file is written beside it and takes the name.
TEST_F(SaveDialogTest, TheWriteNeverGoesIntoAPipe) {
  const struct {
    Saving saving;
    QString name;
    QByteArray startOfFile;
  } cases[] = {
      {Saving::Png, QStringLiteral("度数分布表.png"), "\x89PNG"},
      {Saving::SheetPdf, QStringLiteral("印刷.pdf"), "%PDF-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const QString path = out.filePath(c.name);
    ReadPipe pipe(path);
    ASSERT_TRUE(pipe.made());
    const bool written = c.saving == Saving::Png
                             ? writePng(w.tablePicture.image(), path)
                             : saveSheetAsPdf(path, w.program.printSheet, w.sheetTablePicture, w.sheetGraphPicture);
    EXPECT_TRUE(written);
    EXPECT_EQ(pipe.bytesWritten(), 0);
    EXPECT_TRUE(QFileInfo(path).isFile());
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
