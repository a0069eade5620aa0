// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Controls.h"

#include <gtest/gtest.h>

namespace tabulark {
namespace {

// Checks when the models run their onClick handlers: a check box and an option group when their
// value changes, a button at each click while it is enabled.
TEST(CheckBoxModel, RunsItsHandlerOnlyWhenTheValueChanges) {
  CheckBoxModel box;
  int runs = 0;
  box.onClick = [&] { ++runs; };
  box.setValue(0);
  EXPECT_EQ(runs, 0);
  box.setValue(1);
  EXPECT_EQ(runs, 1);
  box.setValue(1);
  EXPECT_EQ(runs, 1);
  box.setValue(0);
  EXPECT_EQ(runs, 2);
}

TEST(CheckBoxModel, HandlerSeesTheNewValue) {
  CheckBoxModel box;
  // Neither 0 nor 1, so a handler that never ran would show.
  int seen = -1;
  box.onClick = [&] { seen = box.value; };
  box.setValue(1);
  EXPECT_EQ(seen, 1);
}

TEST(CheckBoxModel, CodeMaySetTheValueOfADisabledBox) {
  CheckBoxModel box;
  box.enabled = false;
  int runs = 0;
  box.onClick = [&] { ++runs; };
  box.setValue(1);
  EXPECT_EQ(box.value, 1);
  EXPECT_EQ(runs, 1);
}

TEST(OptionGroupModel, SelectingTheSelectedOptionRunsNothing) {
  OptionGroupModel group;
  // Set directly, not through select, so the handler is not involved.
  group.selected = 1;
  std::vector<int> clicks;
  group.onClick = [&](int i) { clicks.push_back(i); };
  group.select(1);
  group.select(0);
  group.select(0);
  group.select(1);
  // Starting from 1, the four calls give nothing, 0, nothing, 1.
  EXPECT_EQ(clicks, (std::vector<int>{0, 1}));
  EXPECT_TRUE(group.isSelected(1));
}

TEST(ButtonModel, DisabledButtonIgnoresClicks) {
  ButtonModel button;
  int runs = 0;
  button.onClick = [&] { ++runs; };
  // Here enabled does matter, unlike for setValue on a check box.
  button.enabled = false;
  button.click();
  EXPECT_EQ(runs, 0);
  button.enabled = true;
  button.click();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace tabulark
