#pragma once
// A distribution's own form opened by its name: the board form for a board
// or an LV/LV transformer, the trunking form for a busbar trunking.
#include "boardforms/board_edit.h"

#include <QString>

#include <functional>

namespace fer {

class TMDIChild;

// The board forms' context on the project window: its board and UPS lists and
// their record writes; `runForm` shows the form (none: the form's own dialog).
TBoardEditContext BoardEditContext(TMDIChild& child, std::function<bool(TDistributionFormBase&)> runForm = {});

// Opens the form of distribution `name` on the project window's records, at
// the page named `page` when it has one (none: the form's own first page);
// true when it was confirmed and written. False for a name of no distribution.
bool InfoDistrib(TMDIChild& child, const QString& name, const QString& page = {});

// The form of the project window's current distribution.
bool InfoCurDistrib(TMDIChild& child, const QString& page = {});

} // namespace fer
