// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with the picture cells of a file, and the cumulative table's window with
// its columns, for reading through AT-SPI
// (AtSpiCheck.py). Reads commands from its standard input, one a line, and answers each
// with "done": "focus <picture>" puts the keyboard focus on a picture as Tab does, "key
// <Right|Left|Up|Down|Home|End>" presses a key on the widget with the focus, "click <button>"
// clicks a button of the main window, "classes" writes the models of 最初の値 and 階級の幅
// ("classes <start> <width>"), "quit" ends. The lines of "data1" in the cells file are
// written as the data file 1.txt.
// Writes "ready" once the window is shown.

#include "app/Application.h"
#include "core/NullShell.h"
#include "core/Program.h"
#include "render/Fonts.h"
#include "render/ProgramPictures.h"
#include "ui/windows/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTextStream>

#include <unistd.h>
#include <cstdio>

namespace {

using namespace tabulark;

ExplainedPicture readCells(const QJsonObject& o) {
  ExplainedPicture p;
  p.rowCount = o.value(QStringLiteral("rows")).toInt();
  p.columnCount = o.value(QStringLiteral("columns")).toInt();
  for (const auto& v : o.value(QStringLiteral("cells")).toArray()) {
    const QJsonObject c = v.toObject();
    const QJsonArray a = c.value(QStringLiteral("area")).toArray();
    p.cells.push_back({c.value(QStringLiteral("row")).toInt(), c.value(QStringLiteral("column")).toInt(),
                       QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt()),
                       c.value(QStringLiteral("text")).toString(), c.value(QStringLiteral("value")).toString(),
                       c.value(QStringLiteral("explanation")).toString()});
  }
  return p;
}

// Standard output is buffered in blocks when it goes to a pipe; without the flush the reader would
// wait for an answer that is still in the buffer.
void say(const char* text) {
  std::fputs(text, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// A name that is not in the list gives 0, which is none of the cursor keys.
int keyOf(const QString& name) {
  const std::pair<const char*, int> keys[] = {{"Right", Qt::Key_Right}, {"Left", Qt::Key_Left}, {"Up", Qt::Key_Up},
                                              {"Down", Qt::Key_Down},   {"Home", Qt::Key_Home}, {"End", Qt::Key_End}};
  for (const auto& [n, key] : keys)
    if (name == QLatin1String(n)) return key;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: tabulark_atspi_program CELLS.json\n", stderr);
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) return 2;
  const QJsonObject cells = QJsonDocument::fromJson(file.readAll()).object();
  registerFontSubstitutes();

  QTemporaryDir folder;
  NullShell shell(folder.path());
  ProgramPictures pictures;
  Program program(shell, pictures.surfaces());
  startUp(program);
  {
    QFile data(folder.filePath(QStringLiteral("1.txt")));
    if (!data.open(QIODevice::WriteOnly)) return 2;
    for (const auto& v : cells.value(QStringLiteral("data1")).toArray())
      data.write((v.toString() + QLatin1Char('\n')).toUtf8());
  }
  MainWindow window(program, pictures);
  program.mainWindow.tableCells = readCells(cells.value(QStringLiteral("table")).toObject());
  program.mainWindow.graphClasses = readCells(cells.value(QStringLiteral("graph")).toObject());
  // The cumulative table's window with the columns of the file.
  for (const auto& v : cells.value(QStringLiteral("cumulative")).toArray()) {
    const QJsonObject c = v.toObject();
    program.cumulativeTable.columns.push_back(
        {c.value(QStringLiteral("heading")).toString(), c.value(QStringLiteral("cells")).toVariant().toStringList()});
    program.cumulativeTable.explanations.push_back(c.value(QStringLiteral("explanations")).toVariant().toStringList());
  }
  program.cumulativeTable.loaded = !program.cumulativeTable.columns.empty();
  window.refresh();
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QTextStream in(stdin);
  QObject::connect(&input, &QSocketNotifier::activated, &window, [&window, &program, &in, &input] {
    const QString line = in.readLine();
    if (line.isNull() || line == QLatin1String("quit")) {
      input.setEnabled(false);
      QApplication::quit();
      return;
    }
    const QString command = line.section(QLatin1Char(' '), 0, 0);
    const QString argument = line.section(QLatin1Char(' '), 1);
    if (command == QLatin1String("focus")) {
      if (auto* picture = window.findChild<QWidget*>(argument)) {
        picture->window()->activateWindow();
        QApplication::setActiveWindow(picture->window());
        picture->setFocus(Qt::TabFocusReason);
      }
    } else if (command == QLatin1String("key")) {
      if (QWidget* focused = QApplication::focusWidget()) {
        QKeyEvent press(QEvent::KeyPress, keyOf(argument), Qt::NoModifier);
        QApplication::sendEvent(focused, &press);
      }
    } else if (command == QLatin1String("click")) {
      if (auto* button = window.findChild<QAbstractButton*>(argument)) button->click();
    } else if (command == QLatin1String("classes")) {
      const QString answer =
          QStringLiteral("classes %1 %2").arg(program.mainWindow.startBox.text, program.mainWindow.widthBox.text);
      say(answer.toUtf8().constData());
    }
    say("done");
  });
  say("ready");
  return QApplication::exec();
}
