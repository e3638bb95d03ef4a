/*
 * Lets the user edit the stored manufacturing sheet of the board that is current in the project.
 * The board's GUID is the key throughout: it loads the stored sheet into an in-memory dataset, the
 * form edits that dataset through a data source, and on OK the same query object takes the changes
 * back. A failure between opening the dataset and saving the default ends in a message, and the
 * closing steps still run.
 */
#include "projectwindow/enclosure_sheet_edit.h"

#include "boardforms/distribution_form_base.h"
#include "boards/board_list.h"
#include "catalogues/print_module.h"
#include "controls/enclosure_info_form.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "document/enclosure_sheets.h"
#include "helpers/message_dialogs.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/sql/sql_connection.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_tab.h"

#include <QLineEdit>
#include <QCheckBox>

namespace fer {

namespace {

// Fills rec and answers true only for a distribution of type 26 or 28 with a positive index and a
// non-empty GUID. The GUID is tested last because it is known only once GetItems has filled the
// record.
bool CurrentBoard(TMDIChild& doc, TRecTab& rec)
{
    const TCurDist& cur = doc.CurTabIdx();
    if (cur.IdxDist <= 0 || (cur.TypeDist != 26 && cur.TypeDist != 28))
        return false;
    doc.Tableaux().GetItems(cur.IdxDist, rec);
    return !rec.TabEx.GUID.text().isEmpty();
}

} // namespace

void InformationsArmoire(TMDIChild& doc, QWidget* parent, const TArmoireFormRun& run)
{
    TRecTab board{};
    platform::SqlConnection* db = doc.CfgConnection();
    if (!db || !CurrentBoard(doc, board))
        return;
    const QString guid = board.TabEx.GUID.text();
    // The dataset outlives the form bound to it.
    std::unique_ptr<TJvKprFerDataset> ferArmoire = CreateRecordDataset(QStringLiteral("FerArmoire"));
    platform::TDataSource source(ferArmoire.get());
    // 1. The form, on this project, read-only as the project is.
    TInfosArmoireForm form(parent);
    form.FCurDoc = &doc;
    form.FModifInterdite = doc.GetModifInterdite();
    form.dxEdit1->setText(board.TabData.DesiTab.text().left(50));
    // Without a print module the caption comes back empty.
    form.LabelOfField = [](const QString& field) {
        TPrintModule1* module = PrintModule1();
        return module ? module->LabelOfField(false, QStringLiteral("ARM"), false, module->FCurrentLanguageShort, field)
                      : QString();
    };
    form.SetDataSource(&source);
    // Declared outside the try block so that it can still be closed after an exception.
    TArmoireQry qry(*db);
    try {
        // 2. The board's stored sheet into the form's dataset.
        ferArmoire->Open();
        LoadPickLists(*ferArmoire, {});
        qry.InitialiseQry(guid);
        // With no stored sheet the copy is skipped and the form opens on the dataset as
        // LoadPickLists left it.
        if (qry.RecordCount() > 0)
            ArmoireQry2FerDB(qry, *ferArmoire);
        ferArmoire->First();
        // 3. Shown; on OK a changed sheet is written back.
        form.FormShow();
        const bool ok = run ? run(form, *ferArmoire) : platform::ExecDialog(form) == QDialog::Accepted;
        // Either flag is enough to save, but a read-only project writes nothing even after OK.
        if (ok && !form.FModifInterdite && (form.FModified || ferArmoire->Modified())) {
            // A row still being edited or inserted is posted first, so that the write-back below
            // reads the user's last entries.
            if (ferArmoire->State() == platform::TDataSetState::dsEdit ||
                ferArmoire->State() == platform::TDataSetState::dsInsert)
                ferArmoire->Post();
            // Write errors are gathered and shown together in one message, one per line.
            QStringList errors;
            ArmoireFerDB2Qry(qry, *ferArmoire, [&errors](const QString& e) { errors << e; });
            if (!errors.isEmpty())
                ShowMessageEx(errors.join(QLatin1Char('\n')), parent);
            doc.SetAffModified(true);
        }
        // 4. Whatever the answer, the sheet as it now stands may become the default one.
        if (form.CHKDefaultOpts->isChecked()) {
            // A fresh query reads the sheet again from the database, so after a cancel the default
            // is taken from the stored sheet and not from the abandoned entries.
            TArmoireQry stored(*db);
            stored.InitialiseQry(guid);
            SetDefaultInfArmoire(*db, stored);
        }
    } catch (const std::exception& e) {
        ShowMessageEx(QObject::tr("La fiche de fabrication de l'armoire n'a pas pu être enregistrée :\n%1")
                          .arg(QString::fromUtf8(e.what())),
                      parent);
    }
    // 5. The query and the dataset close with the form.
    form.FormClose();
    qry.Close();
    ferArmoire->Close();
}

} // namespace fer
