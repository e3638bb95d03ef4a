#pragma once
// What the board form and the LV/LV transformer form share: a page control
// on the form's own panel with its navigation list, editors bound to the
// board record dataset "FerTabs" (both edit a board record), the editing
// state, the UPS page and the OK and Cancel buttons.
#include "boardforms/distribution_edit_state.h"
#include "records/rec_asi.h"
#include "records/rec_tab.h"
#include "records/shared_enums.h"

#include <QDialog>
#include <QStringList>
#include <initializer_list>
#include <memory>

class QPushButton;
class QTabWidget;

namespace platform {
class TDataSource;
class TcxCustomRow;
class TcxDBEditorRow;
class TcxDBVerticalGrid;
enum class TcxEditKind;
} // namespace platform

namespace fer {

class IDistributionFormHost;
class TASIForm;
class TDistributionEditCommands;
class TDistributionFormLock;
class TDistributionSidePanel;
class TJvKprFerDataset;
class TKprItemsPanel;
class TProjectDocument;

class TDistributionFormBase : public QDialog {
public:
    // `pageControl` names the page control ("PCTableau", "PCTransfo").
    TDistributionFormBase(TProjectDocument& doc, const QString& formName, const QString& pageControl,
                          QWidget* parent);
    ~TDistributionFormBase() override;

    // The record into the dataset (`rec` none: the form's own copy).
    void TransfertData(const TRecTab* rec);
    // The dataset back into `buffer`; true when the dataset was read.
    bool RelireDonnees(TRecTab& buffer);
    // Shows the page named `pageName` (component name, any case); false when none.
    bool SelectPage(const QString& pageName);
    void RemplitNavigation();
    void ReinitNavigation();
    // The form's record read back, then the offer to give its check flags to
    // the circuits the distribution feeds; true when a circuit changed.
    bool ApplyOptChange();

    bool IsTabAval() const { return FIsTabAval; }
    void SetIsTabAval(bool value) { FIsTabAval = value; }
    bool Modified() const { return FState.FModified; }
    bool OptionCalculModified() const { return FState.FOptionCalculModified; }
    TDistributionEditState& State() { return FState; }
    TJvKprFerDataset& Dataset() { return *FerTabs; }

    TProjectDocument& CurDoc;
    TRecTab DataTab{};
    TRecTab FRecInitial{};
    TRecASI DataASi{};
    QString RepTabDeb;
    QString FInitalRepereTab;
    IDistributionFormHost* Host = nullptr; // the window the pages are docked in; none on the form's own panel

