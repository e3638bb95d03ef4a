#pragma once
// The circuit sheet dialog "Fiche circuit": the pages of one circuit in a
// stacked widget chosen from a navigation tree, bound to TCirFormModel.
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/circuit_pred_succ.h"
#include "circuitsheet/circuit_protection_modes.h"
#include "circuitsheet/complementary_grid.h"
#include "circuitsheet/complementary_row_edits.h"
#include "circuitsheet/complementary_results.h"
#include "circuitsheet/data_grid_layout.h"
#include "circuitsheet/protection_kind_fields.h"
#include "circuitsheet/required_auxiliaries_clipboard.h"

#include <QDialog>
#include <QIcon>
#include <QList>

#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QMenu;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QDoubleSpinBox;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace fer {

class TNumericFieldGuard;

class TProjectDocument;
class TSheetDistributions;
class TSheetPrintMenu;
class TFormPlacement;
class TSettingEditorsPanel;
class TDetailPanels;
class TSheetNavigation;
class TNavigationPane;
class TSheetCurvePages;
class TSheetPageActions;
enum class TSheetPage;

class TCirForm : public QDialog {
    Q_OBJECT
public:
    TCirForm(TProjectDocument& doc, QWidget* parent);
    ~TCirForm() override;

    // Loads circuit `rec` (number `no`) into the sheet.
    void FirstInit(const TRecCir& rec, int no, bool interne);
    // Makes the page named `name` ("TSCircuit", "TSConformite") current.
    void SetActivePage(const QString& name);
    QString ActivePage() const;

    TCirFormModel& Model() { return FModel; }
    // The print button "Imprimer la fiche" and its drop-down.
    TSheetPrintMenu& PrintMenu() { return *FPrintMenu; }
    TCirPredSucc& PredSucc() { return FPredSucc; }
    TSheetDistributions& Distributions() { return *FDistributions; }
    TCirProtectionModes& ProtectionModes() { return FModes; }
    TProtectionKindFields& ProtectionKinds() { return FKinds; }
    // The detail buttons of the protection, cable and receiver panels.
    TDetailPanels& Details() { return *FDetails; }
    // The panel of the navigation tree, pinned or collapsing.
    TNavigationPane& NavigationPane() { return *FNavigationPane; }
    // The "Onglets" commands that show or hide pages.
    TSheetPageActions& PageActions() { return *FPageActions; }
    // The curve pages and the selectivity buttons.
    TSheetCurvePages& CurvePages() { return *FCurvePages; }
    const TDonneesComplementaires& DonneesComplementaires() const { return FDonneesComplementaires; }

