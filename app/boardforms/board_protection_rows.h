#pragma once
// The rows of a board's incoming-device inspectors (page "Protection"), one
// per supply: which rows show and how, the device text of the Protection row,
// the values a change of device kind or of indirect-contact protection
// resets, and the record rules the layout applies. No widget.
#include "records/rec_tab.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace fer {

// One supply's fields of a board record (N or S), copied out and back.
struct TProtSide {
    uint8_t ProtTab = 15;
    uint8_t ProtUC = 1;
    QString FicConstT;
    bool ProtecForce = false;
    QString RefInterne;
    QString FamProt1, FamProt2, FamProt3;
    uint8_t ModeChoixProtec = 0;
    bool IsDDRRetarde = false;
    uint8_t PolProt = 0;
    double CalProt = 0;
    float InSurchProt = 0;
    float INCCProt = 0;
    int16_t TempoT = 0;
    int16_t TempoDiffT = 0;
    double IrDiffT = 0;
    bool IsCCRetarde = false;
    float IInstant = 0;
    bool IInstantOnOff = false;
    uint8_t I2TOnOff = 0;
    float KDeclFus = 1;
    bool KDeclFusForc = false;
    bool IsSelLogic = false;
    int16_t T2Logic = 0;
    int16_t T3Logic = 0;
    bool ProtArcFault = false;
    uint8_t ProtArcFaultType = 0;
    TReglagesCrans RegCrans{};
};
TProtSide GetProtSide(const TRecTab& rec, bool backup);
void SetProtSide(TRecTab& rec, bool backup, const TProtSide& side);

// The field name of a supply: "ProtTab" + "N" or "S" ("FamProt" + "N1" ...).
QString SideField(const char* base, bool backup);

// What the layout of one inspector reads.
struct TProtRowsInput {
    uint8_t Kind = 15;         // the device kind ProtTab
    uint8_t Mode = 0;          // ModeChoixProtec
    bool Forced = false;       // ProtecForce
    double CalProt = 0;
    float InSurchProt = 0;
    uint8_t ProtUC = 1;
    int32_t TypeFichier = 0;   // format of the catalogue file (1: a breaker file with settings)
    uint8_t PolProt = 0;
    bool IInstantOnOffShown = false; // the on/off row of the instantaneous setting shows
    bool IInstantOnOff = false;
    float IInstant = 0;
    uint8_t CurrentMode = 1;   // the board's supply mode in use (1, 2, 3)
    bool Backup = false;
    bool FuseSizes = false;    // the kind's loaded fuse file holds several sizes
    int TypeSelLogic = 0;      // of the catalogue record (0 when none was found)
    bool IsSelLogic = false;
    bool MakerSCH = false;     // the catalogue file's maker code is "SCH"
};

struct TProtRowsLayout {
    bool ProtectionButton0 = false; // the device dialog
    bool ProtectionButton1 = false; // the mode menu
    bool FamProtForceVisible = false;
    bool FamProtForceEnabled = false;
    bool FicConstTVisible = false;
    bool InSurchProtVisible = false;
    bool DeclencheurVisible = false;
    // The trip-unit row as the device describes it: "Déclencheur" for a
    // breaker, "Fonction" for a fuse or a switch; disabled for other kinds.
    QString DeclencheurCaption;
    bool DeclencheurEnabled = false;
    bool INCCProtVisible = false;
    bool INCCProtReadOnly = false;
    QString INCCProtCaption;
    bool IsRetardCCVisible = false;
    bool InFusNeVisible = false;
    bool DeclFusVisible = false;
    bool TailleFusVisible = false;
    // Unset: as the setting rows left them.
    std::optional<bool> IInstantVisible;
    std::optional<bool> IInstantOnOffVisible;
    bool IrDiffTVisible = false;
    bool TempoDiffTVisible = false;
    bool IsRetardDDRVisible = false;
    bool IsSelLogicVisible = false;
    bool T2LogicEnabled = false;
    bool T3LogicEnabled = false;
};

TProtRowsLayout ProtRowsLayout(const TProtRowsInput& in);

// The record rules that go with the layout: the fuse derating (the board's
// option unless forced, 1 without derating row), the "Coupure" family of a
// cut-off device, out of catalogue for kind 14, no logic selectivity when
// the catalogue record has none and its delays only with an "SCH" file.
// True when the form is to be marked modified.
bool ApplyProtRowRules(TRecTab& rec, bool backup, const TProtRowsLayout& layout, const TProtRowsInput& in);

// The text of the Protection row: empty for kind 15, else
// "<families> <rating>A <poles>", the rating the fuse's INCCProt or the
// rating, the overload setting when 0.
QString InitFamilleProtection(const TRecTab& rec, bool backup, const QString& poleText);

// The Protection page shows by the board's supply mode; `unchanged` for any
// other mode.
enum class TPageVisibility { Hidden, Shown, Unchanged };
TPageVisibility ProtectionPageVisible(const TRecTab& rec, bool secSepare);

// A change of device kind resets the chosen device: out of catalogue, the
// costing tool's choice, or another kind unless both are general-purpose
// breakers (1 and 17).
bool ProtTabChangeResets(uint8_t mode, uint8_t oldKind, uint8_t newKind);
// The reset itself: chosen device, settings and steps cleared, poles to be
// chosen again, no file for kind 15; in mode 2 without separate backup
// network the other supply takes the kind and the file.
void ResetProtection(TRecTab& rec, bool backup, bool secSepare, uint8_t currentMode);
// A temperature or derating option of the board (editor name, any case)
// matters for the device kind of a supply: the feeder is then to recalculate.
bool OptionMattersForKind(const QString& editorName, uint8_t kind);

// A device mark as typed: the letters a to z before the first digit in
// upper case, the rest as typed, at most 25 characters.
QString DeviceMark(const QString& typed);

// The head protection's curves may be copied: a calculated board, a breaker
// found in its catalogue file, or a fuse kind.
bool CurveCopyPossible(uint8_t erroneTab, uint8_t kind, bool breakerFound);

// After a kind change: the arc-fault detection only on modular breakers.
void ClearArcFaultUnlessModular(TRecTab& rec, bool backup);

} // namespace fer
