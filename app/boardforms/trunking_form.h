#pragma once
// The busbar trunking form ("Canalisation préfabriquée"): the pages of one
// trunking, their editors bound to the trunking record through the record
// dataset "FerKans". It edits a private copy; the caller reads it back
// after OK.
#include "boardforms/distribution_edit_state.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;

namespace platform {
class TDataSource;
class TcxDBEditorRow;
class TcxDBVerticalGrid;
} // namespace platform

namespace fer {

class IDistributionFormHost;
class TDistributionEditCommands;
class TDistributionFormLock;
class TDistributionSidePanel;
class TStringListConst;
class TJvKprFerDataset;
class TKprItemsPanel;
class TProjectDocument;

class TKanForm : public QDialog {
public:
    explicit TKanForm(TProjectDocument& doc, QWidget* parent = nullptr);
    ~TKanForm() override;

    // Loads the trunking (`modeCir` its supply mode; `recCir` the calling
    // circuit, none: the circuit named as its feeder) and ends the first
    // initialisation.
    void FirstInit(const TRecKan& data, uint8_t modeCir, bool isKAval, const TRecCir* recCir);
    // The record into the dataset (`rec` none: the form's own copy).
    void TransfertData(const TRecKan* rec);
    // The dataset back into the form's copy; true when it was being edited.
    bool RelireDonnees();
    void VerrouKan();
    void AffLPremAp();
    void PCCanalisationChange();
    // The candidate catalogue types for the feeder's currents, as the value
    // list of "RefKan".
    void RemplitReferences();
    // A catalogue type chosen at `position` (0-based) of the offered list.
    void dxTypKanTrChange(int position);
    void BtnOKClick();
    // The catalogue file: its title shown, picked in the choice dialog, and
    // a title validated (the file loaded, the types offered again, the
    // forced type dropped); true when the file changed.
    const TStringListConst* KanFileList() const;
    QString MRUCepText() const;
    void MRUCepButtonClick();
    bool MRUCepValidate(const QString& title);
    // Loads the catalogue file `file` of the base folder as the project's
    // trunking (or EV-charging link) catalogue; a missing file is said.
    void ChargeFichierKan(const QString& file);
    platform::TcxDBEditorRow* MRUCep = nullptr;
    QStringList FRecentCep;
    QString FRecentCepName; // the recent list FRecentCep comes from
    // The layout of the distribution type: an EV-charging link (type 5) is
    // laid by a method code, its coefficients given by their buttons, its
    // catalogue a ".kas" file; the others by a laying index, a ".kan" file.
    void AppliqueTypeDistr();
    void dxTypDistrKanPropertiesChange();
    // The method codes allowed for the feeder's cable as the laying list of
    // an EV-charging link; an empty laying takes the first.
    void RemplitPosesKas();
    void dxPoseKanChange();
    // "Forçage de la canalisation": checked, read back only; cleared, the
    // change committed and the types offered again.
    void dxTypKGforceChange();
    // The link's proximity and temperature coefficient buttons.
    void dxKNKanSPropertiesButtonClick();
    void dxKTKanSPropertiesButtonClick();
    void dxKTKanSPropertiesValidate(QVariant& displayValue, QString& errorText, bool& error);
    // The dataset back into the record; a change marks the form modified.
    bool Commit(const QString& field);
    bool SelectPage(const QString& pageName);
    bool ApplyOptChange();
    bool Modified() const { return FState.FModified; }
    TJvKprFerDataset& Dataset() { return *FerKans; }

    TProjectDocument& CurDoc;
    TRecKan FDataKan{};
    TRecKan FRecInitial{};
    TRecCir RecCir{};
    QString RepKanDeb;
    QString FInitalRepereTab;
    uint8_t ModeAliK = 1;
    bool FIsKanAval = false;
    bool FFromCir = false;
    bool FCirVerrouille = false;
    int FNbRecepteursSurCircuit = -1;
    float MemKfoison = 0;
    bool CirForceModif = false;
    IDistributionFormHost* Host = nullptr;
    // The candidate types offered (their texts, in the list's order).
    QStringList FReferences;

