#pragma once
// The LV/LV transformer form ("Transformateur BT/BT"): a board record of
// kind 28 whose secondary is a distribution, edited with its UPS.
#include "boardforms/distribution_form_base.h"
#include "records/rec_cir.h"

class QLabel;
class QPushButton;

namespace fer {

class TTrForm : public TDistributionFormBase {
public:
    explicit TTrForm(TProjectDocument& doc, QWidget* parent = nullptr);
    ~TTrForm() override;

    // `recCir` the calling circuit (none: the circuit found by the
    // transformer's feeder marks); `verrou` its lock; `tabAval` the form may
    // change the transformer.
    void FirstInit(const TRecTab& data, const TRecASI& asi, const TRecCir* recCir, bool verrou, bool tabAval);
    // OK: the edited copy brought to a consistent state (stored impedances
    // and UPS values restored).
    void BtnOKClick() override;
    // The page shown changed: the short-circuit rows by the transformer's contents.
    void PCTransfoChange();

    TRecTab& FDataTr = DataTab;
    TRecCir RecCir{};
    TTabInfoData DonInfoData{};
    TCalculASI FCalculASI{};
    TContenu FContenuPrim = TContenu::tcNeant;
    QString FRepCir;
    bool FFromCir = false;
    bool FCirVerrouille = false;
    // The transformer is treated as modified at OK (set by the caller).
    bool CirForceModif = false;

    QTabWidget* PCTransfo = nullptr;
    QWidget* TSTableau = nullptr;
    QWidget* TSIntensite = nullptr;
    QWidget* TSDivers = nullptr;
    QWidget* TSICC_Du = nullptr;
    QWidget* TSImpedance = nullptr;
    QWidget* TSSchematique = nullptr;
    // "Copier": the impedances seen by the transformer's secondary kept for
    // a new project fed by it; offered while its data hold for that.
    bool CopierPermis() const;
    void BtnCopierClick() override;
    // The impedance page shown: the impedances seen from the source, the
    // loops the secondary lacks greyed.
    void ImpedancePageShown();
    double FKuSrceBTBTN = 1.0, FKuSrceBTBTS = 1.0;
    platform::TcxDBVerticalGrid* InspTransfo = nullptr;
    platform::TcxDBVerticalGrid* InspIntensite = nullptr;
    platform::TcxDBVerticalGrid* InspDivers = nullptr;

    // The field rules: the type by the upstream network, the characteristics
    // and coupling, the contents and earthing system of the secondary, the
    // power list, and the user's changes of those fields.
    void MajTypeTransfo();
    void MajCaracteristiques();
    void MajContenu();
    void InitListePuissances();
    void dxTypeTransfoChange();
    void dxContenuChange();
    void dxTabNeutreChange();
    void dxCouplageChange();
    void dxCaractSourceChange();
    void dxUsTabChange();
    void dxUVideTransfoValidate(QVariant& value, QString& errorText, bool& error);
    void dxPTrBTValidate(QVariant& value, QString& errorText, bool& error);
    void dxRepTabValidate(QVariant& value, QString& errorText, bool& error);
    void MajTitre();
    void MajRaccLEP();
    // The vital label of the transformer page.
    void DisplayVital();
    QLabel* LblTrVital = nullptr;
    // "Avec A.S.I." on the short-circuit page: the transformer holds a UPS.
    QLabel* LblAvecASI_ = nullptr;
    // The editor of a field of the transformer page; none.
    platform::TcxDBEditorRow* Editor(const char* field) const;
    // The upstream board: the one the feeding circuit leaves.
    TRecTab TableauAmont() const;

private:
    // The dataset read back; true when the record changed.
    bool ValideChangementTr();
    void ContenusPermis();
    void ShowEditor(const char* field, bool visible);
    void MasqueChamp(const QString& field, std::int64_t mask);
    void WatchFieldRules();
    void BuildTransfoPage();
    void BuildIntensitePage();
    void BuildDiversPage();
    // The default no-load voltage when the record has none.
    void InitTensionVide();
    bool ASIPossible() const override;
};

} // namespace fer
