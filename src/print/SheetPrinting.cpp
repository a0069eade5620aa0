// PLACEHOLDER: printing is being built.
#include "app/QtShellServices.h"

namespace tabulark {

void QtShellServices::printSheet(const PrintSheetModel&) { (void)sheetPicture1_; (void)sheetPicture2_; }

}  // namespace tabulark
