#pragma once
// The board form: the pages of one distribution board, their editors bound
// to the board record through the record dataset "FerTabs". It edits private
// copies of the board and of its UPS; the caller reads them back after OK.
#include "boardforms/distribution_form_base.h"
#include "records/rec_cir.h"
#include "symbols/protection_tables.h"
#include "symbols/symbols.h"

#include <QStringList>
#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QAction;
class QMenu;

namespace platform {
class TcxStyle;
class TcxCategoryRow;
class TcxCustomRow;
}

namespace fer {

class TArmoireQry;
class TInfosArmoireForm;
class TStringListConst;

class TTabForm : public TDistributionFormBase {
public:
    explicit TTabForm(TProjectDocument& doc, QWidget* parent = nullptr);
    ~TTabForm() override;

    // Loads the board, its UPS and the current mode (the calling circuit's
    // mode when opened from a circuit) and finishes the first initialisation.
    void FirstInit(const TRecTab& rec, const TRecASI& asi, uint8_t modeTab);
    uint8_t GetModeTabActuel() const;
    bool AvecAlimN() const;
    bool AvecAlimS() const;
    void DispositionN();
    void DispositionS();
    // The OK button: brings the edited copy to a consistent state.
    void BtnOKClick() override;
    // The page shown changed: the page left is finished, the one shown is
    // prepared (feeders, criteria, protection rows, the pages made of other forms).
    void PCTableauChange();
    void PCTableauPageChanging(QWidget* left);
    // The board is treated as modified at OK (set by the caller).
    bool CirForceModif = false;
    // The enclosure page: the board's sheet loaded once into the enclosure
    // dataset (a new sheet from the project's defaults). A sheet that cannot
    // be read is told once and its page stays read-only.
    bool EditArmoire();
    // Whether the enclosure sheet of the board is open (its query active).
    bool ArmoireOuverte() const;
    void InitialiseQry(const QString& guid);
    void BtnDefValuesClick();
    // The choice mode of a supply's incoming device normalised after a change.
    void MajModeChoix(bool backup);
    // The Protection page: the inspector rows of one supply laid out by its
    // device, its choice mode and its catalogue record; may change `rec`.
    void GereChampsProtN(TRecTab& rec) { GereChampsProt(rec, false); }
    void GereChampsProtS(TRecTab& rec) { GereChampsProt(rec, true); }
    void GereChampsProt(TRecTab& rec, bool backup);
    void ValideProtection(const TRecTab& rec, bool initialisation);
    // The setting rows of a supply (`editable`: its settings are offered)
    // and the four flags of DataTab they decide.
    void GereReglagesProt(bool editable, int32_t fileKind, bool backup);
    // The delay rows of a supply and the catalogue-file format they follow.
    void MajLignesRetard(bool backup);
    // The pole arrangements a supply's device may have, best first (0 ends).
    std::array<uint8_t, 8> PossiblePoles(bool backup);
    // The settings are offered: the supply applies and a rating is set.
    bool ReglagesEditables(bool backup) const;
    // User changes of a supply's device kind and indirect-contact protection.
    void dxProtTabChange(bool backup);
    void dxProtUCChange(bool backup);
    // The lock from the feeders (or the project), and the read-only state of
    // each supply's incoming-device editors by mode.
    void VerrouTab();
    void EtatChampsAlimN(bool readOnly) { EtatChampsAlimSide(false, readOnly); }
    void EtatChampsAlimS(bool readOnly) { EtatChampsAlimSide(true, readOnly); }
    void EtatChampsAlim();
    // Hides the codes of a mask (bit n: code n) in a field's list and its editors.
    void MasqueListeChamp(const QString& field, std::int64_t mask);
    // The device kinds a supply offers by what feeds it; the indirect-contact
    // protections a board offers.
    void MasqueProtTab(bool backup);
    void MasqueProtUC(bool backup);
    // The choice modes: the menu of a supply, the Protection row's buttons
    // (0 the device, 1 the mode menu) and the choice in each mode.
    void ppModesPopup(bool backup);
    void ProtectionRowButtonClick(bool backup, int button);
    void dxProtFamilleButtonClick(bool backup);
    void ChoixFerlanClick();
    void ChoixUtilisateurClick();
    void ChoixHorsCatalogueClick();
    void PpModesChange(bool backup);
    void PrepareFicConstTab(bool backup);
    void ChoisirProtectionTab(bool backup);
    bool ChoixProtectionTab(TRecCir& pseudo, bool backup, TRecTab& rec);
    bool ChoixHorsCatalogueTab(TRecCir& pseudo, bool backup);
    QMenu* ppModesN = nullptr;
    QMenu* PpModesS = nullptr;
    bool isSecoursSelected = false;
    uint8_t FModeChoix = 0;
    // The choice runs from the Protection row's device button (not the menu).
    bool FChoixDepuisBouton = false;
    // The setting rows' own handlers: a typed rating forces a catalogue
    // device; the forced box; the instantaneous switch; logic selectivity.
    void CalProtRowChange(bool backup);
    void FamProtForceRowChange(bool backup);
    void IInstantOnOffRowChange(bool backup);
    void IsSelLogicRowChange(bool backup);
    // Arc-fault detection checked or cleared; its kind's row shown with it.
    void ProtArcFaultRowChange(bool backup);
    void AfficheTypeDefautArc(bool show, bool backup);
    // The inspectors' menus: the head protection's curves copied.
    void PopupMenuCrbePopup(bool backup);
    void ActionCopyCrbeExecute(bool backup);
    QAction* ActionCopyCrbeN = nullptr;
    QAction* ActionCopyCrbeS = nullptr;
    // The symbol lines of the supplies' arrival columns: read at opening,
    // rebuilt for a new incoming device, written back at OK when changed.
    int ColonneArrivee(uint8_t type) const;
    bool LigneArrivee(bool backup, TRecCir& pseudo);
    void LitSymbolesTab();
    void RemplaceSymboleProtTab(bool backup);
    void EcritSymbolesTab();
    TSymbolLine FSymbolesTabN{}, FSymbolesTabS{};
    TProt3 FProt3N{}, FProt3S{};
    std::array<bool, 2> FSymbolesModifies{}; // normal, backup
    // The further devices of a supply's arrival column (command device and
    // thermal relay) by what its symbol line holds, and the auxiliaries.
    void BuildDeviceRows(platform::TcxDBVerticalGrid* grid, bool backup);
    bool SymbolePresent(int what, bool backup) const;
    // For the symbol pictures: the cell of the head protection in the symbol
    // line of the supply whose inspector holds the row or editor (1 to 10);
    // 0 for another control, no device (kind 15) or no such symbol.
    int IndexSymboleProt(const QObject* rowOrEditor) const;
    // The pictures of the inspectors' device categories: for each supply the
    // head protection, the command device and the thermal relay drawn from
    // the project's symbols (white when absent), normal 0-2, backup 3-5.
    void InitImagesSymboles();
    bool MajLignesAppareil2(bool backup);
    bool MajLignesAppareil3(bool backup);
    void MajLignesDispositifs(bool backup);
    // The technology and current-limiter rows of a supply's device, by kind.
    void MajLignesDescription(bool backup);
    void MajLignesAuxiliaires(bool backup);
    void CdeIntegreRowChange(bool backup);
    // `device` 0 the head protection, 1 the command device, 2 the relay.
    void AuxiliairesRequisButtonClick(bool backup, int device);
    bool ChoixAuxiliairesTab(QString& codes, QString& display, const QString& deviceMark);
    // The button of an available-auxiliaries row: the supply it belongs to.
    void AuxiliaireDispoButtonClick(bool backup);
    bool FProtectionModeSecours = false;
    // The focused row of a supply's inspector is an auxiliaries row (its
    // device, and whether it holds the required ones); on the Protection page only.
    bool AuxiliairesFocalises(bool backup, int& device, bool& required) const;
    // The focused required-auxiliaries row copied (its text and its codes
    // under the program's own clipboard format), or the codes pasted into it.
    void CopierAuxiliaires(bool backup);
    // True when the codes were pasted; any paste marks the form modified.
    bool CollerAuxiliaires(bool backup);
    static bool ClipboardHoldsAuxiliaires();
    QAction* Copier2 = nullptr;
    QAction* Copier3 = nullptr;
    QAction* MenuPastN = nullptr;
    QAction* MenuPastS = nullptr;
    // The protection row's text of a supply.
    QString ProtectionRowText(bool backup) const;
    // The catalogue-file row of a supply: the kind's file list (none when the
    // kind has no catalogue files), the file shown by its title, the choice
    // dialog, the validation of a title (an empty one: out of catalogue; true
    // when the file changed), the maker code of the file, the file check.
    const TStringListConst* FicConstList(bool backup) const;
    QString FicConstDisplayText(bool backup) const;
    void ShowFicConstText(bool backup);
    void FicConstTRowButtonClick(bool backup);
    bool FicConstTRowValidate(bool backup, const QString& text);
    void FicConstTRowChanged(bool backup, bool initialize);
    void ReInitCodeConstTKR();
    void VerifFicConstTab(bool backup);
    bool FFicConstNOk = true, FFicConstSOk = true;
    bool ConstructeurNChange = false, ConstructeurSChange = false;
    // The titles chosen in this form, latest first.
    QStringList FRecentFicConstN, FRecentFicConstS;
    // The setting rows: a value typed is checked when its row is left (or
    // the page); the hints give the ranges of the device.
    bool IsSettingRow(const platform::TcxCustomRow* row, bool* backup = nullptr) const;
    QString RowText(const platform::TcxCustomRow* row) const;
    void WatchSettingRows(platform::TcxDBVerticalGrid* grid, bool backup);
    void ProtInspectorItemChanged(bool backup, platform::TcxCustomRow* left, platform::TcxCustomRow* focused);
    void IrDiffTRowExit(platform::TcxCustomRow* row);
    bool AjusteReglageTab(bool backup, platform::TcxCustomRow* row, bool& again);
    void TexteReglagesTab(bool backup);
    // The setting rows' hints of each supply shown with a breaker.
    void InitHintsReglages();
    bool FFieldModified = false;
    bool FChangeNodeForce = false;
    platform::TcxCustomRow* FRowChanged = nullptr;
    QString FOldValueN, FOldValueS;
    uint8_t FOldProtBase = 15;
    uint8_t FOldProtUC = 0;
    int32_t FTypeFichierN = 0, FTypeFichierS = 0;
    // The enclosure sheet was written back by OK.
    bool QryUpdated = false;
    // The enclosure page is read-only (not the board's own edit, project
    // locked, or its sheet could not be read).
    bool ArmoireReadOnly() const;

