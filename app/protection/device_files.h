#pragma once
// The device files of a project window in memory: loading a manufacturer's
// breaker or switch file into its slot once, the header of a catalogue file,
// and the device records found by internal reference or by position.
#include "catalogues/catalogue_header.h"
#include "catalogues/dta_cons.h"

#include <QString>
#include <cstdint>

namespace fer {

class TFicConst;

// The curve coefficients of the last breaker found by reference.
struct TOlDonLimDj {
    float CoefI2tA = 0, CoefI2tB = 0, CoefI2tX = 0;
    float CoefIcrA = 0, CoefIcrB = 0, CoefIcrX = 0;
};

// What the look-ups need of their project window.
struct TProtFiles {
    TDtaCons* DtaCons = nullptr;
    QString RepBase;                     // catalogue folder, with its delimiter
    const TFicConst* FicConst = nullptr; // the program's catalogue file lists
    bool SourceCCBatterie = false;       // the normal supply is a DC battery
    TOlDonLimDj* OlDonLimDjAmont = nullptr;
};

// Breaker kinds (IsBreakerKind) load their files here.

// Whether the kind's slot already holds FileName (letter case ignored); the
// name asked for is then stored in the slot. Kinds 6 and 10 use the thermal
// slot for a name ending in ".DTH".
bool IsFicConstCharge(TDtaCons& dta, const QString& fileName, int kind);
bool IsFicInterCharge(TDtaCons& dta, const QString& fileName, int kind);
void StockeFicConst(TDtaCons& dta, int kind, const QString& fileName, const TEnTeteDis& header, int count);
// The slot's name, header and count (kinds 1 to 6, 10, 11, 17); the count
// is also the result, −1 for another kind.
int GetEnteteFicCharge(const TDtaCons& dta, int kind, QString& fileName, TEnTeteDis& header,
                       const QString& nameHint = QString());

// Loads a breaker file into its slot unless it is there; the record count,
// −1 for another kind or a general file without records.
int ChargeFicConst(TProtFiles& pf, const QString& fileName, int kind, TEnTeteDis& header);
// The same record count without the header, for look-ups that only need the
// file in its slot.
int ChargeFicConstCount(TProtFiles& pf, const QString& fileName, int kind);
// The same for the switch file (kind 11); −1 when the slot ends up empty.
int ChargeFicInter(TProtFiles& pf, const QString& fileName, int kind, TEnTeteDis& header);

// The header of a catalogue file from the program's lists, else from the file
// when it is in the catalogue folder; true when the kind's list exists.
// Without the program's lists, the header of the file in the catalogue
// folder; false when it is not there.
bool ChercheFicConst(const TProtFiles& pf, const QString& fileName, int kind, TEnTeteDis& header);

// The 1-based position of the breaker of internal reference Ref (trimmed,
// letter case ignored), copied into Dis; −1 when none. A record of the
// general file reads a trip type 3 as 4 and a device kind 7 as 17. Found or
// not, the short-circuit factor is 1 except on a DC battery supply, the
// short-circuit settings are multiplied by it and a delay of 0 reads 30.
int GetTypDisByRef(TProtFiles& pf, const QString& fileName, int kind, bool fitSteps, TTypDIS& dis, TEnTeteDis& header,
                   const QString& ref);
int GetTypDisByIndex(TProtFiles& pf, const QString& fileName, int kind, TTypDIS& dis, TEnTeteDis& header, int position);
// Record `index` of the breaker file loaded for a kind and its header, read
// in place; none when the kind has no such record.
const TTypDIS* DisjParIndex(const QString& fileName, const TDtaCons& dta, int kind, int index,
                            const TEnTeteDis*& header);
// The record at a 1-based position of the loaded breaker file of a kind, and
// its header; false (Dis left alone) for another kind, an empty name or a
// position out of range.
bool LitDisjParIndex(const QString& fileName, const TDtaCons& dta, int kind, TTypDIS& dis, TEnTeteDis& header,
                     int index);
int GetTypInterByRef(TProtFiles& pf, const QString& fileName, int kind, TTypInter& inter, TEnTeteDis& header,
                     const QString& ref);
// The 1-based position of a reference in the loaded breaker file of a kind.
int IndexOfRefProt(int kind, const TDtaCons& dta, const QString& ref);
// The internal reference of the record at a position, trimmed and in upper
// case; empty beyond the count.
QString RefInterneDeIndex(const TDtaCons& dta, int kind, int position);
TOlDonLimDj GetCoefsI2tIcr(const TTypDIS& dis);

// Internal references compare trimmed and without letter case.
bool SameRefInterne(const QString& a, const QString& b);

} // namespace fer
