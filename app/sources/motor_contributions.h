#pragma once
// The running motors of a supply as an apparent power, the reduction factor kM
// that the supply's maximum short-circuit calculation applies, and the text
// shown beside the supply's motor-contribution field.
#include "records/rec_cir.h"
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;

class TContribMoteurs {
public:
    // modeSource is the supply's TypeGen: 2 (backup) sums the circuits of
    // modes 2 and 3, any other the circuits of modes 2 and 1. The sum is made here.
    TContribMoteurs(TProjectDocument& doc, TContenu natureAlim, int16_t uSource, uint8_t modeSource);

    // "Contribution moteurs actuelle = %0.0fkVA", with kM when the supply's
    // power is known; the 0 kVA text when nothing can be summed.
    const QString& PuissanceMoteurs() const { return FPuissanceMoteurs; }
    float Puissance() const { return FPuissance; }
    float kM() const { return FkM; }

    // 1 without contribution or power, else 5 S / (5 S + 1.1 contribution).
    static float GetkM(int32_t sMaxTransfo, float contribMot);
    // A contribution stored by older files as a ratio, in kVA.
    static float ConvertContribMotV55ToV56(int32_t sMaxTransfo, float contribMot);

private:
    void CalculContribution();
    float RapportTension();
    float CalculIBCir();
    void AjouteCircuit();

    TProjectDocument& CurDoc;
    TRecCir Rec{};
    uint8_t FModeSource;
    float FICosPhi = 0;
    float FISinPhi = 0;
    int16_t FUSource;
    TContenu FNatureAlim;
    TContenu FContenu;
    QString FPuissanceMoteurs;
    float FPuissance = 0;
    float FkM = 1;
};

} // namespace fer
