#pragma once
// The fields the studies read and write on a distribution record, whatever
// its kind: a board or LV/LV transformer (TRecTab) or a busbar trunking
// (TRecKan), held in a TTRec. "Secours" selects the backup network's fields.
#include "records/dist_parts.h"
#include "records/shared_enums.h"
#include "records/tt_rec.h"

#include <QString>

namespace fer {

class TProjectDocument;

class TDistRec {
public:
    TTRec R{};

    // Reads the board or busbar trunking `name`; false when neither is known.
    bool Lit(TProjectDocument& doc, const QString& name);
    // Writes it under its reference (the writer with its consequences).
    void Ecrit(TProjectDocument& doc) const;

    bool IsKan() const;
    bool IsTransfo() const;
    uint8_t TypeRec() const { return R.DebR.tRec; }
    QString Repere() const;
    QString Design() const;
    void SetDesign(const QString& text);
    QString NumeroPlan() const;
    void SetNumeroPlan(const QString& text);
    TContenu Contenu() const;
    int16_t Us() const;
    uint8_t Mode() const;
    bool BilVide() const;
    void SetBilVide(bool value);
    float KFoist() const;
    void SetKFoist(float value);
    // The feeding circuit of the network (a busbar trunking has one for both).
    QString CircAmont(bool secours) const;

    QString RepartiPhase(bool secours) const;
    void SetRepartiPhase(bool secours, const QString& text);
    float ZZI(bool secours, int k) const; // k 0..2
    void SetZZI(bool secours, int k, float value);
    float CosReel(bool secours, int k) const;
    void SetCosReel(bool secours, int k, float value);

    TITotalDistEquil ITotal() const;
    void SetITotal(const TITotalDistEquil& value);
    TPTotalDistEquil PTotal() const;
    void SetPTotal(const TPTotalDistEquil& value);
    TBilanPuissance Bilan(bool secours) const;
    void SetBilan(bool secours, const TBilanPuissance& value);
    float IMoyInstal(bool secours) const;
    void SetIMoyInstal(bool secours, float value);
    float IAutorise(bool secours) const;
    void SetIAutorise(bool secours, float value);
    float IDispo(bool secours) const;
    // The summed current and power factor the calculation's sums wrote.
    float SigmaI(bool secours) const;
    float CosPhi(bool secours) const;
    void SetIDispo(bool secours, float value);

    uint8_t ModeCalc() const;
    void SetModeCalc(uint8_t value);
    bool Adjusted() const;
    void SetAdjusted(bool value);
    float Disponibilite() const;
    void SetDisponibilite(float value);
    bool SJBAdjusted() const;
    void SetSJBAdjusted(bool value);
};

} // namespace fer
