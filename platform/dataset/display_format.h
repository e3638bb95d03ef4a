#pragma once
// Display and edit formats of numeric fields: the picture syntax of the data layer
// ("0.## A", "#.### mm²", "###.###e+ A²s", sections separated by ";" for
// positive;negative;zero, quoted literals).
#include <QChar>
#include <QString>

namespace platform {

struct TNumberFormatSettings {
    QChar decimalSeparator = QLatin1Char('.');
    QChar thousandSeparator = QLatin1Char(',');
};

// The separators the fields use for their texts; one setting for the program.
TNumberFormatSettings& numberFormatSettings();

// Formats value by a picture; an empty picture gives the general form (15 significant digits).
QString formatFloatPicture(const QString& picture, double value);
// The general form: shortest text with at most 15 significant digits.
QString floatToText(double value);

} // namespace platform
