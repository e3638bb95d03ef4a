#pragma once
// The cable catalogue of one cable manufacturer, as a project window (or the
// main window, without one) sees it: the manufacturer's authorised families,
// the standard section lists of its section table, the sizing constants, the
// current family's section lists and the family queries of the catalogue.
#include "catalogues/catalogue_connection.h"
#include "catalogues/catalogue_content.h"
#include "records/cable_db.h"
#include "catalogues/section_sel.h"
#include "catalogues/standard_sections.h"
#include "document/rec_can.h"
#include "records/preferences_afr.h"
#include "records/rec_cir.h"
#include "records/shared_enums.h"
#include "helpers/msg_dlg_type.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

namespace fer {

class TProjectDocument;
struct TRecSource;

// Selection of standard sections by authorisation.
enum class TAutorisation { sa_Tout, sa_Autorise, sa_NotAutorise };

// The minimum phase-section solution with i cables in parallel (position i - 1).
struct TSolNbxSPhMin {
    double Sec = 0;
    int16_t nCb = 0;
    double Fs = 0;
};
using TTabSolNbxSPhMin = std::array<TSolNbxSPhMin, 20>;
// A forced-section result with its minimum phase-section solutions.
struct TSectionsPossibles {
    TCirResultForc DataForc{};
    TTabSolNbxSPhMin TabSolNbxSPhMin{};
};

class TFerCables {
public:
    // Reads the manufacturer's catalogue on the document's cable connection.
    TFerCables(TProjectDocument* curDoc, const QString& codeFabricant);
    ~TFerCables();
    TFerCables(const TFerCables&) = delete;
    TFerCables& operator=(const TFerCables&) = delete;

    // The smallest standard section of the catalogue (mm²), 1.5 until the cables are read.
    float FSMinNormeReel = 1.5f;

    // ---- class operations (no object; the document may be none)
    // The cable connection of a document: its configuration database, else the
    // program's cable database (also while the main window shows the program's
    // cables for a section choice that requires minimum sections).
    static TCatalogueConnection& GetCablesConnection(const TProjectDocument* curDoc);
    // The connection of the fire-class and older-version reads: the document's
    // configuration database whenever it has one.
    static TCatalogueConnection& GetProjectOrCableConnection(const TProjectDocument* curDoc);
    // Makes the document hold the catalogue of a manufacturer (empty: the
    // default one) and returns the code used.
    static QString RelitFerCables(TProjectDocument* curDoc, const QString& codeFabricant, const QString& repere);
    // Rebuilds a project's outdated cable table (an obsolete TempsPose column, or no CPRCables table).
    static void VerifTableCablesAffaire(TProjectDocument* curDoc, TCatalogueConnection& connection);
    static QString GetDefaultListeFamille(const TProjectDocument* curDoc, const QString& codeFabricant);
    static QString GetDefaultListeFamilleSansTemperature(const TProjectDocument* curDoc, const QString& codeFabricant);
    static bool IsEnterrable(const TProjectDocument* curDoc, const QString& codeFabricant, const QString& famille);
    // The same answer on this object's document, kept by maker and family
    // while the catalogue's content is unchanged (the sizing asks it of
    // every circuit).
    bool EstEnterrable(const QString& codeFabricant, const QString& famille);
    static uint8_t FindFirstClasseOf(const TProjectDocument* curDoc, const QString& fabricant, const QString& famille);
    static bool ClasseExisteDansDB(const TProjectDocument* curDoc, const QString& fabricant, const QString& famille,
                                   int classe);
    static bool GetFRTypeOf(const TProjectDocument* curDoc, const QString& fabricant, const QString& famille);
    static bool IsFamilleTorsadeSimple(const TProjectDocument* curDoc, const QString& famille);
    // Manufacturers: every code followed by CR LF; lines "code=flag" (flag 1 for
    // manufacturers taken over from projects of version 5.4).
    static QString GetConstructeurs(const TProjectDocument* curDoc);
    static QString GetConstructeurs_Version(const TProjectDocument* curDoc);
    // Section tables.
    static QString GetCodeTabNorme(const TProjectDocument* curDoc, const QString& codeFabricant);
    static QString GetListSecNorm(const TProjectDocument* curDoc, const QString& codeFabricant, TAutorisation selection);
    static QString GetTypeCable(const TProjectDocument* curDoc, const QString& codeFabricant);
    static bool IsTypeAWG(const TProjectDocument* curDoc, const QString& codeFabricant);
    static QString IDTableForFabricant(const TProjectDocument* curDoc, const QString& codeFabricant);
    static double GetSecReelNorme(const TProjectDocument* curDoc, const QString& codeFabricant, const QString& secNorme);
    static QStringList ListesSectionNormalisees(const TProjectDocument* curDoc, const QString& idTable);
    // The standard cable type of a circuit's temperature class ("PR (90°C)" or
    // "PVC (70°C)"), whose catalogue becomes the "INT" one.
    static void SetTypeCableStd(TProjectDocument* curDoc, TRecCir& rec);
    // A row of CablesTable read into its record, from a query of kCableColumns.
    static TCableDB LitCableDB(const TCatalogueRows& rows);
    // The columns of CablesTable that a record reads, in the record's order
    // (positions 0 to 29 of the table), named so that a project copy whose
    // columns lie in another order is read the same way.
    static const QString kCableColumns;

