#pragma once
// The manufacturer code and the fire class (CPR) of one cable of 5.7.1 data,
// which has no class: a class may stand in brackets in the cable family, and
// a few manufacturer codes have changed since.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace fer {

// What the cable catalogue says of a manufacturer's family (given without its
// temperature). A query that cannot be answered raises the catalogue's error.
struct TCprQueries {
    QStringList classes; // class names by code
    std::function<bool(const QString& maker, const QString& family, int code)> classExists;
    std::function<std::uint8_t(const QString& maker, const QString& family)> firstClass;
};

// The code of a manufacturer from 5.8 on ("ES" → "ESP", "NEN10" → "NEN", ...).
QString ChangeCodeConstructeur(const QString& code);

// When the family carries a known class in brackets: its code, the family
// without " (class)", the forced flag (the catalogue lacks that class for the
// family), and true. The family is kept to `maxLength` characters.
bool TraitementFamilleCPR(const QString& maker, QString& family, bool& forced, std::uint8_t& code, int maxLength,
                          const TCprQueries& q);
// The class of a cable whose family carries none: with `methode` not 0 class 0,
// forced when the catalogue lacks it; with 0 the catalogue's first class.
void InitialiseCableCPR(std::uint8_t methode, const QString& maker, const QString& family, std::uint8_t& code,
                        bool& forced, const TCprQueries& q);

// Both in turn, as the converters settle a cable.
void SettleCableCPR(const QString& maker, QString& family, std::uint8_t& code, bool& forced, const TCprQueries& q);

} // namespace fer
