// The group "Conducteurs" of the link on the "Source" page: a row for the
// phases, the neutral (or PEN) and the protective conductor, each its count
// in parallel and its section (the real section beside a standard label of
// an AWG catalogue), and the forcing of the cable. The model shows or
// enables each row by the supply's conductors, earthing and link.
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

#include <cmath>

namespace fer {

namespace {

using TConducteur = TGenFormModel::TConducteur;

// What a standard section's box shows: its label, else the real section.
QString TexteSectionNorme(const QString& label, float reelle)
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
    // The phases: count x section, and the forcing of the whole cable.
    QHBoxLayout* ph = nullptr;
    QWidget* phases = Rangee(ph, QStringLiteral("PnlPhase"));
    FNbPhase = new QSpinBox;
    FNbPhase->setObjectName(QStringLiteral("dxNbPHG"));
    FNbPhase->setRange(0, 99);
    FSectionPhase = new QDoubleSpinBox;
    FSectionPhase->setObjectName(QStringLiteral("dxSPhNorme"));
    FSectionPhase->setRange(0, 10000);
    FSectionPhase->setDecimals(1);
    FSectionPhase->setSuffix(QStringLiteral(" mm²"));
    FForcePhase = new QCheckBox(QStringLiteral("Forcé"));
    FForcePhase->setObjectName(QStringLiteral("dxNBPHGforce"));
    ph->addWidget(FNbPhase, 1);
    ph->addWidget(new QLabel(QStringLiteral("x")));
    ph->addWidget(FSectionPhase, 1);
    ph->addWidget(FForcePhase);
    auto* lblPhase = new QLabel(QStringLiteral("Phase:"));
    lblPhase->setObjectName(QStringLiteral("LblPhase"));
    f->addRow(lblPhase, phases);
    FLabels.insert(phases, lblPhase);

    // The neutral and the protective conductor: count x standard section,
    // the real section read-only beside it.
    const auto ligne = [this, f](const QString& panel, const QString& nombre, const QString& norme,
                                 const QString& reelle, const QString& label, const QString& caption,
                                 const QString& bulle, QSpinBox*& spin, QComboBox*& combo, QLineEdit*& texte) {
        QHBoxLayout* h = nullptr;
        QWidget* row = Rangee(h, panel);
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
        // The same columns as the phases' row, the forcing box's place left empty.
        h->addWidget(spin, 1);
        h->addWidget(new QLabel(QStringLiteral("x")));
        h->addWidget(combo, 1);
        h->addWidget(texte);
        h->addSpacing(FForcePhase->sizeHint().width() + h->spacing());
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
    connect(FSectionPhase, &QDoubleSpinBox::editingFinished, this, [this] {
        if (!FInitialized)
            return;
        FModel.SetSectionPhase(FSectionPhase->value());
        Affiche();
    });
    // A standard section chosen or typed.
    const auto section = [this](QComboBox* combo, TConducteur c) {
        const auto choisie = [this, combo, c] {
            if (!FInitialized)
                return;
            const TRecSource& r = FModel.Record();
            const QString affichee = c == TConducteur::Neutre ? TexteSectionNorme(r.SNeNorme.text(), r.SNEG)
                                                               : TexteSectionNorme(r.SPeNorme.text(), r.STG);
            if (combo->currentText().trimmed() == affichee)
                return;
            FModel.SetSectionNorme(c, combo->currentText());
            Affiche();
        };
        connect(combo, &QComboBox::activated, this, choisie);
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, choisie);
    };
    section(FSectionNeutre, TConducteur::Neutre);
    section(FSectionPE, TConducteur::PE);
    connect(FForcePhase, &QCheckBox::toggled, this, [this](bool on) {
        if (!FInitialized)
            return;
        FModel.SetForceCable(on);
        Affiche();
    });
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
    FSectionPhase->setValue(r.SPHG);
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
    norme(FSectionNeutre, TexteSectionNorme(r.SNeNorme.text(), r.SNEG));
    norme(FSectionPE, TexteSectionNorme(r.SPeNorme.text(), r.STG));
    FSectionNeutreReelle->setText(TexteSectionReelle(r.SNEG));
    FSectionPEReelle->setText(TexteSectionReelle(r.STG));
}

void TGenForm::AfficheLignesConducteurs()
{
    // A row whose label the layout hides takes no room.
    for (const auto& [panneau, label] : {std::pair{"PnlPhase", "LblPhase"}, std::pair{"PnlNEG", "LblNEG"},
                                         std::pair{"PnlPE", "lbPE"}}) {
        auto* row = findChild<QWidget*>(QLatin1String(panneau));
        auto* l = findChild<QLabel*>(QLatin1String(label));
        if (row && l)
            row->setVisible(!l->isHidden());
    }
}

} // namespace fer