    // ---- instance operations
    const QString& CodeFabricant() const { return FCodeFabricant; }
    const QStringList& ListeFamilles() const { return FListeFamilles; }
    const QStringList& ListeFamillesEquiv() const { return FListeFamillesEquiv; }
    const QString& DefaultFamille() const { return FDefaultFamille; }
    bool IsCableV54() const { return FIsCableV54; }
    const TStandardSections& Sections() const { return FSections; }
    // The thirteen sizing constants, in the order of ConstCablesTable's rows.
    enum TConstante {
        cteSPEReductible,
        cteSMinRedCu,
        cteSMinRedAl,
        cteSecStdMax,
        cteSpoMinCu,
        cteSpoMinAlu,
        cteSBasculeCabMultiParal,
        cteSMiniCuIsolateur,
        cteSMiniAlIsolateur,
        cteSBasculeNPhEnParal,
        ctePEReductibleV54,
        cteSMaxV54,
        cteSectionMin,
        cteCount
    };
    float Constante(TConstante c) const { return FCte[c]; }
    void SetRepere(const QString& value) { FRepere = value; }
    const QString& Repere() const { return FRepere; }
    void ReInitDAOQuery(TProjectDocument* curDoc);
    void LitConstCables();

    QString GetFamilles(TModePol cabMode) const;
    QString GetAFamille(TModePol cabMode, const QString& typCable) const;
    bool IsFamilleTorsade(const QString& famille) const;
    bool IsCondIsol(const QString& famille) const;
    bool IsWithCondIsol() const;
    QString GetFamilleMetal(const QString& famille, uint8_t ame) const;
    int GetMetalFamille(const QString& famille, uint8_t ame);
    uint8_t GetTempMaxAdm(const QString& isolant);
    void SetTempMaxPose() { FTempMaxPose = FTempMax >= 90 ? 90 : 70; }
    uint8_t TempMax() const { return FTempMax; }
    uint8_t TempMaxPose() const { return FTempMaxPose; }
    // The cable base's data of the family in use.
    const TCableDB& DataDB() const { return FDataDB; }
    // Row `code` of the cable table; all zero unless exactly one row has it.
    TCableDB GetData(int32_t code);
    // Writes `value` into row `code` when exactly one row has it (its conductor
    // type stays, the diameter is stored as a whole number).
    void SetData(int32_t code, const TCableDB& value);

    // ---- cable list of the circuit sheet
    // The catalogue cables offered for a circuit's phase (`tabConduct` 0),
    // neutral (1) or PE (2) cable, multi-core (`cabPol` 0), of the document's
    // pole type (1) or single-core (2), narrowed step by step (manufacturer,
    // family, metal, temperature, conductors); `query` is left on the rows
    // (with `premApp`, on the circuit's current cable). The number of rows.
    int FindAllCablesDispo(TRecCir& rec, TCatalogueRows& query, uint8_t cabPol, uint8_t tabConduct, bool premApp);
    // Takes the current row of `cables` as the circuit's cable: pole type,
    // cable mode, sections, counts and labels, every section and count forced.
    void SetDatasSelect(TRecCir& rec, const TCatalogueRows& cables);
    // The forced-section results the list's choice takes when set (single-core
    // and multi-core, copper and aluminium).
    bool SectionsPossibles() const { return FSectionsPossibles; }
    void SetSectionsPossibles(const TSectionsPossibles& uniCu, const TSectionsPossibles& multCu,
                              const TSectionsPossibles& uniAl, const TSectionsPossibles& multAl);
    static QString GetNomMetal(uint8_t metal);