    // Controls, named after the sheet's fields.
    QLabel* LongStyle = nullptr;
    QLabel* ShortStyle = nullptr;
    QLabel* LblEtat = nullptr;
    QLabel* LblCirNonCalc = nullptr; // how far the circuit is calculated, with its reason
    // The navigation tree: the sheet's pages and the docked forms' pages.
    QTreeWidget* ItemsPanel = nullptr;
    QStackedWidget* PCCircuit = nullptr;
    QLineEdit* dxRepCir = nullptr;
    QComboBox* dxTabAmont = nullptr;
    QComboBox* dxJdbAmont = nullptr;   // the busbar of the board upstream
    QSpinBox* dxDistOrigine = nullptr; // along an upstream busbar trunking
    QComboBox* dxModeCir = nullptr; // the feeding mode
    // "Tableau raccordé": the normal board a backup feeder of a board joins.
    QComboBox* dxRaccordNS = nullptr;
    // The cable's installation method, conductor metal and proximity factor.
    QComboBox* dxTypCable = nullptr; // "Type de câble utilisé"
    QComboBox* dxCabMode = nullptr;  // "Pôles"
    QComboBox* dxPose = nullptr;
    QComboBox* dxAmeCable = nullptr;
    QDoubleSpinBox* dxKN = nullptr;
    QLineEdit* dxzDesiCir = nullptr;
    QComboBox* dxIndice = nullptr; // the circuit's revision index
    QLineEdit* dxPtRecepteur = nullptr; // "Lieu:"
    QLineEdit* dxConsommation = nullptr;
    // The receiver panel: count, diversity and utilisation factors, efficiency.
    QSpinBox* dxNbRecept = nullptr;
    QSpinBox* dxDist1erRecep = nullptr; // the first receiver's distance
    QLineEdit* dxRepRecepteur = nullptr; // "Repère du récepteur"
    QString FOldJdbAVal;                 // the receiver mark before the user typed one
    QDoubleSpinBox* dxKFoison = nullptr;
    QDoubleSpinBox* dxkUtil = nullptr;
    QDoubleSpinBox* dxRendement = nullptr;
    QDoubleSpinBox* dxDBDUVariat = nullptr; // the drive's internal voltage drop (%)
    QComboBox* dxClassConso = nullptr;
    QDoubleSpinBox* dxSimult = nullptr;
    QToolButton* dxSimultButton = nullptr;
    // The receiver's name, its list button and the standard-power box.
    QLineEdit* dxNomRecepteur = nullptr;
    QToolButton* btRecStd = nullptr;
    QCheckBox* dxUsePStd = nullptr;
    QComboBox* dxContenuRecepteur = nullptr;
    QComboBox* dxHarmonic = nullptr;
    QSpinBox* dxTauxHarmo = nullptr;
    QCheckBox* dxIsCirIntermitent = nullptr;
    QCheckBox* dxCirBoucle = nullptr;
    // "Sécurité incendie": the circuit's correction factors at 1.
    QCheckBox* dxFireSafety = nullptr;
    QCheckBox* dxIsPEAccole = nullptr; // "PE jointif"
    // The cable commands: counts × sections offered, the sections allowed.
    QToolButton* btNbcPh = nullptr;
    QToolButton* FiltreSectionsBtn = nullptr;
    QSpinBox* dxLongueur = nullptr;
    QDoubleSpinBox* dxDUMax = nullptr;
    QDoubleSpinBox* dxCosPhi = nullptr;
    QLineEdit* dxKT = nullptr;
    QToolButton* dxKTButton = nullptr;
    // "Complémentaire:": the factor of the external influences, with the
    // button of their dialog; "Correction totale:" the product of the factors.
    QDoubleSpinBox* dxKexp = nullptr;
    QToolButton* dxKexpButton = nullptr;
    QLineEdit* dxDBKCumule = nullptr;
    // "Classe CPR:": the cable's fire-reaction class and its forcing.
    QComboBox* dxClasse = nullptr;
    QCheckBox* dxClasseForce = nullptr;
    // The protection panel: the protection kind and the indirect-contact
    // kind, the overload coefficient, the device, its choice mode and its lock.
    QComboBox* dxProtBase = nullptr; // "Type de protection"
    QComboBox* dxProtUC = nullptr;   // "Protection aux contacts indirects"
    QDoubleSpinBox* dxkSurC = nullptr;
    QLabel* dxProtection = nullptr;
    // "Description de la protection", read-only, with its two buttons: the
    // device's choice and the allowed poles.
    QLineEdit* dxRefProt = nullptr;
    QToolButton* dxRefProtChoix = nullptr;
    QToolButton* dxRefProtPoles = nullptr;
    QToolButton* tlModeChoix = nullptr;
    QMenu* ppModes = nullptr;
    QAction* ChoixFerlan1 = nullptr;
    QAction* ChoixUtilisateur1 = nullptr;
    QAction* ChoixtechniqueTKR1 = nullptr;
    QAction* ChoixHorsCatalogue1 = nullptr;
    QCheckBox* dxDBVerrou = nullptr;
    // "Thermique": where the circuit's overload protection stands, among the
    // positions the circuit may use.
    QComboBox* dxDBPosThermique = nullptr;
    QCheckBox* dxRetardCCRequis = nullptr;
    QCheckBox* dxRetardDDRRequis = nullptr;
    QCheckBox* dxIsDeuxConParPole = nullptr;
    QLabel* dxCable = nullptr;
    QToolButton* btListeCab = nullptr; // the list of cable solutions
    QLabel* dxNeutre = nullptr;
    QLabel* dxPE = nullptr;
    QTabWidget* PCConformite = nullptr;
    QLabel* Panel1 = nullptr;
    QLabel* Panel3 = nullptr;
    QTreeWidget* dxInspectorAll = nullptr;
    QTreeWidget* dxInspectorDefaults = nullptr;
    QToolButton* BtnVerrou = nullptr;
    QToolButton* BoutCir = nullptr; // the project's calculation options
    QToolButton* btVerifASI = nullptr; // the check of the UPS upstream
    QPushButton* BtnCalcul = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnAnnuler = nullptr;
    QPushButton* BtnHelp = nullptr; // "Aide": the help of the page shown
    QWidget* TSDonneeSup = nullptr;
    QTreeWidget* dxInspCompEdit = nullptr;
    // "Critique/Sécurité": the critical and safety data of the circuit.
    QWidget* TSVital = nullptr;
    QTreeWidget* dxInspVital = nullptr;
    QWidget* TSResultSup = nullptr;
    // "Textes": the circuit's free texts and its complementary texts.
    QWidget* TSTextes = nullptr;
    QLineEdit* dxTexte36 = nullptr;
    std::array<QLineEdit*, 8> dxTexte{}; // dxTexte1 .. dxTexte8
    QLineEdit* cxTextEditDesigComp = nullptr;
    std::array<QLineEdit*, 3> cxTextesComp{}; // cxTextesComp1 .. cxTextesComp3
    // "Justifications complémentaires" of the circuit page.
    QLineEdit* cxJustificationSansPE = nullptr;
    QTreeWidget* dxInspCompl = nullptr;
    QWidget* TSTabAmont = nullptr;
    QWidget* TSTabAval = nullptr;
    QToolButton* BtnPred = nullptr;
    QToolButton* BtnSucc = nullptr;
    QToolButton* BtnAmont = nullptr;
    QToolButton* BtnAval = nullptr;

