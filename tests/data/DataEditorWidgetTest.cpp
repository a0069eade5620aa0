// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own editor window as a pupil uses it, offscreen.

#include "ShownText.h"
#include "WidgetProgram.h"
#include "data/DataEditor.h"
#include "data/EditedFile.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/shell/QtShellServices.h"

#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::WidgetProgram;

// Position of "保存しない" among the answers, counted from 0.
constexpr int kDontSave = 1;

// The main window on a desktop without an application for text files, and the editor of
// "1.txt" opened by its edit button.
struct EditorWindow : WidgetProgram {
  // `exchangesFiles`: a shell like the browser's, whose data folder no other program reaches.
  explicit EditorWindow(const QByteArray& file, bool exchangesFiles = false) {
    shell.hasTextApplication = false;
    shell.deviceFiles = exchangesFiles;
    setUpDataEditors(program);
    QFile out(QDir(folder.path()).filePath(u"1.txt"_s));
    if (out.open(QIODevice::WriteOnly)) out.write(file);
    out.close();
    child<QPushButton>("EditButton1")->click();
    QApplication::processEvents();
    window1 = window->windowOf(program.dataEditor1);
    if (window1 != nullptr) {
      text = window1->findChild<QPlainTextEdit*>(u"Text"_s);
      status = window1->findChild<QLabel*>(u"Status"_s);
    }
  }
  QByteArray file() const {
    QFile in(QDir(folder.path()).filePath(u"1.txt"_s));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }
  // Waits for the status to say `line`, as it does a moment after typing.
  bool statusSays(const QString& line) const {
    return QTest::qWaitFor([&] { return testing::shownText(*status).split(u'\n').contains(line); }, 5000);
  }
  // Types at the end of the text as on a keyboard, Return for each "\n".
  void typeAtEnd(const QString& keys) const {
    text->moveCursor(QTextCursor::End);
    const QStringList lines = keys.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(text, Qt::Key_Return);
      QTest::keyClicks(text, lines[i]);
    }
  }

  // All three belong to the program's window and are not deleted here.
  ProgramWindow* window1 = nullptr;
  QPlainTextEdit* text = nullptr;
  QLabel* status = nullptr;
};

TEST(DataEditorWindow, ShowsTheFileUnderItsCaptionAndWhatLoadingMakesOfIt) {
  EditorWindow w(u"身長(cm) 1組(人)\r\n151.3\r\n"_s.toUtf8());
  ASSERT_NE(w.window1, nullptr);
  ASSERT_NE(w.text, nullptr);
  ASSERT_NE(w.status, nullptr);
  EXPECT_TRUE(w.window1->isVisible());
  EXPECT_EQ(w.window1->windowTitle(), u"資料〔 1.txt 〕の作成・修正\u3000by Ostrevin"_s);
  EXPECT_EQ(w.text->toPlainText(), u"身長(cm) 1組(人)\n151.3\n"_s);
  // The status repeats text from the file. As plain text, a heading with angle brackets shows as
  // typed instead of being taken for markup.
  EXPECT_EQ(w.status->textFormat(), Qt::PlainText);
  EXPECT_TRUE(w.statusSays(u"数値は 1 個、読み込むのは 1 個です。"_s)) << testing::shownText(*w.status).toStdString();
  for (const char* name : {"Save", "Close"}) {
    auto* button = w.window1->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(button->isVisible()) << name;
  }
  testing::saveShot(w.window1, u"data-editor"_s);
}