    // ---- cables of older project versions
    // The family of the current catalogue for a 5.4 cable type ("PR", "PRC",
    // "H07RN-F" ...): the type, manufacturer and country codes become those of
    // the first matching row. False when none matched; never raises.
    static bool ConvertV54ToV55(const TProjectDocument* curDoc, QString& typCable, QString& codeFabricant, QString& codePays);
    // The largest section of the family's 5-core rows; without any, the
    // temperature written in the circuit's type (60 when it has none).
    static double GetLimitSansPEV54(const TProjectDocument* curDoc, const TRecCir& rec);
    // The circuit's designations in the older form of section-only catalogues.
    void EcritCableOldVersions(TRecCir& rec) const;
    // Positions of the document's chosen sections in the standard list.
    void SFileToSNorme();

    // Current family's section lists (filled by SelectSections).
    int SelectSections(TContenu contenu, QString& famille, uint8_t ameCable, bool isCondIsol, double sec,
                       uint8_t nbCondSup, bool forced, int16_t un);
    // Identifiers of every row of a family for the section-choice dialog, by
    // conductor count then ID; empty when none.
    QStringList AllSections(TContenu contenu, const QString& famille, uint8_t ameCable, bool isCondIsol,
                            uint8_t nbCondSup, int16_t un);
    // A row of the family holds exactly that phase section.
    bool IsPhaseExactExist(TContenu contenu, const QString& famille, uint8_t ameCable, double sec, uint8_t nbCondSup,
                           bool isForc, int16_t un);
    const QStringList& ListSectionsReel() const { return FListSectionsReel; }
    const QStringList& ListSectionsTxt() const { return FListSectionsTxt; }
    double SMinFileReel() const { return FSMinFileReel; }
    double SMaxFileReel() const { return FSMaxFileReel; }
    bool IsCableAll() const { return FIsCableAll; }
    double GetSection(double sec) const;
    // GetSection over the family's concentric cables.
    double GetSectionCablesConcentriques(double sec) const;
    // The section listed after `sec` in the family (the first one when `sec`
    // is not listed); GetSection's answer near the end of the list.
    double AugmSection(double sec) const;
    int GetNumSection(double sec) const;
    int GetNumSectionSupEgale(double sec) const;
    int GetNumSectMin(double sec) const;
    double GetSectionIdx(int idx) const;
    QString GetSectionTxt(int idx) const;
    int GetCount() const { return int(FListSectionsReel.size()); }
    QString GetDesignationCond(uint8_t nb, const QString& section, const QString& commerciale) const;
    // The standard labels, one per line; the Nordic labels (empty unless the
    // table is the Nordic one).
    QString GetListeSectNorme() const;
    QString GetListeSectNormeCablesNordiques() const;
    // Nordic table: the reduced section of the first authorised row whose
    // reduced section is at least `sReel` (`isSource`) or whose real section
    // is `sReel`; 0 when none.
    float GetSphToSecNormeCablesNordiques(double sReel, bool isSource) const;
    // Nordic table: the reduced section of the authorised row of real section `sReel`; 0 when none.
    float GetSpeToSphNormeCablesNordiques(double sReel) const;

    // Conductors a catalogue cable must hold for the current content and pole type.
    uint8_t GetNbCondRequis(uint8_t ame) const;
    void SetAmeCable(uint8_t ame) { FAmeCable = ame == 3 ? 1 : ame == 4 ? 2 : ame; }
    TContenu CabContenu() const { return FCabContenu; }
    void SetCabContenu(TContenu c) { FCabContenu = c; }
    TypPol CabPol() const { return FCabPol; }
    void SetCabPol(TypPol p) { FCabPol = p; }