    QWidget* PanelDistribution = nullptr;
    TKprItemsPanel* ItemsPanel = nullptr;
    QTabWidget* PCCanalisation = nullptr;
    QWidget* TSKana = nullptr;
    QWidget* TSICC_Du = nullptr;
    QWidget* TSIntensite = nullptr;
    // The "Ik/ΔU" page: the values at the end of a transport run, at the
    // head of the others; one grid per supply in each panel.
    QWidget* PnlTransport = nullptr;
    QWidget* PnlPeigne = nullptr;
    platform::TcxDBVerticalGrid* PnlTransportN = nullptr;
    platform::TcxDBVerticalGrid* PnlTransportS = nullptr;
    platform::TcxDBVerticalGrid* PnlPeigneN = nullptr;
    platform::TcxDBVerticalGrid* PnlPeigneS = nullptr;
    void IkPageShown();
    // The "Intensités" page: one balance per supply the trunking is fed by,
    // in currents, with powers under a balance in a power unit.
    void InitIntensites();
    // The "Impédances" page: the upstream impedances per supply.
    QWidget* TSImpedance = nullptr;
    platform::TcxDBVerticalGrid* InspImpedance = nullptr;
    void ImpedancePageShown();
    // "Copier": the data at the trunking's head kept for a new project fed
    // by it; offered on that page while its data hold for that.
    QPushButton* BtnCopy = nullptr;
    void BtnCopyClick();
    bool CopierPermis() const;
    // The "Schématique" page: terminal-block options, the drawing number and
    // the incoming terminal block.
    QWidget* TSSchematique = nullptr;
    platform::TcxDBVerticalGrid* InspSchematique = nullptr;
    platform::TcxDBEditorRow* dxBornesSectionMaxNorme = nullptr;
    platform::TcxDBEditorRow* dxNumBornier = nullptr;
    void InitListeSectionsBornes();
    void dxBornesSectionMaxNormeExit();
    void ActiveBornes(bool on);
    void InitListeBorniers();
    void dxCablageBornierChange();
    void dxNumBornierChange();
    void dxNumBornierValidate(QVariant& value);
    QWidget* TSDivers = nullptr;
    platform::TcxDBVerticalGrid* InspKana = nullptr;
    platform::TcxDBVerticalGrid* InspIntensite = nullptr;
    platform::TcxDBVerticalGrid* InspDivers = nullptr;
    platform::TcxDBEditorRow* dxRepKan = nullptr;
    platform::TcxDBEditorRow* dxTypKanTr = nullptr;
    platform::TcxDBEditorRow* dxLPremApp = nullptr;
    platform::TcxDBEditorRow* dxTypDistrKan = nullptr;
    platform::TcxDBEditorRow* dxKNeuCharge = nullptr;
    platform::TcxDBEditorRow* dxU0Kan = nullptr;
    platform::TcxDBEditorRow* cxDBVerifIcw = nullptr;
    // The main window's recent list of the trunking's catalogue kind.
    QString RecentCepName() const;
    platform::TcxDBEditorRow* dxIsRaccToLEP = nullptr;
    platform::TcxDBEditorRow* dxTypKGforce = nullptr;
    platform::TcxDBEditorRow* dxPoseKan = nullptr;
    platform::TcxDBEditorRow* dxKNKan = nullptr;
    platform::TcxDBEditorRow* dxKTKan = nullptr;
    platform::TcxDBEditorRow* dxKNKanS = nullptr;
    platform::TcxDBEditorRow* dxKTKanS = nullptr;
    // The method codes an EV-charging link's laying list offers.
    QStringList FPosesKas;
    QLabel* Label1 = nullptr;
    // The trunking's part in a vital supply, under the standards that know one.
    QLabel* LblKanVital = nullptr;
    void AfficheKanVital();
    QPushButton* BtnOK = nullptr;
    QPushButton* Button2 = nullptr;
    // The lock button, the click filter and the keys; the edit commands.
    TDistributionFormLock* FLock = nullptr;
    TDistributionEditCommands* FEditCommands = nullptr;
    // The side navigation panel around ItemsPanel.
    TDistributionSidePanel* FSidePanel = nullptr;

private:
    QWidget* AddPage(const QString& name, const QString& caption);
    platform::TcxDBVerticalGrid* AddGrid(QWidget* page, const QString& name);
    void BuildKanaPage();
    void BuildIkPage();
    void BuildImpedancePage();
    void BuildIntensitePage();
    void BuildSchematiquePage();
    void BuildDiversPage();
    void RemplitNavigation();
    // A user change of a bound field: the form is modified and, for a field
    // that counts, the trunking goes to recalculate.
    void MarqueModifie(const QString& field);
    void dxRepKanValidate(QVariant& displayValue, QString& errorText, bool& error);

    std::unique_ptr<TJvKprFerDataset> FerKans;
    std::unique_ptr<platform::TDataSource> DataSource1;
    TDistributionEditState FState;
    TKanInfoData DonInfoData{};
    TCalculASI FCalculASI{};
    QList<platform::TcxDBVerticalGrid*> FGrids;
};

} // namespace fer