    void BtnCalculClick();
    // The length of the busbar trunking fed, on the "Aval" page, to be typed.
    void AllerLongueurKanAval();
    void BtnVerrouClick();
    void BtnOKClick();
    // The help context of the page shown, and its topic opened.
    int HelpContextActivePage() const;
    void BtnHelpClick();
    // The previous (`next` false) or next circuit of the work view.
    void BtnPredSuccClick(bool next);
    // The page "Données complémentaires" filled from the record.
    void InitDonneesComplementaires();
    // The pictures of the circuit's protection, second and third devices and
    // receiver (blank where its line has none), shown beside their sections
    // of the complementary page.
    void UpdateSymbolImages();
    const QList<QIcon>& ImagesSymboles() const { return FImagesSymboles; }
    // The page "Critique/Sécurité" refreshed by its rules.
    void InitPageVital();
    // The page "Résultats complémentaires" filled from the record.
    void InitResultatsComplementaires();
    const TResultatsComplementaires& ResultatsComplementaires() const { return FResultatsComplementaires; }
    void UpdatePredSucc();
    // The kind lists entered (their hidden kinds worked out again, a hidden
    // current kind replaced) and a kind chosen.
    void dxProtBaseEnter();
    void dxProtBaseChange(int index);
    void dxProtUCEnter();
    void dxProtUCChange(int index);
    // The upstream mark typed, then left: the circuit moves under the
    // distribution typed when the project accepts it; the sheet refreshes
    // itself once the move is done (WMMajAmont, queued).
    void dxTabAmontChange(const QString& text);
    void dxTabAmontExit();
    void WMMajAmont();
    // The distributions the circuit may hang from, as the mark's list.
    void UpdateListTabAmont();
    // Validates the sheet and asks the project window for the circuit upstream
    // or the first circuit of the distribution downstream.
    void BtnAmontClick();
    void BtnAvalClick();
    // The message those buttons leave for the project window once the sheet
    // closed (WM_CIRCUIT_SHEET_UPSTREAM or _DOWNSTREAM; 0: none).
    uint32_t MessageDemande() const { return FMessageDemande; }
    // The temperature factor's button: the factor of an ambient temperature.
    void dxKTButtonClick();
    // The complementary factor's button: the external influences of the
    // circuit in their dialog.
    void dxKexpButtonClick();
    // The list of the catalogue cables that suit the circuit; the one taken
    // becomes the circuit's.
    void btListeCabClick();
    void btVerifASIClick();
    void dxRefProtPolesClick();
    // The project's calculation options (the main window's command).
    void BoutCir_Click();
    // The receiver chosen from the standard receivers or a charging point's catalogue.
    void btRecStdClick();
    void FiltreSectionsBtnClick();
    // The "Requis" row of a device: its auxiliaries chosen in their dialog.
    void AuxiliairesRequisButtonClick(TAuxiliaires row);
    // The button of a catalogue row of the complementary data (the
    // protection's, the switch's, the thermal add-on's, the charging
    // point's): the catalogue choice dialog of the row's kind, placed at the
    // row, its entry taken as if typed.
    void CatalogueRowButtonClick(QTreeWidgetItem* item);
    // The layouts of the data grids ("Tableaux de données"): one column or
    // two; the one chosen is kept with the sheet's place.
    QAction* Table1Col = nullptr;
    QAction* Table2Col = nullptr;
    void ActTableau1ColExecute();
    void ActTableau2ColExecute();
    // The pop-up menu of the complementary page's "Requis" rows.
    QAction* Couper2 = nullptr;
    QAction* Copier2 = nullptr;
    QAction* Coller2 = nullptr;

    // The page shown is built again; the page being left commits its edits
    // before the new page shows (a print of the sheet runs both around it).
    void PCCircuitChange();
    void PCCircuitPageChanging();

    // Closed with `result`: the sheet's place and size are kept.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildCircuitPage();
    void BuildConformitePage();
    void AfficheChamps();
    void AfficheConformite();
    void UpdateEtat();

