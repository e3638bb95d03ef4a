#pragma once
// A print that failed says why where it was asked for: the message of its
// exception (the printer's, naming the file, its folder and the cause); a
// print the user stopped, or an abandon, says nothing.
#include <exception>

class QWidget;

namespace fer {

void ShowPrintFailure(const std::exception& error, QWidget* parent);

} // namespace fer