    QWidget* PanelDistribution = nullptr;
    TKprItemsPanel* ItemsPanel = nullptr;
    QTabWidget* PageControl = nullptr;
    QWidget* TSASI = nullptr;
    TASIForm* FASIForm = nullptr; // the UPS page, docked in TSASI
    QPushButton* BtnOK = nullptr;
    // "Copier" of the impedance page: the impedances seen by the distribution
    // kept for a new project fed by it; offered while its data hold for that.
    QPushButton* BtnCopier = nullptr;
    // The grids of the short-circuit page, when the form has one.
    platform::TcxDBVerticalGrid* dxDBEnhInspectorICCdUN = nullptr;
    platform::TcxDBVerticalGrid* dxDBEnhInspectorICCdUS = nullptr;
    // The grids of the impedance page, when the form has one.
    platform::TcxDBVerticalGrid* dxDBInspecNormal = nullptr;
    platform::TcxDBVerticalGrid* dxDBInspecSecours = nullptr;
    // The grid of the "Schématique" page, when the form has one, and its
    // terminal section list (bound to no field).
    platform::TcxDBVerticalGrid* InspSchematique = nullptr;
    platform::TcxDBEditorRow* dxBornesSectionMaxNorme = nullptr;
    QPushButton* Button2 = nullptr;
    // The lock button, the click filter and the keys; the edit commands.
    TDistributionFormLock* FLock = nullptr;
    TDistributionEditCommands* FEditCommands = nullptr;
    // The side navigation panel around ItemsPanel.
    TDistributionSidePanel* FSidePanel = nullptr;

protected:
    // The check flags are offered to the circuits only for a record that has
    // a record type (a blank record has none).
    virtual bool OptionsNeedRecordType() const { return false; }
    // The lock, the edit commands and the side panel made (`helpContext` the
    // form's help, `panelSuffix` names the panel's components); cut and paste
    // mark the form modified as the board does, the lock button through
    // SetModified.
    void CreateFormCommands(int helpContext, const QString& panelSuffix);
    // At the first initialisation: the lock button shown by the lock and,
    // on the form's own panel, the click filter installed.
    void InitFormLock();
    QWidget* AddPage(const QString& name, const QString& caption);
    platform::TcxDBVerticalGrid* AddGrid(QWidget* page, const QString& name);
    platform::TcxDBEditorRow& AddRow(platform::TcxDBVerticalGrid* grid, const QString& name, const QString& field,
                                     const QString& caption, platform::TcxEditKind kind,
                                     platform::TcxCustomRow* parent);
    // Every editor row of the grid reports its user changes to FieldChanged.
    void WatchChanges(platform::TcxDBVerticalGrid* grid);
    // The short-circuit and voltage-drop page's grids (one per supply) and
    // its rows by the distribution's conductors; `dc` a DC network.
    void BuildShortCircuitPage(QWidget* page);
    void ShowShortCircuitRows(bool dc, bool transformer);
    // The impedance page's grids (one per supply): the upstream loops
    // "Phase-Phase", "Phase-Neutre", "Phase-PE", "Phase-Terre" of the record's
    // upstream block, read-only; the categories are named dxPhPhN ... dxPhTeS
    // and the reactance rows carry the property "reactance".
    void BuildImpedanceGrids(QWidget* page);
    // The impedance page: its grids, then "Copier", which calls BtnCopierClick.
    void BuildImpedancePage(QWidget* page);
    virtual void BtnCopierClick() = 0;
    // The upstream data of `rec` (impedances seen by it, base block `base`,
    // supply ratios `kuS`, `kuN`) and the form's UPS written to the exchange
    // file with the rated current `ib`; a message when it could not be.
    void CopierDonnees(const TRecTab& rec, const TTabInfoData& base, float ib, double kuS, double kuN);
    // The "Schématique" page's grid: the board's terminal-block options and
    // earth bar, the drawing number, the incoming terminal blocks (one per
    // supply when `perSupply`, else one).
    void BuildSchematiquePage(QWidget* page, bool perSupply);
    // The terminal section list filled, the record's maximum section selected.
    void InitListeSectionsBornes();
    // A section picked in the list: the maximum section follows it ("Toutes
    // sections" 0), the form marked modified.
    void dxBornesSectionMaxNormeExit();
    // The supplies' incoming blocks shown, enabled by their wiring boxes and
    // their name lists filled.
    void ShowTerminalBlocks(bool normal, bool backup);
    // An incoming terminal block of supply `side` ('N' or 'S') under
    // `category`: wiring on terminals, terminal type, block name, extra
    // terminals, terminal number and its forcing, the editors named with
    // `nameSuffix`; `slot` the posted action of that supply.
    void BuildTerminalBlockRows(platform::TcxDBVerticalGrid* grid, platform::TcxCustomRow* category, QChar side,
                                const QString& nameSuffix, int slot);
    // The block's editors follow its wiring box.
    void ActiveBornes(QChar side, bool on);
    // The block cleared: no forcing, no extra terminals, no terminal number.
    void RazBornier(QChar side);
    // The block-name list: the project's blocks, then the new-block entry.
    void InitListeBorniers(QChar side);
    void dxCablageBornierChange(QChar side);
    // The new-block entry picked: a new unique name instead.
    void dxNumBornierChange(QChar side);
    // A block name typed or picked: refused (2) gives the current name back;
    // otherwise the supply takes it, its terminal number no longer forced.
    void dxNumBornierValidate(QChar side, int slot, QVariant& value);
    // The UPS page, after the pages placed before it.
    void AddUpsPage();
    // Ends the construction: the value lists, the OK and Cancel buttons (OK
    // brings the edited copy to a consistent state, then closes).
    void FinishCreate();
    virtual void BtnOKClick() = 0;

    // A user change of a bound field.
    virtual void FieldChanged(QObject* sender);
    // The rows named take the form's key filter: no key in a form that does
    // not edit the distribution, else a decimal key is the locale's separator
    // and a key typed counts as a change of the row.
    void InstallFieldKeyPress(const QStringList& rowNames);
    void dxFieldKeyPress(platform::TcxDBVerticalGrid* grid, platform::TcxDBEditorRow* row, QChar& key);
    void MarqueErrone();
    // The location editor's list: the ends of the project's cable routes.
    void RemplitLieux(platform::TcxDBEditorRow* place);
    // The diversity factor left after a change.
    void dxkFoistTExit(QObject* sender);
    // The distribution may carry a UPS.
    virtual bool ASIPossible() const = 0;
    // The UPS page is shown when a UPS is possible and present; a UPS without
    // a link to its distribution becomes a new UPS of this one.
    void InitPresenceASI();
    void dxDBCKAvecAsiChange();
    // OK: pending values committed, the dataset read back, the UPS page's record taken.
    void CommitEdits();
    virtual void InitChampsNonDB() {}
    // The voltage field's display format for the distribution's contents.
    void SetVoltageFormat(TPhase phase, int16_t us);

    std::unique_ptr<TJvKprFerDataset> FerTabs;
    std::unique_ptr<platform::TDataSource> DataSource1;
    TDistributionEditState FState;
    bool FIsTabAval = false;
    QList<platform::TcxDBVerticalGrid*> FGrids;
    // The grid of each supply's terminal block.
    platform::TcxDBVerticalGrid* FBornierGrid[2] = {nullptr, nullptr};
};

// The value lists of a dataset's coded fields from the program database, in
// its current language (none without the data module); `codedFromZero` names
// the fields whose first entry is code 0.
void LoadPickLists(TJvKprFerDataset& dataset, std::initializer_list<const char*> codedFromZero);

// The voltage format of a distribution: "U0/U V" for a four-wire three-phase
// board (the phase-to-neutral voltage truncated; 400 V shows 230/400 V),
// else "0 V".
QString FormatUsTab(TPhase tabPhase, int16_t us);
// Four-wire three-phase contents.
TPhase PhaseOfContents(TContenu contents);

} // namespace fer
