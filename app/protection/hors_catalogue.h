#pragma once
// A protection entered by hand ("Appareillage hors catalogue"): what the
// dialog shows of a circuit's or a board side's protection, the short-circuit
// withstand values it clears, the cascading flag, the pole list and the write
// back of the edited record. The values live in the record datasets the
// dialog's editors are bound to: the circuit inspector's FerCirs and CirConf
// for a circuit, the board dataset for a board.
#include "protection/field_texts.h"
#include "records/don_disj_cir.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

namespace fer {

class TJvKprFerDataset;
class TListNameValue;
class TProjectDocument;
struct TRecCir;
struct TRecTab;

struct THorsCatDatasets {
    TJvKprFerDataset* Cirs = nullptr; // the circuit's first part (FerCirs)
    TJvKprFerDataset* Conf = nullptr; // its compliance and extension blocks (CirConf)
    TJvKprFerDataset* Tab = nullptr;  // the board record
};

// The kind groups of the dialog.
constexpr bool HcBreakerKind(int k) { return (k >= 1 && k <= 6) || k == 10 || k == 17; }
constexpr bool HcSwitchFuseKind(int k) { return (k >= 7 && k <= 9) || k == 11 || k == 16 || (k >= 18 && k <= 20); }
constexpr bool HcShortCircuitKind(int k) { return (k >= 1 && k <= 10) || (k >= 16 && k <= 20); }
constexpr bool HcAdjustableKind(int k) { return k == 1 || k == 6 || k == 10 || k == 17; }
// A stored capacity of 254 kA or more stands for "not given".
constexpr bool HcNotGiven(double v) { return v >= 254; }

// The withstand boxes of the supply or circuit edited.
struct THorsCatWithstand {
    bool Icw = false;      // "Icw (1 s)" (PCProtection or PdCNominal)
    bool Icu = false;      // PCProtection / PdCNominal
    bool IcuAsso = false;  // PCAssocie (circuit)
    bool IcnPanel = false; // Icn and IcuAsso400V (circuit)
    bool Icm = false;      // PdFDisj
    bool Icu1P = false;    // PdCMonoDJ (circuit)
    bool Effacer = false;
    QString CurrentText;   // the Icn panel's side labels, or the board's greatest short-circuit current
};

// The other groups and boxes the record decides.
struct THorsCatGroups {
    QString OverloadCaption = QStringLiteral("Protection surcharge");
    QString ShortCircuitCaption = QStringLiteral("Protection court-circuit");
    bool ShortCircuit = true;
    bool Diff = false;
    bool DiffDelay = false;
    bool Contactor = true;
    bool Relay = true;
    bool Adjustable = false;      // long-time delay, I²t on/off, instantaneous on/off
    bool OverloadSetting = true;  // INSUR / InSurchProt
    bool ArcFault = true;
};

class THorsCatalogue {
public:
    // `cir` is the circuit edited (for a board: the board form's record of the side edited,
    // whose ModeCir tells the side); `tab` the board (for a circuit: the working board
    // record downstream of the circuit's feeder).
    THorsCatalogue(TProjectDocument& doc, bool isTab, const TRecTab& tab, const TRecCir& cir,
                   const THorsCatDatasets& datasets);
    ~THorsCatalogue();

    // The caller's form hides its namesake of a box: the box stays hidden (and its value is
    // cleared). Unset: nothing hidden.
    std::function<bool(const QString& name)> CallerHides;
    // The largest earth-fault current upstream (A), shown beside the Icn boxes.
    float IfMaxA = 0;

    bool IsTab() const { return FIsTab; }
    // The backup side of a board (ModeCir 3).
    bool Backup() const;
    int Kind() const;
    // The field of a board side: `base` followed by N or S ("PdCNominal_" gives PdCNominal_N).
    QString SideField(const QString& base) const;

    // The groups, the withstand boxes and the values cleared on opening; for a circuit the
    // cascading flag.
    void Open();
    const THorsCatWithstand& Withstand() const { return FWithstand; }
    const THorsCatGroups& Groups() const { return FGroups; }
    // The cascading flag the circuit's values give (1 cascading used, 2 not).
    int CascadingFlag() const;

    // The pole list: the allowed codes up to the first 0 mask the kind's list.
    void FillPoles(const TChampPoles& allowed, const TPickList& lists, const QString& language);
    const QStringList& PoleTexts() const { return FPoleTexts; }
    int PoleIndex() const { return FPoleIndex; }
    // The code of an entry; -1 when none.
    int PoleId(int index) const;
    // A new entry of the pole list: the Icn panel follows it (circuit breakers in an
    // upstream earthing of code 3); its values are cleared when it ends hidden.
    void PoleChanged(int index);

    // "Effacer" confirmed: every withstand value of the circuit or side back to 0.
    void Clear();
    // OK: the datasets' record into the caller's records (the pole entry taken).
    void Accept(int poleIndex, TRecCir& cir, TRecTab& tab);
    // Cancel: the datasets given back what they held on opening.
    void Cancel();

    // A value of the dataset that holds the field (circuit: FerCirs, then CirConf); 0 when
    // no dataset has it.
    double Value(const QString& field) const;
    void SetValue(const QString& field, double value);

private:
    void OpenCircuit();
    void OpenBoard();
    void SetCascadingFlag();
    void ReadCircuit(TRecCir& cir) const;
    void WriteCircuit(const TRecCir& cir);
    // The datasets a field is looked for in, in order.
    std::array<TJvKprFerDataset*, 2> Searched() const;
    bool Hidden(const QString& name) const { return CallerHides && CallerHides(name); }

    TProjectDocument& FDoc;
    bool FIsTab;
    std::unique_ptr<TRecCir> FRec;      // the circuit (working copy)
    std::unique_ptr<TRecTab> FRecTab;   // the board (working copy)
    std::unique_ptr<TRecCir> FSavedCir; // the datasets' contents on opening
    std::unique_ptr<TRecTab> FSavedTab;
    THorsCatDatasets FDs;
    THorsCatWithstand FWithstand;
    THorsCatGroups FGroups;
    std::unique_ptr<TListNameValue> FListPoles;
    QStringList FPoleTexts;
    int FPoleIndex = -1;
};

// The catalogue's name of a device of cut-off family `famille` and rating
// `calibre` (A): the family followed by the rating, "DZCX" 32 A "DZCX32";
// empty without a family or a rating.
QString NomCatalogueAppareil(const QString& famille, double calibre);
// The name of a device entered by hand once its family or rating changed: a
// name the catalogue's way from the values before follows the new values;
// any other name stays.
QString NomSuivantCalibre(const QString& nom, const QString& familleAvant, double calibreAvant, const QString& famille,
                          double calibre);

} // namespace fer
