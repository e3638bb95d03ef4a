#pragma once
// A distribution's own form opened by its name: the board form for a board
// or an LV/LV transformer, the trunking form for a busbar trunking.
#include <QString>

namespace fer {

class TMDIChild;

// Opens the form of distribution `name` on the project window's records;
// true when it was confirmed and written. False for a name of no distribution.
bool InfoDistrib(TMDIChild& child, const QString& name);

} // namespace fer
