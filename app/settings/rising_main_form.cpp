#include "settings/rising_main_form.h"


#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace fer {

namespace {

QString Label(const QStringList& lines, int code) { return code >= 1 && code <= lines.size() ? lines[code - 1] : QString::number(code); }

} // namespace

TColonneForm::TColonneForm(const TColonneInput& start, bool battery, const TColonneLabels& labels, QWidget* owner)
    : QDialog(owner), FStart(start)
{
    setWindowTitle(QStringLiteral("Colonne montante"));
    auto* form = new QFormLayout(this);
    form->addRow(new QLabel(QStringLiteral("Assistant de création d'un colonne montante."), this));
    Niveaux = new QSpinBox(this);
    Niveaux->setRange(0, 100);
    form->addRow(QStringLiteral("Nombre de niveaux:"), Niveaux);
    Hauteur = new QLineEdit(QString::number(start.Longueur), this);
    Hauteur->setValidator(new QIntValidator(0, 32767, Hauteur));
    form->addRow(QStringLiteral("Hauteur entre niveaux:"), Hauteur);
    Consommation = new QLineEdit(start.Consommation, this);
    form->addRow(QStringLiteral("Consommation par niveau:"), Consommation);
    TypeConduit = new QComboBox(this);
    TypeConduit->addItem(QStringLiteral("Câble"), 6);
    if (!battery)
        TypeConduit->addItem(QStringLiteral("Canalisation préfabriquée"), 7);
    TypeConduit->setCurrentIndex(0);
    form->addRow(QStringLiteral("Type de conduit:"), TypeConduit);
    // Protection kinds 11 to 14 are never offered; 15 (chosen by the
    // calculation) only when the circuit's protection may be chosen.
    Protection = new QComboBox(this);
    for (int k = 1; k <= 15; ++k)
        if ((k < 11 || k > 14) && (k != 15 || start.ProtBase == 15))
            Protection->addItem(Label(labels.protections, k), k);
    Protection->setCurrentIndex(Protection->findData(int(start.ProtBase)));
    form->addRow(QStringLiteral("Protection en tête de colonne:"), new QLabel(QStringLiteral("Type:"), this));
    form->addRow(QString(), Protection);
    Contacts = new QComboBox(this);
    for (int k = 1; k <= 5; ++k)
        Contacts->addItem(Label(labels.contacts, k), k);
    Contacts->setCurrentIndex(Contacts->findData(int(start.ProtUC)));
    form->addRow(QStringLiteral("Contacts indirects:"), Contacts);
    Conducteurs = new QComboBox(this);
    for (int k = 1; k < int(EnumTraits<TContenu>::count); ++k)
        Conducteurs->addItem(Label(labels.conducteurs, k), k);
    Conducteurs->setCurrentIndex(std::max(0, Conducteurs->findData(int(start.CabContenu))));
    form->addRow(QStringLiteral("Conducteurs:"), Conducteurs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TColonneInput TColonneForm::Input() const
{
    TColonneInput in = FStart;
    in.Niveaux = Niveaux->value();
    in.Longueur = std::int16_t(Hauteur->text().toInt());
    in.Consommation = Consommation->text();
    in.TypRecepteur = std::uint8_t(TypeConduit->currentData().toInt());
    in.ProtBase = std::uint8_t(Protection->currentData().toInt());
    in.ProtUC = std::uint8_t(Contacts->currentData().toInt());
    in.CabContenu = TContenu(Conducteurs->currentData().toInt());
    return in;
}

} // namespace fer
