/*
 * Edits ten circuit prefixes and the switch that turns them on, directly in the record passed by
 * reference. A table ties each field of the record to its caption and its edit box, and one loop
 * in the constructor builds the rows from it. Typing or toggling writes to the record at once and
 * sets the flag that Modified() returns, so Cancel alone does not restore the old values: the
 * caller has to keep a copy.
 */
#include "settings/prefix_ext_form.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fer {

namespace {

// The ten prefixes in their tag order, with their captions.
struct PrefixRow {
    const char* name;
    const char* caption;
    // A pointer to member, so one loop can read and write any of the ten fields. A new row also
    // needs the loop bound and the size of FEdits raised.
    WideText<9> TOptPrefixEx::*field;
};
const PrefixRow kRows[10] = {
    {"PrefixMoteur", "Moteur:", &TOptPrefixEx::PrefixMoteur},
    {"PrefixPC", "PC:", &TOptPrefixEx::PrefixPC},
    {"PrefixEclairage", "Eclairage:", &TOptPrefixEx::PrefixEclairage},
    {"PrefixChauffage", "Chauffage:", &TOptPrefixEx::PrefixChauffage},
    {"PrefixDivers", "Divers:", &TOptPrefixEx::PrefixDivers},
    {"PrefixTableau", "Tableau:", &TOptPrefixEx::PrefixTableau},
    {"PrefixKana", "Canalisation préfabriquée:", &TOptPrefixEx::PrefixKana},
    {"PrefixCondo", "Condensateur:", &TOptPrefixEx::PrefixCondo},
    {"PrefixTransfo", "Transformateur:", &TOptPrefixEx::PrefixTransfo},
    {"PrefixCirJdb", "Jeu de barre:", &TOptPrefixEx::PrefixCirJdb},
};

} // namespace

TPrefixExt::TPrefixExt(TOptPrefixEx& prefix, bool readOnly, QWidget* parent) : QDialog(parent), FPrefix(prefix)
{
    setObjectName(QStringLiteral("PrefixExForm"));
    setWindowTitle(QStringLiteral("Préfixes avancés des circuits"));
    auto* layout = new QVBoxLayout(this);
    FUse = new QCheckBox(QStringLiteral("Utiliser un préfixe différent pour chaque type de récepteur"), this);
    FUse->setObjectName(QStringLiteral("ChkUsePrefixEx"));
    layout->addWidget(FUse);
    FGroup = new QGroupBox(QStringLiteral("Préfixes avancés"), this);
    auto* form = new QFormLayout(FGroup);
    FLoading = true;
    FUse->setChecked(FPrefix.UseAdvancedPrefix);
    for (int i = 0; i < 10; ++i) {
        auto* edit = new QLineEdit(FGroup);
        edit->setObjectName(QLatin1String(kRows[i].name));
        // The limit stays below the 9 of the WideText<9> fields.
        edit->setMaxLength(8);
        edit->setText((FPrefix.*kRows[i].field).text());
        form->addRow(QString::fromUtf8(kRows[i].caption), edit);
        FEdits[i] = edit;
        // textEdited reports the user's typing and not setText(), so filling the box above does
        // not count as a change.
        connect(edit, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            (FPrefix.*kRows[i].field).setText(text);
            FModified = true;
        });
    }
    FLoading = false;
    layout->addWidget(FGroup);
    // Connected after the box has been set from the record, so opening the dialog does not mark it
    // modified.
    connect(FUse, &QCheckBox::toggled, this, [this](bool on) {
        if (FLoading)
            return;
        FPrefix.UseAdvancedPrefix = on;
        FModified = true;
        UpdatePrefixEnabling();
    });
    auto* buttons = new QDialogButtonBox(this);
    FOk = buttons->addButton(QDialogButtonBox::Ok);
    FOk->setObjectName(QStringLiteral("BtnOK"));
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OK only where the project may be modified.
    FOk->setEnabled(!readOnly);
    UpdatePrefixEnabling();
}

void TPrefixExt::FirstInit(const TOptPrefix& rec)
{
    FRecPrefixEx = rec;
    // The edit boxes are not filled again here; the constructor has done it from the record being
    // edited.
    UpdatePrefixEnabling();
}

void TPrefixExt::UpdatePrefixEnabling()
{
    // The fields keep their values while greyed.
    FGroup->setEnabled(FUse->isChecked());
    // A box disabled by itself stays disabled when its group is enabled, so each one is set in
    // both directions.
    for (QLineEdit* edit : FEdits)
        edit->setEnabled(FUse->isChecked());
}

} // namespace fer
