#pragma once
// The project document as the subsystems see it: the working copy's state, the
// records and options in memory, the hooks the program sets, and the record
// read/write services that every change takes. The document is no widget: it
// opens, reads and saves without a window. projectwindow/mdi_child.h
// implements the services and owns the record lists; the project window
// (projectwindow/project_window.h) holds the document and shows it in its
// host widget.
#include "document/afr_list_owner.h"
#include "document/afr_list_items.h"
#include "document/list_libre.h"
#include "records/certify.h"
#include "records/info_afr.h"
#include "records/preferences_afr.h"
#include "document/cur_distrib.h"
#include "document/edit_services.h"
#include "document/rec_can.h"
#include "document/rec_fer.h"
#include "records/opt_calcul.h"
#include "records/rec_cir.h"
#include "document/project_views.h"
#include "document/source_data.h"
#include "helpers/cfg_document.h"
#include "records/opt_print_afr.h"
#include "document/working_folder.h"
#include "document/standard_refs.h"
#include "platform/files/durable_file.h"

#include <QFile>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace platform {
class SqlConnection;
}

namespace fer {

struct TRecCir;
class TLogDial;
class TUnifTab;
class TCustomFSpread8;
class TWorks;
class TSelCrbFrm;
class TListeCirClasseConso;
class TPrintModuleDatasets;
class TListCircuits;
class TListIndices;
class TListTableaux;
class TListKanaPrefs;
class TListASI;
class TListChemins;
class TFerCables;
class TCoordFile;
class TPuisStd;
class TProjectUndo;
class TCAmont;
class TSource;
class TSymboles;
class TBaseDAO;

// Highest circuit number of the circuit list; numbers above address associated circuits.
inline constexpr int kMaxCirNumber = 32766;
inline constexpr int kAssocCirBase = 32767;

enum class TCloseAnswer { Refused, Close };

class TProjectDocument : public QObject, public TAfrListOwner, public TCfgDocument {
    Q_OBJECT
public:
    ~TProjectDocument() override;

    // ---- the window that shows the document
    // The widget of the project window that shows the document: the parent of
    // its dialogs; none while no window shows it.
    QWidget* HostWidget() const { return FHostWidget; }
    void SetHostWidget(QWidget* host) { FHostWidget = host; }
    // The parent of the document's views: the host widget, else a hidden
    // widget of the document's own, made on first use (a document without a
    // window that builds views).
    QWidget& ViewParent();
    // The caption the window shows: the file name and its mode.
    const QString& Caption() const { return FCaption; }

    // ---- working copy
    const QString& TmpFileName() const { return FTmpFileName; }
    void SetTmpFileName(const QString& name) { FTmpFileName = name; }
    bool AffIsOpen() const { return FhTmpFileAfr && FhTmpFileAfr->isOpen(); }
    // The file being saved, already open, that record writes go to while tsStoring.
    void SetFileAfr(QFile* file) { FhFileAfr = file; }

    // ---- document state
    TDocState DocState() const override { return FDocState; }
    void SetDocState(TDocState state) { FDocState = state; }
    bool AffModified() const override { return FAffModified; }
    // Changes made while the document is being built or read never mark it modified.
    void SetAffModified(bool value) override
    {
        if (FDocState != tsInitialize)
            FAffModified = value;
    }
    void SetUndoRecorder(TUndoRecorder* undo) { FFerUndo = undo; }
    TUndoRecorder* FerUndo() const { return FFerUndo; }

