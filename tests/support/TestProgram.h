// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Controls.h"
#include "core/Program.h"
#include "core/ShellServices.h"
#include "surface/RecordingSurface.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <vector>

namespace tabulark::testing {

// Shell services for tests: the file operations work on a real temporary program folder,
// the dialogs are scripted and every call is recorded.
class ScriptedShell : public ShellServices {
 public:
  struct Message {
    QString prompt;
    QString title;
  };

  explicit ScriptedShell(QString folder) : folder_(std::move(folder)) {}

  void showMessage(const QString& prompt, const QString& title) override;
  QString askText(const QString& prompt, const QString& title) override;
  int askChoice(const QString& prompt, const QString& title, const QStringList& offered, int defaultAnswer) override;
  QString programFolder() const override { return folder_; }
  bool fileExists(const QString& path) const override;
  bool isRegularFile(const QString& path) const override;
  bool createEmptyFile(const QString& path) override;
  bool hasApplicationForTextFiles() override { return hasTextApplication; }
  bool openWithAssociatedApplication(const QString& path) override;
  void printSheet(const PrintSheetModel& sheet) override;
  void endProgram() override { ++endProgramCalls; }
  void playSound(const Sound& sound) override { played.push_back(sound); }
  void copyPicture(const Surface& picture) override { copiedPictures.push_back(&picture); }
  void savePicture(const Surface& picture, const QString& proposedName) override {
    savedPictures.push_back({&picture, proposedName});
  }
  void copyTable(const QString& tabText, const QString& html) override { copiedTables.push_back({tabText, html}); }
  QString setting(const QString& key) const override { return settings.value(key); }
  void keepSetting(const QString& key, const QString& value) override { settings.insert(key, value); }
  bool exchangesFilesWithDevice() const override { return deviceFiles; }
  void pickFileOnDevice(const std::function<void(const QString& name, const QByteArray& bytes)>& chosen) override {
    picks.push_back(chosen);
  }
  void giveFileToDevice(const QByteArray& bytes, const QString& name) override { givenFiles.push_back({name, bytes}); }

  struct SavedPicture {
    const Surface* picture;
    QString proposedName;
  };
  struct CopiedTable {
    QString tabText;
    QString html;
  };
  struct GivenFile {
    QString name;
    QByteArray bytes;
  };
  struct Choice {
    QString prompt;
    QString title;
    QStringList answers;
    int defaultAnswer;  // the one Return gives
  };

  std::vector<Message> messages;
  std::vector<Message> questions;  // askText prompts and titles
  std::deque<QString> answers;     // what askText returns, in turn; empty text when used up
  QStringList created;             // paths of files created
  std::vector<Choice> choices;     // askChoice questions
  std::deque<int> choiceAnswers;   // what askChoice gives, in turn; the last answer when used up
  QStringList opened;              // paths handed to the associated application
  bool hasTextApplication = true;  // the desktop has an application for text files
  bool failHandOver = false;       // handing a file to that application fails
  std::vector<PrintSheetModel> printed;
  int endProgramCalls = 0;
  bool failCreation = false;  // createEmptyFile fails as in a write-protected folder
  std::vector<const Surface*> copiedPictures;
  std::vector<SavedPicture> savedPictures;
  std::vector<CopiedTable> copiedTables;
  std::vector<Sound> played;         // every sound handed over to play, in turn
  QHash<QString, QString> settings;  // the user's settings, as kept between runs
  bool deviceFiles = false;          // files come in from the device and go out to it (the browser)
  // The pickers opened on the device, each waiting for the user: call one with a file's name
  // and bytes to choose it.
  std::vector<std::function<void(const QString& name, const QByteArray& bytes)>> picks;
  std::vector<GivenFile> givenFiles;  // the downloads

 private:
  QString folder_;
};

// The surfaces a program under test draws on, each recording its calls, at its picture's size.
struct RecordingPictures {
  RecordingSurface tablePicture{kTableWidth, kTableHeight};
  RecordingSurface graphPicture{kGraphWidth, kGraphHeight};
  RecordingSurface sheetTablePicture{kSheetTableWidth, kSheetTableHeight};
  RecordingSurface sheetGraphPicture{kGraphWidth, kGraphHeight};
  RecordingSurface boxPlotPicture{kBoxPlotWidth, kBoxPlotHeight};
  RecordingSurface quartileFigure{kQuartileFigureWidth, kQuartileFigureHeight};
  RecordingSurface cumulativePolygon{kCumulativePolygonWidth, kCumulativePolygonHeight};
  RecordingSurface dotPlotPicture{kDotPlotWidth, kDotPlotHeight};

  Surfaces surfaces() {
    return {tablePicture,   graphPicture,   sheetTablePicture, sheetGraphPicture,
            boxPlotPicture, quartileFigure, cumulativePolygon, dotPlotPicture};
  }
};

// A program with recording surfaces and a scripted shell over a fresh temporary folder.
struct TestProgram : RecordingPictures {
  // `settings`: the user's settings as an earlier run kept them, read at start-up.
  explicit TestProgram(const QHash<QString, QString>& settings = {});

  // Writes a data file into the program folder ("1.txt" or "2.txt", or any name).
  void writeFile(const QString& name, const QByteArray& bytes) const;
  void writeDataFile(int k, const QByteArray& bytes) const;
  // Writes `lines` joined by CR LF, encoded as UTF-8.
  void writeDataLines(int k, const QStringList& lines) const;
  QByteArray readFile(const QString& name) const;
  QString path(const QString& name) const;

  QTemporaryDir folder;
  ScriptedShell shell;
  Program program;

  AppState& state() { return program.state; }
  MainWindowControls& mainWindow() { return program.mainWindow; }
  DataSet& dataSet(int k) { return program.state.dataSet(k); }
};

}  // namespace tabulark::testing
