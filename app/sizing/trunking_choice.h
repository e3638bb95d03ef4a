#pragma once
// The choice of a busbar trunking type for a circuit that feeds one: the
// catalogue items that fit the current, the neutral and the PE, the list
// offered to the user, and the trunking record filled from the item chosen.
#include "records/shared_enums.h"

#include <QString>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Installation coefficient of item `index` for a position (2 on edge, 3 vertical; others 1).
float GetKPoseKana(const TProjectDocument& doc, int position, int index, int type);
// Conductor metal of item `index`; 0 outside the catalogue.
uint8_t GetMetalKana(const TProjectDocument& doc, int index, int type);
// Loaded-neutral coefficient: 1 when the neutral is not loaded.
float KNeuChargeKana(const TProjectDocument& doc, bool chargeNeutre, int index, int type);
// The neutral's current for its kind: half, full or double.
float CoefNeutreKana(int fnc, float courant);

struct TKanaCritere {
    int typeHarmonique = 1;
    bool sansVerifPE = false;
    int type = 1;             // distribution type (5: the ".kas" catalogue)
    bool chargeNeutre = false;
    double ig = 0;            // the neutral's overload current
    TContenu contenu = TContenu::tcNeant;
    int protNeutre = 0;
    int position = 1;
    double ir = 0;            // the phase's overload current
    double kt = 1;
};
// Item `index` fits; `kn` takes its installation coefficient (1 when its neutral or PEN is missing).
bool KanaConvient(TProjectDocument& doc, float& kn, const TKanaCritere& c, int index);

struct TKanaChoix {
    QString reference;        // the circuit's, for the messages
    bool avecMessages = false;
    bool avertir = true;
    int mode = 2;             // 1 families, 2 families with rating (and neutral), other: the first fitting one
    bool force = false;
    QString famille;          // the forced family
    double i2k = 0;           // conventional current of the protection
};
// Lists the fitting items (candidates in FRecCan.ArrayNumCEP) and chooses
// one; `index` the item chosen, `liste` the list's text.
void ChoixTypeKana(TProjectDocument& doc, float& kn, QString& liste, const TKanaCritere& critere,
                   const TKanaChoix& choix, int& index, float& kNeuCharge);
// The trunking type of a circuit feeding the downstream trunking FRecFer.Aval;
// the item's index (0 none, `ok` false).
int ChoixCanaPrefabriquee(TProjectDocument& doc, TRecCir& rec, bool& ok);

} // namespace fer
