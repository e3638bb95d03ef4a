#pragma once
// The Joule-loss study of one circuit as the circuit sheet shows it in its
// tab "Pertes Joule": the losses and their cost over the operating period for
// the section of the normative sizing and for a larger one simulated (or the
// forced and the normative sections), the parameters of the study and the
// cost curves. The rules are in TPertesJouleModel; the computation of a new
// study is its owner's (the sizing's), through `Recalculer`.
#include "curves/pertes_joule_form.h"
#include "records/rec_cir.h"

#include <QString>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace fer {

class TProjectDocument;
class TSelectiviteHTBTFrm;

// The form's rules without its widgets.
class TPertesJouleModel {
public:
    // The parameters as typed: an empty text gives its default, the value is
    // brought to its range.
    static int Sections(const QString& text);            // 0..5
    static double FacteurCharge(const QString& text);    // 0..100
    static int NbAnnees(const QString& text);            // 2..40
    static double Tarif(const QString& text);            // a negative value is 0
    static double TauxAugmentation(const QString& text); // 0..100
    // The result texts: empty for 0.
    static QString FormatValeurPJ(const QString& unit, int n, double x);
    static QString FormatPourcentagePJ(double x);
    static QString FormatPuissancePJ(double x);

    // A single curve: the other section has no losses.
    static bool UneSeuleCourbe(const TPertesJoule& rec);
    // The results are there (the circuit is calculated and has losses every year).
    static bool ResultatsCalcules(const TRecCir& cir, const TPertesJoule& rec);

    struct TResultats {
        bool Visible = false; // the result panels are shown
        QString NormalCable, NormalLosses, NormalCost, NormalPower;
        QString OtherCable, OtherLosses, OtherCost, OtherPower;
        QString CodeCable1, CodeCable2; // the designations given to the curves
        QString Reduction;
        bool ReductionVisible = true;
        QString FirstColumn, SecondColumn, FirstLabel, SecondLabel;
    };
    // What the panels show for the circuit and its study.
    static TResultats Resultats(const TRecCir& cir, const TPertesJoule& rec, const QString& currency);
};

class TPertesJouleWidget : public QWidget, public TPertesJouleForm {
    Q_OBJECT
public:
    TPertesJouleWidget(QWidget* parent, TProjectDocument& doc);
    ~TPertesJouleWidget() override;

    // A circuit to show (read from the database when it is a new circuit).
    void FirstInit(const TRecCir& rec, bool visible);
    void GetRecPertesJouleCourant(TPertesJoule& rec) const override { rec = FRec; }
    void SetRecPertesJouleCourant(const TPertesJoule& rec) override;
    // The parameters pending re-applied (the tab shown again).
    void ChargerModificationEnCours();
    bool Modified() const { return FModified; }
    void ClearModified() { FModified = false; }
    bool IsCircuitChange = true;
    // The computation of a new study for the circuit (the owner installs it).
    std::function<void(TRecCir&)> Recalculer;

    QLineEdit *edSections = nullptr, *edFacteur = nullptr, *edAnnees = nullptr, *edTarif = nullptr,
              *edTaux = nullptr;
    QCheckBox* cbActiver = nullptr;
    QLabel* lblMessage = nullptr;
    QWidget* PanelResultats = nullptr;
    QWidget* PnlCourbes = nullptr;
    QLabel *lblNormalCable = nullptr, *lblNormalLosses = nullptr, *lblNormalCost = nullptr, *lblNormalPower = nullptr;
    QLabel *lblOtherCable = nullptr, *lblOtherLosses = nullptr, *lblOtherCost = nullptr, *lblOtherPower = nullptr;
    QLabel* lblReduction = nullptr;

private:
    void LireRecPertesJoule();
    void AfficherResultats();
    void ShowParameters();
    void ParameterEdited(QLineEdit* editor);
    void Recalcule();
    QString Currency() const;

    TProjectDocument& FDoc;
    TRecCir FCir{};
    TPertesJoule FRec{};
    bool FModified = false;
    int NbSautSection = 0, NbAnnee = 2;
    double FactCharge = 0, TarifElec = 0, TxAugElec = 0;
    QByteArray FParams;
    std::unique_ptr<TSelectiviteHTBTFrm> FCurves;
};

} // namespace fer
