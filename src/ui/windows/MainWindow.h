// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/windows/HintWindow.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tabulark {

struct Program;
struct ButtonModel;
struct WindowModel;
struct ProgramPictures;
class PictureBox;
class SpokenNotice;
class ProgramWindow;

// The main window. It shows the control models of the program and passes every click on to the
// models; once a click is done (Program::clickDone) it shows the models again and keeps the
// other windows in step.
class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // Shows the table and the graph of `pictures`; the print sheet and the box-plot window show
  // theirs. The program must be built on them. The hint window shows what `hintPicture`
  // makes (the program's own hint picture, ui/hint/HintImage.h), or no picture without it.
  MainWindow(Program& program, const ProgramPictures& pictures, HintPicture hintPicture = {});
  ~MainWindow() override;

  // Shows the models: captions, values, enabled states, texts and the pictures.
  void refresh();
  // Creates, raises and destroys the other windows as their models say.
  void syncWindows();

  // The open window of a model, or null.
  ProgramWindow* windowOf(const WindowModel& model) const;

 protected:
  // Closed by its title-bar box, the main window goes for good; the other windows stay.
  void closeEvent(QCloseEvent* event) override;
  // Before a modal dialog shows, the other windows follow the models.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct WindowSlot {
    WindowModel* model;
    std::function<ProgramWindow*()> create;
    QPointer<ProgramWindow> widget;
    int seenRaise = 0;
  };

  // A button that passes its clicks on to `model` and shows it. `group` is the heading it
  // stands under, for a screen reader: the buttons of a data set share their captions.
  void addButton(const ButtonModel& model, const char* name, int left, int top, int width, int height, double points,
                 unsigned face, const QString& group = {});
  // A slot for every window of the program's list, with what makes its widget (the print
  // sheet's and the box plots' from their pictures).
  void addWindows(const ProgramPictures& pictures);
  // The pictures' context menus, which open the cumulative table and the box plots.
  void addFollowingWindows();
  // The keys of kWindowKeys: to the load buttons and the pictures, the box plots and this help.
  void addShortcuts();

  // Once a click is done, has a screen reader say what the clicked button did (doneWords).
  void announceClick();

  Program& program_;
  HintPicture hintPicture_;
  std::vector<WindowSlot> windows_;
  int seenMainWindowRaise_ = 0;
  bool syncing_ = false;

  std::vector<std::pair<QPushButton*, const ButtonModel*>> buttons_;  // each button and its model
  QCheckBox* dataSetChecks_[2];
  QCheckBox* relativeCheck_;
  QRadioButton* graphKindOptions_[2];
  QLineEdit* startBox_;
  QLineEdit* widthBox_;
  PictureBox* tablePicture_;
  PictureBox* graphPicture_;
  std::pair<QPushButton*, const ButtonModel*> clicked_{};  // the button whose click runs, till it is done
  bool dialogDuringClick_ = false;  // a message or a question came up meanwhile: it said what happened
  SpokenNotice* notice_ = nullptr;  // says what a click did
};

}  // namespace tabulark
