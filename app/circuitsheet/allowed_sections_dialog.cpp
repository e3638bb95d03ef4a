/*
 * Shows the sections of one cable family as check boxes and, on OK, writes the changed marks to
 * the cable base. Each showing rebuilds the list from the public filter fields, so the caller sets
 * them beforehand. List row n and entry n of FSectionsIDs stand for the same section; the OK
 * handler relies on that order to find the record to write.
 */
#include "circuitsheet/allowed_sections_dialog.h"

#include "catalogues/fer_cables.h"
#include "records/cable_db.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fer {

TChoixSectionsFrm::TChoixSectionsFrm(TFerCables& cables, QWidget* parent)
    : QDialog(parent)
    , FCables(cables)
{
    setObjectName(QStringLiteral("ChoixSectionsFrm"));
    setWindowTitle(QStringLiteral("Choix des sections autoriséees"));
    auto* layout = new QVBoxLayout(this);
    // The manufacturer and the family, for information.
    LblFabricant = new QLabel(this);
    LblFamille = new QLabel(this);
    LblFabricant->setEnabled(false);
    LblFamille->setEnabled(false);
    layout->addWidget(LblFabricant);
    layout->addWidget(LblFamille);
    JvxSectionsValides = new QListWidget(this);
    JvxSectionsValides->setObjectName(QStringLiteral("JvxSectionsValides"));
    layout->addWidget(JvxSectionsValides);
    // Records that a tick was touched, not that it ends up different: ticking and unticking still
    // sets it, and BtnOkClick then compares each row.
    connect(JvxSectionsValides, &QListWidget::itemChanged, this, [this] { isChanged = true; });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TChoixSectionsFrm::BtnOkClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TChoixSectionsFrm::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
    JvxSectionsValides->setFocus();
}

void TChoixSectionsFrm::FormShow()
{
    LblFabricant->setText(AFabricant);
    LblFamille->setText(aFamille);
    // Adding and ticking items emits itemChanged, which would set isChanged before the user did
    // anything.
    JvxSectionsValides->blockSignals(true);
    JvxSectionsValides->clear();
    FSectionsIDs = FCables.AllSections(ACabContenu, aFamille, AAmeCable, AIsCondIsol, ANbCondSup, 0);
    for (const QString& id : FSectionsIDs) {
        const TCableDB rec = FCables.GetData(id.toInt());
        auto* item = new QListWidgetItem(rec.SectionCommerciale.text(), JvxSectionsValides);
        // Without ItemIsEnabled a locked list still shows its ticks, but they cannot be changed.
        Qt::ItemFlags flags = Qt::ItemIsUserCheckable;
        if (!Verrouille)
            flags |= Qt::ItemIsEnabled;
        item->setFlags(flags);
        item->setCheckState(rec.IsAutorise ? Qt::Checked : Qt::Unchecked);
    }
    JvxSectionsValides->blockSignals(false);
    isChanged = false;
    // As high as its items, within reason.
    const int rowHeight = JvxSectionsValides->sizeHintForRow(0) > 0 ? JvxSectionsValides->sizeHintForRow(0) : 18;
    // Two spare rows, capped at 360 pixels: with 18-pixel rows, 5 sections ask for 126 and 18 or
    // more reach the cap. An empty list has no row hint and falls back to 18.
    JvxSectionsValides->setMinimumHeight(std::min(rowHeight * (int(FSectionsIDs.size()) + 2), 360));
}

void TChoixSectionsFrm::BtnOkClick()
{
    if (isChanged) {
        for (int row = 0; row < JvxSectionsValides->count() && row < FSectionsIDs.size(); ++row) {
            const int id = FSectionsIDs[row].toInt();
            // The record is read afresh so that only its mark changes and its other fields go back
            // as the base holds them.
            TCableDB rec = FCables.GetData(id);
            const bool checked = JvxSectionsValides->item(row)->checkState() == Qt::Checked;
            // Only a section whose mark changed is written.
            if (bool(rec.IsAutorise) == checked)
                continue;
            rec.IsAutorise = checked;
            FCables.SetData(id, rec);
        }
    }
    accept();
}

void TChoixSectionsFrm::keyPressEvent(QKeyEvent* event)
{
    // Enter closes the window as Escape does; only OK writes.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Handled before QDialog sees the key, as it would otherwise press the default button, OK.
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace fer
