// The group "Conducteurs" of the link on the "Source" page: a row for the
// phases, the neutral (or PEN) and the protective conductor, each its count
// in parallel and its standard section (the real section beside it for an
// AWG catalogue), the forcing of the cable and the calculation offering the
// list of counts × phase sections. The model shows or enables each row by
// the supply's conductors, earthing and link.
#include "sources/source_dialog.h"

#include "helpers/message_dialogs.h"
#include "helpers/number_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>

namespace fer {

using TConducteur = TGenFormModel::TConducteur;

namespace {

// What a standard section's box shows: its label, else the real section.
QString TexteNorme(const QString& label, float reelle)
{
    const QString t = label.trimmed();
    if (!t.isEmpty() || !(reelle > 0))
        return t;
    return ShownDecimalShort(reelle, 2);
}

QString TexteSectionReelle(float reelle)
{
    return reelle > 0 ? ShownDecimal(reelle, 1) + QStringLiteral(" mm²") : QString();
}

QWidget* Rangee(QHBoxLayout*& h, const QString& name)
{
    auto* row = new QWidget;
    row->setObjectName(name);
    h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    return row;
}

} // namespace

void TGenForm::BuildConducteurs(QFormLayout* f)
{
    // A row: count x standard section, the real section read-only beside it.
    const auto colonnes = [](QHBoxLayout* h, const QString& nombre, const QString& norme, const QString& reelle,
                             const QString& bulle, QSpinBox*& spin, QComboBox*& combo, QLineEdit*& texte) {
        spin = new QSpinBox;
        spin->setObjectName(nombre);
        spin->setRange(1, 99);
        spin->setToolTip(QStringLiteral("Nombre de conducteurs %1 en parallèle").arg(bulle));
        combo = new QComboBox;
        combo->setObjectName(norme);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->lineEdit()->setMaxLength(10);
        combo->setToolTip(QStringLiteral("Section %1").arg(bulle));
        texte = new QLineEdit;
        texte->setObjectName(reelle);
        texte->setReadOnly(true);
        texte->setFocusPolicy(Qt::NoFocus);
        h->addWidget(spin, 1);
        h->addWidget(new QLabel(QStringLiteral("x")));
        h->addWidget(combo, 1);
        h->addWidget(texte);
    };
    // The phases, the forcing of the whole cable and the list of counts x sections.
    QHBoxLayout* ph = nullptr;
    QWidget* phases = Rangee(ph, QStringLiteral("PnlPhase"));
    colonnes(ph, QStringLiteral("dxNbPHG"), QStringLiteral("dxSPhNorme"), QStringLiteral("dxSPHG"),
             QStringLiteral("de phase"), FNbPhase, FSectionPhase, FSectionPhaseReelle);
    FForcePhase = new QCheckBox(QStringLiteral("Forcé"));
    FForcePhase->setObjectName(QStringLiteral("dxNBPHGforce"));
    FBtnNbcPh = new QToolButton;
    FBtnNbcPh->setObjectName(QStringLiteral("btNbcPh"));
    FBtnNbcPh->setText(QStringLiteral("..."));
    FBtnNbcPh->setToolTip(QStringLiteral("Liste des Nbre x sections de phase"));
    ph->addWidget(FForcePhase);
    ph->addWidget(FBtnNbcPh);
    auto* lblPhase = new QLabel(QStringLiteral("Phase:"));
    lblPhase->setObjectName(QStringLiteral("LblPhase"));
    f->addRow(lblPhase, phases);
    FLabels.insert(phases, lblPhase);

    // The neutral and the protective conductor, in the same columns as the
    // phases, the places of the forcing box and the button left empty.
    const auto ligne = [this, f, &colonnes](const QString& panel, const QString& nombre, const QString& norme,
                                            const QString& reelle, const QString& label, const QString& caption,
                                            const QString& bulle, QSpinBox*& spin, QComboBox*& combo,
                                            QLineEdit*& texte) {
        QHBoxLayout* h = nullptr;
        QWidget* row = Rangee(h, panel);
        colonnes(h, nombre, norme, reelle, bulle, spin, combo, texte);
        h->addSpacing(FForcePhase->sizeHint().width() + FBtnNbcPh->sizeHint().width() + 2 * h->spacing());
        auto* l = new QLabel(caption);
        l->setObjectName(label);
        f->addRow(l, row);
    };
    ligne(QStringLiteral("PnlNEG"), QStringLiteral("dxNBNEG"), QStringLiteral("dxSNeNorme"), QStringLiteral("dxSNEG"),
          QStringLiteral("LblNEG"), QStringLiteral("Neutre :"), QStringLiteral("neutre"), FNbNeutre, FSectionNeutre,
          FSectionNeutreReelle);
    ligne(QStringLiteral("PnlPE"), QStringLiteral("dxNBTG"), QStringLiteral("dxSPeNorme"), QStringLiteral("dxSTG"),
          QStringLiteral("lbPE"), QStringLiteral("PE:"), QStringLiteral("PE"), FNbPE, FSectionPE, FSectionPEReelle);

    // A count typed: the cable is forced; a monitored-power connection is
    // told it takes single conductors.
    const auto nombre = [this](QSpinBox* spin, TConducteur c) {
        connect(spin, &QSpinBox::editingFinished, this, [this, spin, c] {
            if (!FInitialized)
                return;
            const TRecSource& r = FModel.Record();
            const int avant = c == TConducteur::Phase ? r.NbPHG : c == TConducteur::Neutre ? r.NbNEG : r.NBTG;
            if (spin->value() == avant)
                return;
            QString message;
            FModel.SetNombreConducteurs(c, spin->value(), message);
            if (!message.isEmpty())
                MessageDlgEx(message, mtError, btn(mbOK), 0, this);
            Affiche();
        });
    };
    nombre(FNbPhase, TConducteur::Phase);
    nombre(FNbNeutre, TConducteur::Neutre);
    nombre(FNbPE, TConducteur::PE);
    // A standard section chosen or typed.
    const auto section = [this](QComboBox* combo, TConducteur c) {
        const auto choisie = [this, combo, c] {
            if (!FInitialized)
                return;
            if (combo->currentText().trimmed() == TexteSectionNorme(c))
                return;
            FModel.SetSectionNorme(c, combo->currentText());
            Affiche();
        };
        connect(combo, &QComboBox::activated, this, choisie);
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, choisie);
    };
    section(FSectionPhase, TConducteur::Phase);
    section(FSectionNeutre, TConducteur::Neutre);
    section(FSectionPE, TConducteur::PE);
    connect(FForcePhase, &QCheckBox::toggled, this, [this](bool on) {
        if (!FInitialized)
            return;
        FModel.SetForceCable(on);
        Affiche();
    });
    // The calculation offers the counts x sections it finds for the phases;
    // what is chosen (or found) comes back forced.
    connect(FBtnNbcPh, &QToolButton::clicked, this, [this] {
        if (!FInitialized || FModel.Verrouille())
            return;
        FModel.CalculListeSections([this] { BtnCalculClick(); });
        Affiche();
    });
}