    // ---- messages
    // Warnings of checks and calculations: dropped when alerts are ignored, else
    // given to the calculation log when one is attached, else shown.
    bool Warning(const QString& ref, const QString& msg, int helpNumber, TMsgDlgType type) override = 0;
    bool InDebug() const override { return FInDebug; }
    void SetInDebug(bool value) { FInDebug = value; }
    // The calculation log window, when open (not owned).
    void SetLogDial(TLogDial* log) { FLogDial = log; }
    TLogDial* LogDial() const { return FLogDial; }
    bool FIgnorerAlerte = false;
    // The errors a calculation reports against a circuit while it sizes it
    // (`FNoteRaisons` set around the sizing), kept until the circuit is sized
    // again: the circuit's own reasons, which the run and the results show.
    // The implementations of Warning give every message to NoteRaisonErreur.
    bool FNoteRaisons = false;
    void NoteRaisonErreur(const QString& ref, const QString& msg, TMsgDlgType type);
    QStringList RaisonsErreur(const QString& mark) const;
    void OublieRaisonsErreur(const QString& mark);
    // A calculation runs that opens no window (a silent or batch run, a library
    // caller): the choices it would offer take their first fitting line.
    bool FCalculSansFenetre = false;
    // The last global calculation stopped on an error (a supply it could not
    // calculate): its circuits were not all sized. Callers (the batch run) read it.
    bool FCalculEchoue = false;

    // ---- lists
    uint8_t PrefixFormat() const override { return FOptGen.OptPrefix.PrefixBase.PrefixFormat; }
    TListLibre* RecLibre() override { return FRecLibre.get(); }
    virtual TListCircuits& Circuits() = 0;
    virtual TListCircuits& CircuitsAsso() = 0;
    virtual TListTableaux& Tableaux() = 0;
    virtual TListKanaPrefs& KanaPrefs() = 0;
    virtual TListChemins& Chemins() = 0;
    // The board and trunking lists as record lists, and the questions the
    // circuit list asks of them, for the code that does not know the lists.
    virtual TAfrListItems& TableauxItems() = 0;
    virtual TAfrListItems& KanaPrefsItems() = 0;
    // `name` is a board (an empty name counts as one) / an LV/LV transformer.
    virtual bool DistribIsTab(const QString& name) = 0;
    virtual bool DistribIsTransfo(const QString& name) = 0;
    // The boards (kind 6 or 9) or trunkings (kind 7) fed by a renamed circuit take its new name.
    virtual void DistribCirRenamed(uint8_t kind, const QString& oldName, const QString& newName) = 0;
    TListLibre& ListeLibre() { return *FRecLibre; }
    // The record list of an undo type (a record's or a new record's), none for another type.
    virtual TAfrListItems* ListOfUndoType(uint16_t typUndo) const = 0;

    // Marks the distributions fed from board `repere` for recalculation.
    virtual void RecalcDistribs(const QString& repere, bool isNorm, bool aRecalcCirAlim) = 0;

    TCertify FAutentic{};
    TInfoAfr FInfos{};
    TPreferencesAfr FOptGen{};

    // ================= record services of the project document =================
    // -- undoable actions (the project's undo journal, when it has one)
    virtual void BeginUndo(const QString& name) = 0;
    virtual void EndUndo() = 0;
    class TProjectUndo* FProjectUndo = nullptr;
    virtual void SetOptGen(const TPreferencesAfr& value) = 0;
    // The calculation options; a change of the device files they name reloads
    // those files (ChargeFichiersConstructeur).
    virtual void SetOptCalc(const TOptCalcul& value) = 0;
    // The style-specific and drive flags of a circuit (StyleSpec, CirVariateur,
    // the overload position and the short-circuit reference) from the upstream
    // supply; `isToUpdate` also sets the drive's own values, `avertir` reports
    // the drive's protection notice.
    virtual void SetOptCalcCir(TRecCir& rec, bool isToUpdate, bool avertir) = 0;
    // Loads the device files the calculation options name into FRecCan.DtaCons
    // and tells which are missing; run on opening and on a change of the names.
    // None set: the files are not loaded.
    std::function<void(TProjectDocument& doc)> ChargeFichiersConstructeur;
    void SetOptGenTemp(const TPreferencesAfr& value) { FOptGen = value; }
    void SetOptCalcTemp(const TOptCalcul& value) { FOptCalc = value; }
    std::function<bool(TSource& source, bool normale)> FillSourceFromTemplate;
    std::function<bool(TSource& source, bool normale)> FillSourceFromBim;
    bool FIsNewRec = false;
    // The supply's dialog (the project window gives TSource::Show): shows the
    // supply, true when accepted.
    std::function<bool(TSource& source, bool flag)> ShowSourceDialog;
    int CellToDraw = 0;
    TOptCalcul FOptCalc{};
    TTypeDoc FTypDoc = Doc_Afr;
    // The normal and backup supplies' data (none before they are created).
    virtual TSourceData* SourceNormale() const = 0;
    virtual TSourceData* SourceSecours() const = 0;
    virtual bool SecoursExiste() const = 0;
    // Writes the normal or the backup supply record.
    virtual bool EcritSource(bool srcNormale) = 0;
    // The distributions-to-recalculate switch: DistribARecalc marks only while
    // it is on, and turns it off.
    bool FDistribARecalculer = false;
    bool FPrinting = false; // the main window prints or previews (also asked of the main window)

