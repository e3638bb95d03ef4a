#pragma once
// The power balance of a project, without its window: every distribution's
// currents and powers summed from the deepest level of the tree up to the
// main board of each supply, weighted by the utilisation, simultaneity and
// diversity factors, beside what the distribution may draw (its feeding
// circuit's current, or the supply's rated current for a main board).
#include "document/balance_lists.h"
#include "records/packed_types.h"
#include "records/power_balance_line.h"
#include "records/shared_enums.h"
#include "records/text_fields.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace fer {

class TProjectDocument;
struct TRecSource;

class TCalBilanP {
public:
    // Builds the items and computes both networks (the normal one last);
    // `avecMessage`: errors of circuits are shown.
    TCalBilanP(TProjectDocument& doc, bool avecMessage);

    TProjectDocument& FCurDoc;
    std::vector<TDonCirBil> FTabCirBil;   // index no − 1 for circuit no
    std::vector<TDonDistBil> FDonDisBilan;
    bool FIsNormal = true;
    bool FAvecAlerte = false;
    int FDerNivNormal = 0, FDerNivSecours = 0;
    // The supply's power (kVA) and current ratio (%) of each network, as the
    // window's edits hold them: [0] backup, [1] normal.
    std::array<int, 2> PSource{};
    std::array<float, 2> RatioIn{100, 100};
    // The lines of the network last filled, in grid order.
    std::vector<TBilan> Lignes;
    // Shows a message of the balance (the program's warning box by default).
    std::function<void(const QString&)> Avertir;

    uint8_t Mode() const { return FIsNormal ? 1 : 3; }
    bool DansMode(uint8_t modeCir) const { return modeCir == 2 || modeCir == Mode(); }

    void CalculeNiveaux();
    void ChargeDistributions();
    void ChargeCircuits();
    void InitCircuitsMode();
    void CalculeBilan(bool avecMessage);
    int CalculeDistribution(TDonDistBil& item, bool avecMessage);
    int ValideCircuit(TDonCirBil& c);
    // The limits of the network's main board, then its lines into `Lignes`.
    void RemplitGrille(bool normal, int pSource, float ratioIn);
    TBilan LigneBilan(const QString& repere, bool normal);
    float ConvUniteBilan(float i, float p, float k) const;

    // The item of a distribution in the current network (0-based), -1 when none.
    int IndexDistrib(const QString& repere) const;
    // The first circuit item that feeds the distribution in the current network, -1 when none.
    int CircuitAlimentation(const QString& repere) const;
    // The text of an error code of a circuit.
    static QString TexteErreur(int code);

private:
    uint8_t FUnite = 1;
    void AjouteDistribution(const QString& repere, uint8_t recept, uint8_t mode, uint8_t modeAlim);
    int AjouteCircuit(TDonDistBil& d, TDonCirBil& c, bool& vide);
    void NiveauxAval(const QString& repere, int niveau, bool normal, int depth);
    const TRecSource* Source(bool normal) const;
};

} // namespace fer
