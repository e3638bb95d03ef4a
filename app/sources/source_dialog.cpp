#include "sources/source_dialog.h"

#include "helpers/message_dialogs.h"
#include "sources/source.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fer {

std::function<bool(TGenForm& form)> ExecGenForm;

namespace {

void Remplit(QComboBox* box, const std::vector<TValeurListe>& valeurs, int courante)
{
    const QSignalBlocker quiet(box);
    box->clear();
    for (const TValeurListe& v : valeurs)
        box->addItem(v.second, v.first);
    box->setCurrentIndex(box->findData(courante));
}

} // namespace

TGenForm::TGenForm(TSource& source, QWidget* parent) : QDialog(parent), FModel(source)
{
    setWindowTitle(QStringLiteral("Source"));
    setObjectName(QStringLiteral("GenForm"));
    auto* layout = new QVBoxLayout(this);
    // The title band: the supply's name and its kind.
    auto* titre = new QHBoxLayout;
    FTitre = new QLabel(QStringLiteral("Source"));
    QFont f = FTitre->font();
    f.setBold(true);
    f.setPointSize(12);
    FTitre->setFont(f);
    FTitre->setStyleSheet(QStringLiteral("color: #1f3f9f"));
    FStyle = new QLabel(QStringLiteral("Style"));
    titre->addWidget(FTitre);
    titre->addStretch();
    titre->addWidget(FStyle);
    layout->addLayout(titre);

    FPages = new QTabWidget;
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    FRepere = new QLineEdit;
    FRepere->setMaxLength(25);
    FRepere->setObjectName(QStringLiteral("dxRepere"));
    form->addRow(QStringLiteral("Repère"), FRepere);
    FNature = new QComboBox;
    form->addRow(QStringLiteral("Nature"), FNature);
    FPuissance = new QSpinBox;
    FPuissance->setRange(0, 32767);
    FPuissance->setSuffix(QStringLiteral(" kVA"));
    form->addRow(QStringLiteral("Puissance"), FPuissance);
    FTension = new QSpinBox;
    FTension->setRange(1, 30000);
    FTension->setSuffix(QStringLiteral(" V"));
    form->addRow(QStringLiteral("Tension entre phases"), FTension);
    FSchema = new QComboBox;
    form->addRow(QStringLiteral("Schéma des liaisons à la terre"), FSchema);
    FContenu = new QComboBox;
    form->addRow(QStringLiteral("Conducteurs"), FContenu);
    FVerrou = new QCheckBox(QStringLiteral("Verrouillage de la source"));
    form->addRow(QString(), FVerrou);
    FPages->addTab(page, QStringLiteral("Source"));

    auto* liaison = new QWidget;
    auto* formL = new QFormLayout(liaison);
    FLiaison = new QComboBox;
    formL->addRow(QStringLiteral("Liaison source - tableau"), FLiaison);
    FLongueur = new QSpinBox;
    FLongueur->setRange(0, 255);
    FLongueur->setSuffix(QStringLiteral(" m"));
    formL->addRow(QStringLiteral("Longueur"), FLongueur);
    FPose = new QLineEdit;
    FPose->setMaxLength(3);
    formL->addRow(QStringLiteral("Mode de pose"), FPose);
    FType = new QLineEdit;
    FType->setMaxLength(30);
    formL->addRow(QStringLiteral("Type de câble ou de canalisation"), FType);
    auto* phases = new QHBoxLayout;
    FNbPhase = new QSpinBox;
    FNbPhase->setRange(0, 99);
    FSectionPhase = new QDoubleSpinBox;
    FSectionPhase->setRange(0, 10000);
    FSectionPhase->setDecimals(1);
    FSectionPhase->setSuffix(QStringLiteral(" mm²"));
    FForcePhase = new QCheckBox(QStringLiteral("Forcé"));
    phases->addWidget(FNbPhase);
    phases->addWidget(new QLabel(QStringLiteral("x")));
    phases->addWidget(FSectionPhase);
    phases->addWidget(FForcePhase);
    formL->addRow(QStringLiteral("Phases"), phases);
    FPages->addTab(liaison, QStringLiteral("Liaison"));

    auto* resultats = new QWidget;
    auto* formR = new QVBoxLayout(resultats);
    FTableau = new QLabel;
    formR->addWidget(FTableau);
    FResultats = new QListWidget;
    formR->addWidget(FResultats);
    FPages->addTab(resultats, QStringLiteral("Intensités"));
    layout->addWidget(FPages);

    auto* boutons = new QDialogButtonBox;
    QPushButton* calcul = boutons->addButton(QStringLiteral("Calculer"), QDialogButtonBox::ActionRole);
    QPushButton* ok = boutons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    layout->addWidget(boutons);
    connect(calcul, &QPushButton::clicked, this, [this] { BtnCalculClick(); });
    connect(ok, &QPushButton::clicked, this, [this] {
        BtnOKClick();
        accept();
    });
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(FRepere, &QLineEdit::editingFinished, this, [this] { RepereEdite(); });
    const auto liste = [this](QComboBox* box, auto setter) {
        connect(box, &QComboBox::activated, this, [this, box, setter](int) {
            if (!FInitialized)
                return;
            (FModel.*setter)(box->currentData().toInt());
            Affiche();
        });
    };
    liste(FNature, &TGenFormModel::SetNature);
    liste(FSchema, &TGenFormModel::SetSchema);
    liste(FContenu, &TGenFormModel::SetContenu);
    liste(FLiaison, &TGenFormModel::SetLiaison);
    const auto nombre = [this](QSpinBox* box, auto setter) {
        connect(box, &QSpinBox::editingFinished, this, [this, box, setter] {
            if (!FInitialized)
                return;
            (FModel.*setter)(box->value());
            Affiche();
        });
    };
    nombre(FPuissance, &TGenFormModel::SetPuissance);
    nombre(FTension, &TGenFormModel::SetTension);
    nombre(FLongueur, &TGenFormModel::SetLongueur);
    connect(FPose, &QLineEdit::editingFinished, this, [this] {
        if (FInitialized)
            FModel.SetPose(FPose->text());
    });
    connect(FType, &QLineEdit::editingFinished, this, [this] {
        if (FInitialized)
            FModel.SetTypeLiaison(FType->text());
    });
    const auto phasesEditees = [this] {
        if (FInitialized)
            FModel.SetConducteursPhase(FNbPhase->value(), FSectionPhase->value(), FForcePhase->isChecked());
    };
    connect(FNbPhase, &QSpinBox::editingFinished, this, phasesEditees);
    connect(FSectionPhase, &QDoubleSpinBox::editingFinished, this, phasesEditees);
    connect(FForcePhase, &QCheckBox::toggled, this, phasesEditees);
    connect(FVerrou, &QCheckBox::toggled, this, [this](bool on) {
        if (FInitialized)
            FModel.SetVerrou(on);
    });
}

