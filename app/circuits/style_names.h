#pragma once
// Names of the built-in circuit styles and the tab-separated style name lists.
#include <QString>

namespace fer {

// The built-in name lists, short names (identifiers) and full names, tab-separated.
QString ReceiverStyleNames(bool fullName);        // kinds 1-10
QString ReducedReceiverStyleNames(bool fullName); // kinds 1-6 and the busbar
QString AssociatedStyleNames(bool fullName);      // kinds 11-12
QString SupplyStyleNames(bool fullName);          // kinds 13-15

// The name of built-in style `number` (1-15), cut to 36 characters; empty otherwise.
QString BuiltInStyleName(int number, bool fullName);

// The style number of `name` in a tab-separated list: the first whole item
// equal to it, letters a-z compared without case, gives its 0-based index i;
// without `asso` an index above 10 counts 5 more. Result i + 1, 0 when absent.
int StName2NoAbs(const QString& name, const QString& list, bool asso);

// Tabs inside a style name become blanks in the lists.
QString StyleNameForList(const QString& name);

} // namespace fer
