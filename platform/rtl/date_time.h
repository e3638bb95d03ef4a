#pragma once
// TDateTime: a double of days since 30 December 1899 00:00; its fraction is
// the time of day. Encoding, decoding and the run time's date formats.
#include "platform/rtl/format_settings.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace platform {

using TDateTime = double;

inline constexpr double MSecsPerDay = 86400000.0;

bool IsValidDate(int year, int month, int day);
// Raises EConvertError on an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int min, int sec, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec);
// 1 (Sunday) to 7.
int DayOfWeek(TDateTime value);

TDateTime Now();
TDateTime Date();
// The wall-clock date and time (time zones play no part); before 30/12/1899
// the time of day is subtracted, as the run time composes such values.
TDateTime QDateTimeToDateTime(const QDateTime& dt);
TDateTime DateAndTimeToDateTime(const QDate& date, const QTime& time);
QDateTime DateTimeToQDateTime(TDateTime value);
// The date part alone: a value's day (its fraction dropped, as DateOf does),
// and a day as a value of midnight.
QDate DateTimeToQDate(TDateTime value);
TDateTime QDateToDateTime(const QDate& date);

// Format letters: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes after h),
// yy yyyy, h hh, n nn, s ss, z zzz, t tt, c, am/pm, ampm, / and : (the
// separators of fs), "..." and '...' literals.
QString FormatDateTime(const QString& format, TDateTime value, const TFormatSettings& fs = FormatSettings());
// Short date, then the long time when the time is not midnight.
QString DateTimeToStr(TDateTime value, const TFormatSettings& fs = FormatSettings());
QString DateToStr(TDateTime value, const TFormatSettings& fs = FormatSettings());
QString TimeToStr(TDateTime value, const TFormatSettings& fs = FormatSettings());

} // namespace platform