TEST(DataEditorWindow, OnlyTheBrowsersEditorHasButtonsForFilesOnTheDevice) {
  {
    EditorWindow desktop("h\n1\n");
    ASSERT_NE(desktop.window1, nullptr);
    QStringList buttons;
    for (const QPushButton* button : desktop.window1->findChildren<QPushButton*>()) buttons << button->objectName();
    EXPECT_EQ(buttons, (QStringList{u"Save"_s, u"Close"_s}));
  }
  EditorWindow browser("h\r\n1\r\n", true);
  ASSERT_NE(browser.window1, nullptr);
  const auto* save = browser.window1->findChild<QPushButton*>(u"Save"_s);
  auto* read = browser.window1->findChild<QPushButton*>(u"ReadFromDevice"_s);
  auto* download = browser.window1->findChild<QPushButton*>(u"Download"_s);
  ASSERT_NE(read, nullptr);
  ASSERT_NE(download, nullptr);
  for (const QPushButton* button : {read, download}) {
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->height(), save->height());
    EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()));  // the caption fits
  }
  EXPECT_EQ(read->text(), u"ファイルから読み込む…"_s);
  EXPECT_EQ(download->text(), u"この資料をダウンロード"_s);
  testing::saveShot(browser.window1, u"data-editor-browser"_s);

  download->click();
  ASSERT_EQ(browser.shell.givenFiles.size(), 1U);
  EXPECT_EQ(browser.shell.givenFiles[0].bytes, QByteArray("h\r\n1\r\n"));
  read->click();
  ASSERT_EQ(browser.shell.picks.size(), 1U);
  browser.shell.picks[0](u"x.txt"_s, "h\n7\n8\n");
  QApplication::processEvents();
  EXPECT_EQ(browser.text->toPlainText(), u"h\n7\n8\n"_s);
  EXPECT_EQ(browser.window1->findChild<QLabel*>(u"Unsaved"_s)->text(), u"まだ保存していません。"_s);
  EXPECT_EQ(browser.file(), QByteArray("h\r\n1\r\n"));
}

// The model gets the text with each key, while the status follows later; so the model is checked
// at once and the status is waited for. The last line, 3, has no line end and still counts, which
// makes 3 numbers.
TEST(DataEditorWindow, TypingUpdatesTheStatusAndLeavesTheFileAlone) {
  EditorWindow w("h\n1\n");
  ASSERT_NE(w.text, nullptr);
  w.typeAtEnd(u"2\n3"_s);
  EXPECT_EQ(w.program.dataEditor1.text, u"h\n1\n2\n3"_s);
  EXPECT_TRUE(w.program.dataEditor1.modified());
  EXPECT_TRUE(w.statusSays(u"数値は 3 個、読み込むのは 3 個です。"_s)) << testing::shownText(*w.status).toStdString();
  EXPECT_EQ(w.text->toPlainText(), u"h\n1\n2\n3"_s);  // the check never touches the text
  EXPECT_EQ(w.file(), QByteArray("h\n1\n"));
}

TEST(DataEditorWindow, ControlSSavesAsTheButtonDoes) {
  for (const bool button : {false, true}) {
    SCOPED_TRACE(button ? "保存" : "Ctrl+S");
    EditorWindow w("h\r\n1\r\n");
    ASSERT_NE(w.text, nullptr);
    w.typeAtEnd(u"5\n"_s);
    auto* unsaved = w.window1->findChild<QLabel*>(u"Unsaved"_s);
    ASSERT_NE(unsaved, nullptr);
    EXPECT_EQ(unsaved->text(), u"まだ保存していません。"_s);
    if (button)
      w.window1->findChild<QPushButton*>(u"Save"_s)->click();
    else
      QTest::keySequence(w.text, QKeySequence::Save);
    EXPECT_EQ(w.file(), QByteArray("h\r\n1\r\n5\r\n"));
    EXPECT_FALSE(w.program.dataEditor1.modified());
    EXPECT_EQ(unsaved->text(), u"保存しました。"_s);  // for a moment
    EXPECT_TRUE(w.shell.messages.empty());
    w.typeAtEnd(u"6"_s);
    EXPECT_EQ(unsaved->text(), u"まだ保存していません。"_s);
  }
}

