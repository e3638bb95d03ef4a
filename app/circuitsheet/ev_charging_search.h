#pragma once
// What the EV charging-point choice searches in a charging-point catalogue
// for a circuit: the voltage seen by the circuit, the pole codes its contents
// allow, the search as SQL with bound values, and the catalogue's file.
#include "records/shared_enums.h"

#include <QString>
#include <QVariantList>

#include <vector>

namespace fer {

union TTRec;
struct TRecCir;

struct TIrveSearch {
    int Tension = 0;          // V
    std::vector<int> Poles;   // NbPoles codes accepted (none: any)
    QString Sql;              // the query, values as "?" placeholders
    QVariantList Parametres;  // the values, in placeholder order
};

// The voltage a circuit of contents `contenu` sees under `amont` (the
// project's upstream working record): the board's voltage, divided by √3
// (rounded half to even) under an LV/LV transformer or for a single-phase
// circuit under three-phase contents.
int IrveTension(TContenu contenu, const TTRec& amont);

// The search of the charging points for a circuit at `frequence` Hz (0 DC):
// its pole codes, the frequency and the voltage within 2 V of each bound.
// A circuit without contents gets no pole condition.
TIrveSearch IrveRecherche(TContenu contenu, const TTRec& amont, int frequence);

// The catalogue file `nom` of folder `dossier`: a plain file name only (no
// folder part, no "..", no drive); empty otherwise or when it is missing.
QString IrveFichierCatalogue(const QString& dossier, const QString& nom);

// One product row of the catalogue's table "Data_Irve", as the choice reads it.
struct TIrveProduit {
    QString RefInterne, CodProduit, NomProduit;
    int NbPointcharge = 0, TypeDifferentiel = 0, RDCDD6mA = 0, Mode4 = 0, NbPoles = 0;
    double COSphi = 0, PnentreeAC = 0;
    int Prise1 = 0, Prise2T2 = 0, PRISE3CHADEMO = 0, PRISE4CCS2 = 0, CCS1 = 0, PriseDomFRStdTE = 0,
        PriseDomDEStdTF = 0;
};

// The sockets of a product in words ("1* T2 ", ...).
QString IrveTextePrises(const TIrveProduit& p);
// The receiver contents of a product's pole code; `fallback` for a code
// outside the list.
TContenu IrveContenuDePoles(int nbPoles, TContenu fallback);
// The chosen product written into the circuit: reference, names, counts,
// residual-current device, power factor and power (only when the product
// gives them), sockets, receiver contents and the maker's code.
void IrveAppliquer(TRecCir& rec, const TIrveProduit& p, const QString& codeConstructeur);

} // namespace fer
