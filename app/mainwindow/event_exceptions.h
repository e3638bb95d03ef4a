#pragma once
// What the program does with an exception that an event handler or a slot
// lets out: it is said in an error message and the program goes on with the
// project as it is (an abandon or an abort the user asked for says nothing).
#include <exception>

namespace fer {

// The error message of one such exception.
void ReportEventException(std::exception_ptr caught);
// Hands the program's exceptions of the event loop to ReportEventException.
void InstallEventExceptionReport();

} // namespace fer