    // -- circuits
    virtual bool LitCir(const QString& repCir, TRecCir& rec) = 0;
    virtual bool LitCir(int item, TRecCir& rec) = 0;
    virtual bool LitCirAss(int item, TRecCir& rec) = 0;
    virtual bool EcritCir(const QString& repCir, const TRecCir& rec, const TRecCir* oldRec) = 0;
    virtual bool EcritCir(int index, TRecCir rec, bool controlEquilibre, const TRecCir* oldRec) = 0;
    virtual bool EcritCirAss(int index, const TRecCir& rec) = 0;
    virtual bool EffaceCir(const QString& repCir) = 0;
    virtual bool EffaceCir(uint16_t no) = 0;
    // Deletes circuit `no` with its consequences (circuits/circuit_deletion.cpp).
    virtual bool EffaceCir(uint16_t no, bool setCurTab, bool toutEffacer, bool forceDel, bool inDragDrop) = 0;
    // Removes the record of circuit `no` alone (its slot freed, its associated
    // circuits with it); what it feeds is the caller's.
    virtual bool EffaceCirRecord(uint16_t no) = 0;
    // Deletes the circuit linked to `rec` after asking; true when `rec` has no
    // link or the linked circuit exists.
    virtual bool EffacerCircuitLieAsk(const TRecCir& rec) = 0;
    // The distributions being deleted (a deletion that meets one again does not
    // enter it a second time).
    QStringList FDistribsEnSuppression;
    // The circuit being edited in the circuit sheet.
    TRecCir CurrentCir() const { return FRecFer.DonEcranCir; }
    // Writes a distribution as a consequence of another write (FModifInterne set meanwhile).
    virtual void EcritTabKanInterne(const QString& reference, const TTRec& rec) = 0;
    TRecFer FRecFer;
    bool FModifInterne = false;
    bool NoControleChildAss = false;
    // Keep the GUIDs that written records carry; an undo of a renaming is running.
    bool FConserverRepere = false;
    bool FAnnulerRenommerEncours = false;
    // Name of the board or busbar trunking fed by circuit `repCir`.
    virtual QString TabSuivCir(const QString& repCir) const = 0;
    virtual QString RepReceptFromRepCir(const TRecCir& rec) const = 0;
    virtual void SetRepCable(TRecCir& rec) = 0;
    // Whether the board is the main board of the normal (backup) supply.
    virtual bool TabIsTGBTN(const QString& board) const = 0;
    virtual bool TabIsTGBTS(const QString& board) const = 0;
    // The terminal blocks of the current distribution (DonDist): for protective
    // conductors, for its incoming line (not counted on the main board of the
    // side it comes from), for associated circuits, for power circuits.
    void CheckBorniers(bool& bornierPE, bool& bornierArrive, bool& bornierAsso, bool& bornierPuissance) const;
    // Whether a circuit of distribution `tableau` with these sections leaves
    // through its terminal block (the project window's answer; none here).
    virtual bool SortieBornier(const QString& tableau, float spe, float sn, float sph, int32_t longueur)
    {
        (void)tableau, (void)spe, (void)sn, (void)sph, (void)longueur;
        return false;
    }
    // The main board of the normal (backup) supply, empty when none.
    virtual QString RepereTGBTN() const = 0;
    virtual QString RepereTGBTS() const = 0;

