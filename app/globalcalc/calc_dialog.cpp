// The dialog "Calcul global": its controls, options and commands, and the
// entry of the whole-project calculation.
#include "globalcalc/calc_global.h"

#include "calcrules/link_routes.h"
#include "calculation/criteria_names_scope.h"
#include "circuits/feeder_index.h"
#include "circuits/list_circuits.h"
#include "document/name_index.h"
#include "document/project_document.h"
#include "document/record_write_batch.h"
#include "document/sheet_write_batch.h"
#include "document/shown_circuit.h"
#include "globalcalc/result_page.h"
#include "helpers/message_dialogs.h"
#include "protection/breaker_data.h"
#include "protection/ref_index.h"
#include "services/form_help.h"
#include "services/main_window_services.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

constexpr uint32_t kMsgRefreshView = 1343;
constexpr uint32_t kMsgCalcEnded = 1349;

} // namespace

TFCalcGlobal::TFCalcGlobal(TProjectDocument& doc, QWidget* parent) : QDialog(parent), CurDoc(doc)
{
    setObjectName(QStringLiteral("CalculGlobalForm"));
    setWindowTitle(QStringLiteral("Calcul global"));
    auto* layout = new QVBoxLayout(this);

    auto* etendue = new QGroupBox(QStringLiteral("Etendue du calcul automatique"), this);
    auto* le = new QVBoxLayout(etendue);
    rbLimCir = new QRadioButton(QStringLiteral("Limité aux circuits à recalculer"), etendue);
    rbComplet = new QRadioButton(QStringLiteral("Complet"), etendue);
    le->addWidget(rbLimCir);
    le->addWidget(rbComplet);
    le->addWidget(new QLabel(QStringLiteral("Déroulement du calcul:"), etendue));
    ckArretCir = new QComboBox(etendue);
    ckArretCir->addItems({QStringLiteral("arrêt sur chaque circuit"), QStringLiteral("arrêt sur erreur de calcul"),
                          QStringLiteral("toujours continuer le calcul")});
    le->addWidget(ckArretCir);
    layout->addWidget(etendue);

    auto* opts = new QGroupBox(QStringLiteral("Options de calcul"), this);
    auto* lo = new QVBoxLayout(opts);
    ckEditRapport = new QCheckBox(QStringLiteral("Edition du rapport"), opts);
    ckValidAlertes = new QCheckBox(QStringLiteral("Valider les alertes"), opts);
    ckOptNonChangee = new QCheckBox(QStringLiteral("Options inchangées"), opts);
    ckBilanPuissance = new QCheckBox(QStringLiteral("Bilan de puissance"), opts);
    ckEquilibrage = new QCheckBox(QStringLiteral("Equilibrage des phases"), opts);
    ckOptDefaut = new QCheckBox(QStringLiteral("&Options par défaut"), opts);
    for (QCheckBox* c : {ckEditRapport, ckValidAlertes, ckOptNonChangee, ckBilanPuissance, ckEquilibrage, ckOptDefaut})
        lo->addWidget(c);
    layout->addWidget(opts);

    pbDistribs = new QProgressBar(this);
    pbCirs = new QProgressBar(this);
    pbDistribs->setTextVisible(true);
    layout->addWidget(pbDistribs);
    layout->addWidget(pbCirs);

    pcResults = new QTabWidget(this);
    auto* detail = new QWidget(pcResults);
    auto* ld = new QVBoxLayout(detail);
    lbRepCir = new QLabel(QStringLiteral("Circuit type"), detail);
    lbTabAmont = new QLabel(detail);
    lbDetail = new QLabel(detail);
    ld->addWidget(lbRepCir);
    ld->addWidget(lbTabAmont);
    ld->addWidget(lbDetail);
    meResults = new TResultPage(pcResults);
    meErreurs = new TResultPage(pcResults);
    meResults->setObjectName(QStringLiteral("meResults"));
    meErreurs->setObjectName(QStringLiteral("meErreurs"));
    pcResults->addTab(detail, QStringLiteral("Détail"));
    pcResults->addTab(meResults, QStringLiteral("Liste"));
    pcResults->addTab(meErreurs, QStringLiteral("Erreurs"));
    layout->addWidget(pcResults, 1);

    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("&Calculer"), this);
    Button2 = new QPushButton(QStringLiteral("Atteindre"), this);
    Button3 = new QPushButton(QStringLiteral("Fermer"), this);
    BtnHelp = new QPushButton(QStringLiteral("&Aide"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    for (QPushButton* b : {Button1, Button2, Button3, BtnHelp}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    FCloseCaption = QStringLiteral("&Fermer");
    Button2->setEnabled(false);

    connect(Button1, &QPushButton::clicked, this, [this] {
        // The board sheets the run writes go to the project's database together
        // (the dialog is modal: no other view reads them meanwhile).
        const TSheetWriteBatch sheets;
        // ... and so do the records it writes into the working copy.
        const TRecordWriteBatch records;
        acCalculerExecute();
    });
    connect(Button2, &QPushButton::clicked, this, [this] { acAtteindreExecute(); });
    connect(Button3, &QPushButton::clicked, this, [this] { acAnnulerExecute(); });
    BindHelp(*this, BtnHelp, kHelpContext);
    for (QCheckBox* c : {ckEditRapport, ckValidAlertes, ckOptNonChangee, ckBilanPuissance, ckEquilibrage})
        connect(c, &QCheckBox::toggled, this, [this] { OptionChanged(); });
    connect(rbLimCir, &QRadioButton::toggled, this, [this] { OptionChanged(); });
    connect(ckArretCir, &QComboBox::currentIndexChanged, this, [this] { OptionChanged(); });
    connect(meResults, &TResultPage::cursorPositionChanged, this,
            [this] { SelectionneCircuit(int(meResults->cursorPosition())); });

    if (TMainWindowServices* main = MainWindowServices()) {
        FOpt = main->GetCalcAuto();
        main->SetCalcGlobalExists(true);
    } else {
        FOpt = TOptCalcAuto{{0}, TCalcAutoArret::caa_SurErreur, {1}, {0}, {1}, {1}, {1}};
    }
}

TFCalcGlobal::~TFCalcGlobal()
{
    if (FWait)
        FWait->quit();
    if (TMainWindowServices* main = MainWindowServices()) {
        if (FDesabledWindows)
            main->EnableWindows(this, false, false);
        main->SetCalcGlobalExists(false);
    }
}

TOptCalcAuto TFCalcGlobal::Options() const
{
    const TMainWindowServices* main = MainWindowServices();
    return main ? main->GetCalcAuto() : FOpt;
}

void TFCalcGlobal::SetOptions(const TOptCalcAuto& value)
{
    FOpt = value;
    if (TMainWindowServices* main = MainWindowServices())
        main->SetCalcAuto(value);
}

void TFCalcGlobal::LitOptions(const TOptCalcAuto& value)
{
    const QScopedValueRollback keep(Inited, false);
    rbLimCir->setChecked(value.Limite);
    rbComplet->setChecked(!value.Limite);
    ckArretCir->setCurrentIndex(int(static_cast<uint8_t>(value.ArretCirc)) % 3);
    ckOptNonChangee->setChecked(value.ToutOptCalcAv);
    ckValidAlertes->setChecked(value.ValiderAlertes);
    ckEditRapport->setChecked(value.AvecRapport);
    ckBilanPuissance->setChecked(value.AvecBilanPuissance);
    ckEquilibrage->setChecked(value.AvecEquilibrage);
    SetOptions(value);
}

bool TFCalcGlobal::OptionsParDefaut() const { return ckOptDefaut->isChecked(); }

void TFCalcGlobal::OptionChanged()
{
    if (Inited) {
        TOptCalcAuto o{};
        o.Limite = rbLimCir->isChecked();
        o.ArretCirc = static_cast<TCalcAutoArret>(std::max(0, ckArretCir->currentIndex()));
        o.ToutOptCalcAv = ckOptNonChangee->isChecked();
        o.ValiderAlertes = ckValidAlertes->isChecked();
        o.AvecRapport = ckEditRapport->isChecked();
        o.AvecBilanPuissance = ckBilanPuissance->isChecked();
        o.AvecEquilibrage = ckEquilibrage->isChecked();
        SetOptions(o);
        Button1->setEnabled(true);
        Button2->setEnabled(false);
    }
    const bool mode0 = ckArretCir->currentIndex() == 0;
    pcResults->setCurrentIndex(mode0 ? 0 : 1);
    Button2->setEnabled(mode0 && NumCirAtteindre > 0);
}

void TFCalcGlobal::ActiveOptions(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{rbLimCir, rbComplet, ckArretCir, ckEditRapport, ckValidAlertes,
                                                      ckOptNonChangee, ckBilanPuissance, ckEquilibrage, ckOptDefaut})
        w->setEnabled(on);
}

QString TFCalcGlobal::CloseCaption() const { return FCloseCaption; }

void TFCalcGlobal::SetCloseCaption(const QString& caption)
{
    FCloseCaption = caption;
    Button3->setText(caption);
}

void TFCalcGlobal::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Button1->setFocus();
    if (TMainWindowServices* main = MainWindowServices())
        FDesabledWindows = main->EnableWindows(this, true, false);
    PremLancement = true;
    FShift = FBilanFait = false;
    Inited = true;
    ClearResults();
    acNotCalcEnabled = false;
    pcResults->setCurrentIndex(Options().ArretCirc == TCalcAutoArret::caa_Toujours ? 0 : 1);
}

