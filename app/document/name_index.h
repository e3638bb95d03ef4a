#pragma once
// The first item of each name of a list (and the second of a name borne
// twice), gathered once for a work that looks
// distributions up by name again and again (the calculation run asks for its
// boards by name at every circuit): a search then costs a look-up instead of
// a walk of the items before the one named.
//
// While a TNameIndexScope is open on this thread for a list, TAfrListItems::
// NoItem (and VerifDoublon, whether a name is borne twice) answers from the
// index for a name of plain ASCII units, as SameRef compares it; any other name, or a list holding a name of other units, is
// searched as without a scope. The index follows the items added, removed,
// moved or set (the list's revision) and the names written through the
// list's refresh of an item (NameWritten); a name written into an item
// directly is not seen until the scope ends, so a work that lets the user
// edit the project meanwhile calls NameWritten after the edit.
#include <QString>

namespace fer {

class TAfrListItems;

class TNameIndexScope {
public:
    explicit TNameIndexScope(TAfrListItems& list);
    ~TNameIndexScope();
    TNameIndexScope(const TNameIndexScope&) = delete;
    TNameIndexScope& operator=(const TNameIndexScope&) = delete;

private:
    TAfrListItems& FList;
};

namespace nameindex {

// The 1-based position of the first item named `value`, 0 when none; false
// when no scope keeps an index of `list` or the index cannot answer for that
// name: the caller searches the list itself.
bool Lookup(TAfrListItems& list, const QString& value, int& position);
// Whether more than one item of `list` is named `value` (`repeated`); false
// when no scope keeps an index of `list` or the index cannot answer for that
// name: the caller walks the list itself.
bool Repeated(TAfrListItems& list, const QString& value, bool& repeated);
// An item of `list` took another name: the index is gathered again.
void NameWritten(const TAfrListItems& list);

} // namespace nameindex

} // namespace fer
