#pragma once
// The texts of the device sheets: the catalogue's header on "Informations",
// the breaker's or switch's record on "Fiche". A code beyond its list raises
// std::out_of_range: the sheet then stays as far as it was filled.
#include "device_catalogue.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace gradimo {

using TSheetField = std::pair<QString, QString>; // label, text
struct TSheetGroup {
    QString title;
    std::vector<TSheetField> fields;
};

// The manufacturer code's text ("User", "ABB" ...) for 0 to 33.
QString ManufacturerCodeText(int code);
// The trip unit's name; empty for a code not listed.
QString TripUnitName(int code);
// "Informations": the header of the catalogue. `catalogue` is the upstream
// manufacturer's file; its extension follows the sheet's kind.
std::vector<TSheetField> InformationFields(const QByteArray& header, const QString& catalogue, int typePosition,
                                           int standardPosition, bool switchSheet, const QLocale& locale);
// "Fiche" of a breaker, in its groups; the computed texts first.
std::vector<TSheetGroup> BreakerFiche(const fer::TTypDIS& record, const QLocale& locale);
// "Fiche" of a switch.
std::vector<TSheetField> SwitchFiche(const fer::TTypInter& record, const QLocale& locale);
// The making-capacity lines of a switch, without the unset voltages.
QStringList SwitchIcmLines(const fer::TTypInter& record, const QLocale& locale);
// The short-time withstand lines of a switch.
QStringList SwitchIcwLines(const fer::TTypInter& record, const QLocale& locale);

} // namespace gradimo
