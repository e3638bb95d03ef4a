// The transformer's and the generator's data on the "Source" page: Ukr (a
// generator's X'd), the no-load voltage, PkrT, Rt and Xt, X0, X''d and T',
// the zero-sequence Xt0 and Ukr0, and the transformer's coupling. What is
// typed goes to the model, which takes it where the layout enables it.
#include "sources/source_dialog.h"

#include "helpers/number_helpers.h"
#include "sources/source_dialog_widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace fer {

namespace {

using TDonnee = TGenFormModel::TDonneeTransfo;

// The editors of the data, their labels and captions, and the factor from
// the record's unit to the one shown (Ω shown in mΩ).
struct TEditeurTransfo {
    TDonnee donnee;
    const char* editeur;
    const char* label;
    const char* legende;
    double echelle;
    int decimales;
};

const TEditeurTransfo kEditeurs[] = {
    {TDonnee::Pkrt, "dxPkrT", "LblPkrT", "PkrT:", 1, 2},  {TDonnee::Rt, "dxRt", "LblRt", "Rt:", 1000, 2},
    {TDonnee::Xt, "dxXt", "LblXt", "Xt:", 1000, 2},       {TDonnee::Xo, "dxXo", "LblX0", "X0:", 1, 2},
    {TDonnee::XSubt, "dxXSubt", "LblXSubt", "X''d:", 1, 2}, {TDonnee::Trans, "dxTrans", "LblTrans", "T':", 1, 0},
    {TDonnee::Xt0, "dxXt0", "LblXt0", "Xt0:", 1000, 2},   {TDonnee::Ukr0, "dxUkr0", "LblUkr0", "Ukr0:", 1, 2},
};

} // namespace

void TGenForm::BuildTransformateur(QFormLayout* f)
{
    // Ukr of a transformer, X'd of a generator: one editor, two captions.
    QHBoxLayout* h = nullptr;
    QWidget* libelles = genform::NouvelleRangee(QStringLiteral("PnlLblUccOuXd"), h);
    auto* ukr = new QLabel(QStringLiteral("Ukr:"));
    ukr->setObjectName(QStringLiteral("LblUkr"));
    auto* xd = new QLabel(QStringLiteral("X'd:"));
    xd->setObjectName(QStringLiteral("LblXd"));
    h->addStretch();
    h->addWidget(ukr);
    h->addWidget(xd);
    FUcc = new QLineEdit;
    FUcc->setObjectName(QStringLiteral("dxUccOuXd"));
    f->addRow(libelles, FUcc);
    FLabels.insert(FUcc, libelles);
    const auto saisie = [this](QLineEdit* e, TDonnee d, double echelle) {
        connect(e, &QLineEdit::editingFinished, this, [this, e, d, echelle] {
            if (!FInitialized || !e->isModified())
                return;
            double v = 0;
            if (genform::LitNombre(e->text(), v))
                FModel.SetDonneeTransfo(d, v / echelle);
            Affiche();
        });
    };
    saisie(FUcc, TDonnee::Ucc, 1);
    // The transformer's own no-load voltage: the boards show the network's, the
    // service voltage times the standard's factor.
    FUVide = Ligne(f, genform::TexteLu(QStringLiteral("dxUVideTransfo")), QStringLiteral("dxUVideTransfo"),
                   QStringLiteral("Tension à vide transfo:"), QStringLiteral("LblUVide"));
    FUVide->setToolTip(QStringLiteral("Tension à vide au secondaire du transformateur (par défaut = 1.05 * U en charge)"));
    for (const TEditeurTransfo& c : kEditeurs) {
        auto* e = Ligne(f, new QLineEdit, QLatin1String(c.editeur), QString::fromUtf8(c.legende), QLatin1String(c.label));
        saisie(e, c.donnee, c.echelle);
    }
    findChild<QLineEdit*>(QStringLiteral("dxXo"))->setToolTip(QStringLiteral("Réactance homopolaire (standard : 6%)"));
    findChild<QLineEdit*>(QStringLiteral("dxTrans"))
        ->setToolTip(QStringLiteral("Durée de maintien du courant transitoire du groupe (ms)"));
}

void TGenForm::BuildCouplage(QFormLayout* f)
{
    auto* couplage = Ligne(f, new QComboBox, QStringLiteral("dxCouplageTr"), QStringLiteral("Couplage:"),
                           QStringLiteral("LblCouplageTr"));
    connect(couplage, &QComboBox::activated, this, [this, couplage](int) {
        if (FInitialized) {
            FModel.SetCouplageTr(couplage->currentData().toInt());
            Affiche();
        }
    });
}

void TGenForm::AfficheTransformateur()
{
    const TRecSource& r = FModel.Record();
    FUcc->setText(ShownDecimal(r.UccOuXd, 2));
    FUcc->setModified(false);
    FUVide->setText(QString::number(r.UVideTransfo));
    for (const TEditeurTransfo& c : kEditeurs) {
        auto* e = findChild<QLineEdit*>(QLatin1String(c.editeur));
        e->setText(ShownDecimal(FModel.DonneeTransfo(c.donnee) * c.echelle, c.decimales));
        e->setModified(false);
    }
    genform::RemplitListe(findChild<QComboBox*>(QStringLiteral("dxCouplageTr")), FModel.Couplages(), r.CouplageTr);
}

} // namespace fer
