#pragma once
// The costing-tool reference of a busbar trunking chosen from its catalogue
// row's rated current: "?KanPGO " and the current with up to five significant
// digits in the program's number format, "A", on at most 20 characters. The
// one writer of that field, for the calculation's choice and the form's alike.
#include <QString>

namespace fer {

QString KanReferencePGO(double calibre);

} // namespace fer
