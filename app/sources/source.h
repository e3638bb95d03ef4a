#pragma once
// A supply of the installation (normal or backup): its data (document/source_data.h)
// with its behaviour: creation, defaults, catalogues and the main board it feeds.
#include "document/source_data.h"
#include "records/source_catalogue_records.h"

#include <QString>

class QObject;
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

class TSource : public TSourceData {
public:
    // TypeGen 1: normal supply, 2: backup supply. The record is zero but for
    // its TypeGen and a new GUID; the project window applies the defaults.
    TSource(TProjectDocument* owner, uint8_t typeGen, const QString& name);
    static std::unique_ptr<TSource> CreateNormale(TProjectDocument* owner = nullptr);
    static std::unique_ptr<TSource> CreateSecours(TProjectDocument* owner = nullptr);

    const QString& Name() const { return FName; }
    TProjectDocument* Affaire() const { return FAffaire; }

    // Sets the flag; the main board (when there is one) takes the state
    // "to recalculate" (2) or "calculated" (0), in its record and its entry.
    void SetARecalculerSrc(bool value);

    // ---- calculation of the supply alone (source_calculation.cpp)
    // Loads its main board and that board's UPS into FTabAval and FAsiAval.
    void PrepareStandAloneCalcul();
    // Writes them back.
    void EndStandAloneCalcul();
    // The no-load voltages from the transformer and the network.
    void SetTensionsVides();
    // Clears the short-circuit values that the supply's contents invalidate.
    void InitIks();
    void SetVerrou(bool value) { FData.Verrou = value; }
    bool Verrou() const { return FData.Verrou; }
    // Calculates the supply (impedances, currents at the main board, link);
    // messages go to `parent`. True when the supply is calculated.
    bool fnCalcul(QObject* parent);
    // The impedance fields of the record after a calculation.
    void UpdateChampImped() {}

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

private:
    TProjectDocument* FAffaire;
    QString FName;
};

} // namespace fer
