// "Mise à jour de la base câbles de l'affaire".
#include "catalogues/cables_base_update_dialog.h"

#include "catalogues/cables_base_update.h"
#include "controls/form_placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace fer {

// ajout alone is enough. Otherwise the first ticked column from index 1 on settles it by returning
// update, so ticks count for nothing while update is off. With ajout false and update true, {true,
// false} gives false because index 0 is skipped, and {false, true} gives true.
bool AppliquerPossible(bool ajout, bool update, const QList<bool>& ticked)
{
    // 1. Missing cables to add.
    if (ajout)
        return true;
    // 3. Existing cables to update, with a column ticked besides the first.
    for (int i = 1; i < ticked.size(); ++i)
        if (ticked.at(i))
            return update;
    return false;
}

// Builds the controls and restores the window's placement, but leaves the column list empty:
// FormShow has to run to fill it from the project.
TFMaJBaseCabAff::TFMaJBaseCabAff(TProjectDocument& doc, QWidget* parent)
    : QDialog(parent)
    , CurDoc(doc)
{
    setObjectName(QStringLiteral("FMaJBaseCabAff"));
    setWindowTitle(QStringLiteral("Mise à jour de la base câbles de l'affaire"));
    auto* layout = new QVBoxLayout(this);
    LckFieldNames = new QListWidget(this);
    LckFieldNames->setObjectName(QStringLiteral("LckFieldNames"));
    layout->addWidget(LckFieldNames, 1);
    const auto box = [this, layout](QCheckBox*& b, const char* name, const char* caption, const char* hint) {
        b = new QCheckBox(QString::fromUtf8(caption), this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(QString::fromUtf8(hint));
        layout->addWidget(b);
    };
    box(ckAjout, "ckAjout", "Ajouter les câbles manquants", "Ajouter les câbles manquants dans la base de l'affaire");
    box(ckToutCocher, "ckToutCocher", "Cocher tous les champs",
        "Tous les champs de la table câble de l'affaire seront mis à jour");
    box(ckUpdate, "ckUpdate", "Mettre à jour les câbles existants",
        "Mettra à jour uniquement les câbles existants dans la base de l'affaire");
    box(ckTousAutor, "ckTousAutor", "\"Autoriser\" tous les câbles.",
        "Tous les câbles de la base de l'affaire seront autorisés");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btAnnuler = new QPushButton(QStringLiteral("&Quitter"), this);
    btAnnuler->setObjectName(QStringLiteral("btAnnuler"));
    btAnnuler->setToolTip(QStringLiteral("Quitter la mise à jour"));
    btAppliquer = new QPushButton(QStringLiteral("&Appliquer..."), this);
    btAppliquer->setObjectName(QStringLiteral("btAppliquer"));
    btAppliquer->setToolTip(QStringLiteral("Appliquer les modifications"));
    btAppliquer->setDefault(true);
    buttons->addWidget(btAnnuler);
    buttons->addWidget(btAppliquer);
    layout->addLayout(buttons);
    connect(btAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(btAppliquer, &QPushButton::clicked, this, &TFMaJBaseCabAff::btAppliquerClick);
    // clicked is emitted for the user's action and not for setChecked, so setting these boxes from
    // code leaves the button as it was.
    connect(ckAjout, &QCheckBox::clicked, this, &TFMaJBaseCabAff::EnableAppliquer);
    connect(ckUpdate, &QCheckBox::clicked, this, &TFMaJBaseCabAff::EnableAppliquer);
    connect(ckToutCocher, &QCheckBox::clicked, this, &TFMaJBaseCabAff::ckToutCocherClick);
    connect(ckTousAutor, &QCheckBox::clicked, this, &TFMaJBaseCabAff::ckTousAutorClick);
    // itemChanged also fires for changes made by code, flags included. FRemplissage mutes it;
    // otherwise EnableAppliquer, which changes the first item itself, would be entered again from
    // its own work.
    connect(LckFieldNames, &QListWidget::itemChanged, this, [this] {
        if (!FRemplissage)
            EnableAppliquer();
    });
    FormPlacement1 = std::make_unique<TFormPlacement>(*this, QStringLiteral("ListeCablesForm\\"), true);
    FormPlacement1->Restore();
}

// Saving here rather than in a button's slot keeps the placement whichever way the dialog was
// closed.
TFMaJBaseCabAff::~TFMaJBaseCabAff()
{
    if (FormPlacement1)
        FormPlacement1->Save();
}

// Setting an item's flags raises itemChanged, so the fill is muted and the button worked out once
// at the end, from the boxes as they stand then. A project without a database gives an empty list.
void TFMaJBaseCabAff::FormShow()
{
    btAppliquer->setEnabled(false);
    FRemplissage = true;
    LckFieldNames->clear();
    for (const QString& name : GetFieldNamesCables(CurDoc)) {
        auto* item = new QListWidgetItem(name, LckFieldNames);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    FRemplissage = false;
    EnableAppliquer();
}

// Starts at 1 because the first column of the table is taken to be the ID; the order is the one
// GetFieldNamesCables gave.
QStringList TFMaJBaseCabAff::ColonnesCochees() const
{
    QStringList out;
    for (int i = 1; i < LckFieldNames->count(); ++i)
        if (LckFieldNames->item(i)->checkState() == Qt::Checked)
            out << LckFieldNames->item(i)->text();
    return out;
}

// Puts the ID line back to unticked and disabled, then works out the button from the boxes and
// ticks. FRemplissage is a plain flag and not a counter: it is false on return, so a caller that
// mutes the list must finish its own changes before calling.
void TFMaJBaseCabAff::EnableAppliquer()
{
    // 2. The first column (ID) is never ticked nor tickable.
    FRemplissage = true;
    if (QListWidgetItem* id = LckFieldNames->item(0)) {
        id->setCheckState(Qt::Unchecked);
        id->setFlags(id->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    }
    FRemplissage = false;
    QList<bool> ticked;
    for (int i = 0; i < LckFieldNames->count(); ++i)
        ticked << (LckFieldNames->item(i)->checkState() == Qt::Checked);
    btAppliquer->setEnabled(AppliquerPossible(ckAjout->isChecked(), ckUpdate->isChecked(), ticked));
}

// Ticks the ID line along with the rest and relies on EnableAppliquer to untick it. Muting the
// loop means one recomputation instead of one per column.
void TFMaJBaseCabAff::ckToutCocherClick()
{
    FRemplissage = true;
    for (int i = 0; i < LckFieldNames->count(); ++i)
        LckFieldNames->item(i)->setCheckState(ckToutCocher->isChecked() ? Qt::Checked : Qt::Unchecked);
    FRemplissage = false;
    EnableAppliquer();
}

void TFMaJBaseCabAff::ckTousAutorClick()
{
    // Authorising every cable can only add to what is offered.
    if (ckTousAutor->isChecked())
        btAppliquer->setEnabled(true);
}

void TFMaJBaseCabAff::btAppliquerClick()
{
    // The destructor restores the cursor however the function is left, an exception from
    // UpdateBaseCables included. Qt stacks override cursors, so each one set needs its own
    // restore.
    struct TSablier {
        TSablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~TSablier() { QApplication::restoreOverrideCursor(); }
    } sablier;
    UpdateBaseCables(CurDoc, ColonnesCochees(), ckTousAutor->isChecked());
}

} // namespace fer