void TGenForm::FirstInit()
{
    FInitialized = false;
    const TRecTab& t = FModel.Source().FTabAval;
    FOldSchema = t.TabData.TabNeutre;
    FOldUTransfo = t.TabData.UsTab;
    FOldContenu = uint8_t(t.HorsData.ContenuTab);
    Affiche();
    FInitialized = true;
}

void TGenForm::Affiche()
{
    const TRecSource& r = FModel.Record();
    const bool init = FInitialized;
    FInitialized = false;
    FRepere->setText(r.Repere.text());
    Remplit(FNature, TGenFormModel::Natures(), r.NatSource);
    Remplit(FSchema, TGenFormModel::Schemas(), r.Schema);
    Remplit(FContenu, FModel.Contenus(), int(r.NatureAlim));
    Remplit(FLiaison, TGenFormModel::Liaisons(), int(r.LiaisonTrTGBT));
    FPuissance->setValue(r.PSource);
    FTension->setValue(r.UTransfo);
    FLongueur->setValue(r.LTRTGBT);
    FPose->setText(r.PoseG.text());
    FType->setText(r.TypKanTr.text());
    FNbPhase->setValue(r.NbPHG);
    FSectionPhase->setValue(r.SPHG);
    FForcePhase->setChecked(r.NbPHGForce && r.SPHGForce);
    FVerrou->setChecked(r.Verrou);
    FTableau->setText(QStringLiteral("Tableau aval : %1").arg(FModel.Source().FTabAval.TabData.RepTab.text()));
    FResultats->clear();
    FResultats->addItems(FModel.Resultats());
    AfficheTitre();
    FInitialized = init;
}

void TGenForm::AfficheTitre()
{
    const TRecSource& r = FModel.Record();
    FTitre->setText(r.Repere.isEmpty() ? QStringLiteral("Source") : r.Repere.text());
    FStyle->setText(TGenFormModel::LibelleDe(TGenFormModel::Natures(), r.NatSource) +
                    (FModel.IsNormal() ? QStringLiteral(" - source normale") : QStringLiteral(" - source secours")));
}

void TGenForm::RepereEdite()
{
    if (!FInitialized)
        return;
    QString message;
    if (!FModel.SetRepere(FRepere->text(), message) && !message.isEmpty())
        MessageDlgEx(message, mtWarning, btn(mbOK) | btn(mbHelp), 298, this);
    FRepere->setText(FModel.Record().Repere.text());
    AfficheTitre();
}

void TGenForm::BtnOKClick()
{
    TSource& s = FModel.Source();
    FModel.Apply();
    s.CloseQuery();
    s.CloseEdit(FOldSchema, FOldUTransfo, this, FOldContenu);
}

void TGenForm::BtnCalculClick()
{
    FModel.Calcule();
    Affiche();
}

} // namespace fer
