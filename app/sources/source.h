#pragma once
// A supply of the installation (normal or backup): its data (document/source_data.h)
// with its behaviour: creation, defaults, catalogues and the main board it feeds.
#include "document/source_data.h"
#include "records/recup_don_tab.h"
#include "records/source_catalogue_records.h"

#include <QString>
#include <QStringList>

class QObject;
class QWidget;
#include <bitset>
#include <cstdint>
#include <memory>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TTypKan;
template <class R>
struct TConsSlot;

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
    // The entered values against their ranges: an impossible one is told in
    // the log (naming the field), the supply is left to recalculate and the
    // answer is false; nothing is calculated from it.
    bool ValeursSaisiesValides();

    // ---- the working copies of the main board and its UPS (main_board_copies.cpp)
    // Writes the main board into the project and keeps the copy.
    void SetTableauAval(const TRecTab& value);
    // The main board: the copy, re-read from the project when it is stale.
    void GetTableauAval(TRecTab& tab);
    // Reads the main board and its UPS into the copies; false when the board could not be read.
    bool ChargeTabAval();

    // ---- editing in the supply dialog (source_editing.cpp)
    // The working copies of the main board and its UPS prepared for the
    // dialog; a new supply's board named `nomTableau` (may be empty).
    void InitialiseRecSource(const QString& nomTableau);
    // The dialog closes: the main board checked against the other supply.
    void CloseQuery();
    // The accepted dialog: the calculation offered, the main board aligned
    // on the supply and written (its earthing and voltage put back when the
    // check failed).
    void CloseEdit(uint8_t oldSchema, int16_t oldUTransfo, QWidget* parent, uint8_t oldContenu);
    // The accepted supply written into the project with what follows from it.
    void EcrireSource();
    // Opens the supply dialog; true when the user accepted it.
    bool Show(bool newSource);
    // After the backup supply's dialog: board entries without a name, or on
    // the slot of the next entry, leave the list.
    void NettoieListeTableaux();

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

    // ---- one calculation pass (source_pass.cpp)
    // The project's data error code after the pass (0: all went well).
    int32_t CalculSource();
    // Prepares and checks the data of a pass; the data error code.
    int32_t InitDonneesDivers();
    void VerifCaracteristiques(int32_t& code);
    void EraseCumuls();
    void EraseComposantes();
    // Voltage drop (%) of the link at the supply's consumption current.
    float CalculDeltaU();
    // Reference current of the neutral for a harmonics type.
    double DefineIRef(int32_t typeHarmoniq, double iRef) const;
    // Forced impedances of an upstream board given by R and X that agree with its contents.
    bool ImpedForceesCoherentes(uint8_t nature) const;

    // ---- component impedances (component_impedances.cpp)
    // Single-phase and nominal no-load voltages FUVideMono, FUVideNom.
    void SetUVide(TContenu natureAlim, uint8_t schema, double u);
    // No-load secondary voltage (V) of the first catalogue transformer that suits; 0 when none.
    int UVideCatalogueTransfo() const;
    // HV network impedances seen from the LV side.
    void SetRXHT();
    void CalculImpedTransfo();
    void CalculImpedGroupe();
    // The link cable's impedances; `cumul` also refreshes the cumulated minimum resistances.
    void CalculImpedLiaison(bool cumul);
    // Reactance (Ω) of `count` link conductors in parallel over `length` m.
    double ReactanceLiaison(uint8_t frequence, double length, int count) const;
    void CalculImpedComposants();
    void InitCourantsParDefaut();
    void UpdateCoefFs();
    void CopieConducteursX();
    void EraseRX();
    // Clears the impedance and fault-current fields the contents do not have; true when one was not 0.
    bool UpdateChampImped();
    // A supply contents not in the excluded set of this supply (`excluded` receives it).
    TContenu ListPolarite(std::bitset<12>& excluded) const;
    // The supply gives no phase-to-PE fault current.
    bool SansCourantDefaut() const;

    // ---- cumulated impedances and short-circuit currents (short_circuit_currents.cpp)
    // The sources of the group a loop counts in service: all of them for the
    // largest currents (`NbSourceMax`), those that stay for the least
    // (`NbSourceMin`), all but one for the current an incomer must break (the
    // others feed a fault on its side); one source with forced impedances,
    // and never fewer than one.
    enum class TEnService { Maxi, Mini, PourIcu };
    static int SourcesEnService(const TRecSource& rec, TEnService e);
    // Every loop of the supply: the loop of one source and its link (`xSrc`,
    // `rSrc`, Ω, the HV network left out) divided by the `n` sources in
    // service in parallel and by the earthing system's factor `k`, then the
    // HV network once (its least power for the least currents, `mini`), as a
    // homopolar or three-phase loop, into (x, r). Forced impedances hold the
    // network already: only their part above it is divided by `k`.
    static void BoucleSources(const TProjectDocument& doc, const TRecSource& rec, int n, bool mini, bool homopolaire,
                              bool triphase, double k, double xSrc, double rSrc, double& x, double& r);
    // The loop (x, r) seen from the terminals, HV network included, for the
    // supply record `rec`: minimum currents (`mini`), homopolar, three-phase,
    // breaking-capacity loop; `k` divides the source-side X and R. The
    // sources in service are those of SourcesEnService.
    static void SetRXCum(const TProjectDocument& doc, bool mini, const TRecSource& rec, bool homopolaire, bool triphase,
                         bool pourIcu, double& x, double& r, double k, double xSrc, double rSrc);
    void CalculCumuls();
    void CalculCumulsAmont();
    void CalculCumulsParIk();
    void CalculCumulsBatterie();
    // Maximum current at the terminals of the group of sources; sets FKAsymTri.
    double GetIkMaxBornesSrces(bool mono, double u, double xl, double rl, double xs, double rs);
    void CalculIkBornes();
    // Maximum phase-to-PE current at the terminals through the link.
    double IkMonoBornesPE();

    // The earth network's fault loops: maximum, minimum with either hot-resistivity factor.
    struct TBoucleTerre {
        double rMax = 0, rMin1 = 0, rMin2 = 0, xMax = 0, xMin = 0;
    };
    TBoucleTerre BoucleTerre() const;

    // ---- link values and the main board's incoming side (link_values.cpp, main_board_side.cpp)
    // The computed link values into the record where not forced, and the cumulated impedances.
    void AppliqueValeursLiaison();
    // Conventional tripping current (A) of the main board's incoming device.
    float CalculI2ProtTGBT() const;
    // Aligns the main board's voltage, earthing, contents and conductors on the supply.
    void MajTableauAval();
    // Aligns the main board's UPS on the board (voltage, earthing, contents).
    void MajAsiAval();
    // The supply's fault currents into the main board on its side; the smallest minimum current.
    double CopieIkTableau(bool secours);
    // The incoming side of the main board: 0, or 2 (changed) / 4 (choose again).
    uint8_t CalculTableauAval(bool choisir, bool secondePasse);
    uint8_t ChoixProtTGBT();
    // The smaller of two values, a zero being ignored; and of a value and three others.
    static double MinNonNul(double a, double b);
    static double MinNonNul4(double a, double b, double c, double d);

    // ---- sizing of the link as a circuit (supply_link_sizing.cpp)
    // Sizes the link on the project's work circuit; false (data error 11)
    // when its cable type has no section list.
    bool CalculSectionPh();
    // Fills the work circuit `cir` from the link; copies its results back.
    void PrepareCirLiaison(TRecCir& cir);
    void RecupereCirLiaison(const TRecCir& cir);

    // ---- protective and equipotential conductors (link_protective_conductor.cpp)
    // Sizes the link's protective conductor by the thermal stress at the
    // terminals, or checks a forced one.
    void CalculSectionPE();
    // The section (0 when none) and count of a conductor of factor k for the
    // fault current ik (A) during tMs ms; error 248 when an unforced one cannot be found.
    void SectionPEContrainteThermique(const QString& ref, TLiaison liaison, float& section, uint8_t& count, double k,
                                      double ik, int kind, double tMs, uint8_t metal, bool force);
    // The equipotential conductor's section and count for the maximum PE fault current at the terminals.
    void CalculSpoContrainte(const QString& ref, bool force, float& section, uint8_t& count, double tMs, uint8_t metal);
    // The k factor of a separate conductor of the metal.
    static float GetKPo(uint8_t metal);
    // The current-capacity column of the link's installation method into the project's NumCol.
    void ChercheModePoseLiaison();

    // ---- a link by busbar trunking (busbar_link.cpp)
    // The trunking type of the link (NumAppKan) chosen from the busbar
    // catalogue for the supply's current, with its impedances. The types
    // that fit are kept in FTypesKanOfferts, in catalogue order.
    void ChoixCanalisationLiaison();
    QStringList FTypesKanOfferts;
    // The link's impedances from type NumAppKan of the busbar table.
    void CalculImpedCanalisation(const TConsSlot<TTypKan>& table);
    // The trunking's peak withstand against the peak current at the terminals.
    void VerifElectroDyna();

    // ---- thermal withstand of the link (link_stress.cpp)
    // The k factor of a link conductor of `kind` (1 phase, 2 neutral, 3 PE) and metal.
    float CalculKCondLiaison(uint8_t metal, int kind, double section) const;
    // Admissible short-circuit time (ms) of `sectionTotale` (n × S, mm²) of `kind` at `current` (A).
    double CalculTempsAdmissible(double sectionTotale, int kind, double current);

    // ---- checks of the main board and the earth electrode (main_board_checks.cpp)
    // The main board against the other supply (earthing, voltage, contents,
    // frequency); false, with the data error 21 or 22, when they differ.
    bool ControleTableauAval(bool messages);
    // The earth electrode of a TT supply against the main board's RCD.
    void VerifRA();

    // ---- monitored-power utility connection (monitored_power.cpp)
    // The largest load ratio (%) the subscribed power allows.
    float RatioInMaxValue() const;
    // The load ratio to use for `propose`; `verifSeule` only reports into the log.
    float GetRatioJaune(bool verifSeule, float propose);
    // The record of a monitored-power connection (`complet`: power, length and ratio too).
    void InitTarifJaune(bool complet);

    // ---- paste of upstream data copied from a board (upstream_paste.cpp)
    // The record given, else the exchange file's; false (nothing changed)
    // when there is none or it does not check.
    bool CollerDonnees(const TRecupDonTab* donnee = nullptr);
    bool CollerDonneesIk(const TRecupDonTabIk& donnee);

    // The 1-based number of the main board in the board list; in a project
    // without it, the board ("TGBT", backup "TGBTS") is created fed by the supply.
    int GetNumTableau();

    // On the backup supply only: empties the saved copy (savedData) or the
    // record, which keeps TypeGen 2 and its GUID.
    void DeleteSecours(bool savedData);
    bool LoadFromFile(const QString&) { return false; }
    bool SaveToFile(const QString&) const { return false; }

    // ---- defaults and catalogues (source_defaults.cpp, source_catalogues.cpp)
    // Fills FData with the defaults of a new supply of kind typeGen (nature 0:
    // chosen by the standard's frequency and the kind) and copies it to rec.
    void DefaultSource(uint8_t typeGen, uint8_t natureSource, TRecSource& rec, const QString& nameNorme = {});
    // A fresh default record of the supply's kind for a nature and a standard,
    // with the computed link values reset.
    void InitGen(uint8_t natureSource, const QString& nameNorme);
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
    // The largest power (kVA) the supply's catalogue offers it whatever its
    // power (transformers that suit its voltages and catalogue, or generator
    // sets), and that power's nominal current (A); 0 for a supply not given
    // by its catalogue or a catalogue with nothing for it.
    struct TPlusGrande {
        int kva = 0;
        double courant = 0;
    };
    TPlusGrande PlusGrandePuissanceCatalogue() const;
    // The nominal current (A) of `kva` at the supply's voltage and contents.
    double CourantNominal(double kva) const;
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
    // The link sized (CalculSectionPh) under the options that suit its installation method.
    void DimensionneLiaison();
    // The link as recorded; a utility connection's imposed sections.
    void PrendLiaisonDonnee();
    // The short-circuit setting of the main board's incoming breaker for the
    // smallest fault current `iMin` (A) at the board, from its catalogue.
    void ReglageMagnetiqueTGBT(bool secondePasse, double iMin);
    // A main board fed by both supplies: their polarities against its two
    // incoming devices, and the generator's checks of this supply's device.
    void VerifTableauDeuxSources();
    // The proximity factor of the link is to be checked by the user.
    bool AvertirProximite(int codeNorme);
    // The equipotential conductor of a transformer's link.
    void CalculConducteurPo();
    // The subscribed-power rule applies: a monitored-power connection of a known power under the French standard.
    bool RegleTarifJaune() const;
    // MajTeNeTransfo; during a calculation its failure is a warning of the log.
    void MajTeNeTransfoCalcul();

    TProjectDocument* FAffaire;
    // fnCalcul is running.
    bool FCalculEnCours = false;
    QString FName;
};

} // namespace fer
