// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tabulark {

// Whether this desktop has an application that a text file can be handed to: one named by
// `xdg-mime query default text/plain`, or else one that an association list (mimeapps.list,
// mimeinfo.cache) names for text/plain, whose desktop file is in an application folder and
// whose program can be started here.
bool desktopHasTextFileApplication();

// The same answer, asked again only when what it depends on has changed since it was last
// given (see desktopListsState): asking takes xdg-mime a good 20 ms, every click of an edit
// button asks, and the lists change only when applications come or go.
bool desktopHasTextFileApplicationRemembered();

// The parts, for tests.

// The folders the desktop's applications lie in ($XDG_DATA_HOME and $XDG_DATA_DIRS, each
// with "/applications"), and the association lists in the order the desktop reads them.
QStringList applicationFolders();
QStringList associationLists();

// What `xdg-mime query default text/plain` answers, trimmed; empty when xdg-mime is not on
// the path, fails, says nothing or has not answered within `timeoutMs`.
QString defaultTextApplicationByXdgMime(int timeoutMs);

// The desktop files that the association lists name for text/plain, in their order; the
// removed associations are left out.
QStringList textApplicationsListed(const QStringList& lists);

// Whether the desktop file `id` (such as "org.example.Editor.desktop") stands in one of
// `folders` (a "-" of the id may stand for a subfolder), is an application that is neither
// hidden nor missing its program, and, when it runs in a terminal, a terminal is there.
bool desktopApplicationUsable(const QString& id, const QStringList& folders);

// What the answer depends on: every association list and application folder with its
// modification time and size (nothing when it is not there), and the path the programs are
// looked up on. An application installed or removed changes its folder or a list.
QStringList desktopListsState();

}  // namespace tabulark