QString TGenForm::TexteSectionNorme(TConducteur c) const
{
    const TRecSource& r = FModel.Record();
    switch (c) {
    case TConducteur::Phase: return TexteNorme(r.SPhNorme.text(), r.SPHG);
    case TConducteur::Neutre: return TexteNorme(r.SNeNorme.text(), r.SNEG);
    case TConducteur::PE: return TexteNorme(r.SPeNorme.text(), r.STG);
    }
    return {};
}

void TGenForm::BornesConducteurs()
{
    const std::pair<QSpinBox*, const char*> compteurs[] = {
        {FNbPhase, "NBPHG"}, {FNbNeutre, "NBNEG"}, {FNbPE, "NBTG"}};
    for (const auto& [spin, champ] : compteurs) {
        const auto [lo, hi] = FModel.BornesNombre(QLatin1String(champ));
        spin->setRange(lo, hi > 0 ? hi : 99);
    }
}

void TGenForm::AfficheConducteurs()
{
    const TRecSource& r = FModel.Record();
    FNbPhase->setValue(r.NbPHG);
    FForcePhase->setChecked(r.NbPHGForce && r.SPHGForce);
    FNbNeutre->setValue(r.NbNEG);
    FNbPE->setValue(r.NBTG);
    const QStringList sections = FModel.SectionsNormalisees();
    const auto norme = [&sections](QComboBox* combo, const QString& texte) {
        const QSignalBlocker quiet(combo);
        if (combo->count() == 0)
            combo->addItems(sections);
        // The list opens on the section shown.
        const int i = combo->findText(texte, Qt::MatchFixedString);
        if (i >= 0)
            combo->setCurrentIndex(i);
        combo->setEditText(texte);
    };
    norme(FSectionPhase, TexteSectionNorme(TConducteur::Phase));
    norme(FSectionNeutre, TexteSectionNorme(TConducteur::Neutre));
    norme(FSectionPE, TexteSectionNorme(TConducteur::PE));
    FSectionPhaseReelle->setText(TexteSectionReelle(r.SPHG));
    FSectionNeutreReelle->setText(TexteSectionReelle(r.SNEG));
    FSectionPEReelle->setText(TexteSectionReelle(r.STG));
}

} // namespace fer