    // ---- section choice of a circuit
    // Chooses the catalogue cables of a circuit whose family was selected
    // (SelectSections) for its phase, neutral and PE sections and writes them,
    // their labels and designations into the circuit. `enSaisie`: messages in
    // message boxes; `avertir`: messages at all; `fromSaisie`: the chosen
    // sections go back into the circuit's sections.
    void SetSections(TRecCir& rec, bool fromSource, bool enSaisie, bool avertir, bool fromSaisie);
    // The first cable of the current family for a section (and a reduced section:
    // above 0 at least that, 0 none, below 0 any).
    TCableDB FindCableSection(uint8_t ame, const QString& filtre, double section, double sectionReduite,
                              bool multiCond);
    TSectionSel ChoixCableMulti(TRecCir& rec, bool enSaisie);
    TSectionSel SetASectUni(double section, const QString& famille, uint8_t ame, bool enSaisie, bool avertir,
                            bool nbConducteursNonLimite, bool rechercheSimple);
    // The single-core PE of any family of the family's temperature, the smallest from `section` up.
    TSectionSel FindPESansFamille(double section, const QString& famille, uint8_t ame, bool avertir, bool enSaisie);
    // Whether the current family's single conductor has no commercial designation.
    void SetPESepStd();
    bool IsPESepStd() const { return FIsPESepStd; }
    TSectionSel SetASectUniEx(double section, const QString& famille, const QString& repCir, uint8_t ame, bool enSaisie,
                              bool avertir, bool nbConducteursNonLimite, bool rechercheSimple);
    void SetNbreCondPolesEnParalDC(const TRecCir& rec);
    void VerifSectionChoisie(bool force, const QString& nom, bool& avertir, bool enSaisie, double secTheo,
                             double secChoisie);
    void VerifSectionsForcees(TRecCir& rec, bool enSaisie, bool avertir);
    void ControleCoherenceConEnParalDC(TRecCir& rec, bool enSaisie);
    // The choice for catalogues of the 5.4 layout or offering every standard
    // section: the standard lists give the sections, the family's first row the cable.
    void SetSectionsV54(TRecCir& rec);
    const TSectionSel& DataPh() const { return FDataPh; }
    const TSectionSel& DataNe() const { return FDataNe; }
    const TSectionSel& DataPe() const { return FDataPe; }
    bool RemediationSetASectUni() const { return FRemediationSetASectUni; }

private:
    void Warn(const QString& mark, const QString& msg, int topic, TMsgDlgType type, bool enSaisie) const;
    void SetCabPolFromDocument();
    TCatalogueConnection& Connection() const { return GetCablesConnection(CurDoc); }
    double SectionOfList(const QStringList& list, double sec) const;
    // The authorisation checks of forced cables after a choice that admitted non-authorised rows.
    void VerifAutorisations(const TRecCir& rec, bool enSaisie);
    // The designations after a choice: the current writer, or the older one.
    void WriteDesignations(TRecCir& rec, bool older);
    // "La liaison comprend un câble hors catalogue..." for a circuit.
    void WarnHorsCatalogue(const TRecCir& rec);
    // Authorised rows of the manufacturer, by family then ID.
    void ReadAuthorisedRows();

    TProjectDocument* CurDoc = nullptr;
    QString FCodeFabricant;
    TCatalogueRows FDAOQuery; // the manufacturer's authorised rows after creation
    QStringList FListeFamilles, FListeFamillesEquiv;
    QStringList FListSectionsReel, FListSectionsReelCablesConcentriques, FListSectionsTxt;
    // The numbers of FListSectionsReel, position for position (the sizing
    // asks them by position at every step of its section loops).
    std::vector<double> FSectionsReelValues;
    QString FDefaultFamille;
    QString FFamille, FNomIsolant, FRepere;
    QString FSqlIsArme, FSqlIsCondIsol, FIgnoreNonAutor;
    TContenu FCabContenu = TContenu::tcNeant;
    TypPol FCabPol = MULTIPOL;
    uint8_t FAmeCable = 1;
    uint8_t FNbCondMax = 0;
    uint8_t FTempMax = 0;
    uint8_t FTempMaxPose = 70;
    uint8_t FNbCondSup = 0;
    int16_t FUAssigne = 0;
    double FSMaxFileReel = 0, FSMinFileReel = 0;
    bool FMultiPrior = true;
    bool FIsCableV54 = false;
    bool FIsCableAll = false;
    TCableDB FDataDB{};
    TStandardSections FSections;
    std::array<float, cteCount> FCte{};
    // The position of a family in FListeFamilles, letter case ignored (-1:
    // not listed). The list is read at the creation only: the text asked
    // last keeps its position (the sizing asks for the circuit's family again
    // and again).
    int PositionFamille(const QString& famille) const;
    static constexpr int kAucunePosition = -2;
    mutable QString FFamilleDemandee;
    mutable int FPositionDemandee = kAucunePosition;
    mutable QHash<int, bool> FTorsade;         // twisted families, by position in FListeFamilles
    mutable QHash<int, QString> FFamilleMetal; // metal variants, by family position and metal
    TSectionSel FDataPh, FDataNe, FDataPe;
    uint8_t FNbreConPoles = 1;
    int16_t FNbreCabParal = 0;
    double FSPhTheo = 0, FSNeTheo = 0, FSPeTheo = 0;
    bool FRemediationSetASectUni = false;
    int NbCablesSectUni = 0;
    bool FSectionsPossibles = false;
    bool FIsPESepStd = false;
    TSectionsPossibles FPossiblesUniCu, FPossiblesMultCu, FPossiblesUniAl, FPossiblesMultAl;