    std::unique_ptr<TRecCir> RecCir; // the calling circuit; none when not opened from a circuit
    TRecCir DonCirN{}, DonCirS{};
    bool FSecSepare = false;
    bool FAvecProtNormal = true, FAvecProtSecours = false;
    bool FCirVerrouille = false;
    float MemKfoison = 0;

    // Components, named as the form's own.
    QTabWidget* PCTableau = nullptr;
    QWidget* TSTableau = nullptr;
    QWidget* TSIntensite = nullptr;
    QWidget* TSDivers = nullptr;
    QWidget* TSProtection = nullptr;
    QWidget* TSICC_Du = nullptr;
    QWidget* TSImpedance = nullptr;
    QWidget* TSSchematique = nullptr;
    // "Copier": the impedances seen by the board kept for a new project fed
    // by it; offered while the board's data hold for that.
    void BtnCopierClick() override;
    bool CopierPermis() const;
    // The upstream data as stored, and the ratios of an LV/LV transformer on the way.
    TTabInfoData DonInfoData{};
    TCalculASI FCalculASI{};
    double FKuSrceBTBTN = 1.0, FKuSrceBTBTS = 1.0;
    // Fed directly by the project's sources.
    bool FIsSource = false;
    platform::TcxDBVerticalGrid* ProtNInspector = nullptr;
    platform::TcxDBVerticalGrid* ProtSInspector = nullptr;
    // A row of a supply's inspector by its name without side ("ProtectionRow"
    // gives ProtectionNRow or ProtectionSRow).
    platform::TcxCustomRow* ProtRow(const QString& name, bool backup) const;
    QWidget* TSArmoire = nullptr;
    QWidget* PnlArmoire = nullptr;
    QCheckBox* CHKDefaultOpts = nullptr;
    QPushButton* BtnDefValues = nullptr;
    // "Test ASI...": the UPS check of the calling circuit, shown only with the
    // comparison setting on and a UPS found upstream.
    QPushButton* btVerifASI = nullptr;
    bool VerifASIPossible() const;
    void btVerifASIClick();
    TInfosArmoireForm* FInfosArmoireForm = nullptr;
    std::unique_ptr<TJvKprFerDataset> FerArmoire;
    platform::TcxDBVerticalGrid* InspTableau = nullptr;
    platform::TcxDBVerticalGrid* InspIntensite = nullptr;
    platform::TcxDBVerticalGrid* InspDivers = nullptr;
    platform::TcxCategoryRow* PnlSrcNormale = nullptr;
    platform::TcxCategoryRow* PnlSrcSecours = nullptr;
    platform::TcxDBEditorRow* dxRepTab = nullptr;
    platform::TcxDBEditorRow* dxUsTab = nullptr;
    platform::TcxDBEditorRow* dxU0Tab = nullptr;
    QLabel* ShortStyle = nullptr;
    QLabel* Label1 = nullptr;
    // The board's part in a vital supply, under the vital-supply standards.
    QLabel* LblTabVital = nullptr;
    // The title labels: the mark, "Tableau alimenté par : N/S" (the slash only
    // between two names).
    void MajTitresTab();
    // LblTabVital: the kind of VitalTab in the pick list of the dataset's
    // field "VitalTab", shown for a vital board under a vital-supply standard.
    void AfficheTabVital();
    // The balance page's rows by the supplies, the balance unit and a DC
    // network; pending phase balancing clears the stored per-phase figures.
    void InitIntensites();
    // A temperature or derating option changed: the feeders it concerns are to recalculate.
    void MarqueAmontARecalculer(const QString& editorName);