    TCirFormModel FModel;
    TCirPredSucc FPredSucc{FModel};
    TCirProtectionModes FModes{FModel};
    TProtectionKindFields FKinds{FModel};
    void BuildProtectionKinds(QWidget* page, QFormLayout* form);
    // The two kind lists filled from the hidden sets as they stand.
    void UpdateProtectionKinds();
    TSettingEditorsPanel* FSettingsPanel = nullptr; // owned by the circuit page
    void BuildProtectionPanel(QWidget* page, QFormLayout* form);
    void UpdateModeChoix();
    // The thermal position's list made again from the positions allowed.
    void dxDBPosThermiqueEnter();
    void dxDBPosThermiqueChange(int index);
    std::unique_ptr<TSheetDistributions> FDistributions;
    void BuildDistributionPages();
    void BuildDonneesComplementairesPage();
    TDonneesComplementaires FDonneesComplementaires;
    // What the complementary grid's rules ask of the sheet (messages, the
    // docked downstream form, the setting editors, the terminal blocks).
    TComplementaryHost FComplementaryHost;
    // The refusal of a consumption typed is being said (its field keeps the focus).
    bool FConsommationRefusee = false;
    void BuildComplementaryHost();
    TResultatsComplementaires FResultatsComplementaires;
    void BuildResultatsComplementairesPage();
    // A grid of sections filled from their rows (editable rows only when not read-only).
    void RemplitGrille(QTreeWidget* grid, const QList<TCompCategory>& categories, bool lectureSeule);
    // The editor of a catalogue row: its drop-down of recent entries and its
    // "..." button (CatalogueRowButtonClick).
    QWidget* CatalogueRowEditor(QTreeWidget* grid, QTreeWidgetItem* item, QComboBox* recents);
    // A row of the complementary data typed into.
    void dxInspCompEditChange(QTreeWidgetItem* item);
    bool FRemplitGrille = false;
    // The pages of the distributions around the circuit shown or hidden.
    void UpdateDistributionPages();
    // The tree's nodes of the docked forms' pages made again.
    void InitItemsPanel();
    // The pages hidden or shown as their commands and the sheet's rules say.
    void ShowPagesOfActions();
    void PageActionToggled(TSheetPage page);
    bool FRefilling = false;
    bool FSortieTabAmont = false; // the upstream mark's exit is running
    QList<QIcon> FImagesSymboles;
    uint32_t FMessageDemande = 0;
    void UpdateDistribButtons();
    // The selector "Tableau raccordé" (built in the circuit page's `form`),
    // shown and filled for the circuit, and its change by the user.
    void BuildRaccordNS(QWidget* page, QFormLayout* form);
    void UpdateRaccordNS();
    // The editors placing the circuit enabled as the record and a pending
    // backup connection allow.
    void UpdateSaisieAmont();
    void dxRaccordNSChange();
    void BuildCablePanel(QWidget* page, QFormLayout* form);
    void BuildRecepteurPanel(QWidget* page, QFormLayout* form);
    void BuildVitalPage();
    void BuildTextesPage();
    void BuildJustificationSansPE(QWidget* page, QFormLayout* form);
    void AfficheTextes();
    void BuildAuxiliairesRequis();
    void BuildTableauxDonnees();
    void AppliqueDispositionTableaux(TDispositionTableaux disposition);
    bool FTable1ColStocke = true;
    bool IsPageVitalActive() const;
    void UpdatePageVitalVisible();
    void dxInspVitalChange(QTreeWidgetItem* item);
    void UpdateRecepteurPanel();
    QFormLayout* FRecepteurForm = nullptr;
    void UpdateCablePanel();
    // The rows of the complementary factor and of the CPR class, built in
    // the cable panel's `form` and shown from the record.
    void BuildCoefficientComplementaire(QWidget* page, QFormLayout* form);
    void UpdateCoefficientComplementaire();
    void BuildClasseCPR(QWidget* page, QFormLayout* form);
    void UpdateClasseCPR();
    std::unique_ptr<TSheetPrintMenu> FPrintMenu;
    // Refuses the numbers typed outside their field's range.
    TNumericFieldGuard* FNumberGuard = nullptr;
    std::unique_ptr<TFormPlacement> FPlacement;
    TDetailPanels* FDetails = nullptr; // owned by the sheet
    TSheetNavigation* FNavigation = nullptr; // owned by the tree
    TNavigationPane* FNavigationPane = nullptr; // owned by the sheet
    TSheetCurvePages* FCurvePages = nullptr; // the curve pages and selectivity buttons, owned by the sheet
    TSheetPageActions* FPageActions = nullptr; // the page commands, owned by the sheet
    // The rows of the circuit page each detail button shows or hides.
    void AddDetailRows(QFormLayout* form);
};

} // namespace fer
