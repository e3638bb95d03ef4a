#pragma once
// The upstream data of the circuit being calculated, gathered by walking up
// from its distribution towards its supply: busbars inside the distribution,
// the distribution's head protections, its feeder circuit and so on, until
// the base protection, the RCD, the coordination device, the UPS, the PE
// question and the overload protection are all settled or the supply is
// reached. A distribution met twice on one walk is a loop of the network: the
// walk stops at once with "Erreur dans la structure du réseau".
#include "calculation/c_amont.h"
#include "records/rec_source.h"

#include <QString>
#include <vector>

namespace fer {

class TProjectDocument;
class TSourceData;
struct TCurveFiles;

class TCAmontReseau : public TCAmont {
public:
    bool GetAllData(TProjectDocument& doc, TRecCir* rec, bool fromSource) override;
    uint8_t GetModeFncASI(int mode, int typeIk) const override;
    void SetReseauASI(int mode, int typeIk, bool isSecondBTBT, bool isResTerre, double& x, double& r) const override;
    TSrce GetZHTBTSrce(TProjectDocument& doc, const TSourceData& source, bool calculTrAval, TContenu polesBTBT,
                       bool fromBTBT) override;
    void SetParamAlimVar(const TRecCir& rec) override;
    // Read on the tripping curve of the base protection found by the last
    // gathering (its circuit, or its board's head on the side it was found).
    double GetTFonctProtAmont(int conduct, double ik) override;

    // The upstream impedances of a distribution record for a side (3 backup,
    // other normal), along the earth path or the protective conductor.
    static TRXDistrib GetRXDistrib(const TTRec& rec, int mode, bool earthPath);
    // The walk's document version at the last gathering (the cache's key).
    uint32_t FUpstreamVersion = 0;
    // The number of the kept walk whose distribution and base device records
    // this object holds as they were kept (0 none): taken over again, they
    // need no copy.
    uint64_t FParcoursNo = 0;
    // The same for the record the walk moved to (FRec), which every other
    // write of it sets back to 0.
    uint64_t FRecParcoursNo = 0;

    // The upstream protection routines (the walk calls them).
    void GetDonProtCirAmont();
    void GetDonProtTabAmont(int side);
    void GetDonDDRCir();
    void GetDonDDRTab(int side);
    bool GetDonCoordAmont(int side, int origin);
    void GetProtSurchAmont(const TRecCir& cur);
    void CalculInSurchDec();
    void SetDonVariat(const TRecCir& cir);
    bool GetDonASIDistrib(TASI& asi, int side);
    // Loads the curves of the base protection carried by `device` (a circuit,
    // or with `fromBoard` a board head as a circuit record) of contents
    // `contenu` and rating `rating`, and tells whether its tripping curves
    // were found (CrbesTCOkA).
    void ChargeCourbesBase(const TRecCir& device, TContenu contenu, double rating, bool fromBoard);

private:
    bool ScanAmont();
    // Takes over what walk `kept`, made from the same start, wrote.
    void ReprendParcours(const TCAmontReseau& kept);
    bool ScanJdbAmont();
    bool ScanDistribAmont();
    bool ScanCirAlimDistrib();
    bool TraiteCirAmont();
    bool TraiteDistribAmont(int kind);
    void ChercheASIAmont(int side);
    void GetDonDistribAmont(int kind, bool withCircuit, int side);
    double GetKUTransfo(const QString& transfo, int side);
    bool IsDDRImmediat(int mode, const QString& jdb);
    bool SixFlags() const;
    // Enters distribution `dist` on this walk; a second entry is a loop.
    void Entre(const QString& dist);

    void LitCourbesBase(const TCurveFiles& cf, const TRecCir& device, TContenu contenu, double rating);

    // The distributions entered on this walk, in capitals (a few: searched in order).
    std::vector<QString> FVisites;
    // Where the base protection was found: 0 nowhere, 4 the circuit FBaseCir,
    // 1 or 3 the head of board FBaseTab on that side.
    int FBaseOrigine = 0;
    TRecCir FBaseCir{};
    TRecTab FBaseTab{};
    // The last walk moved the walk's circuit to an upstream circuit (else it
    // is still the given one).
    bool FRecAmont = false;
    // The last walk showed no message and read no distribution in place of
    // a missing one: the next circuit starting from the same place may take
    // it over.
    bool FParcoursReprenable = false;
};

// The overload current the checks use for a fuse with a conventional fusing
// current (kinds 7, 19, 20): without its fusing current i2, 1.3 × (below 16 A)
// or 1.1 × its rating; with it, i2 / 1.45 (gG, or a gR/gS table after 2020),
// else i2; all × the ratio.
double InSurchDecFusible(uint8_t kind, double kuAmAv, double incc, double i2, int annee);

// Reactance of the link of length `l` (m) between a generator set and its
// main board, `n` conductors in parallel (below 1: the reactance per metre).
double GetXLiaisonGroupe(const TProjectDocument& doc, const TRecSource& source, double l, int n);


} // namespace fer