    // ---- the diagrams
    // The project's symbol library and symbol-line builder; none before they are opened.
    virtual TSymboles* Bibliot() const { return nullptr; }
    virtual TBaseDAO* Dao() const { return nullptr; }
    // The colour of a circuit in a calculation state (theme -1: the current
    // one). In the default theme: state 0 the calculated colour, except for
    // the standards of vital circuits (critical and safety circuits); states 4
    // and 8 the non-compliant colour; any other the error colour.
    virtual uint32_t GetCirColor(const TRecCir& rec, uint8_t state, int theme = -1) const;

    // ---- distribution tabs and services of the distribution lists
    // Captions of the distribution tab strip, in order.
    QStringList TabSet1;
    // 1 adds tab newItem when absent, 2 deletes tab item, 3 renames tab item to
    // newItem; false (no change) for any other action.
    virtual bool MajFSection(const QString& item, const QString& newItem, int typMaj) = 0;
    // A tab-strip change posted a deferred refresh that has not run yet.
    bool FDiffereMajCurdistPost = false;
    // The vital status of a distribution, with its required operating time.
    virtual TTypeVital DistributionVitale(const TRecTab& rec, uint8_t& tempsFonct) const = 0;
    virtual TTypeVital DistributionVitale(const TRecKan& rec, uint8_t& tempsFonct) const = 0;
    // A board's GUID changes: UPS records, folios and the hooked tables follow.
    virtual void RemplaceGUIDFromTab(const QString& oldGuid, const QString& newGuid) = 0;
    virtual void RemplaceGUIDFolios(const QString& oldGuid, const QString& newGuid) = 0;
    std::function<void(const QString& oldGuid, const QString& newGuid)> OnRemplaceGUIDFolios;
    // Enclosure data and arc-flash tables.
    std::function<void(const QString& oldGuid, const QString& newGuid)> OnRemplaceGUIDTables;
    void SetaEquilibrer(bool value) { FaEquilibrer = value; }
    // A distribution renamed: the favourites follow (through the hook, when set).
    void RenommerDistFav(const QString& oldName, const QString& newName);
    std::function<void(const QString& oldName, const QString& newName)> OnRenommerDistFav;
    // Adds to `list` the busbars that NF C 14-100 allows for the circuit.
    virtual void ListJdbForC14100(QString& list, const TRecCir& rec, QChar separator) = 0;
    bool FaEquilibrer = false; // phase balancing to be redone
    // Counts the changes of what lies upstream of circuits (distributions,
    // UPS, supplies, feeder and busbar circuits, calculation options): the
    // upstream data gathered for one version serve again only within it.
    uint32_t FUpstreamVersion = 0;
    void UpstreamChanged() { ++FUpstreamVersion; }
    // True while the LV/LV transformer fed by a circuit is being calculated.
    bool InCalculTrAval = false;
    // What the upstream walks keep of the records for one version (app/upstream owns its type).
    std::shared_ptr<void> FUpstreamMemo;
    // The coordination-name file, made on first need (app/calculation owns its type).
    std::shared_ptr<TCoordFile> FCoordFile;
    bool ProcessingPaste = false;
    // The project window's distribution tree: rebuilt now, or later while deletions run.
    std::function<void()> RebuildTreeView;
    bool DelNotUpdateTreeView = false;
    bool FRebuildTreeViewLater = false;

