#pragma once
// The collection of a bill of materials: the cables, protective devices,
// busbar trunking, receivers or associated devices of the distributions
// printed, merged into counted items and sorted.
#include "records/shared_enums.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecKan;
struct TRecTab;

struct TNomenclature {
    int32_t Qtt = 0;       // a count, or metres for cables and busbar trunking
    int32_t NoPage = 0;    // row page (32 bits: a long bill goes past page 255)
    uint8_t NTable = 0;
    int32_t NoDist = 0;    // position of the distribution; -2 normal supply, -1 backup
    QString Distribution;  // empty when items are merged over distributions
    QString TypeCbl, Desi;
    uint8_t Ame = 0;
    double Section = 0;
    QString FicKan, Cana;
    float IBKan = 0;
    TContenu ContenuKan = TContenu::tcNeant;
    uint8_t Typ = 0; // receiver kind; 255 a total line
    QString Consommation;
    double Ib = 0;
    int32_t IndexConso = 0;
    uint8_t TypProt = 0;
    QString FicConst, DesiProt;
    double Calibre = 0;
    uint8_t PNeutre = 0, Courbe = 0, Diff = 0;
    QString CodProduit, NomProduit, Fabricant, Annee;
    uint8_t Attribut1 = 0;
    QString ModeT4;
};

// What the bill is made of.
struct TBillOptions {
    int TypeNomenclature = 0; // 0 cables, 1 protections, 2 trunking, 3 receivers, 5 associated cables, 6 associated devices, 7 both cables
    int TypeCumul = 0;        // 0 merged, 1 per distribution, 2/3 receivers with totals
    bool ModePGO = false;
    bool AllDistributions = true; // the supplies' links count
    QStringList Distributions;    // the distributions printed, in order
    QString Language;             // print language of the labels
    // Labels of the field dictionary (table DIC) in the print language.
    std::function<QString(const QString& field)> Label;
};

class TBillCollector {
public:
    TBillCollector(TProjectDocument& doc, TBillOptions options);
    // Collects, merges and sorts; what was collected stays when a record fails.
    std::vector<TNomenclature> Build();

    // A conductor's core material code for the bill: 4 becomes 1 for a
    // protective conductor and 2 for the others.
    static uint8_t AmeConducteur(uint8_t ame, bool isPE);
    // "1*" and the standard section text, else the section with one decimal
    // at most ("1*16", "1*2.5").
    static QString SingleCoreDesignation(const QString& standardText, double section);

private:
    void collectCables();
    void collectCablesAsso();
    void collectProtections();
    void collectKana();
    void collectRecepteurs();
    void collectAppAss();
    void sort();

    // `no`: the circuit's number in the list, its state checked (0: a supply's link).
    void addCircuitCables(const TRecCir& rec, int noDist, const QString& distribution, int no = 0);
    void addCable(int noDist, const QString& distribution, const QString& type, double section, int qtt, uint8_t ame,
                  const QString& desi);
    void addCuivreNu(int noDist, const QString& distribution, int lng, int nbre, double section,
                     const QString& suffix);
    void addCircuitProtections(const TRecCir& rec, int noDist, const QString& distribution, bool checked);
    void addTableauProtections(const TRecTab& tab, int noDist, const QString& distribution);
    void mergeProtection(int kind, int noDist, const QString& distribution, const QString& file, const QString& desi,
                         const QString& contactor, const QString& relay, int protUC, int poles, double incc,
                         double rating, int base, bool head, int count);
    void addKana(const TRecKan& kan, int noDist, const QString& distribution);
    void addRecepteur(const TRecCir& rec, int noDist, const QString& distribution);
    void addAppAss(const TRecCir& rec, int noDist, const QString& distribution);

    // Circuits of a distribution in the circuit list (1-based indexes), states 2 and 16 left out.
    std::vector<int> circuitsOf(const QString& distribution, bool associated, bool anyState = false);
    bool validHost(const QString& host);
    QString kept(const QString& distribution, bool keep) const { return keep ? distribution : QString(); }

    TProjectDocument& m_doc;
    TBillOptions m_o;
    std::vector<TNomenclature> m_items;
    std::unordered_map<QString, std::vector<int>> m_circuitsOf, m_associatedOf;
    bool m_circuitsReady = false, m_associatedReady = false;
    // Whether a cable family is twisted, as the project's cable catalogue
    // answers it: asked once a family while the bill is collected.
    bool twistedFamily(const QString& type);
    std::unordered_map<QString, bool> m_twisted;
};

} // namespace fer
