/*
 * Lets the user match imported distributions with those of the project, then gives the chosen ones
 * the imported name and GUID. The dialog turns its table into one assignment per row and hands
 * them over once it is accepted. Each row is then renamed through the layout import host, read
 * back under its new name, and written to both the index and the record. Rows that went through
 * are reported in the caller's TImportAsks. Order matters throughout, because a record is found by
 * its name and other records may refer to its old GUID.
 */
#include "exchange/layout/assign_distributions.h"

#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "exchange/layout/implant_form_model.h"
#include "exchange/record_names.h"
#include "platform/dialogs/modal_dialogs.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fer {

void ApplyDistributionAssignments(TProjectDocument& doc, const std::vector<TDistributionAssignment>& rows,
                                  TImportAsks* asks)
{
    // Keys of the project distributions already chosen. The first row wins, and it keeps the
    // choice even if its rename fails further down.
    QSet<QString> used;
    for (const TDistributionAssignment& row : rows) {
        const QString chosen = row.Project;
        if (chosen.isEmpty() || used.contains(RecordNameKey(chosen)))
            continue;
        used.insert(RecordNameKey(chosen));
        // The distribution as the project names it before it takes the imported name and GUID.
        TRecordRef from;
        // Boards are searched before trunkings, and an index above 0 means found. If neither list
        // has the name, the identity stays empty and the row is not reported at the end.
        if (const int board = doc.TableauxItems().NoItem(chosen); board > 0) {
            const TIdx* item = doc.TableauxItems().GetIdx(board);
            from = {TCheckedKind::Board, RecordIdentity(*item), item->Repere.text()};
        } else if (const int trunking = doc.KanaPrefsItems().NoItem(chosen); trunking > 0) {
            const TIdx* item = doc.KanaPrefsItems().GetIdx(trunking);
            from = {TCheckedKind::Trunking, RecordIdentity(*item), item->Repere.text()};
        }
        // References are held to 25 characters, so the cut name is the one to compare, rename to
        // and look up.
        QString name = row.Imported.left(25);
        const auto& rename = LayoutImportHost().RenameDistribution;
        // A distribution that already bears the name skips the rename but still takes the GUID.
        // With a different name and no rename function in the host, the row is left out.
        if (!SameRecordName(chosen, name) && !(rename && rename(doc, chosen, name)))
            continue;
        TTRec rec{};
        // Read only now, under the new name, so that the copy written back below does not bring
        // the old name with it.
        if (!doc.LitTabKan(name, rec))
            continue;
        // The record's own type decides which list and which record layout the rest of the row
        // uses.
        const bool kan = rec.DebR.tRec == kRecKan;
        TAfrListItems& list = kan ? doc.KanaPrefsItems() : doc.TableauxItems();
        const int index = list.NoItem(name);
        if (index <= 0)
            continue;
        // An imported distribution without GUID leaves the project's its own.
        const QString guid = row.Guid.trimmed().left(40);
        if (kan) {
            TRecKan k = rec.as<TRecKan>();
            if (!guid.isEmpty())
                k.KanEx.GUID.setText(guid);
            // The index entry keeps its present seek position; only its content is renewed from
            // the changed record, which is then written itself.
            TRecordStore(doc).MajIdx(list, index, list.GetIdx(index)->IdxSeek, &k);
            doc.EcritTabKan(name, TTRec::from(k));
        } else {
            TRecTab t = rec.as<TRecTab>();
            // What names the board by its GUID (its UPS, its sheets) follows it.
            if (!guid.isEmpty()) {
                // Needs the board's old GUID to find what refers to it, so it must come before
                // setText overwrites that GUID.
                doc.RemplaceGUIDFromTab(t.TabEx.GUID.text(), guid);
                t.TabEx.GUID.setText(guid);
            }
            TRecordStore(doc).MajIdx(list, index, list.GetIdx(index)->IdxSeek, &t);
            doc.EcritTabKan(name, TTRec::from(t));
        }
        // Rows that failed have left the loop by now, so both lists hold completed assignments
        // only. `from` still carries the name before the rename.
        if (asks && !from.Id.isEmpty()) {
            asks->Named.push_back(from);
            asks->Renamed.push_back({from, guid, name});
        }
    }
}

// Table row r stands for nodes[r] from start to end. The nodes are read again after the dialog
// closes, so they must outlive it. True means the user accepted, not that each row could be
// applied.
bool AssignImportedDistributions(TProjectDocument& doc, QWidget* parent,
                                 const std::vector<const TLayoutTreeNode*>& nodes, TImportAsks* asks)
{
    QDialog form(parent);
    form.setObjectName(QStringLiteral("AffecteDistImportFrm"));
    form.setWindowTitle(QStringLiteral("Affectation des distributions importées"));
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(new QLabel(QStringLiteral(
        "Certaines distributions présentes dans le fichier d'importation ne figurent pas dans l'affaire.\n"
        "Pour pouvoir les importer vous devez les affecter à des distributions présentes dans l'affaire.\n"
        "Les distributions de l'affaire seront renommées avec les noms importés.")));
    auto* table = new QTableWidget(int(nodes.size()), 2);
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Distribution importée"), QStringLiteral("Distribution de l'affaire")});
    table->horizontalHeader()->setStretchLastSection(true);
    // The empty first entry is what a new combo box shows, so a row the user leaves alone changes
    // nothing.
    QStringList choices{QString()};
    // The project's lists count from 1, with both ends included.
    for (int i = 1; i <= doc.TableauxItems().Count(); ++i)
        choices << doc.TableauxItems().GetIdx(i)->Repere.text();
    for (int i = 1; i <= doc.KanaPrefsItems().Count(); ++i)
        choices << doc.KanaPrefsItems().GetIdx(i)->Repere.text();
    for (int r = 0; r < int(nodes.size()); ++r) {
        auto* item = new QTableWidgetItem(nodes[size_t(r)]->Ref);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        table->setItem(r, 0, item);
        auto* combo = new QComboBox;
        combo->addItems(choices);
        table->setCellWidget(r, 1, combo);
    }
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &form, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &form, &QDialog::reject);
    layout->addWidget(buttons);
    // Nothing in the project has been touched up to here, so cancelling needs no undoing.
    if (platform::ExecDialog(form) != QDialog::Accepted)
        return false;
    std::vector<TDistributionAssignment> rows;
    for (int r = 0; r < int(nodes.size()); ++r)
        rows.push_back({nodes[size_t(r)]->Ref, nodes[size_t(r)]->Guid,
                        static_cast<QComboBox*>(table->cellWidget(r, 1))->currentText()});
    ApplyDistributionAssignments(doc, rows, asks);
    return true;
}

} // namespace fer
