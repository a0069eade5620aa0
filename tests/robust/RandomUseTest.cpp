// A long seeded sequence of clicks and typing, as a restless pupil would make them, with
// the program's invariants checked after every step and the data files compared at the end.
#include "Invariants.h"
#include "TestProgram.h"
#include "app/Application.h"

#include "data/NumberRules.h"
#include "print/PrintSheet.h"
#include "stats/StatsHandlers.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>

namespace tabulark {
namespace {

using testing::TestProgram;

// A data file as a pupil might write it: a header line, values with a few decimals, now
// and then empty lines, blanks, text, the three kinds of line end.
QByteArray randomDataFile(std::mt19937& rng) {
  static const char* const headers[] = {
      "身長(cm) 1組(人)",        "年間消費電力量(kWh/年) 2006年12月(台)", "体重（kg）　2組（人）",
      "記録 A B C(x)",           "重さ(kg)以下 1組",                       "",
      "score",                   "  (m) (回)",                             "漢字だけの見出し",
  };
  static const char* const ends[] = {"\r\n", "\r", "\n"};
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const char* end = ends[pick(3)];
  QByteArray bytes = QByteArray(headers[pick(9)]) + end;
  const int count = pick(4) == 0 ? pick(260) : 1 + pick(60);
  const int decimals = pick(4);
  const double centre = std::array<double, 5>{0, 50, 150, 2500, -30}[static_cast<std::size_t>(pick(5))];
  const double spread = std::array<double, 4>{0, 1, 20, 400}[static_cast<std::size_t>(pick(4))];
  for (int i = 0; i < count; ++i) {
    switch (pick(30)) {
      case 0: bytes += end; break;                  // an empty line
      case 1: bytes += QByteArray("abc") + end; break;
      case 2: bytes += QByteArray("   ") + end; break;
      default: {
        const double v = centre + std::normal_distribution<double>(0, 1)(rng) * spread;
        bytes += QByteArray::number(v, 'f', decimals) + end;
      }
    }
  }
  if (pick(2) == 0) bytes.chop(static_cast<int>(qstrlen(end)));  // no final line end
  return bytes;
}

// Texts typed into Text1 and Text2. The alphabet spells neither an infinity nor a NaN, so
// any such text in a box was written there by the program.
QString randomTyping(std::mt19937& rng) {
  static const char* const words[] = {
      "",   "0",     "80",    "13",   "0.5",  "-20",    " 12 ", "1e3",    "1D2",   "-0",  "+.5",
      "1,5", "abc",  "&H1F",  "&O17", "&H",   "1e400",  "-1e400", "1e-400", "0.001", "999999999999",
      "12.345678901234567",   "１２", "－３", "　5",    "\t7",  "1e308",  "-1e308", "40",    "3.3",
  };
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  if (pick(3) != 0) return QString::fromUtf8(words[pick(static_cast<int>(std::size(words)))]);
  static const QString alphabet = QStringLiteral("0123456789.-+eEdD&HhOo ,　１x(");
  QString text;
  for (int i = pick(8); i > 0; --i) text += alphabet[pick(static_cast<int>(alphabet.size()))];
  return text;
}

struct UseSetup {
  const char* name;
  std::uint32_t seed;
  bool file1;       // 1.txt is there at the start
  bool file2;       // 2.txt is there at the start
  bool noiseFile2;  // 2.txt holds random bytes instead of data
};

void PrintTo(const UseSetup& s, std::ostream* os) { *os << s.name << " (seed " << s.seed << ")"; }

class RandomUse : public ::testing::TestWithParam<UseSetup> {};

TEST_P(RandomUse, InvariantsHoldAfterEveryActionAndFilesStayAsTheyWere) {
  const UseSetup setup = GetParam();
  std::mt19937 rng(setup.seed);
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };

  TestProgram t;
  Program& p = t.program;
  std::map<QString, std::optional<QByteArray>> files;  // what each data file held at the start
  for (int k = 1; k <= 2; ++k) files[QString::number(k) + QStringLiteral(".txt")] = std::nullopt;
  auto writeStart = [&](int k, const QByteArray& bytes) {
    t.writeDataFile(k, bytes);
    files[QString::number(k) + QStringLiteral(".txt")] = bytes;
  };
  if (setup.file1) writeStart(1, randomDataFile(rng));
  if (setup.file2) {
    if (setup.noiseFile2) {
      QByteArray noise;
      for (int i = 0; i < 3000; ++i) noise += static_cast<char>(pick(256));
      writeStart(2, noise);
    } else {
      writeStart(2, randomDataFile(rng));
    }
  }

