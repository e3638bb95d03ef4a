#pragma once
// A rising main built in one step: one circuit per level, each feeding a new
// board (cable riser) or busbar trunking (prefabricated riser) that hangs
// below the previous level, each carrying the consumption of its level and
// of the levels above.
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

class TProjectDocument;

// A consumption text split after its last digit: "12 kVA" gives 12 and
// " kVA"; a text without a digit gives 0 and no unit.
void SplitConsumption(const QString& text, double& value, QString& unit);
// The consumption text of a level carrying `levels` levels of `value`.
QString LevelConsumption(double value, int levels, const QString& unit);

struct TColonneInput {
    int Niveaux = 0;            // number of levels
    std::int16_t Longueur = 5;  // height between levels (length of each circuit)
    QString Consommation;       // of one level, with its unit
    std::uint8_t TypRecepteur = 6; // 6 cable riser, 7 prefabricated riser
    std::uint8_t ProtBase = 15;
    std::uint8_t ProtUC = 1;
    TContenu CabContenu = TContenu::tcNeant;
    std::uint8_t ModeCir = 1;
};

// The dialog's starting values from the current distribution: its supply
// mode and contents, 5 m, a cable riser, the protection chosen by the
// calculation when it may be, else the first kind.
TColonneInput ColonneFirstInit(TProjectDocument& doc, bool protBaseModifiable);

// Builds the riser from the current distribution as the undo step "Colonne";
// the current distribution is current again afterwards. `progress` gets the
// level being made and its percentage. The number of levels made.
int CreateRisingMain(TProjectDocument& doc, const TColonneInput& input,
                     const std::function<void(const QString& msg, int percent)>& progress = {});

} // namespace fer