    // The family selections made so far, replayed when the same one is asked
    // again (the sizing asks it for every circuit and pass): the catalogue's
    // rows do not change while it is held, a write (SetData) or a new
    // connection forgets them.
    struct TSelection {
        TContenu CabContenu;
        int16_t UAssigne;
        uint8_t NbCondSup, AmeCable, TempMax, TempMaxPose, NbCondMax;
        QString Famille, NomIsolant, SqlIsArme, SqlIsCondIsol, IgnoreNonAutor;
        TypPol CabPol;
        QStringList Reel, Txt, ReelConcentriques;
        std::vector<double> ReelValues;
        TCableDB DataDB;
        double SMin, SMax;
        bool IsCableAll;
        TCatalogueRows DAOQuery;
        int Count;
        quint64 Serial; // the selection's number among those made by the object
    };
    // What a selection is asked with (the section by its bits).
    struct TSelectionKey {
        QString Famille;
        quint64 SecBits;
        int16_t Un;
        uint8_t Contenu, AmeCable, NbCondSup, CabPol;
        bool IsCondIsol, Forced;
        bool operator==(const TSelectionKey&) const = default;
        friend size_t qHash(const TSelectionKey& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.Famille, k.SecBits, k.Un, k.Contenu, k.AmeCable, k.NbCondSup, k.CabPol,
                              k.IsCondIsol, k.Forced);
        }
    };
    QHash<TSelectionKey, TSelection> FSelections;
    // The selection the state was last taken from, with its key: the same one
    // asked again in a row is found without hashing its key (null once the
    // selections are forgotten or another one is kept).
    TSelectionKey FLastKey{};
    const TSelection* FLastSelection = nullptr;
    // The number of the last selection made, and the one whose rows FDAOQuery
    // holds (0: none's, as after the creation): a replay of that selection
    // leaves the rows in place instead of copying them again.
    quint64 FSelectionsMade = 0, FDAOQueryOf = 0;
    void OublieSelections();
    // The cables found for a section, by what their query is made of (the
    // choice asks the same ones for circuit after circuit).
    struct TSectionQuery {
        QString Fabricant, Isolant, IgnoreNonAutor, IsArme, IsCondIsol, Filtre;
        double Section, SectionReduite;
        int TempMax, Ame, NbreConPoles, UAssigne;
        bool MultiCond, CableAll;
        bool operator==(const TSectionQuery&) const = default;
        friend size_t qHash(const TSectionQuery& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.Isolant, k.Filtre, k.Section, k.SectionReduite, k.TempMax, k.Ame,
                              k.NbreConPoles, k.UAssigne, k.MultiCond, k.CableAll);
        }
    };
    struct TSectionFound {
        TCableDB Cable;
        bool Bounds; // the query also gave the family's smallest and largest section
        double SMin, SMax;
    };
    QHash<TSectionQuery, TSectionFound> FSectionsFound;
    // Whether a maker's family may be buried, by maker and family label
    // (the answer depends on the label's insulation name only).
    struct TEnterrableKey {
        QString Fabricant, Famille;
        bool operator==(const TEnterrableKey&) const = default;
        friend size_t qHash(const TEnterrableKey& k, size_t seed = 0) { return qHashMulti(seed, k.Fabricant, k.Famille); }
    };
    QHash<TEnterrableKey, bool> FEnterrables;
    // What the kept selections and cables were read from: any change of the
    // catalogue's content (here, by another connection or another program)
    // forgets them.
    TCatalogueContent FCatalogueContent;
    void OublieSiCatalogueModifie();
    int SelectSectionsQuery(TContenu contenu, QString& famille, uint8_t ameCable, bool isCondIsol, double sec,
                            uint8_t nbCondSup, bool forced, int16_t un);
};

// The project's cable families, one a line: those of its cable catalogue
// when the project holds one, else the default list of the default maker
// "DIZI".
QString ListeCable(const TProjectDocument& doc);

} // namespace fer
