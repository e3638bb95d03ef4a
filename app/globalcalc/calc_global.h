#pragma once
// The global calculation of a project: the supplies (backup first), then
// every board and busbar trunking level by level from the origin, and in each
// distribution its circuits in list order, each feeder's downstream
// distribution refreshed for the next level; the power balance of every
// distribution closes the run. The dialog "Calcul global" starts, pauses,
// steps, abandons and shows the run; a silent run uses it unseen.
#include "helpers/pace_timer.h"
#include "records/opt_calc_auto.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QStringList>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace fer {

class TProjectDocument;
class TResultPage;
struct TIdx;

// The whole-project calculation (the project document's hook): interactive
// shows the dialog in one undo step, otherwise the run is silent; installed
// recalculates only the locked circuits.
void CalculGlobalAffaire(TProjectDocument& doc, bool interactive, bool installed);
// Installs it as the document's hook.
void InstallCalculGlobal(TProjectDocument& doc);

// The state texts of a circuit state: 0 "Circuit conforme", 2 "Circuit à
// recalculer", 4 "%s non conforme", 8 "Prot. non conforme", 16 "Circuit erroné".
QString EtatCirTexte(uint8_t etat);
// What a run says of a supply it could not calculate (nothing under it is
// calculated), with the errors reported against it when there are some.
QString SourceNonCalculeeTexte(const QString& repere, const QStringList& raisons = {});

class TFCalcGlobal : public QDialog {
    Q_OBJECT
public:
    TFCalcGlobal(TProjectDocument& doc, QWidget* parent);
    ~TFCalcGlobal() override;
    // The topic "Aide" and F1 open.
    static constexpr int kHelpContext = 2010;

    // ---- run state
    TProjectDocument& CurDoc;
    bool FIsShowed = false;
    bool FCalculAffaireInstallee = false;
    bool CalcOk = false;
    bool FinSigmaI = false;
    bool FinCalcAval = false;
    bool SigmaIaFaire = false;
    TRecCir DonCir{};
    bool bFin = false, bCont = false, bASuivre = false;
    int NumCirAtteindre = 0;
    bool AtteindreExecute = false;
    TTRec Distrib{};
    bool Avertir = false;
    bool PremLancement = true;
    bool Inited = false;
    bool FCalculTente = false;
    int FCurNumT = 1, FCurNumK = 1, FCurNumCir = 1, FCurNiveau = 0;
    bool FBilanFait = false;
    bool FShift = false;
    int FCompteurCir = 0;
    bool FDesabledWindows = false;
    // The supply the run could not calculate (empty: none).
    QString FSourceEchouee;

    // ---- options (the main window's seven bytes while it exists)
    TOptCalcAuto Options() const;
    void SetOptions(const TOptCalcAuto& value);
    void LitOptions(const TOptCalcAuto& value);
    bool OptionsParDefaut() const;

    // ---- commands
    void acCalculerExecute();
    void acAnnulerExecute();
    void acAtteindreExecute();
    // Lists by state: 0 clear both lists, 1 compliant, 2 non-compliant, 3 erroneous or not calculated.
    void acNotCalcExecute(int item);
    // The circuit named at `position` of the results text (between back-quotes) becomes the go-to target.
    void SelectionneCircuit(int position);

    // ---- the run (calc_run.cpp, calc_distribution.cpp)
    void LancerCalcul();
    void CalculNiveaux();
    bool CalculDistribution(const TIdx& entry, bool reporting);
    bool AmontDistribCalcule(const TIdx& entry);
    void MarqueCirsARecalculer(const QString& dist, const QString& jdb, uint8_t modes);
    bool AttendreSuite(bool running);

    // ---- the results (calc_results.cpp)
    void AfficheEnTeteCir();
    void AfficheResultatsCir();
    bool BilanTableaux(); // true when the user abandoned it
    void BilanKanas();
    void AfficheAmontDistrib(uint8_t kind);
    void AfficheBilanDistrib(uint8_t kind);
    void BilanNonCalcules();
    void RepriseApresAtteindre(int& position);
    const TIdx* TrouveDistrib(const QString& reference) const;
    // A line of the results or of the errors: into their pages when the
    // dialog is shown (gathered and written there at most every 50 ms, with
    // the captions), kept as plain lines in a silent run.
    void AddResult(const QString& line);
    void AddError(const QString& line);
    QString ResultsText() const;
    QString ErrorsText() const;
    void ClearResults();
    // The gathered lines and the current circuit's captions into the dialog now.
    void FlushResults();

    // ---- controls
    QPushButton* Button1 = nullptr; // "&Calculer"
    QPushButton* Button2 = nullptr; // "Atteindre"
    QPushButton* Button3 = nullptr; // "Fermer"
    QPushButton* BtnHelp = nullptr;
    QCheckBox* ckOptDefaut = nullptr;
    QRadioButton* rbLimCir = nullptr;
    QRadioButton* rbComplet = nullptr;
    QComboBox* ckArretCir = nullptr;
    QCheckBox* ckEditRapport = nullptr;
    QCheckBox* ckValidAlertes = nullptr;
    QCheckBox* ckOptNonChangee = nullptr;
    QCheckBox* ckBilanPuissance = nullptr;
    QCheckBox* ckEquilibrage = nullptr;
    QProgressBar* pbDistribs = nullptr;
    QProgressBar* pbCirs = nullptr;
    QTabWidget* pcResults = nullptr;
    TResultPage* meResults = nullptr; // "Liste"
    TResultPage* meErreurs = nullptr; // "Erreurs"
    QLabel* lbRepCir = nullptr;
    QLabel* lbTabAmont = nullptr;
    QLabel* lbDetail = nullptr;
    bool acNotCalcEnabled = false;

    // The close action's caption ("&Fermer" / "&Abandon").
    QString CloseCaption() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OptionChanged();
    void ActiveOptions(bool on);
    void AfficheProgression(QProgressBar* bar, int minimum, int maximum, int position);
    void BalanceStep();
    void SetCloseCaption(const QString& caption);
    // The supply step of a run: false when the supply stays to recalculate.
    bool CalculSource(bool normale);

    TOptCalcAuto FOpt{};
    QString FCloseCaption;
    QEventLoop* FWait = nullptr;
    int FNbCirsProjet = 0;
    QStringList FSilentResults, FSilentErrors;
    // Shown: the lines and captions not in the dialog yet, and the timer that puts them there.
    QStringList FPendingResults, FPendingErrors;
    QString FPendingRepCir, FPendingTabAmont, FPendingDetail;
    bool FPendingCaptions = false;
    QTimer* FFlushTimer = nullptr;
    void ScheduleFlush();
    // The run lets events through, and shows its progress, at most this often.
    static constexpr qint64 kPassageMs = 50;
    TPaceTimer FPassage, FBarreDistribs, FBarreCirs;
};

} // namespace fer