// A row copied from a spreadsheet has tabs between its cells. Loading takes one value per line, so
// each tab becomes a line break on the way in.
TEST(DataEditorWindow, APasteFromASpreadsheetRowBecomesOneValuePerLine) {
  EditorWindow w("h\n");
  ASSERT_NE(w.text, nullptr);
  QApplication::clipboard()->setText(u"1\t2\t3"_s);
  w.text->moveCursor(QTextCursor::End);
  w.text->paste();
  EXPECT_EQ(w.text->toPlainText(), u"h\n1\n2\n3"_s);
  // toPlainText() also gives "\n" for a soft break inside one paragraph. Only the number of blocks
  // shows that heading and values are four real lines.
  EXPECT_EQ(w.text->document()->blockCount(), 4);
  EXPECT_EQ(w.program.dataEditor1.text, u"h\n1\n2\n3"_s);
}

// A column or row pasted beside a value goes on lines of its own; the file loads as the
// values pasted.
TEST(DataEditorWindow, PastedLinesNeverGlueToTheValuesBesideThem) {
  const struct {
    const char* name;
    int cursor;  // where the paste goes in "h\n152\n160"
    QString pasted;
    QString text;
  } cases[] = {
      {"a column after the last value", 9, u"170\r\n180\r\n"_s, u"h\n152\n160\n170\n180\n"_s},
      {"a row at the start of a line", 6, u"170\t180"_s, u"h\n152\n170\n180\n160"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorWindow w("h\n152\n160");
    ASSERT_NE(w.text, nullptr);
    QApplication::clipboard()->setText(c.pasted);
    ASSERT_EQ(w.text->toPlainText(), u"h\n152\n160"_s);
    QTextCursor cursor = w.text->textCursor();
    cursor.setPosition(c.cursor);
    w.text->setTextCursor(cursor);
    w.text->paste();
    EXPECT_EQ(w.program.dataEditor1.text, c.text);
  }
}

// Every character the window holds comes back from it as it is: files with all of them (as
// many as the editor's bound on a file's size needs), once edited and saved, keep every line
// they had.
TEST(DataEditorWindow, EveryCharacterTheEditorOpensComesBackAsItWas) {
  std::vector<QString> parts{QString()};
  for (char32_t c = 1; c <= 0x10FFFF; c += c < 0x10000 ? 1 : 0x1F1) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c == u'\r' || c == u'\n') continue;
    if (!textWindowKeeps(QString::fromUcs4(&c, 1))) continue;
    QString& all = parts.back();
    all += QString::fromUcs4(&c, 1);
    if (all.size() % 64 == 0) all += u'\n';
    if (all.size() >= 16000) parts.emplace_back();  // at most 4 bytes a character: within 64 KiB
  }
  ASSERT_GE(parts.size(), 4U);
  for (const QString& all : parts) {
    const QByteArray bytes = (u"h\n"_s + all + u"\n1"_s).toUtf8();
    EditorWindow w(bytes);
    ASSERT_NE(w.text, nullptr) << w.shell.messages.front().prompt.toStdString();
    w.typeAtEnd(u"\n2"_s);
    w.window1->findChild<QPushButton*>(u"Save"_s)->click();
    EXPECT_TRUE(w.shell.messages.empty());
    EXPECT_TRUE(w.file() == bytes + "\n2");
  }
  EditorWindow w("h\n1\n");
  ASSERT_NE(w.text, nullptr);
  // The three it refuses are those the window does not keep.
  for (const char16_t c : {u'\u2029', u'\uFDD0', u'\uFDD1'}) {
    w.text->setPlainText(u"1"_s + QChar(c) + u"2"_s);
    EXPECT_NE(w.text->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), u"1"_s + QChar(c) + u"2"_s);
    EXPECT_FALSE(textWindowKeeps(QString(QChar(c))));
  }
}

