#pragma once
// The board form: the pages of one distribution board, their editors bound
// to the board record through the record dataset "FerTabs". It edits private
// copies of the board and of its UPS; the caller reads them back after OK.
#include "boardforms/distribution_form_base.h"
#include "records/rec_cir.h"

#include <memory>

namespace platform {
class TcxCategoryRow;
}

namespace fer {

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
    platform::TcxDBVerticalGrid* InspTableau = nullptr;
    platform::TcxDBVerticalGrid* InspIntensite = nullptr;
    platform::TcxDBVerticalGrid* InspDivers = nullptr;
    platform::TcxCategoryRow* PnlSrcNormale = nullptr;
    platform::TcxCategoryRow* PnlSrcSecours = nullptr;
    platform::TcxDBEditorRow* dxRepTab = nullptr;
    platform::TcxDBEditorRow* dxUsTab = nullptr;

private:
    void BuildTableauPage();
    void BuildIntensitePage();
    void BuildDiversPage();
    void dxRepTabValidate(QVariant& displayValue, QString& errorText, bool& error);
    bool ASIPossible() const override;
};

} // namespace fer
