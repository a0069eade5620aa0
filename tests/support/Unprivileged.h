#pragma once

namespace tabulark::testing {

// Permission bits do not hold back the administrator, so a test of what a missing right
// does means nothing when run as root. Run as root, this runs the current test again in a
// child process of this test program as the user "nobody", with a temporary folder of that
// user's own, reports the child's failures as this test's, and gives true: the caller then
// returns at once. Run as any other user it gives false and the test goes on as it is.
//
//   TEST(Suite, Name) {
//     if (testing::rerunUnprivileged()) return;
//     ...
//   }
bool rerunUnprivileged();

}  // namespace tabulark::testing
