#pragma once
// A list of pages to print or export as a user types it ("1;3-8;20"): its
// check, shared by the print dialog and the graphic export, and the pages it
// names among those a document has.
#include <QString>
#include <QVector>

namespace fer {

// The longest page number a list may hold: beyond it a number is no page
// of any document and the list is refused.
inline constexpr int kMaxPageDigits = 9;

// A page list as typed (spaces are ignored): page numbers and ranges "a-b"
// separated by ";". Empty, a "-" that does not stand between two numbers
// ("-3", "3-", "1--4", "3;-8", "1-2-3"), a list of separators alone, a number
// of more than kMaxPageDigits digits or any character other than the ASCII
// digits, "-" and ";" are refused.
bool ValidPageList(const QString& text);
// The message the dialogs show for a refused page list.
QString InvalidPageListMessage();

// The pages `list` names, each once, in order (descending with `descending`):
// numbers above `maxPage` are dropped and ranges stop at it, however far
// they reach. A line that is no number (Delphi's StrToInt: leading blanks
// and a sign accepted, nothing after the digits) raises std::invalid_argument.
QVector<int> ParsePageList(const QString& list, int maxPage, bool descending);

} // namespace fer