TEST(DataEditorWindow, ClosingWithUnsavedTextAsksAndCancelKeepsTheWindow) {
  EditorWindow w("h\n1\n");
  ASSERT_NE(w.text, nullptr);
  w.typeAtEnd(u"2"_s);

  w.window1->close();  // the title-bar box; no answer given: cancel
  QApplication::processEvents();
  ASSERT_EQ(w.shell.choices.size(), 1U);
  EXPECT_EQ(w.shell.choices[0].answers, (QStringList{u"保存"_s, u"保存しない"_s, u"キャンセル"_s}));
  // The same window as before, not a new one opened after the close, so the cursor and the undo
  // steps are not lost.
  EXPECT_EQ(w.window->windowOf(w.program.dataEditor1), w.window1);
  EXPECT_TRUE(w.window1->isVisible());
  EXPECT_EQ(w.text->toPlainText(), u"h\n1\n2"_s);

  w.shell.choiceAnswers = {kDontSave};
  w.window1->findChild<QPushButton*>(u"Close"_s)->click();
  QApplication::processEvents();
  // Counts the whole test: the question from the title bar and the one from the button. Both ways
  // of closing ask.
  EXPECT_EQ(w.shell.choices.size(), 2U);
  EXPECT_EQ(w.window->windowOf(w.program.dataEditor1), nullptr);
  EXPECT_EQ(w.file(), QByteArray("h\n1\n"));
}

// The heading holds both tags and an entity. Taken as rich text, the tags would vanish and "&amp;"
// would turn into "&", and the pupil would see something other than the file.
TEST(DataEditorWindow, TextFromTheFileShowsAsItStands) {
  const QString markup = u"<b>身長</b>(cm) 1組(人)&amp;"_s;
  EditorWindow w((markup + u"\n1\n"_s).toUtf8());
  ASSERT_NE(w.status, nullptr);
  EXPECT_EQ(w.text->toPlainText(), markup + u"\n1\n"_s);
  EXPECT_TRUE(testing::shownText(*w.status).contains(u"<b>身長</b>"_s)) << testing::shownText(*w.status).toStdString();
}

// The question the editor asks: a button for each answer, the prompt as it stands, Escape
// gives the last answer, the one that leaves things as they are, and Return the default.
TEST(DataEditorWindow, TheQuestionOffersEveryAnswerAndEscapeLeavesThingsAsTheyAre) {
  testing::widgetApplication();
  ProgramPictures pictures;
  QtShellServices shell(pictures.sheetTablePicture, pictures.sheetGraphPicture);
  const QStringList answers{u"保存"_s, u"保存しない"_s, u"キャンセル"_s};
  const struct {
    const char* name;
    QString click;  // empty: the key
    Qt::Key key;
    int defaultAnswer;
    int answer;
  } cases[] = {{"保存しない", u"保存しない"_s, Qt::Key_unknown, 0, 1},
               {"保存", u"保存"_s, Qt::Key_unknown, 0, 0},
               {"Escape", QString(), Qt::Key_Escape, 0, 2},
               {"Return on the first", QString(), Qt::Key_Return, 0, 0},
               {"Return on the second", QString(), Qt::Key_Return, 1, 1},
               {"Escape whatever the default", QString(), Qt::Key_Escape, 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList shown;
    QString prompt;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      prompt = testing::shownText(*box->findChild<QLabel*>(u"qt_msgbox_label"_s));
      for (QAbstractButton* button : box->buttons()) {
        shown << button->text();
        if (button->text() == c.click) button->click();
      }
      if (c.click.isEmpty()) QTest::keyClick(box, c.key);
    });
    EXPECT_EQ(shell.askChoice(u"資料【 1.txt 】は<b>変更</b>されています。\r保存しますか？"_s, u"お知らせ"_s, answers,
                              c.defaultAnswer),
              c.answer);
    shown.sort();
    QStringList expected = answers;
    expected.sort();
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(prompt, u"資料【 1.txt 】は<b>変更</b>されています。\n保存しますか？"_s);
  }
}

}  // namespace
}  // namespace tabulark