void TFCalcGlobal::keyPressEvent(QKeyEvent* event)
{
    FShift = event->key() == Qt::Key_Shift;
    if (event->key() == Qt::Key_Escape) {
        acAnnulerExecute();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFCalcGlobal::closeEvent(QCloseEvent* event)
{
    // A run in progress is abandoned first; the dialog closes when it has stopped.
    if (FCloseCaption == QLatin1String("&Abandon")) {
        acAnnulerExecute();
        event->ignore();
        return;
    }
    setResult(FCalculTente ? QDialog::Accepted : QDialog::Rejected);
    QDialog::closeEvent(event);
}

void TFCalcGlobal::acAnnulerExecute()
{
    bFin = true;
    if (FWait)
        FWait->quit();
    if (FCloseCaption == QLatin1String("&Abandon")) {
        bASuivre = false;
        SetCloseCaption(QStringLiteral("&Fermer"));
        PremLancement = true;
        Button1->setEnabled(true);
        Button2->setEnabled(false);
        return;
    }
    done(FCalculTente ? QDialog::Accepted : QDialog::Rejected);
}

void CalculGlobalAffaire(TProjectDocument& doc, bool interactive, bool installed)
{
    if (doc.FCalculEnCours)
        return;
    struct Ended {
        TProjectDocument& d;
        ~Ended() { d.SendDocActive(kMsgCalcEnded, 0, 0); }
    } ended{doc};
    TMainWindowServices* main = MainWindowServices();
    if (main && main->IsModeCompare())
        interactive = false;
    if (doc.Views.CommitCircuitGrid)
        doc.Views.CommitCircuitGrid();
    // The command calculates the whole project from its supply, whatever the
    // active view has selected: a view is not asked to take the run over for
    // its selection (message 1385), which a project whose supply is not yet
    // calculated refuses.
    const QScopedValueRollback running(doc.FCalculEnCours, true);
    // The run reads every circuit and distribution, most of them more than
    // once, and asks for the circuits of every distribution and, at every
    // feeder, for another circuit feeding the same one.
    const TRecordReads reads(doc);
    const TBoardIndexScope boards(doc.Circuits());
    const TFeederIndexScope feeders(doc.Circuits());
    // ... and looks its distributions up by name at every circuit.
    const TNameIndexScope boardNames(doc.TableauxItems()), trunkingNames(doc.KanaPrefsItems());
    // ... and converts the breakers of the same catalogue files for circuit
    // after circuit.
    const TBreakerDataScope breakers;
    // ... and looks them up by reference.
    const TRefIndexScope references;
    // ... and asks for the criterion names (their count) at every circuit it sizes.
    const TCriteriaNamesScope criteria;
    // ... and measures each circuit's route through the same sections.
    const TRouteLengthsScope routes(doc);
    const TOptCalcAuto remembered = main ? main->GetCalcAuto() : TOptCalcAuto{};
    bool undo = false;
    if (interactive) {
        doc.BeginUndo(QStringLiteral("Calcul"));
        undo = true;
    }
    const QString curDist = doc.FCurDistrib.FName;
    bool accepted = false;
    bool parDefaut = false;
    try {
        TFCalcGlobal dialog(doc, interactive ? QApplication::activeWindow() : nullptr);
        dialog.FIsShowed = interactive;
        dialog.FCalculAffaireInstallee = installed;
        dialog.LitOptions(dialog.Options());
        if (interactive) {
            accepted = platform::ExecDialog(dialog) == QDialog::Accepted;
        } else {
            if (main) {
                dialog.FDesabledWindows = main->EnableWindows(&dialog, true, true);
                main->Progress(QStringLiteral("Calcul de l'affaire"), 0);
            }
            dialog.FBilanFait = true;
            dialog.PremLancement = true;
            dialog.Inited = true;
            // The findings go to the calculation log when the project has one;
            // without one they are dropped, no message box opens.
            const QScopedValueRollback quiet(doc.FIgnorerAlerte, doc.LogDial() == nullptr);
            const QScopedValueRollback sansFenetre(doc.FCalculSansFenetre, true);
            // The board sheets the run writes go to the project's database together.
            const TSheetWriteBatch sheets;
            // ... and the records it writes go to the working copy at its end.
            const TRecordWriteBatch records;
            dialog.acCalculerExecute();
            accepted = dialog.FCalculTente;
        }
        doc.FCalculEchoue = dialog.FCalculTente && !dialog.CalcOk;
        parDefaut = dialog.OptionsParDefaut();
    } catch (...) {
        if (main) {
            main->SetCalcAuto(remembered);
            if (!interactive)
                main->ProgressEnd();
        }
        if (undo)
            doc.EndUndo();
        throw;
    }
    if (main && !parDefaut)
        main->SetCalcAuto(remembered);
    if (doc.FCurDistrib.FName != curDist && doc.Views.SetCurrentDistribution)
        doc.Views.SetCurrentDistribution(curDist);
    if (accepted) {
        if (doc.Views.MarkGeneralDiagramOutOfDate)
            doc.Views.MarkGeneralDiagramOutOfDate();
        doc.SendDocActive(kMsgRefreshView, 1, 0);
        doc.MajDistribTV();
    }
    // The walk went through other distributions and circuits: the circuit
    // shown in the results and the editing bar is again the active view's.
    ShowActiveRowCircuitAgain(doc);
    if (interactive)
        doc.EndUndo();
    else if (main)
        main->ProgressEnd();
}

void InstallCalculGlobal(TProjectDocument& doc) { doc.CalculGlobalAffaire = &CalculGlobalAffaire; }

} // namespace fer
