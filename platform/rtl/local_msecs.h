#pragma once
// A local wall-clock reading as a TDateTime, composed without a QDateTime
// (the clock asks for one at every record it stamps).
#include "platform/rtl/date_time.h"

#include <QtGlobal>

namespace platform {

// The value of a local wall-clock time given as milliseconds since
// 01/01/1970 00:00 of the same clock: the value of that date and time of
// day, to the bit, as DateAndTimeToDateTime makes it.
TDateTime LocalMSecsToDateTime(qint64 msecs);

} // namespace platform
