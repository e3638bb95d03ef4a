// The transformer's magnetising data on the "Source" page: Ne and Te, typed
// by the user (they become forced) or the catalogue's, and their forcing.
#include "sources/source_dialog.h"

#include "helpers/number_helpers.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace fer {

// Shows the transformer's Ne and Te and takes the user's entries. BuildMagnetisation creates the
// two fields and the forcing box, whose handlers write to the model and redraw the dialog.
// AfficheMagnetisation puts the recorded values back in the widgets and resets the marks of
// typing, so a field that is merely visited is not taken for a new value.
void TGenForm::BuildMagnetisation(QFormLayout* f)
{
    const struct {
        const char* editeur;
        const char* libelle;
        const char* legende;
        const char* bulle;
        bool te;
    } champs[] = {{"dxDBNe", "LblNe", "Ne:", "Courant d'enclenchement du transformateur (multiple de In)", false},
                  {"dxDBTe", "LblTe", "Te:", "Constante de temps de l'enclenchement (s)", true}};
    for (const auto& c : champs) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(c.editeur));
        e->setToolTip(QString::fromUtf8(c.bulle));
        auto* l = new QLabel(QString::fromUtf8(c.legende));
        l->setObjectName(QLatin1String(c.libelle));
        f->addRow(l, e);
        FLabels.insert(e, l);
        // The table is local to this method and gone when the handler runs, so the flag is copied
        // for the capture.
        const bool te = c.te;
        connect(e, &QLineEdit::editingFinished, this, [this, e, te] {
            if (!FInitialized || !e->isModified())
                return;
            bool ok = false;
            // A comma or a point may separate the decimals: " 0,25 " becomes "0.25", read as 0.25.
            // Text that is not a number is not stored, and the redraw below restores the recorded
            // value.
            const float v = e->text().trimmed().replace(u',', u'.').toFloat(&ok);
            if (ok)
                FModel.SetMagnetisationHT(te, v);
            Affiche();
        });
    }
    auto* force = new QCheckBox(QStringLiteral("Ne et Te forcés"));
    force->setObjectName(QStringLiteral("dxDBTeNeForce"));
    force->setToolTip(QStringLiteral("Décocher pour reprendre les valeurs du catalogue"));
    f->addRow(QString(), force);
    connect(force, &QCheckBox::toggled, this, [this](bool on) {
        if (!FInitialized)
            return;
        FModel.SetTeNeHTForce(on);
        Affiche();
    });
}

void TGenForm::AfficheMagnetisation()
{
    const TRecTransfoHT t = FModel.RecordHT().TransfoHT;
    for (const auto& [nom, valeur] : {std::pair{"dxDBNe", t.NeHT}, std::pair{"dxDBTe", t.TeHT}})
        if (auto* e = findChild<QLineEdit*>(QLatin1String(nom))) {
            e->setText(ShownDecimal(double(valeur), 2));
            e->setModified(false);
        }
    if (auto* force = findChild<QCheckBox*>(QStringLiteral("dxDBTeNeForce"))) {
        // The forcing box reacts to toggled, which setChecked also emits, so an unblocked refresh
        // would write the forcing back to the model.
        const QSignalBlocker quiet(force);
        force->setChecked(t.TeNeHTForce);
    }
}

} // namespace fer