    // -- boards, busbar trunkings, UPS, routes, indices
    virtual bool LitTab(int index, TRecTab& rec) = 0;
    virtual bool LitTabKan(const QString& reference, TTRec& rec) = 0;
    virtual bool LitAsi(int index, TRecASI& rec) = 0;
    virtual bool LitAsi(const QString& name, TRecASI& rec) = 0;
    // Deletes the UPS record of the board of GUID `guid`; false when none.
    virtual bool EffaceASI(const QString& guid) = 0;
    virtual void EcritKan(int index, TRecKan rec) = 0;
    virtual void EcritTabKan(const QString& reference, TTRec rec) = 0;
    static void AuxiliairesModifies(TDataAuxiliaire& aux);
    // Catalogue files and TKR codes of both sides of a board.
    virtual void ResolveBoardCatalogues(TRecTab& rec) = 0;
    // A trace line in the calculation log, when one is open.
    virtual void InDebug(const QString& msg) = 0;
    TTRec DonDist{};
    bool FApplykFoist2JdbQ = false;               // offer the diversity factor to the circuits under the busbars
    class TCatalogueFiles* FCatalogues = nullptr; // catalogue-file resolution, none without catalogues
    // The upstream data of the current circuit (normal and backup), none before
    // the first calculation.
    virtual TCAmont* Amont() const = 0;
    virtual TCAmont* AmontS() const = 0;
    // The normal and the backup upstream data exchange places (the selectivity
    // against the backup upstream protection; the caller puts them back).
    virtual void EchangeAmonts() {}

    // ---- what the calculations ask of the window (the project window's; the
    // defaults stand for a document without supplies, log or views)
    // The normal or backup supply, none before it is created.
    virtual TSource* Source(bool normale) const { return nullptr; }
    // The supply dialog as one undoable action.
    virtual void EditSource(bool normale) {}
    // Loads the distribution `reference` as the downstream record (FRecFer.Aval).
    virtual bool LitAval(const QString& reference) { return false; }
    // Writes the board (busbar trunking) fed by `rec` from its new downstream record.
    virtual void EcritTabAval(int index, const TRecCir& rec, const TRecTab& oldAval, TRecTab aval) {}
    virtual void EcritKanAval(int index, const TRecCir& rec, const TRecKan& oldAval, TRecKan aval) {}
    // The upstream data of `rec` (none: of the current distribution), normal and backup.
    virtual bool MajAmont(TRecCir* rec, bool fromSource) { return false; }
    // While a work that reads many records lasts (a calculation run), they are
    // read through one view of the working copy instead of one file read each;
    // the calls nest (see TRecordReads).
    virtual void BeginRecordReads() {}
    virtual void EndRecordReads() {}
    // Composition of the vital network around a circuit (0 when sound), with
    // the reference of the faulty element.
    virtual uint8_t ReseauVitalOk(const TRecCir& rec, QString& faulty) { return 0; }
    // The circuit's state line in the calculation log, when logging.
    virtual void AfficherEtatCir(const TRecCir& rec) {}
    // A line of the calculation log that no box shows, written also while
    // alerts are ignored: what explains a state a silent run leaves.
    virtual void LogLine(const QString& ref, const QString& msg, TMsgDlgType type) {}
    // A log section of a bulk operation: opened (the report option forced on,
    // CalAval set; the previous report option returned) and closed.
    virtual bool BeginLog(const QString& title, bool initial) { return false; }
    virtual void EndLog(bool avecRapport) {}
    // A section of the calculation log opened and closed directly.
    virtual bool StartLog(const QString& title) { return false; }
    virtual bool StopLog() { return false; }
    // A window message to the active work view (0 without one).
    virtual intptr_t SendDocActive(uint32_t msg, intptr_t wParam, intptr_t lParam) { return 0; }
    // The state images of the distribution tree.
    virtual void MajDistribTV() {}
    TEditServices EditServices;
    bool FaTrier = false;
    bool bSetCurTab = false;
    int FCompteurBoucle = 0;
    // Non-calculated utility domain of a board (style filters), none: calculated.
    std::function<bool(const QString& repTab)> TabIsC14100;
    // The style filter of the network examined last (0 none, 1 vital circuits,
    // 2 utility domain), read by the style selector.
    uint8_t FFiltreStyles = 0;
    // The new-circuit button replaces the selected circuit ("Remplacer circuit").
    bool FIsReplaceCir = false;
    // A style typed in a view is followed by the question of what it takes over.
    bool FAfficherRepriseStyle = false;
    bool NePasAvertirChangeModePose = false;
    // The columns left empty in the row being entered (bit c: column c).
    std::bitset<256> ChpsVides;
    // The circuit being edited (its number in the circuit list; beyond the
    // count for a new circuit).
    int32_t PositionCir = 0;
    // Non-calculated utility domain of a busbar circuit (its style filter), none: calculated.
    std::function<bool(const TRecCir& busbar)> CirIsC14100;

