/*
 * Builds in-memory rows that the HV gateway reads as a project's tables. Projet fills a TTables
 * with the help of Transfo and Liaison and returns it by value, so a test can alter its own copy
 * before loading a gateway from it. The rows are joined by text: a link's Tenant and Abouti name
 * equipment by Repere, IDProt1 names a protection by ID, and result rows repeat the Repere they
 * belong to. A name changed in one table must therefore change in the others.
 */
#pragma once
// A small HV design project as its tables read: one configuration, one HV
// cell CEL1 feeding the identical transformers TR1 and TR2 on the board
// TGBT1 (400 V) and TR3 (impedant neutral) on TGBT3, and an HV/HV
// transformer the gateway leaves out.
#include "sources/hv_gateway.h"

#include <QHash>

namespace fer::hvtest {

class TTables : public THVTableSource {
public:
    // An unknown table gives an empty list and is not added to the hash.
    QVector<QVariantMap> Rows(const QString& table) const override { return tables.value(table); }
    QHash<QString, QVector<QVariantMap>> tables;
};

// Pn and the voltages are a thousandth of what the gateway reports: 0.63 becomes 630 kVA. Two
// calls with equal pn, regime and ucc differ only in Repere, which is what makes TR1 and TR2
// identical.
inline QVariantMap Transfo(const QString& repere, double pn, int regime, double ucc = 6)
{
    return {{"Repere", repere},  {"InTraP", 18.2},  {"Tension", 20.0}, {"Pn", pn},       {"UsVide", 0.41},
            {"pertes", 8.2},     {"Ucc", ucc},      {"schema_sec", 3}, {"schema_prim", 1}, {"regime_neutre_sec", regime},
            {"R2_neutre", 1.5},  {"X2_neutre", 0.5}, {"Catalogue", "Cat"}, {"TypTransfo", 2}, {"Te", 9.0}, {"Ne", 12.0}};
}

// Tenant is the feeding end and Abouti the fed one. Each link gets the same cable data, so tests
// tell links apart by name, ends and protection.
inline QVariantMap Liaison(const QString& repere, const QString& tenant, const QString& abouti, const QString& prot = {})
{
    return {{"Repere", repere}, {"Tenant", tenant}, {"Abouti", abouti}, {"TypeAme", 1},   {"Isolant", 2},
            {"Disposition_Cond", 3.0}, {"long", 250.0}, {"SPH", 95.0}, {"nbcab", 1}, {"Catalogue", "UTE C13-200"},
            {"IDFamilleMat", "FAM"}, {"Libelle", "Libre"}, {"MethodeChoix", 1}, {"check1", true}, {"check2", false},
            {"coef1", 0.9}, {"coef2", 1.0}, {"coef3", 1.0}, {"coef4", 1.0}, {"coef5", 1.0}, {"fu", 1.0}, {"fs", 0.95},
            {"modepose", "L1"}, {"U0", 12.0}, {"Un", 20.0}, {"Umax", 24.0}, {"TempMin", 20.0}, {"IDProt1", prot}};
}

// One configuration, one HV cell CEL1 feeding TR1 and TR2 on the board
// TGBT1, and TR3 on TGBT3.
inline TTables Projet(const QString& version = "2.10", int frequence = 50)
{
    TTables t;
    t.tables["AFFAIRE"] = {{{"ver", version}, {"Frequence", frequence}, {"IDNormeModesPose", 3}}};
    t.tables["CONFIG_PARAM"] = {{{"Code", "C1"}, {"Titre", "Normale"}, {"valeurs", ""}}};
    t.tables["EQ_TRANSFOS"] = {Transfo("TR1", 0.63, 2), Transfo("TR2", 0.63, 2), Transfo("TR3", 1.0, 3),
                               Transfo("HTA", 10, 2) /* not an HV/LV transformer */};
    // Index 3 relies on the order of the list above, as do the tests that replace row 1 to change
    // TR2. The secondary voltage of 5.5, against 0.41 elsewhere, makes this an HV/HV transformer.
    t.tables["EQ_TRANSFOS"][3]["UsVide"] = 5.5;
    // The L links run from the cell to a transformer, the B links from a transformer to its board.
    // B1 and B2 both end at TGBT1, which puts TR1 and TR2 in parallel.
    t.tables["LIAISONS"] = {Liaison("L1", "CEL1", "TR1", "P1"), Liaison("L2", "CEL1", "TR2", "P1"),
                            Liaison("L3", "CEL1", "TR3", "P1"), Liaison("B1", "TR1", "TGBT1"),
                            Liaison("B2", "TR2", "TGBT1"),     Liaison("B3", "TR3", "TGBT3")};
    t.tables["EQUIPEMENTS"] = {{{"Repere", "CEL1"}, {"des", "Cellule 1"}}, {{"Repere", "TR1"}, {"des", "Poste 1"}},
                               {{"Repere", "TR2"}, {"des", "Poste 2"}},    {{"Repere", "TR3"}, {"des", "Poste 3"}},
                               {{"Repere", "TGBT1"}, {"des", "TGBT 1"}},   {{"Repere", "TGBT3"}, {"des", "TGBT 3"}}};
    t.tables["PROTECTIONS"] = {{{"ID", "P1"}, {"tcoupure", 250.7}, {"Repere", "Q1"}, {"TypeProt", 2}, {"Calibre", 43.0},
                                {"ficCourbe", "fus.fsh"}, {"FabricantCellule", "Fab"}, {"ModeleCellule", "M"},
                                {"GammeCellule", "G"}}};
    t.tables["EQ_NOEUDS"] = {{{"Repere", "TGBT1"}, {"Tension", 0.4}}};
    t.tables["RESULTAT_PCC"] = {{{"Repere", "CEL1"}, {"Config", "C1"}, {"Skmin", 250.0}, {"S2kmax", 500.0}}};
    // The two verdicts are opposite on purpose of comparison: 1 for CondSurch and 0 for CondContr,
    // so reading one in place of the other would show.
    t.tables["RESULTAT_CONF"] = {{{"Repere", "L1"}, {"ResCondSurch", "Conforme"}, {"CondSurch", 1}, {"IzResultat", 245.0},
                                  {"IzCorrige", 220.5}, {"ResContrTh", "Non conforme"}, {"CondContr", 0}, {"K", 143.0},
                                  {"Ik", 12.5}}};
    return t;
}

} // namespace fer::hvtest
