// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the desktop has an application for text files, on desktops made up in a temporary
// folder: its application folders, association lists and programs on the path.

#include "ui/shell/DesktopApplications.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/time.h>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // Whether the variable was set, and its value, must be read before qputenv replaces it. The name
  // is kept as a pointer, so it has to outlive this object, as a string literal does.
  ScopedEnv(const char* name, const QByteArray& value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
    old_ = qgetenv(name);
    qputenv(name, value);
  }
  // A variable that was not set is removed again, since an empty one can mean something else to
  // the code that reads it.
  ~ScopedEnv() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }
  // A copy would put the old value back a second time, perhaps over a newer setting.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// A desktop of its own: data, config and program folders, nothing else on the path.
struct Desktop {
  // The empty XDG_CURRENT_DESKTOP and TERMINAL keep the session running the tests from changing
  // the results. With PATH reduced to bin, a script made here can use shell builtins, programs
  // placed in bin or absolute paths.
  Desktop()
      : data(root.filePath(u"data"_s)),
        config(root.filePath(u"config"_s)),
        bin(root.filePath(u"bin"_s)),
        env{{"XDG_DATA_HOME", QFile::encodeName(root.filePath(u"home"_s))},
            {"XDG_DATA_DIRS", QFile::encodeName(data)},
            {"XDG_CONFIG_HOME", QFile::encodeName(config)},
            {"XDG_CONFIG_DIRS", QFile::encodeName(root.filePath(u"etc"_s))},
            {"XDG_CURRENT_DESKTOP", ""},
            {"TERMINAL", ""},
            {"PATH", QFile::encodeName(bin)}} {
    // The "home" and "etc" folders named in the environment are not made here, so the lookup also
    // has to cope with folders that do not exist.
    for (const QString& folder : {data + u"/applications"_s, config, bin}) QDir().mkpath(folder);
  }