    // -- current distribution and small services
    TCurDistrib FCurDistrib;
    // The distribution and the element (a circuit's mark) another window
    // asks the work views to go to (message 1457).
    QString FCurDistr, FCurElemName;
    const TCurDist& CurTabIdx() const { return FCurDistrib.FCurTabIdx; }
    virtual void SetCurTabIdx(const TCurDist& value) = 0;
    // Loads the current distribution's record into DonDist with its upstream data.
    virtual bool ChargeCurTab() = 0;
    // Loads the distribution fed by circuit `repCir` into FRecFer.Aval.
    virtual bool ChargeAval(uint8_t typeRecepteur, const QString& repCir) = 0;
    const std::vector<int32_t>& CirDistrib() const { return FCurDistrib.FPCirDist; }
    // The circuit-list number of row `item` (1-based) of the current distribution, 0 when none.
    int NoCirLoc2Gbl(int item) const;
    void GestRecalcChem(const TRecChem*, const TRecChem*, bool) {}
    TShowVision ShowGrid() const { return FShowGrid; }
    bool FSprFindCir_FilterJdB = false;
    TShowVision FShowGrid = TShowVision::tvNone;
    // The open enclosure composition of the project (0: none; this system has
    // no enclosure composition engine, so none is ever opened).
    int32_t FSessionMEA = 0;
    bool FHidingLibrary = false;
    // The views and panels of the window (none while it has none).
    TProjectViews Views;
    TUnifTab* UnifTab = nullptr;
    // -- what the work views use of the window
    // The symbol-library grid and the four find-result grids.
    TCustomFSpread8* FSpreadBiblio = nullptr;
    TCustomFSpread8* FSprFindCir = nullptr;
    TCustomFSpread8* FSprFindDist = nullptr;
    TCustomFSpread8* FSprFindIndice = nullptr;
    TCustomFSpread8* FSprFindBiblio = nullptr;
    virtual bool IsAuxiliaryGrid(const TCustomFSpread8* grid) const = 0;
    // The window's active control: the widget inside the window that has the focus, else none.
    virtual QWidget* ActiveControl() const = 0;
    // The project may not be modified: its modifications are forbidden (the
    // user's choice, its standard missing). A project opened read-only can be
    // edited and saved under another name, so it is not refused here.
    bool GetModifInterdite() const { return FLectureSeule; }
    // The work views by view kind (tvTableur .. tvChemins); none for the other kinds.
    TWorks* FWorks[4] = {nullptr, nullptr, nullptr, nullptr};
    TSelCrbFrm* SelCrbFrm = nullptr;
    TListeCirClasseConso* ListeCirClasseConso = nullptr;
    // The window's own consumption-class list (ListeCirClasseConso points at it).
    std::shared_ptr<TListeCirClasseConso> FListeCirClasseConso;
    // The quick-entry grid is to be reloaded (consumption factors changed).
    bool RefreshSpread = false;
    // The project's configuration database (its copies of the cable, standard
    // receiver and consumption class tables), none while not open; not owned.
    platform::SqlConnection* DB_CFG = nullptr;
    // The file-output settings of the project's documents ("ParamFichier" rows).
    std::vector<QVariantMap> FParamFichier;
    // The window's cable catalogue and standard receivers.
    std::shared_ptr<TFerCables> FerCables;
    std::shared_ptr<TPuisStd> PuisStd;
    // Loads the catalogue of the supply being edited into FRecCan.DtaCons2
    // from the catalogue folder for
    // nature 1 (transformers) or 2 (generator sets).
    virtual void DonAppGen(uint8_t nature, const QString& fichier) = 0;
    // The calculation work record of the circuit being calculated.
    TRecCan FRecCan;
    // Recreates the project's cable tables in its configuration database.
    std::function<void()> CheckInfosTableCables;
    TPrintModuleDatasets* PrintDatasets = nullptr;
    // The style base kinds offered for editing (style definitions of the project).
    std::function<std::set<uint8_t>()> GetStyleMasque;
    static QString NettoieNomFichier(const QString& fileName);
    static QString CouleurValeur(uint8_t a, uint8_t b, double value);
    // ================= the project file: opening, reading, saving =================
    QString FFileName;                 // the project file
    bool FOnlyRead = false;            // opened read-only
    TTypeVers FVersInitiale = tv_None; // origin of the document
    TCertify FOrigineVersion{};        // the header the file had when opened
    QString FIndiceOuverture;          // the general revision index at the last opening or save
    TOptPrintAfr FParamImp{};          // print parameters ("QMI" chunk)
    TWorkingFolder FWork;              // the private working folder and its side files
    bool FStyInclus = false, FCfgInclus = false, FBibInclus = false, FDevInclus = false, FCSFInclus = false;
    // The side-file chunk of the opened file when it could not be unpacked:
    // written back unchanged while the side-file folder holds no file.
    QByteArray FCsfNonLu;
    bool StreamIdxPresent = false;
    bool FOpenAborted = false;
    bool FSavingFile = false;
    bool SaveBeforeClose = false;
    bool FFlag_REWRITEFILE = false;
    bool FLoadAborted = false;       // the rewrite of a repaired or very old file failed
    bool FFlag_LectureForcee = false; // the file is being read again after its rewrite
    bool FNePasExecuterImport = false; // the automatic import is not run for this opening
    QString FNewNameForRecup; // the name a repaired or very old file must be saved under
    bool FileUpdated = false;
    bool FLectureSeule = false;
    bool SaveHistoryCreate = false;        // the save-history table was created while reading
    bool FVerInitiale52 = false;           // the file came from version 5.2
    bool FBilanBilanCompletAFaire = false; // the complete power balance is due at the end of the opening
    // The standard's calculation references and kind for the record updates of
    // an opening; none set: those of the standards record in FRecCan.DefVar.
    std::function<TStandardRefs()> StandardRefs;
    // The cable-route view's two grids as their rows of tab-separated cells
    // ("EPC": cross-sections, "NTI": routes), and whether each must be recalculated.
    QStringList FGridCoupes, FGridItineraires;
    bool FRecalcCoupes = true, FRecalcItine = true;
    // Captions of the distribution tabs, in order (none: the lists' order).
    std::function<QStringList()> DistribTabCaptions;

