#pragma once
// A supply of the installation (normal or backup): its record and its HV
// selectivity record, the working copies of the main board it feeds and of
// that board's UPS, and the intermediate values of its calculation.
#include "records/source_catalogue_records.h"
#include "records/rec_asi.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"
#include "records/selectivite_ht.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace fer {

class TProjectDocument;

// The supplies' catalogues shipped in the catalogue folder, used when the
// calculation options name none.
inline constexpr char kShippedTransformerFile[] = "Transfos.ztr";
inline constexpr char kShippedGeneratorFile[] = "Groupes.zge";
inline constexpr char kShippedTransformerCatalogue[] = "Standard";

// The default section (mm²) of the equipotential conductor of a supply's link
// by metal (1 copper, 2 aluminium), voltage (V) and transformer power (kVA);
// 0 for another metal or above 400 V.
float SectionPoParDefaut(uint8_t metal, int voltage, int puissanceKVA);

class TSource {
public:
    // TypeGen 1: normal supply, 2: backup supply. The record is zero but for
    // its TypeGen and a new GUID; the project window applies the defaults.
    TSource(TProjectDocument* owner, uint8_t typeGen, const QString& name);
    static std::unique_ptr<TSource> CreateNormale(TProjectDocument* owner = nullptr);
    static std::unique_ptr<TSource> CreateSecours(TProjectDocument* owner = nullptr);

    const QString& Name() const { return FName; }
    TProjectDocument* Affaire() const { return FAffaire; }

    bool IsSecours() const { return FData.TypeGen == 2; }
    bool IsNormale() const { return !IsSecours(); }
    // The backup supply is in use: a reference and an earthing system.
    bool ScrExiste() const { return !FData.Repere.isEmpty() && FData.Schema != 0; }

    bool ARecalculerSrc() const { return FData.ARecalculer; }
    // Sets the flag; the main board (when there is one) takes the state
    // "to recalculate" (2) or "calculated" (0), in its record and its entry.
    void SetARecalculerSrc(bool value);
    void SetRecalculerSource(bool value) { FData.ARecalculer = value; }

    // The 1-based number of the main board in the board list; in a project
    // without it, the board ("TGBT", backup "TGBTS") is created fed by the supply.
    int GetNumTableau();

    // On the backup supply only: empties the saved copy (savedData) or the
    // record, which keeps TypeGen 2 and its GUID.
    void DeleteSecours(bool savedData);
    bool LoadFromFile(const QString&) { return false; }

    // ---- defaults and catalogues (source_defaults.cpp, source_catalogues.cpp)
    // Fills FData with the defaults of a new supply of kind typeGen (nature 0:
    // chosen by the standard's frequency and the kind) and copies it to rec.
    void DefaultSource(uint8_t typeGen, uint8_t natureSource, TRecSource& rec, const QString& nameNorme = {});
    void InitCoefs();
    void InitCable();
    // The default HV short-circuit powers (MVA) of the record.
    void InitPccHT(TRecSource& rec) const;
    void InitReseauTerre(TRecSource& rec) const;
    // The catalogue file of nature 1 (transformers) or 2 (generator sets); empty otherwise.
    QString FichiersParDefaut(uint8_t typSrce) const;
    QString CatalogueParDefaut(uint8_t typSrce) const;
    // Replaces a missing or foreign catalogue file name by the default one; true when it changed.
    bool CtrlFicSource(uint8_t natSource, TRecSource& rec) const;
    // Whether catalogue transformer `tr` suits the record (tous: every entry does).
    static bool IsTransfoOk(const TTypTR& tr, const TRecSource& rec, bool tous, float aPSource);
    QString GetListeFabricantsTransfo() const;
    static TRecSource GetDataTr(const TTypTR& tr, const TRecSource& rec, TRecSelectiviteHT& sht);
    // 1-based position of the first catalogue transformer that suits FData, 0 when none.
    int ChercheTransfo(bool messages);
    // Catalogue look-up and nominal currents; the project's data error code.
    int32_t ChercheDonneesSource(uint8_t nature);
    bool CtrlCatalogueTransfo(bool remplacer);
    // The inrush data from the transformer database "Orvo.tra" of the catalogue folder.
    bool MajTeNeTransfo();
    static float CalculIbTrHT(const TRecSource& rec);
    static float CalculIkTrHT(const TRecSource& rec);
    void SetPCCHTMax(double value);
    void SetUnQ(int32_t value);
    static float CalculIk2MaxG(const TRecSource& rec);

    TRecSource FSaveData{};
    TRecSelectiviteHT FSaveRecSelectiviteHT{};
    TRecSource FData{};
    TRecTab FTabAval{};
    TRecASI FAsiAval{};
    bool FAsiAvalChanged = false;
    bool FRecalculArcFlash = false;
    int32_t FNumTr = 0;
    int32_t FNumGe = 0;
    uint8_t FreqX = 0, NBPHGX = 0, NBNEGX = 0, NpoX = 0, NBTGX = 0;
    float SpoX = 0, KNGX = 0, KTGX = 0, SPHGX = 0, SNEGX = 0, STGX = 0;
    float FXHTMax = 0, FXHTMin = 0, FRHTMax = 0, FRHTMin = 0;
    float FR0PhPhCum = 0, FR1PhPhCum = 0, FXPhPhCum = 0, FXPhCum = 0;
    float FRPhPhG = 0, FXPhPhG = 0, FXPhG = 0;
    double FX0PhNeG = 0, FX0PhPeG = 0;
    float FR0PhPhC = 0, FR1PhPhC = 0, FXPhC = 0, FXPhPhC = 0;
    float FR0PhNCum = 0, FR1PhNCum = 0, FXPhNCum = 0, FXPhNMinCum = 0;
    float FRPhNG = 0, FXPhNG = 0;
    float FR0PhNC = 0, FR1PhNC = 0, FXPhNC = 0;
    float FR0PhPeCum = 0, FR1PhPeCum = 0, FXPhPeCum = 0, FXPhPeMinCum = 0;
    float FOldIkMaxPe = 0;
    float FRPhPeG = 0, FXPhPeG = 0;
    double FR0PhPeC = 0, FR1PhPeC = 0, FXPhPeC = 0;
    QString FFFamilleCEP;
    TLiaison iGenre = TLiaison::tlNeant;
    int32_t NumAppKan = 0;
    // Cached main-board number: 0 until looked up.
    int32_t FNumTableau = 0;
    bool FIsNewRec = false;
    bool CtrlSchemUTransfo = false;
    uint8_t OldFs = 0;
    uint8_t FProtBase = 0;
    double FCoefR1 = 1;
    double FUVideMono = 0, FUVideNom = 0;
    int32_t OldNumTab = 0;
    QString OldNomTab;
    bool OldASI_Oui = false;
    float FIpPh = 0, FIpNe = 0, FIpPe = 0;
    float FKAsymTri = 0, FKAsymPh = 0, FKAsymNe = 0, FKAsymPe = 0;
    bool FCalculable = false;
    bool IsStandAloneCalcul = false;
    float FIpForIcm = 0;
    bool FInRecalc = false;
    TRecSelectiviteHT FRecSelectiviteHT{};

private:
    TProjectDocument* FAffaire;
    QString FName;
};

} // namespace fer