    // The lock's and the edit commands' board rules: a lock toggled applies
    // the read-only states again; the protection inspectors take clicks while
    // locked; a required-auxiliaries row takes the clipboard's codes.
    void WireFormCommands();
    // A required-auxiliaries row is focused on the Protection page (normal
    // inspector first), and the paste into it.
    bool AuxRequisFocalise() const;
    void PasteAuxiliairesRequis();
    // The inspectors' menus: the edit command cut.
    QAction* MenuCutN = nullptr;
    QAction* MenuCutS = nullptr;

private:
    void BuildTableauPage();
    void BuildIntensitePage();
    void BuildDiversPage();
    void BuildArmoirePage();
    void BuildProtectionPage();
    void IkPageShown();
    void ImpedancePageShown();
    // The upstream earth-fault impedance of each supply on the impedance page.
    void BuildZPhTeAmRows();
    void ShowZPhTeAm();
    void BuildProtInspector(platform::TcxDBVerticalGrid* grid, bool backup);
    void BuildDescriptionRows(platform::TcxDBVerticalGrid* grid, bool backup, platform::TcxCustomRow* parent);
    // A key typed in a supply's inspector.
    void ProtInspectorKeyPress(bool backup, QChar& key);
    // The catalogue-file format of a supply's device (1: a breaker file with settings).
    int32_t TypeFichier(bool backup);
    void dxProtTabEnter(bool backup);
    void InitChampsNonDB() override;
    QMenu* BuildModesMenu(bool backup);
    void RefreshFeeders();
    void ProtectionPageShown();
    // OK: a lock set or cleared here is the feeders' (or the source's).
    void WriteLock();
    QWidget* FPageActive = nullptr;
    bool SideLocked(bool backup);
    void EtatChampsAlimSide(bool backup, bool readOnly);
    // The location row: editable for a board the sources feed directly, unlocked.
    void EtatLieuTab();
    // OK: the enclosure dataset written into the board's sheet.
    void WriteArmoire();
    std::unique_ptr<platform::TDataSource> FArmoireSource;
    platform::TcxDBEditorRow* dxZPhTeAmN = nullptr;
    platform::TcxDBEditorRow* dxZPhTeAmS = nullptr;
    std::unique_ptr<TArmoireQry> Qry;
    bool FArmoireEchec = false;
    void dxRepTabValidate(QVariant& displayValue, QString& errorText, bool& error);
    bool ASIPossible() const override;
    bool OptionsNeedRecordType() const override { return true; }
};

} // namespace fer
