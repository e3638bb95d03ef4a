#pragma once
// The distribution forms docked in the circuit sheet: the form of the board,
// LV/LV transformer or busbar trunking that feeds the circuit in the page
// "Amont", and the form of the distribution the circuit feeds in the page
// "Aval". Their page controls are reparented into the pages and given back
// to their forms before the forms go. What the docked forms call back goes
// through the host interface the sheet installs.
#include "boardforms/distribution_form_host.h"
#include "circuitsheet/backup_connection.h"
#include "circuitsheet/sheet_help.h"
#include "records/rec_asi.h"
#include "records/rec_cir.h"

#include <QString>

#include <functional>
#include <memory>

class QTabWidget;
class QWidget;

namespace fer {

class TCirFormModel;
class TKanForm;
class TProjectDocument;
class TTabForm;
class TTrForm;

class TSheetDistributions : public IDistributionFormHost {
public:
    TSheetDistributions(TCirFormModel& model, QWidget* pageAmont, QWidget* pageAval);
    ~TSheetDistributions() override;
    TSheetDistributions(const TSheetDistributions&) = delete;
    TSheetDistributions& operator=(const TSheetDistributions&) = delete;

    // ---- IDistributionFormHost
    void ReinitItemsPanel() override;
    void EstARecalculer() override;
    void BtnCalculClick() override;

    // What the sheet does when a docked form asks (none: nothing).
    std::function<void()> OnReinitItemsPanel;
    std::function<void()> OnCalcul;

    // ---- upstream
    // The form of the circuit's own distribution (called when the sheet shows).
    void CreeDistribAmont();
    // Filled the first time its page shows; the caption text it gives.
    QString AfficheDistribAmont();
    bool FDistAmontInited = false;
    TRecCir FRecCirAmont{};
    TRecASI FAsiTabAmont{};
    uint8_t FModeTabAmont = 1;
    // The page caption of the upstream distribution ("Tableau amont" ...).
    QString AmontCaption() const;

    // ---- downstream
    // The downstream form for the circuit's receiver kind.
    void CreeDistribAval();
    // Shows and fills it; the caption text it gives.
    QString AfficheDistribAval(bool sansValidation);
    // The page caption of the downstream distribution ("Tableau aval" ...);
    // empty when the circuit feeds none.
    QString AvalCaption() const;
    // An incomplete downstream LV/LV transformer is completed.
    void VerifTrAval();
    // The page "Aval" is left (also by OK and before a move): the docked
    // form validated, its record and UPS into the document's records of the
    // distribution fed, the circuit given its mark, UPS attribute, receiver
    // count or consumption.
    void QuitteAval();
    // The calculation-option changes of the docked downstream form applied
    // (board form, else trunking form, else transformer form); true when a
    // circuit changed.
    bool ApplyOptChangeAval();
    // The calculated downstream record into the docked form (the calculation
    // changed it).
    void TransfertAval();
    // The downstream forms go (after a previous/next move): their page
    // controls back to their own panels first.
    void DisposeAval();
    bool FDistAvalInited = false;
    bool FAutoriseAvalVisible = true;
    // The docked board form's side of the backup feeder's choice of a normal
    // board (its record as edited, the mark it was opened with).
    TRaccordNSForm RaccordNSForm() const;
    // The selector "Tableau raccordé" changed to `text` (set back to the
    // board's initial mark when refused): the docked board form is made when
    // it is not yet, and refilled with the prepared board when confirmed.
    bool RaccordNS(QString& text, const std::function<void(const QString&)>& warn);
    int iTabNARac = 0;
    uint8_t bRacNSOK = 0;
    bool FAuxModified = false; // the distribution was to recalculate when its page showed

    // An edit of the distribution fed's record (FRecFer.Aval) made from the
    // circuit: the docked form's edits go into the record first and the
    // edited record back into the form; a transformer whose kind changed is
    // shown afresh. True then.
    bool EditeAval(const std::function<void()>& edit);

    TTabForm* TabAval() const { return FTabAval.get(); }
    TTabForm* TabAmont() const { return FTabAmont.get(); }
    TTrForm* TrAval() const { return FTrAval.get(); }
    TKanForm* KanAval() const { return FKanAval.get(); }
    QTabWidget* DockedAval() const { return FDockedAval; }
    QTabWidget* DockedAmont() const { return FDockedAmont; }
    // The form the page "Amont" shows (none before it was filled).
    TSheetDistribForm FormeAmont() const
    {
        if (!FDistAmontInited)
            return TSheetDistribForm::Aucune;
        return FTrAmont ? TSheetDistribForm::Transformateur
               : FTabAmont ? TSheetDistribForm::Tableau
               : FKanAmont ? TSheetDistribForm::Canalisation
                           : TSheetDistribForm::Aucune;
    }

private:
    void Dock(QTabWidget* pages, QWidget* page, QTabWidget*& docked);
    void Undock(QTabWidget*& docked, QWidget* home);
    void DisposeAmont();
    QString AfficheTabAval(bool sansValidation);
    QString AfficheKanAval();
    QString AfficheTrAval(bool init);

    TCirFormModel& FModel;
    TProjectDocument& FDoc;
    QWidget* FPageAmont;
    QWidget* FPageAval;
    std::unique_ptr<TTabForm> FTabAmont, FTabAval;
    std::unique_ptr<TTrForm> FTrAmont, FTrAval;
    std::unique_ptr<TKanForm> FKanAmont, FKanAval;
    QTabWidget* FDockedAmont = nullptr;
    QTabWidget* FDockedAval = nullptr;
    QWidget* FHomeAmont = nullptr;
    QWidget* FHomeAval = nullptr;
    uint8_t FAmontType = 0; // record type of the upstream distribution
};

} // namespace fer
