// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/DesktopApplications.h"

namespace tabulark {

// A web browser hands no file to an application: the program's own editor opens the data files.
bool desktopHasTextFileApplication() { return false; }

bool desktopHasTextFileApplicationRemembered() { return false; }

}  // namespace tabulark
