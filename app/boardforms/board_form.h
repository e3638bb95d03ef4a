#pragma once
// The board form: the pages of one distribution board, their editors bound
// to the board record through the record dataset "FerTabs". It edits private
// copies of the board and of its UPS; the caller reads them back after OK.
#include "boardforms/distribution_edit_state.h"
#include "records/rec_asi.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "records/shared_enums.h"

#include <QDialog>
#include <memory>

class QPushButton;
class QTabWidget;
class QWidget;

namespace platform {
class TDataSource;
class TcxDBVerticalGrid;
class TcxDBEditorRow;
class TcxCategoryRow;
} // namespace platform

namespace fer {

class IDistributionFormHost;
class TASIForm;
class TJvKprFerDataset;
class TKprItemsPanel;
class TProjectDocument;

class TTabForm : public QDialog {
public:
    explicit TTabForm(TProjectDocument& doc, QWidget* parent = nullptr);
    ~TTabForm() override;

    // Loads the board, its UPS and the current mode (the calling circuit's
    // mode when opened from a circuit) and finishes the first initialisation.
    void FirstInit(const TRecTab& rec, const TRecASI& asi, uint8_t modeTab);
    // The record into the dataset (`rec` none: the form's own copy).
    void TransfertData(const TRecTab* rec);
    // The dataset back into `buffer`; true when the dataset was read.
    bool RelireDonnees(TRecTab& buffer);
    uint8_t GetModeTabActuel() const;
    bool AvecAlimN() const;
    bool AvecAlimS() const;
    void DispositionN();
    void DispositionS();
    // Shows the page named `pageName` (component name, any case); false when none.
    bool SelectPage(const QString& pageName);
    void RemplitNavigation();
    void ReinitNavigation();
    // The OK button: brings the edited copy to a consistent state.
    void BtnOKClick();
    // The calculation options of the board changed something in the project.
    bool ApplyOptChange();

    bool IsTabAval() const { return FIsTabAval; }
    void SetIsTabAval(bool value) { FIsTabAval = value; }
    bool Modified() const { return FState.FModified; }
    bool OptionCalculModified() const { return FState.FOptionCalculModified; }
    TDistributionEditState& State() { return FState; }

    TProjectDocument& CurDoc;
    TRecTab DataTab{};
    TRecTab FRecInitial{};
    TRecASI DataASi{};
    std::unique_ptr<TRecCir> RecCir; // the calling circuit; none when not opened from a circuit
    TRecCir DonCirN{}, DonCirS{};
    QString RepTabDeb;
    QString FInitalRepereTab;
    bool FSecSepare = false;
    bool FAvecProtNormal = true, FAvecProtSecours = false;
    bool FCirVerrouille = false;
    float MemKfoison = 0;
    IDistributionFormHost* Host = nullptr; // the window the pages are docked in; none on the form's own panel

    // Components, named as the form's own.
    QWidget* PanelDistribution = nullptr;
    TKprItemsPanel* ItemsPanel = nullptr;
    QTabWidget* PCTableau = nullptr;
    QWidget* TSTableau = nullptr;
    QWidget* TSIntensite = nullptr;
    QWidget* TSDivers = nullptr;
    QWidget* TSASI = nullptr;
    TASIForm* FASIForm = nullptr; // the UPS page, docked in TSASI
    platform::TcxDBVerticalGrid* InspTableau = nullptr;
    platform::TcxDBVerticalGrid* InspIntensite = nullptr;
    platform::TcxDBVerticalGrid* InspDivers = nullptr;
    platform::TcxCategoryRow* PnlSrcNormale = nullptr;
    platform::TcxCategoryRow* PnlSrcSecours = nullptr;
    platform::TcxDBEditorRow* dxRepTab = nullptr;
    platform::TcxDBEditorRow* dxUsTab = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* Button2 = nullptr;

    TJvKprFerDataset& Dataset() { return *FerTabs; }

private:
    void FormCreate();
    void BuildTableauPage();
    void BuildIntensitePage();
    void BuildDiversPage();
    void FieldChanged(QObject* sender);
    void dxRepTabValidate(QVariant& displayValue, QString& errorText, bool& error);
    void InitChampsNonDB() {}
    void MarqueErrone();
    // "Présence A.S.I.": the UPS page is shown when the board may carry a UPS
    // and has one; a UPS without a board link becomes a new UPS of this board.
    void dxDBCKAvecAsiChange();
    void InitPresenceASI();

    std::unique_ptr<TJvKprFerDataset> FerTabs;
    std::unique_ptr<platform::TDataSource> DataSource1;
    TDistributionEditState FState;
    bool FIsTabAval = false;
};

// The voltage format of a board: "U/U0 V" for a four-wire three-phase board
// (the phase-to-neutral voltage truncated), else "0 V".
QString FormatUsTab(TPhase tabPhase, int16_t us);

} // namespace fer
