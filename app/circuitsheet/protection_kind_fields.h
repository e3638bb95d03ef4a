#pragma once
// The protection kind ("Type de protection") and the indirect-contact kind
// ("Protection aux contacts indirects") of the circuit sheet, without
// widgets: the kinds each list offers, and what a change of kind does to the
// circuit (catalogue files, chosen device released, symbols, second device),
// so that the next calculation sizes the new kind from scratch. Also the
// overload coefficient typed and the limiter-block row of the complementary
// grid.
#include "editing/c14100_exclusions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace fer {

class TCirFormModel;

// One line of a kind list: its code and its text.
struct TKindItem {
    uint8_t Code = 0;
    QString Text;
};

class TProtectionKindFields {
public:
    explicit TProtectionKindFields(TCirFormModel& model) : FModel(model) {}

    // ---- protection kind (codes 1 to 20; list line n - 1 is code n)
    // The kind list entered: the kinds hidden for the circuit are worked
    // out again (catalogue files installed, receiver rules, a DC supply,
    // the utility's domain of a monitored-power connection, judged with the
    // circuit's mark as loaded). A current kind that is hidden is replaced at
    // once by the first kind offered, unless `chargement` (the sheet loading
    // the circuit changes nothing). True when the kind was replaced.
    bool dxProtBaseEnter(bool chargement = false);
    const TProtMask& MasqueProtBase() const { return FMasqueProtBase; }
    // The lines offered, the current kind always among them; `pickList` the
    // field's texts. Under a network of type 2 the gG fuse is "Fusible aD".
    QList<TKindItem> ProtBaseItems(const QStringList& pickList) const;
    // The kind chosen: a user's change only (nothing while the sheet is not
    // initialised, locked or read-only, or for the kind already there).
    void dxProtBaseChange(uint8_t kind);
    uint8_t OldProtBase = 0;

    // ---- indirect-contact kind (codes 1 to 7)
    bool dxProtUCEnter(bool chargement = false);
    const TProtMask& MasqueProtUC() const { return FMasqueProtUC; }
    QList<TKindItem> ProtUCItems(const QStringList& pickList) const;
    // The kind chosen; `messages` receives what the device's settings say.
    void dxProtUCChange(uint8_t uc, QStringList* messages = nullptr);
    uint8_t OldProtUC = 0;

    // ---- overload coefficient typed: forced only above its default.
    void dxkSurCExit(float value);
    // The coefficient's least (default) value for the circuit.
    float KSurCDefaut() const;

    // ---- limiter block ("Bloc limiteur") of the complementary grid
    void SetProtBlocLimiteur(bool checked);
    // The row's text: the checked text only for a breaker kind (1 to 6, 10,
    // 17) with a magnetic release and a technology whose block is set.
    static QString ProtBlocLimiteurTexte(uint8_t protBase, uint8_t magnetique, uint8_t technologie, bool bloc,
                                         const QString& checkedText, const QString& uncheckedText);

    // ---- "Type de sélectivité": entry TypeCalcSel - 1 of `pickList`, empty
    // for 0 or a code beyond the list.
    static QString TypeSelTexte(uint8_t typeCalcSel, const QStringList& pickList);

private:
    bool Libre() const;
    TCirFormModel& FModel;
    TProtMask FMasqueProtBase;
    TProtMask FMasqueProtUC;
};

} // namespace fer
