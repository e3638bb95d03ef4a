#pragma once
// Type-ahead for a choice list opened from an edit (the standard receivers
// offered under a consumption field): the keys typed in the list go to the
// edit, and the first row whose text in one of the columns after the first
// begins with the edit's text becomes the list's active row. The search text
// and the row found are kept from one key and one list to the next.
#include "controls/liste_choix.h"

#include <QStringList>

class QLineEdit;

namespace fer {

// The 1-based row of the list text `lines` (fields separated by tabs) whose
// field in column 2, 3 ... (searched one column after the other, every row of
// a column before the next column) begins with `search`, letter case
// ignored; 0 when none does or `search` is empty.
int TypeAheadRow(const QStringList& lines, const QString& search);

// The key handler for a list of `liste` typed into `edit` (followed while it
// lives): Backspace removes a character, another control key clears the
// search, any other character is added to the edit (emptied first when no
// search runs). The key is consumed.
TListeChoix::KeyPressFn TypeAheadInto(QLineEdit* edit, const QString& liste);

// The creation handler of such a list: its first column (the ids) hidden,
// the list as wide as its columns and 20 pixels, the row last found active.
TListeChoix::AfterCreateFn HideIdsAndShowLastRow();

} // namespace fer
