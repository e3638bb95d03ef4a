#pragma once
// The settings of a breaker typed on the board form (normal and backup
// protections) and on the circuit sheet: the hints that give the allowed
// range of the device chosen, and a typed value kept within the device's
// ranges, with the residual-current settings reset when no residual-current
// device is wanted.
#include "records/dist_parts.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecTab;
struct TTypDIS;

// Setting categories: the position of a field in its group.
enum TCategorieReglage : int {
    crProtUC = 0,
    crCalibre = 1,
    crSurcharge = 2,
    crCourtCircuit = 3,
    crTempo = 4,
    crIrDiff = 5,
    crTempoDiff = 6,
    crInstantane = 7,
    crLongRetard = 8,
    crForce = 9,
};

// The category of a field of the circuit sheet ("ProtUC" … "TLongRetard",
// "ProtecForce" with `withForced`), case-insensitive; −1 for another field.
int CategorieReglageCir(const QString& name, bool withForced);
// The same on the board form ("ProtUCN" … "ProtecForceS"); `normal` tells the side.
int CategorieReglageTab(const QString& name, bool withForced, bool* normal = nullptr);

// One setting control of a form.
struct TSettingControl {
    QString Name;            // field name
    QString Hint;            // hint shown
    bool EditControl = true; // an edit or spin edit (not a combo or an inspector row)
};

// What the form knows of its own fields for the hints.
struct TSettingHintContext {
    QStringList ProtUCTexts;    // pick-list texts of the residual-current kinds, code k on line k
    uint32_t ProtUCMask = 0;    // bit k set: kind k is not offered by the field
    double IrDiffMin = 0, IrDiffMax = 0;     // mA, what the sheet's sensitivity field accepts
    int TempoDiffMin = 0, TempoDiffMax = 0;  // ms, what its delay field accepts
};

// The settings of one protection as the form holds them.
struct TProtectionSettings {
    double Calibre = 0;
    float INSUR = 0, INCC = 0;
    int16_t Tempo = 0;
    double IrDiff = 0;
    int16_t TempoDiff = 0;
    float IInstant = 0, TLongRetard = 0;
    uint8_t ProtUC = 1;
    bool ProtecForce = false, IsDDRRetarde = false, DDRSepare = false;
};

// The hint text of a setting of category `category` for the breaker `dis` of
// kind `kind` holding `s`; `iccMin`/`iccMax` the short-circuit range fitted to
// the device's steps (≤ 0: none); on the circuit sheet `separateDdr` takes
// the sensitivity and delay ranges from `ctx`.
QString TexteReglage(int category, const TTypDIS& dis, int kind, const TProtectionSettings& s, double iccMin,
                     double iccMax, bool circuitSheet, const TSettingHintContext& ctx);
// The hint of the residual-current kind field: the kinds 2-5 the field offers
// and the device allows, one per line.
QString TexteProtUC(const TTypDIS& dis, const TSettingHintContext& ctx);

// Sets the hint of a control of the circuit sheet (cleared first) or of the
// board form from the device of the circuit or of the board's side.
void TexteReglagesProtCir(TProjectDocument& doc, const TRecCir& rec, TSettingControl& control, bool showHints,
                          const TSettingHintContext& ctx = {});
void TexteReglagesProtTab(TProjectDocument& doc, const TRecTab& tab, TSettingControl& control, bool showHints,
                          const TSettingHintContext& ctx = {});

// A value typed in a setting field: the field already holds it.
struct TSettingChange {
    QString Name;             // field name
    QString PreviousText;     // the field's text before the edit
    bool EditControl = true;  // an edit or spin edit
    int TypeFichier = 1;      // kind of the manufacturer file: 1 the current format
    TTabOptions Options{};    // the board's ambient-temperature indexes and thermal derating
    double KDeclFus = 1;      // fuse derating
    double INSURMin = 0;      // least overload setting required (board form)
    bool InstantOff = false;  // the instantaneous setting is switched off
};

// Where the range messages and the notices go: message boxes (through the
// program's dialogs unless replaced) and the calculation log.
using TSettingMessage = std::function<void(const QString& text)>;

// Applies the value typed in `change.Name` on the circuit sheet / on a side of
// the board form: kept within the device's ranges (else the previous value is
// put back, with a message), residual-current settings reset when no
// residual-current kind is wanted, the protection forced when a setting
// changed. False when the field is not a setting field, the device is not
// found or has no rating; `modified` tells whether a setting changed.
bool ChangeProtectionCir(TProjectDocument& doc, TRecCir& rec, const TSettingChange& change, bool& modified,
                         const TSettingMessage& box = {});
// The same; `again` tells that the change moved a setting (a value put back,
// the instantaneous threshold raised to the short-circuit setting or brought
// into the device's range, a setting cleared) after the caller fitted the
// settings to the trip unit's steps: the caller fits them and applies the
// change once more.
bool ChangeProtectionCir(TProjectDocument& doc, TRecCir& rec, const TSettingChange& change, bool& modified,
                         bool& again, const TSettingMessage& box = {});
bool ChangeProtectionTab(TProjectDocument& doc, TRecTab& tab, const TSettingChange& change, bool& modified,
                         const TSettingMessage& box = {});

} // namespace fer
