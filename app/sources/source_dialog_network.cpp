// The LV network's editors of the "Source" page beyond the standard, the
// earthing, the conductors and the voltage: the monitored-power
// connection's network standard, the frequency, the harmonic rate beside
// the harmonic class, and the peak currents of an upstream board with
// their factors.
#include "sources/source_dialog.h"

#include "helpers/number_helpers.h"
#include "sources/source_dialog_widgets.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace fer {

void TGenForm::BuildNormeReseau(QFormLayout* f)
{
    // A monitored-power connection is made to the network's standard.
    auto* norme = Ligne(f, genform::TexteLu(QStringLiteral("dxNormePSurveillee")), QStringLiteral("dxNormePSurveillee"),
                        QStringLiteral("Norme du réseau:"), QStringLiteral("LblNormePSurveillee"));
    // The text is fixed here: AfficheReseau does not touch this editor, so it does not follow the
    // record.
    norme->setText(QStringLiteral("NF C14100"));
}

void TGenForm::BuildFrequence(QFormLayout* f)
{
    auto* frequence = Ligne(f, new QComboBox, QStringLiteral("dxFrequence"), QStringLiteral("Fréquence:"));
    // The list starts empty and AfficheReseau fills it. The activated signal comes from the user's
    // choice, not from a refill by code, so the Affiche below does not call this handler back.
    connect(frequence, &QComboBox::activated, this, [this, frequence](int) {
        if (FInitialized) {
            FModel.SetFrequence(frequence->currentData().toInt());
            Affiche();
        }
    });
}

// Returns the box without a parent: the caller must place it in the dialog, because AfficheReseau
// finds it there by its object name. Its range is set at each display, not here.
QSpinBox* TGenForm::BuildTauxHarmo()
{
    auto* taux = new QSpinBox;
    taux->setObjectName(QStringLiteral("dxTauxHarmo"));
    taux->setSuffix(QStringLiteral(" %"));
    taux->setToolTip(QStringLiteral("Taux d'harmoniques de courant de rang 3 ou multiple de 3"));
    connect(taux, &QSpinBox::editingFinished, this, [this, taux] {
        // Merely leaving the box also ends an edit, so an unchanged rate is dropped here instead
        // of being sent to the model.
        if (FInitialized && taux->value() != FModel.Record().TauxHarmo) {
            FModel.SetTauxHarmo(taux->value());
            Affiche();
        }
    });
    return taux;
}

void TGenForm::BuildCourantsCrete(QFormLayout* f)
{
    // The peak currents at the board and their factors n, as an upstream
    // board gives them under a marine standard.
    const struct {
        const char* editeur;
        const char* facteur;
        const char* label;
        const char* legende;
        bool triphase;
    } cretes[] = {{"dxIp3SecHT", "dxnSecHT", "lbnSecHT", "Ip3 Max au tableau:", true},
                  {"dxIp1SecHT", "dxn1SecHT", "lbn1SecHT", "Ip1 Max au tableau:", false}};
    for (const auto& c : cretes) {
        QHBoxLayout* h = nullptr;
        // Skipping the two letters "dx" names the row after its editor: "dxIp3SecHT" gives
        // "PnlIp3SecHT".
        QWidget* row = genform::NouvelleRangee(QLatin1String("Pnl") + QLatin1String(c.editeur + 2), h);
        auto* ip = new QDoubleSpinBox;
        ip->setObjectName(QLatin1String(c.editeur));
        ip->setRange(0, 1000);
        ip->setDecimals(2);
        ip->setSuffix(QStringLiteral(" kA"));
        auto* l = new QLabel(QStringLiteral("n = "));
        l->setObjectName(QLatin1String(c.label));
        h->addWidget(ip, 1);
        h->addWidget(l);
        h->addWidget(genform::TexteLu(QLatin1String(c.facteur)));
        auto* legende = new QLabel(QString::fromUtf8(c.legende));
        legende->setObjectName(QStringLiteral("Lbl_") + QLatin1String(c.editeur));
        f->addRow(legende, row);
        FLabels.insert(ip, legende);
        // A copy, because the handler outlives the local table that c refers to.
        const bool triphase = c.triphase;
        connect(ip, &QDoubleSpinBox::editingFinished, this, [this, ip, triphase] {
            if (FInitialized) {
                // Typed in kA, handed over in A: 12.5 becomes 12500. AfficheReseau divides by the
                // same 1000, so both must change together.
                FModel.SetCourantCrete(triphase, ip->value() * 1000.0);
                Affiche();
            }
        });
    }
}

// The editors are found by name and used without a test, so the methods that build them must have
// run before the first display.
void TGenForm::AfficheReseau()
{
    const TRecSource& r = FModel.Record();
    genform::RemplitListe(findChild<QComboBox*>(QStringLiteral("dxFrequence")), FModel.Frequences(), r.Frequence);
    {
        auto* taux = findChild<QSpinBox*>(QStringLiteral("dxTauxHarmo"));
        const QSignalBlocker quiet(taux);
        // The range goes first, as setValue clamps to the range in force: a rate of 40 set under
        // an old maximum of 33 would show 33.
        taux->setRange(FModel.TauxHarmoMin(), FModel.TauxHarmoMax());
        // A rate below the minimum is shown at the minimum, and the record is not changed here:
        // with a minimum of 15, a recorded 0 shows 15.
        taux->setValue(std::max<int>(r.TauxHarmo, FModel.TauxHarmoMin()));
    }
    const std::pair<const char*, double> cretes[] = {{"dxIp3SecHT", r.Ip3SecHT}, {"dxIp1SecHT", r.Ip1SecHT}};
    for (const auto& [nom, valeur] : cretes) {
        auto* ip = findChild<QDoubleSpinBox*>(QLatin1String(nom));
        const QSignalBlocker quiet(ip);
        ip->setValue(valeur / 1000.0);
    }
    findChild<QLineEdit*>(QStringLiteral("dxnSecHT"))->setText(ShownDecimal(r.nSecHT, 2));
    findChild<QLineEdit*>(QStringLiteral("dxn1SecHT"))->setText(ShownDecimal(r.n1SecHT, 2));
}

} // namespace fer
