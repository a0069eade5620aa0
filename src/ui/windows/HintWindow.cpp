// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/HintWindow.h"

#include "core/Program.h"
#include "ui/parts/GraphicalButton.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/parts/WindowColors.h"
#include "ui/parts/WindowLayout.h"

#include <QLabel>
#include <QPushButton>

namespace tabulark {

namespace {

// Shows a heading, a close button and a picture at fixed places in a window of fixed size.
// Everything is set once in the constructor and there is no refresh() here, so a later change to
// the model's caption would not show until the window is made again.
class HintWindow : public ProgramWindow {
 public:
  HintWindow(Program& program, const HintPicture& picture) : ProgramWindow(program, program.hintWindow) {
    setObjectName(QStringLiteral("HintWindow"));
    setWindowTitle(QStringLiteral("Form5"));
    setColors(this, colors::white);
    setFixedSize(677, 523);

    auto* title = newPlainLabel(QStringLiteral("資料作成のヒント"), this);
    title->setObjectName(QStringLiteral("Title"));
    setGothicFont(title, 20.25, true);
    setColors(title, colors::white, colors::black);
    title->move(0, 0);
    // Comes after the font is set, since the label's size depends on it.
    title->adjustSize();

    auto* close = new GraphicalButton(kLightOrange, this);
    close->setText(program.hintWindow.close.caption);
    close->setObjectName(QStringLiteral("Close"));
    close->setAccessibleName(close->text());
    setGothicFont(close, 12);
    close->setGeometry(twipsRect(8520, 120, 1575, 375));
    // If the click unloads the model, MainWindow::syncWindows() hides the window and uses
    // deleteLater(), so this button outlives its own signal.
    connect(close, &QPushButton::clicked, this, [this] { program_.hintWindow.close.click(); });

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Picture"));
    image->setAccessibleName(QStringLiteral("資料作成のヒント"));
    // An empty function would throw if called, hence the test; the label then stays blank.
    if (picture) image->setPixmap(QPixmap::fromImage(picture(devicePixelRatioF())));
    image->setGeometry(twipsRect(120, 600, 9885, 7215));
  }
};

}  // namespace

ProgramWindow* createHintWindow(Program& program, const HintPicture& picture) {
  return new HintWindow(program, picture);
}

}  // namespace tabulark