    // ---- life cycle
    QString FOriginalFileName;
    bool FReopen = false;
    bool FFermetureEnCours = false;
    // The network check is adapting the network types of the project.
    bool FVerificationEnCours = false;
    bool TriCirsEncours = false; // circuits are being put in diagram order
    virtual bool ModifInterdite() const = 0;
    // The name a new project is saved under when the close question is answered Yes.
    std::function<QString()> SaveAsName;
    // Loads the localized "Non" and "Oui" that the project windows' lists show (start-up).
    static void LocalsLoaded();
    bool IsNewFile() const { return FVersInitiale == tv_NewDoc || FVersInitiale == tv_CorruptFile; }

    // ---- configuration database of the project
    // The connection to the project's configuration database; made on first use.
    std::unique_ptr<platform::SqlConnection> FCfgDb;
    // The catalogue code's connection to the same database (DB_CFG points at it).
    std::unique_ptr<platform::SqlConnection> FCatalogueCfg;
    QString FDBNameCFG;
    bool GetIsNewFile() const override { return IsNewFile(); }
    bool GetFileUpdated() const override { return FileUpdated; }
    void SetFileUpdated(bool value) override { FileUpdated = value; }
    TTypeDoc GetTypDoc() const override { return FTypDoc; }
    TCertify GetOrigineVersion() const override { return FOrigineVersion; }
    TOptPertesJoule GetOptPertesJoule() const override { return FOptCalc.OptPertesJoule; }
    const QString& FileName() const { return FFileName; }
    // The conversion question: 0 cancel, 1 convert a study, 2 convert an
    // as-built project, 3 convert and open read-only, 4 the same as built;
    // none set: a Yes/No box.
    std::function<int(const QString& question)> AskConversion;
    // The question before a project of the 16-bit era is converted: true for
    // "Oui"; none set: a Yes/No box.
    std::function<bool(const QString& question)> AskOlderConversion;
    // Copies the project's outside files into the folder of `newFileName` (never replacing a file there).
    void CopieExternalFile(const QString& newFileName);
    // The usage events of a save: the program keeps no usage tracking, so none
    // is sent.
    void SendSaveUsage() {}
    bool FAffaireInstallee = false; // an installed project, calculated on opening and saved under a new name
    // The whole-project calculation, shown in its dialog (interactive) or
    // silent, only the locked circuits recalculated (installed); none set:
    // not calculated.
    std::function<void(TProjectDocument& doc, bool interactive, bool installed)> CalculGlobalAffaire;
    // Opens the circuit sheet on circuit number `num`; true when it was validated.
    // None set: no circuit sheet, nothing opens.
    std::function<bool(int num)> SaisCir;
    // A global calculation of this project is under way.
    bool FCalculEnCours = false;
    // The phase balancing of the normal then backup supply (project-wide
    // studies); none set: nothing to balance.
    std::function<bool(TProjectDocument& doc)> EquilibrerPhases;
    std::unique_ptr<platform::SqlConnection> FSymbolesLib;
    QString FTabSymb[12];
    // Passwords of a protected file: asks for one (masked); false when cancelled.
    // `prompt` never holds the password; none set: a masked input dialog.
    std::function<bool(const QString& prompt, QString& password)> AskPassword;
    // A modification password: 1 the right password was given, 2 read-only, 0 cancel.
    std::function<int(const QString& fileName, const QString& writePassword)> AskWritePassword;
    QString FArchiveFolder; // private folder of an extracted archive
    // The lock on the project file held while it is open.
    platform::TFileLock FFileLock;
    // Settings of a save (the main window's, or set by the caller).
    struct TSaveSettings {
        bool fastSave = true;
        bool incrementalSave = false;
        bool backupOnNewIndice = false;
        bool askInfos = false; // the information dialog on a first save or a save under a new name
    } FSaveSettings;

protected:
    explicit TProjectDocument(QObject* parent = nullptr);
    void SetCaption(const QString& caption) { FCaption = caption; }

    std::unique_ptr<QFile> FhTmpFileAfr;
    QFile* FhFileAfr = nullptr;
    QString FTmpFileName;
    TDocState FDocState = tsNone;
    TUndoRecorder* FFerUndo = nullptr;
    bool FAffModified = false;
    bool FInDebug = false;
    TLogDial* FLogDial = nullptr;
    std::unique_ptr<TListLibre> FRecLibre;
    QHash<QString, QStringList> FRaisonsErreur;

private:
    QPointer<QWidget> FHostWidget;
    QString FCaption;
    // The views it parents go with the document.
    std::unique_ptr<QWidget> FOwnViewParent;
};

// The records read through one view of the working copy while it lives.
class TRecordReads {
public:
    explicit TRecordReads(TProjectDocument& doc) : FDoc(doc) { FDoc.BeginRecordReads(); }
    ~TRecordReads() { FDoc.EndRecordReads(); }
    TRecordReads(const TRecordReads&) = delete;
    TRecordReads& operator=(const TRecordReads&) = delete;

private:
    TProjectDocument& FDoc;
};

} // namespace fer
