#pragma once

namespace tabulark {

struct DataSet;

// leadingNumber(d.dataLines[i]), read once: the number is kept beside the text it was read
// from, and a line whose text has changed since is read afresh.
double lineNumber(DataSet& d, int i);

// Keeps `number` as what d.dataLines[i], as it stands now, reads as; the caller has read it
// with leadingNumber.
void keepLineNumber(DataSet& d, int i, double number);

}  // namespace tabulark