  QString applications() const { return data + u"/applications"_s; }
  // Makes the parent folders and replaces what the file held. A file that cannot be opened is
  // passed over without a message, and shows up only as a failed expectation later.
  void write(const QString& path, const QByteArray& text) const {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(text);
  }
  // The execute bit is what makes the file count as a program. The default script does nothing and
  // succeeds.
  void program(const QString& name, const QByteArray& script = "#!/bin/sh\nexit 0\n") const {
    const QString path = QDir(bin).filePath(name);
    write(path, script);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // The entries come after the group line, so they belong to [Desktop Entry]. They must end with
  // their own line break.
  void desktopFile(const QString& relative, const QByteArray& entries) const {
    write(QDir(applications()).filePath(relative), "[Desktop Entry]\nType=Application\nName=Editor\n" + entries);
  }

  // Members are built in this order and destroyed in reverse: the folder exists before the paths
  // are made from it, and env, declared last, restores the variables before the folder is deleted.
  QTemporaryDir temporary;
  QDir root{temporary.path()};
  QString data, config, bin;
  ScopedEnv env[7];
};

TEST(DesktopApplications, TheListsNameTheirTextApplicationsButNotTheRemovedOnes) {
  Desktop d;
  d.write(d.config + u"/mimeapps.list"_s,
          "[Default Applications]\ntext/plain=first.desktop\ntext/html=web.desktop\n"
          "[Removed Associations]\ntext/plain=removed.desktop;\n"
          "[Added Associations]\ntext/plain=second.desktop;first.desktop;\n");
  d.write(d.applications() + u"/mimeinfo.cache"_s,
          "[MIME Cache]\ntext/plain=third.desktop;\nimage/png=viewer.desktop;\n");
  // Defaults come first, then added associations, then the cache. first.desktop stands in two
  // groups but is given once, and the entries for other types and the removed one stay out.
  EXPECT_EQ(textApplicationsListed(associationLists()),
            (QStringList{u"first.desktop"_s, u"second.desktop"_s, u"third.desktop"_s}));
}

TEST(DesktopApplications, ADesktopFileCountsWhenItsProgramCanStartHere) {
  const struct {
    const char* name;
    // The name the application is asked for by. A file in a subfolder has its path joined with
    // "-", so kde/editor.desktop is kde-editor.desktop.
    const char* id;
    const char* where;
    QByteArray entries;
    bool terminal;  // a terminal program on the path
    bool usable;
  } cases[] = {
      {"an editor", "editor.desktop", "editor.desktop", "Exec=editor %F\n", false, true},
      {"quoted program", "editor.desktop", "editor.desktop", "Exec=\"editor\" %F\n", false, true},
      {"in a subfolder", "kde-editor.desktop", "kde/editor.desktop", "Exec=editor %F\n", false, true},
      {"no such desktop file", "other.desktop", "editor.desktop", "Exec=editor %F\n", false, false},
      {"program missing", "editor.desktop", "editor.desktop", "Exec=gone %F\n", false, false},
      {"TryExec missing", "editor.desktop", "editor.desktop", "TryExec=gone\nExec=editor %F\n", false, false},
      {"hidden", "editor.desktop", "editor.desktop", "Hidden=true\nExec=editor %F\n", false, false},
      {"in a terminal, none there", "editor.desktop", "editor.desktop", "Exec=editor %F\nTerminal=true\n", false,
       false},
      {"in a terminal", "editor.desktop", "editor.desktop", "Exec=editor %F\nTerminal=true\n", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new desktop for each case, so no program or desktop file is left over from the case
    // before.
    Desktop d;
    // The editor program is there in every case; a false result therefore comes from the id, the
    // entries or the absent terminal.
    d.program(u"editor"_s);
    if (c.terminal) d.program(u"x-terminal-emulator"_s);
    d.desktopFile(QString::fromLatin1(c.where), c.entries);
    EXPECT_EQ(desktopApplicationUsable(QString::fromLatin1(c.id), applicationFolders()), c.usable);
  }
}

TEST(DesktopApplications, XdgMimeIsAskedWithATimeLimit) {
  // The first script answers only when its arguments are exactly "query default text/plain". The
  // failing one prints a name too, but its exit code 4 makes that answer void.
  const struct {
    const char* name;
    QByteArray script;  // empty: no xdg-mime on the path
    QString answer;
  } cases[] = {
      {"an answer", "#!/bin/sh\n[ \"$*\" = \"query default text/plain\" ] && echo editor.desktop\n",
       u"editor.desktop"_s},
      {"nothing to say", "#!/bin/sh\nexit 0\n", QString()},
      {"a failure", "#!/bin/sh\necho editor.desktop\nexit 4\n", QString()},
      {"no xdg-mime", {}, QString()},
      {"no answer in time", "#!/bin/sh\nexec sleep 30\n", QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Desktop d;
    // The path holds nothing but bin, so this stand-alone script passes the call on to the real
    // sleep. Both scripts use exec, which keeps one process: ending it ends the wait and leaves no
    // child behind.
    d.program(u"sleep"_s, "#!/bin/sh\nexec /bin/sleep \"$@\"\n");
    if (!c.script.isEmpty()) d.program(u"xdg-mime"_s, c.script);
    // 300 is the time limit. The sleeping script prints nothing, and giving up on it has the same
    // result as an empty answer.
    EXPECT_EQ(defaultTextApplicationByXdgMime(300), c.answer);
  }
}

TEST(DesktopApplications, TheDesktopHasATextApplicationWhenOneCanBeStarted) {
  // Being named by xdg-mime or by a list is enough, but the program has to be there as well: in
  // the last case both name the editor and the result is still false.
  const struct {
    const char* name;
    bool xdgMimeNamesIt;
    bool listed;
    bool programThere;
    bool has;
  } cases[] = {
      {"nothing at all, as on a bare system", false, false, false, false},
      {"named by xdg-mime", true, false, true, true},
      {"listed only", false, true, true, true},
      {"named, but its program is gone", true, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Desktop d;
    d.program(u"xdg-mime"_s, c.xdgMimeNamesIt ? "#!/bin/sh\necho editor.desktop\n" : "#!/bin/sh\nexit 0\n");
    if (c.programThere) d.program(u"editor"_s);
    // Written in every case, even the bare one, so a desktop file that nothing names and whose
    // program is gone does not count.
    d.desktopFile(u"editor.desktop"_s, "Exec=editor %F\n");
    if (c.listed) d.write(d.applications() + u"/mimeinfo.cache"_s, "[MIME Cache]\ntext/plain=editor.desktop;\n");
    EXPECT_EQ(desktopHasTextFileApplication(), c.has);
  }
}

// Sets a file's or a folder's modification time to a day long past, so that any change made
// afterwards gives it another.
void makeOld(const QString& path) {
  // The first entry is the access time, the second the modification time.
  const timeval times[2] = {{946684800, 0}, {946684800, 0}};
  // A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), times), 0) << path.toStdString();
}

TEST(DesktopApplications, TheAnswerIsRememberedUntilTheDesktopsListsChange) {
  Desktop d;
  const QString asked = d.root.filePath(u"asked"_s);  // xdg-mime writes a line each time it is asked
  // Each call appends one line, so the file's line count is the number of calls. It prints no
  // answer, which leaves the lists to decide. echo is a shell builtin and works with the reduced
  // path.
  d.program(u"xdg-mime"_s, "#!/bin/sh\necho asked >> '" + QFile::encodeName(asked) + "'\nexit 0\n");
  d.program(u"editor"_s);
  const QString list = d.config + u"/mimeapps.list"_s;
  d.write(list, "[Default Applications]\ntext/html=editor.desktop\n");
  // Without old times, a write within the same clock tick could leave the modification time as it
  // was, and the change would go unseen.
  for (const QString& path : {list, d.applications()}) makeOld(path);
  // Gives 0 while the file does not exist, that is, before xdg-mime has been asked.
  const auto timesAsked = [&asked] {
    QFile file(asked);
    return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
  };

  EXPECT_FALSE(desktopHasTextFileApplicationRemembered());
  EXPECT_FALSE(desktopHasTextFileApplicationRemembered());
  // Two calls but one question: a negative answer is remembered too.
  EXPECT_EQ(timesAsked(), 1);

  // An editor is installed: its desktop file changes the application folder.
  d.desktopFile(u"editor.desktop"_s, "Exec=editor %F\n");
  d.write(list, "[Default Applications]\ntext/plain=editor.desktop\n");
  EXPECT_TRUE(desktopHasTextFileApplicationRemembered());
  EXPECT_TRUE(desktopHasTextFileApplicationRemembered());
  // The change causes one new question, and the second call is answered from memory again.
  EXPECT_EQ(timesAsked(), 2);

  // The list alone changes, its size kept: the old association is gone.
  makeOld(d.applications());
  d.write(list, "[Default Applications]\ntext/plain=editor.desktap\n");
  // No desktop file has the name editor.desktap, and xdg-mime still names nothing, so the editor
  // no longer counts although it is installed.
  EXPECT_FALSE(desktopHasTextFileApplicationRemembered());
  EXPECT_EQ(timesAsked(), 3);

  // A list appears where there was none.
  d.write(d.applications() + u"/mimeinfo.cache"_s, "[MIME Cache]\ntext/plain=editor.desktop;\n");
  EXPECT_TRUE(desktopHasTextFileApplicationRemembered());
  EXPECT_EQ(timesAsked(), 4);
}

}  // namespace
}  // namespace tabulark
