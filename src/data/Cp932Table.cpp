// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Cp932Table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>
#include <vector>

namespace tabulark {

namespace {

// Converts between CP932 codes and UTF-16 characters with two tables, each built once on first
// use. characters() spreads the runs and texts over a flat array with one slot per code; codes()
// inverts that array into a list sorted by character for binary search. slotOf and codeOf define
// the slot layout and are inverses, so a change to one needs the matching change to the other.
constexpr int kLeads = 31 + 29;     // 0x81-0x9F, 0xE0-0xFC
constexpr int kTrails = 63 + 125;   // 0x40-0x7E, 0x80-0xFC
constexpr char16_t kNone = 0xFFFF;  // a noncharacter, in no code page

int leadIndex(unsigned char b) {
  if (b >= 0x81 && b <= 0x9F) return b - 0x81;
  // The second range follows the 31 leads of the first, so 0xE0 gets index 31.
  if (b >= 0xE0 && b <= 0xFC) return b - 0xE0 + 31;
  return -1;
}

int trailIndex(unsigned char b) {
  if (b >= 0x40 && b <= 0x7E) return b - 0x40;
  // 0x7F is no trail byte: 0x7E has index 62 and 0x80 has 63.
  if (b >= 0x80 && b <= 0xFC) return b - 0x80 + 63;
  return -1;
}

// Single bytes at 0-0xFF, then the double bytes by lead and trail index.
int slotOf(std::uint16_t code) {
  if (code < 0x100) return code;
  const int lead = leadIndex(static_cast<unsigned char>(code >> 8));
  const int trail = trailIndex(static_cast<unsigned char>(code & 0xFF));
  // 0x889F has lead 7 and trail 94, which gives slot 256 + 7 × 188 + 94 = 1666.
  return lead < 0 || trail < 0 ? -1 : 0x100 + lead * kTrails + trail;
}

std::uint16_t codeOf(int slot) {
  if (slot < 0x100) return static_cast<std::uint16_t>(slot);
  const int lead = (slot - 0x100) / kTrails, trail = (slot - 0x100) % kTrails;
  const int leadByte = lead < 31 ? 0x81 + lead : 0xE0 + lead - 31;
  const int trailByte = trail < 63 ? 0x40 + trail : 0x80 + trail - 63;
  return static_cast<std::uint16_t>(leadByte << 8 | trailByte);
}

using Slots = std::array<char16_t, 0x100 + std::size_t{kLeads} * kTrails>;

const Slots& characters() {
  static const Slots table = [] {
    Slots t;
    t.fill(kNone);
    for (const Cp932Run& run : cp932Runs()) {
      const auto slot = static_cast<std::size_t>(slotOf(run.code));
      // A run counts on in slots, not in codes, so it passes over the gap at 0x7F. Its first code
      // must have a slot, since -1 would become a huge index.
      for (std::size_t i = 0; i < run.count; ++i) t[slot + i] = static_cast<char16_t>(run.first + i);
    }
    // Written after the runs, so a text wins where both cover a slot.
    for (const Cp932Text& text : cp932Texts())
      std::copy(text.characters.begin(), text.characters.end(),
                t.begin() + static_cast<std::ptrdiff_t>(slotOf(text.code)));
    return t;
  }();
  return table;
}

struct Coded {
  char16_t character;
  std::uint16_t code;
};

// Every character with the code written for it, ordered by character.
const std::vector<Coded>& codes() {
  static const std::vector<Coded> table = [] {
    std::vector<Coded> t;
    const Slots& slots = characters();
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
      if (slots[slot] != kNone) t.push_back({slots[slot], codeOf(static_cast<int>(slot))});
    const auto preference = [](const Coded& c) {
      // A character with several codes keeps the one sorted first: codes from 0xED00 to 0xEEFF
      // come last, then the lower code wins. One held at both 0xED40 and 0xFA5C would keep 0xFA5C.
      const bool necSelected = c.code >= 0xED00 && c.code <= 0xEEFF;
      return std::tuple(c.character, necSelected, c.code);
    };
    std::sort(t.begin(), t.end(), [&](const Coded& a, const Coded& b) { return preference(a) < preference(b); });
    // std::unique drops only neighbours, so it relies on the sort above.
    t.erase(std::unique(t.begin(), t.end(), [](const Coded& a, const Coded& b) { return a.character == b.character; }),
            t.end());
    return t;
  }();
  return table;
}

}  // namespace

bool isCp932Lead(unsigned char byte) { return leadIndex(byte) >= 0; }

bool isCp932Trail(unsigned char byte) { return trailIndex(byte) >= 0; }

std::optional<char16_t> cp932Character(std::uint16_t code) {
  const int slot = slotOf(code);
  if (slot < 0) return std::nullopt;
  const char16_t c = characters()[static_cast<std::size_t>(slot)];
  // The bytes form a possible code, but no character is assigned to it.
  if (c == kNone) return std::nullopt;
  return c;
}

std::optional<std::uint16_t> cp932Code(char16_t character) {
  const std::vector<Coded>& table = codes();
  const auto it = std::lower_bound(table.begin(), table.end(), character,
                                   [](const Coded& c, char16_t wanted) { return c.character < wanted; });
  if (it == table.end() || it->character != character) return std::nullopt;
  return it->code;
}

}  // namespace tabulark
