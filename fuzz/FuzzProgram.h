// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestProgram.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tabulark::fuzz {

// A fresh program for each input: scripted shell, recording surfaces, started up, over
// one program folder kept for the whole run (each input writes the files it needs).
struct FuzzProgram : testing::RecordingPictures {
  FuzzProgram();

  QString path(const QString& name) const;
  void writeFile(const QString& name, const QByteArray& bytes) const;
  QByteArray readFile(const QString& name) const;
  void removeFile(const QString& name) const;

  testing::ScriptedShell shell;
  Program program;

  // The invariants of the state, of every picture and of the windows that follow the main window.
  QStringList violations(bool textsTyped) const;
  // Forgets the calls recorded so far, once they have been checked.
  void clearCalls();
};

// Reports what broke, with the input, and stops the run so that the input is kept.
void check(const QStringList& broken, const char* after);
void require(bool condition, const char* what, const QString& detail = {});

// Text from input bytes: UTF-16 code units when `utf16`, else UTF-8 (invalid sequences
// become replacement characters).
QString textFrom(const std::uint8_t* data, std::size_t size, bool utf16);

}  // namespace tabulark::fuzz
