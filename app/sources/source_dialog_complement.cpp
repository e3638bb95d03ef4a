// The page "Complément" beyond the impedances and the earth network: the
// substation conductor's real section and metal, the touch-voltage limit,
// the link's sizing criteria with the notice of those switched off, and the
// current the link is sized for.
#include "sources/source_dialog.h"

#include "helpers/number_helpers.h"
#include "helpers/technical_opinion.h"
#include "sources/source_dialog_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>

namespace fer {

namespace {

using TCritere = TGenFormModel::TCritere;

const struct {
    const char* editeur;
    const char* legende;
    TCritere critere;
} kCriteres[] = {{"dxDBIsCalcSI", "Critère surcharges", TCritere::Surcharges},
                 {"dxDBIsCalcCC", "Dimensionner le Pe (ᴘᴏ) aux courts-circuits", TCritere::CourtsCircuits},
                 {"dxIsCalcDU", "Calcul de la chute de tension", TCritere::ChuteTension}};

} // namespace

void TGenForm::BuildCriteres(QFormLayout* f)
{
    for (const auto& c : kCriteres) {
        auto* box = new QCheckBox(QString::fromUtf8(c.legende));
        box->setObjectName(QLatin1String(c.editeur));
        f->addRow(QString(), box);
        const TCritere critere = c.critere;
        connect(box, &QCheckBox::clicked, this, [this, critere](bool on) {
            if (!FInitialized)
                return;
            FModel.SetCritere(critere, on);
            // The checks the link will go without (indirect contacts and the
            // voltage drop are the supply's own).
            if (critere != TCritere::ChuteTension) {
                const TRecSource& r = FModel.Record();
                ShowHorsAvisTechnique(this, 29, r.IsCalcSI, true, r.IsCalcCC, true, true);
            }
            Affiche();
        });
    }
}

void TGenForm::AfficheComplement()
{
    const TRecSource& r = FModel.Record();
    findChild<QLineEdit*>(QStringLiteral("dxSpo"))
        ->setText(r.Spo > 0 ? ShownDecimal(r.Spo, 1) + QStringLiteral(" mm²") : QString());
    genform::RemplitListe(findChild<QComboBox*>(QStringLiteral("dxMetalSPo")), TGenFormModel::Metaux(), r.MetalSPo);
    genform::RemplitListe(findChild<QComboBox*>(QStringLiteral("dxULMaxi")), FModel.ValeursULMaxi(), r.ULMaxi);
    const bool valeurs[] = {bool(r.IsCalcSI), bool(r.IsCalcCC), bool(r.IsCalcDU)};
    for (int i = 0; i < 3; ++i) {
        auto* box = findChild<QCheckBox*>(QLatin1String(kCriteres[i].editeur));
        const QSignalBlocker quiet(box);
        box->setChecked(valeurs[i]);
    }
    findChild<QLineEdit*>(QStringLiteral("dxDBInConso"))->setText(ShownDecimal(r.InConso, 1) + QStringLiteral(" A"));
}

} // namespace fer
