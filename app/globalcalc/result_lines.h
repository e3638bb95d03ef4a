#pragma once
// The lines the calculation dialog lists for each circuit, written straight
// into one string each: the figures as printf's %g writes them with the
// window's decimal separator, the conductors' designations with it too, the
// other texts as they stand.
#include <QString>

#include <cstdint>

namespace fer {

// `value` as printf writes it with "%<width>.<precision>g" (width 0: none),
// its decimal point written `decimal`.
void AppendG(QString& out, double value, int precision, int width = 0, QChar decimal = QLatin1Char('.'));

// "Circuit <style>: `<rep>` Contenu: <contents>."
QString CircuitHeaderLine(const QString& style, const QString& rep, int contents);
// "Prot.Base: <base> Prot.UC: <uc>."
QString ProtectionBasesLine(int base, int uc);
// "Protection: <family 1><family 2><family 3> Calibre: <rating, %8.5g>A."
QString ProtectionLine(const QString& family1, const QString& family2, const QString& family3, double rating,
                       QChar decimal = QLatin1Char('.'));
// "Ib: <ib>A InSur: <in>A InCC: <in cc>A." (each %8.5g)
QString CurrentsLine(double ib, double inSur, double inCC, QChar decimal = QLatin1Char('.'));
// "ΔU: <drop, %.2g>% Câble: <cable>[ Neutre: <neutral>] PE: <pe> Critère: <criterion>.";
// the neutral stays out of a battery supply's line.
QString DropLine(double drop, const QString& cable, const QString& neutral, const QString& pe,
                 const QString& criterion, bool battery, QChar decimal = QLatin1Char('.'));

} // namespace fer
