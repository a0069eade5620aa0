#include "data/Selection.h"

#include "core/Program.h"
#include "data/NumberRules.h"

namespace tabulark {

void selectDataSets(Program& program) {
  Form1Controls& f = program.form1;
  const DataSet& first = program.state.dataSet(1);
  const DataSet& second = program.state.dataSet(2);
  const bool one = f.check1[0].ticked();
  const bool two = f.check1[1].ticked();
  if (one && two) {
    f.text1.text = numberText(first.classStart < second.classStart ? first.classStart : second.classStart);
    f.text2.text = numberText(first.classWidth > second.classWidth ? first.classWidth : second.classWidth);
  } else if (one) {
    f.text1.text = numberText(first.classStart);
    f.text2.text = numberText(first.classWidth);
  } else if (two) {
    f.text1.text = numberText(second.classStart);
    f.text2.text = numberText(second.classWidth);
  } else {
    f.text1.text.clear();
    f.text2.text.clear();
  }
}

}  // namespace tabulark
