#pragma once
// A composition window shown for reading only: its OK buttons are disabled
// and every editing control is made read-only or disabled; the tabs, lists
// and the cancelling button still work, so that the user browses it.
class QDialog;

namespace fer {

void MakeFormReadOnly(QDialog& form);

} // namespace fer