  std::deque<QString> trail;  // the last actions, to reproduce a failure by hand
  bool typed = false;
  const struct Action {
    const char* name;
    int weight;
    std::function<void()> run;
  } actions[] = {
      {"Command1", 6, [&] { p.form1.command1.click(); }},
      {"Command3", 6, [&] { p.form1.command3.click(); }},
      {"Check1(0)", 6, [&] { if (p.form1.check1[0].enabled) p.form1.check1[0].setValue(1 - p.form1.check1[0].value); }},
      {"Check1(1)", 6, [&] { if (p.form1.check1[1].enabled) p.form1.check1[1].setValue(1 - p.form1.check1[1].value); }},
      {"type Text1", 6, [&] { p.form1.text1.text = randomTyping(rng); typed = true; }},
      {"type Text2", 6, [&] { p.form1.text2.text = randomTyping(rng); typed = true; }},
      {"Command4", 8, [&] { p.form1.command4.click(); }},
      {"Command5", 8, [&] { p.form1.command5.click(); }},
      {"Check2", 4, [&] { if (p.form1.check2.enabled) p.form1.check2.setValue(1 - p.form1.check2.value); }},
      {"Option1", 4, [&] {
         const int i = pick(2);
         if (p.form1.option1.enabled[static_cast<std::size_t>(i)]) p.form1.option1.select(i);
       }},
      {"Command8", 4, [&] { p.form1.command8.click(); }},
      {"Command9", 4, [&] { p.form1.command9.click(); }},
      {"Form2 閉じる", 2, [&] { if (p.form2.loaded) closeStatsWindow(p, 1); }},
      {"Form3 閉じる", 2, [&] { if (p.form3.loaded) closeStatsWindow(p, 2); }},
      {"Command10 with a name", 1, [&] {
         t.shell.answers.push_back(pick(4) == 0 ? QStringLiteral("   ") : QStringLiteral("山田 花子"));
         p.form1.command10.click();
         t.shell.answers.clear();
       }},
      {"Command10 without a name", 1, [&] { p.form1.command10.click(); }},
      {"Form4 閉じる", 1, [&] { if (p.form4.loaded) closePrintSheet(p); }},
      {"Command6", 1, [&] { p.form1.command6.click(); }},
      {"Command7", 1, [&] { p.form1.command7.click(); }},
      {"Command11", 1, [&] { p.form1.command11.click(); }},
      {"Form5 閉じる", 1, [&] { if (p.form5.loaded) closeHintWindow(p); }},
  };
  int totalWeight = 0;
  for (const Action& a : actions) totalWeight += a.weight;

  RecordingSurface* const surfaces[] = {&t.picture1, &t.picture2, &t.sheetPicture1, &t.sheetPicture2};
  const QString surfaceNames[] = {QStringLiteral("Picture1"), QStringLiteral("Picture2"),
                                  QStringLiteral("Form4.Picture1"), QStringLiteral("Form4.Picture2")};
  constexpr int kSteps = 4000;
  for (int step = 0; step < kSteps; ++step) {
    int roll = pick(totalWeight);
    const Action* action = actions;
    while (roll >= action->weight) roll -= (action++)->weight;

    const QString text1 = p.form1.text1.text, text2 = p.form1.text2.text;
    const std::size_t messagesBefore = t.shell.messages.size();
    action->run();
    trail.push_back(QStringLiteral("%1 %2 [Text1 \"%3\", Text2 \"%4\"]")
                        .arg(step)
                        .arg(QString::fromUtf8(action->name), p.form1.text1.text, p.form1.text2.text));
    if (trail.size() > 12) trail.pop_front();

    // A box the program filled shows a number, never an infinity or a NaN.
    const bool typing = QByteArray(action->name).startsWith("type");
    if (!typing && (p.form1.text1.text != text1 || p.form1.text2.text != text2)) typed = false;

    QStringList broken = robust::stateViolations(p, {typed});
    const QByteArray name(action->name);
    if (name == "Command4" || name == "Command5")
      broken += robust::tableViolations(p, t.shell.messages.size() > messagesBefore);
    for (std::size_t i = 0; i < std::size(surfaces); ++i) {
      broken += robust::drawingViolations(p, *surfaces[i], surfaceNames[i]);
      surfaces[i]->clearCalls();
    }
    if (!broken.isEmpty()) {
      QStringList lines(trail.begin(), trail.end());
      FAIL() << "after step " << step << " (" << action->name << "):\n  "
             << broken.join(QStringLiteral("\n  ")).toStdString() << "\nlast actions:\n  "
             << lines.join(QStringLiteral("\n  ")).toStdString();
    }
  }

  // The data files are as they were; a missing one may have been created empty.
  for (const auto& [fileName, bytes] : files) {
    SCOPED_TRACE(fileName.toStdString());
    const QFileInfo info(t.path(fileName));
    if (bytes) {
      ASSERT_TRUE(info.isFile());
      EXPECT_EQ(t.readFile(fileName), *bytes);
    } else if (info.exists()) {
      EXPECT_TRUE(info.isFile());
      EXPECT_EQ(info.size(), 0);
    }
  }
  const QStringList left = QDir(t.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QString& entry : left)
    EXPECT_TRUE(files.count(entry) == 1) << "the program left " << entry.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse,
                         ::testing::Values(UseSetup{"BothFiles", 1, true, true, false},
                                           UseSetup{"BothFilesAgain", 2, true, true, false},
                                           UseSetup{"OnlyFile1", 3, true, false, false},
                                           UseSetup{"NoFiles", 4, false, false, false},
                                           UseSetup{"NoiseInFile2", 5, true, true, true}),
                         [](const ::testing::TestParamInfo<UseSetup>& param) { return param.param.name; });

}  // namespace
}  // namespace tabulark
