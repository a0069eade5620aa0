// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unprivileged.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>

#include <string>
#include <vector>

extern char** environ;

namespace tabulark::testing {

namespace {

// Settings of the test runner that the child must not follow: they would have it write
// reports where it may not, or run only a share of the tests (perhaps none).
bool leftOut(const std::string& entry) {
  for (const char* start : {"GTEST_", "TEST_PREMATURE_EXIT_FILE=", "TEST_SHARD",
                            "TEST_TOTAL_SHARDS=", "TMPDIR=", "HOME=", "TABULARK_SOURCE_COPY="})
    if (entry.rfind(start, 0) == 0) return true;
  return false;
}

// Where the child finds its copy of the source tree's files.
constexpr const char* kSourceCopy = "TABULARK_SOURCE_COPY";

// The files of the source tree that tests read, copied under `to`; false when one cannot be.
bool copySourceFiles(const QString& from, const QString& to) {
  QStringList folders{QStringLiteral("data")};
  for (const QString& sub : QDir(from + QStringLiteral("/tests")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    if (QFileInfo(from + QStringLiteral("/tests/%1/fixtures").arg(sub)).isDir())
      folders.append(QStringLiteral("tests/%1/fixtures").arg(sub));
  for (const QString& folder : folders) {
    if (!QDir().mkpath(to + QLatin1Char('/') + folder)) return false;
    QDirIterator files(from + QLatin1Char('/') + folder, QDir::Files);
    while (files.hasNext()) {
      const QString file = files.next();
      if (!QFile::copy(file, to + QLatin1Char('/') + folder + QLatin1Char('/') + files.fileName())) return false;
    }
  }
  return true;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  result.reserve(texts.size() + 1);
  for (std::string& text : texts) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

}  // namespace

QString sourceFile(const QString& path, const QString& sourceFolder) {
  const QByteArray copy = qgetenv(kSourceCopy);
  return (copy.isEmpty() ? sourceFolder : QFile::decodeName(copy)) + QLatin1Char('/') + path;
}

bool rerunUnprivileged(const QString& sourceFolder) {
  if (geteuid() != 0) return false;

  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  uid_t uid = 65534;
  gid_t gid = 65534;
  if (const passwd* nobody = getpwnam("nobody")) {
    uid = nobody->pw_uid;
    gid = nobody->pw_gid;
  }

  QTemporaryDir own;
  const QByteArray folder = QFile::encodeName(own.path());
  if (!own.isValid() || chown(folder.constData(), uid, gid) != 0) {
    ADD_FAILURE() << "no temporary folder for user " << uid;
    return true;
  }
  // Made by this user and readable by all, in the child's folder.
  const QString sourceCopy = own.filePath(QStringLiteral("source"));
  if (!copySourceFiles(sourceFolder, sourceCopy)) {
    ADD_FAILURE() << "cannot copy the source tree's files for user " << uid;
    return true;
  }

  std::vector<std::string> args{test->name(),
                                std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()};
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (!leftOut(*entry)) env.emplace_back(*entry);
  env.push_back("TMPDIR=" + folder.toStdString());
  env.push_back("HOME=" + folder.toStdString());
  env.push_back(std::string(kSourceCopy) + "=" + QFile::encodeName(sourceCopy).toStdString());
  const std::vector<char*> argv = pointers(args);
  const std::vector<char*> envp = pointers(env);

  // Opened now: the child may have no right to pass through the folders above the program.
  const int program = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  int output[2];
  if (program < 0 || pipe2(output, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "cannot start this test program again";
    if (program >= 0) close(program);
    return true;
  }
  const pid_t child = fork();
  if (child == 0) {
    // Only calls that are safe between fork and exec.
    if (dup2(output[1], STDOUT_FILENO) < 0 || dup2(output[1], STDERR_FILENO) < 0 || chdir(folder.constData()) != 0 ||
        setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
      _exit(126);
    fexecve(program, argv.data(), envp.data());
    _exit(127);
  }
  close(output[1]);
  close(program);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0)
      text.append(buffer, static_cast<std::size_t>(n));
    else if (errno != EINTR)
      break;
  }
  close(output[0]);
  int status = 0;
  const bool waited = child > 0 && waitpid(child, &status, 0) == child;

  // A child that skipped the test, or found no test by that name, passes no test.
  const bool passed =
      waited && WIFEXITED(status) && WEXITSTATUS(status) == 0 && text.find("[  PASSED  ] 1 test.") != std::string::npos;
  EXPECT_TRUE(passed) << "run again as user " << uid << " (exit status "
                      << (waited && WIFEXITED(status) ? WEXITSTATUS(status) : -1) << "):\n"
                      << text;
  return true;
}

}  // namespace tabulark::testing
