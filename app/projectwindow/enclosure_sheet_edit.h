#pragma once
// The enclosure manufacturing sheet of the current board edited in its own
// dialog ("Fiche de fabrication armoire"): the board's stored sheet loaded
// into the form's dataset, written back on OK, and made the default sheet
// when the form's default-options box is checked.
#include <functional>

class QWidget;

namespace platform {
class TDataSet;
}

namespace fer {

class TInfosArmoireForm;
class TMDIChild;

// Runs the form modally over the sheet's dataset; true when it closed with
// OK. Tests answer it.
using TArmoireFormRun = std::function<bool(TInfosArmoireForm& form, platform::TDataSet& sheet)>;

// Nothing when the current distribution is no board or the project has no
// configuration database.
void InformationsArmoire(TMDIChild& doc, QWidget* parent = nullptr, const TArmoireFormRun& run = {});

} // namespace fer
