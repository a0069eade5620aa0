// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A loadable library that is no sound module: it exports no player.
extern "C" int tabulark_not_a_sound_player();
extern "C" __attribute__((visibility("default"))) int tabulark_not_a_sound_player() { return 0; }
