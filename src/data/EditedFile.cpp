#include "data/EditedFile.h"

namespace tabulark {

FileStamp stampOf(const QString&) { return {}; }

EditedFile readFileForEditing(const QString&) { return {}; }

SaveOutcome saveEditedFile(const QString&, const QString&, const EditedFile&, bool) { return {}; }

QString pastedAsValueLines(const QString& pasted) { return pasted; }

}  // namespace tabulark
