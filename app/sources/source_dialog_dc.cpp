// The panel "Réseau" of a battery on the "Source" page, in place of the LV
// network's: its earthing (the project's), the standard's name, its
// conductors, its currents at the terminals and its discharge current, and
// its voltages: discharge, end of discharge and the earthed mid-point.
#include "sources/source_dialog.h"

#include "helpers/message_dialogs.h"
#include "sources/source_dialog_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace fer {

// Builds a battery's network panel and later refills it from the supply record. An edit goes
// straight to a setter of FModel, then Affiche redraws the dialog; handlers do nothing until
// FInitialized is set, so values written during set-up don't come back as edits. No member keeps
// these widgets: AfficheReseauDC looks them up by object name, so the names in both methods must
// match.
void TGenForm::BuildReseauDC(QWidget* inner)
{
    auto* panneau = new QGroupBox(QStringLiteral("Réseau"), inner);
    panneau->setObjectName(QStringLiteral("PanelDC"));
    auto* f = new QFormLayout(panneau);
    f->setLabelAlignment(Qt::AlignRight);
    // The page must already have a layout here, since its pointer is used unchecked.
    inner->layout()->addWidget(panneau);
    auto* schema = Ligne(f, new QComboBox, QStringLiteral("dxSchemaDC"), QStringLiteral("S.L.T.:"));
    schema->setEnabled(false);
    auto* norme = new QLabel(QStringLiteral("???"));
    norme->setObjectName(QStringLiteral("LbNameNormeDC"));
    f->addRow(QString(), norme);
    auto* contenu = Ligne(f, new QComboBox, QStringLiteral("dxNatureAlimDC"), QStringLiteral("Conducteurs:"));
    // The currents at the battery's terminals (kA) and its discharge current (A).
    const struct {
        const char* editeur;
        const char* legende;
        // Index passed to the model's Courant and SetCourant; 0 also marks the one current shown
        // in amperes instead of kiloamperes.
        int courant; // TGenFormModel::Courant
    } courants[] = {{"dxICCMaxGDC", "Ik Max:", 1}, {"dxICCMonoGdDC", "Ik Min:", 4},
                    {"dxINTRANSFODC", "Intensité de décharge:", 0}};
    for (const auto& c : courants) {
        auto* b = Ligne(f, new QDoubleSpinBox, QLatin1String(c.editeur), QString::fromUtf8(c.legende));
        const bool ampere = c.courant == 0;
        b->setRange(0, ampere ? 100000 : 1000);
        b->setDecimals(ampere ? 0 : 2);
        b->setSuffix(ampere ? QStringLiteral(" A") : QStringLiteral(" kA"));
        const int i = c.courant;
        connect(b, &QDoubleSpinBox::editingFinished, this, [this, b, i] {
            if (FInitialized) {
                // The model works in amperes: 12.5 typed in a kA box is handed over as 12500,
                // while 80 in the discharge box stays 80.
                FModel.SetCourant(i, float(i == 0 ? b->value() : b->value() * 1000.0));
                Affiche();
            }
        });
    }
    auto* tensions = new QGroupBox(QStringLiteral("Tensions"));
    tensions->setObjectName(QStringLiteral("GbTensionsDC"));
    auto* t = new QFormLayout(tensions);
    t->setLabelAlignment(Qt::AlignRight);
    f->addRow(tensions);
    auto* decharge = Ligne(t, new QComboBox, QStringLiteral("dxUTransfoDC"), QStringLiteral("De décharge: "));
    // Must come before the connection below, because lineEdit() is null while the combo box is not
    // editable.
    decharge->setEditable(true);
    auto* fin = Ligne(t, new QSpinBox, QStringLiteral("dxUnFinDech"), QStringLiteral("Fin de décharge: "));
    fin->setRange(0, 1000);
    fin->setSuffix(QStringLiteral(" V"));
    auto* milieu = new QCheckBox(QStringLiteral("Point Milieu"));
    milieu->setObjectName(QStringLiteral("dxWithPtMilieuDC"));
    t->addRow(QString(), milieu);

    // activated fires for the user's choices only, so refilling the list from code does not reach
    // the model.
    connect(contenu, &QComboBox::activated, this, [this, contenu](int) {
        if (FInitialized) {
            FModel.SetContenu(contenu->currentData().toInt());
            Affiche();
        }
    });
    connect(decharge->lineEdit(), &QLineEdit::editingFinished, this, [this, decharge] {
        if (!FInitialized)
            return;
        QString message;
        FModel.SetTensionDC(decharge->currentText(), message);
        if (!message.isEmpty())
            MessageDlgEx(message, mtError, btn(mbOK), 0, this);
        // Runs whether or not the model returned a message.
        Affiche();
    });
    connect(fin, &QSpinBox::editingFinished, this, [this, fin] {
        if (FInitialized) {
            FModel.SetFinDecharge(fin->value());
            Affiche();
        }
    });
    connect(milieu, &QCheckBox::toggled, this, [this](bool on) {
        if (FInitialized) {
            FModel.SetPointMilieuDC(on);
            Affiche();
        }
    });
}

// Needs BuildReseauDC to have run first: the widgets found are used without a null check.
void TGenForm::AfficheReseauDC()
{
    const TRecSource& r = FModel.Record();
    genform::RemplitListe(findChild<QComboBox*>(QStringLiteral("dxSchemaDC")), TGenFormModel::Schemas(), r.Schema);
    genform::RemplitListe(findChild<QComboBox*>(QStringLiteral("dxNatureAlimDC")), FModel.Contenus(),
                          int(r.NatureAlim));
    // Reads FNormeVisible and the other label's text, so both must be up to date before this call.
    findChild<QLabel*>(QStringLiteral("LbNameNormeDC"))
        ->setText(FNormeVisible ? r.NameNorme.text() : FNormeNonTrouvee->text());
    // Same names and indices as the table in BuildReseauDC; the division undoes its conversion,
    // 12500 A showing as 12.5 kA.
    for (const auto& [nom, i] : {std::pair{"dxICCMaxGDC", 1}, std::pair{"dxICCMonoGdDC", 4}, std::pair{"dxINTRANSFODC", 0}}) {
        auto* b = findChild<QDoubleSpinBox*>(QLatin1String(nom));
        const QSignalBlocker quiet(b);
        b->setValue(i == 0 ? FModel.Courant(i) : FModel.Courant(i) / 1000.0);
    }
    auto* decharge = findChild<QComboBox*>(QStringLiteral("dxUTransfoDC"));
    {
        const QSignalBlocker quiet(decharge);
        // Filled once, then kept. Adding to an empty list selects its first entry, so the text is
        // written afterwards; a voltage outside the list, such as 60, still shows as it is.
        if (decharge->count() == 0)
            for (int u : {12, 24, 48, 110, 125, 220})
                decharge->addItem(QString::number(u));
        decharge->setEditText(QString::number(r.UTransfo));
    }
    auto* fin = findChild<QSpinBox*>(QStringLiteral("dxUnFinDech"));
    {
        const QSignalBlocker quiet(fin);
        fin->setValue(r.UnFinDech);
    }
    auto* milieu = findChild<QCheckBox*>(QStringLiteral("dxWithPtMilieuDC"));
    // setChecked emits toggled when the state changes; unblocked, this refresh would call
    // SetPointMilieuDC and Affiche again.
    const QSignalBlocker quiet(milieu);
    milieu->setChecked(r.WithPtMilieuDC);
}

} // namespace fer
