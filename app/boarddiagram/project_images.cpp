/*
 * Fills a picture-list context with callbacks that query the project when they are called, not
 * when the context is built. Answers therefore follow later changes to the boards, circuits,
 * sources or file name. Most callbacks hold the project by reference, so it must outlive the
 * context and its copies.
 */
#include "boarddiagram/project_images.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/current_distrib_ops.h"
#include "helpers/message_dialogs.h"
#include "services/folders.h"
#include "services/main_window_services.h"
#include "platform/sql/sql_connection.h"
#include "symbols/diagram_log.h"

#include <QFileInfo>

namespace fer {

namespace {

// A source that is not there matches nothing; letter case in the GUID is ignored.
bool SourceHas(const TSourceData* source, const QString& guid)
{
    return source && source->FData.GUID.text().compare(guid, Qt::CaseInsensitive) == 0;
}

} // namespace

TImageListContext ProjectImageListContext(TProjectDocument& doc)
{
    TImageListContext ctx;
    // The project's configuration database opens on first use; a picture written before anything
    // else read it would otherwise fail on a closed connection.
    ctx.Connection = [&doc]() -> platform::SqlConnection* {
        // A failed opening is logged and not thrown. The connection is still returned, so a caller
        // may receive a closed one, or null when the project has none.
        if (doc.DB_CFG && !doc.DB_CFG->isOpen()) {
            try {
                doc.DB_CFG->open();
            } catch (const platform::ESqlError& e) {
                qCWarning(lcDiagrams).noquote() << e.message();
            }
        }
        return doc.DB_CFG;
    };
    ctx.CurDistGUID = [&doc] { return GetCurDistGUID(doc); };
    // Not the main window's busy counter: the save that flushes the images holds it.
    ctx.Suspended = [&doc] { return doc.DocState() == tsInitialize; };
    ctx.DistributionExists = [&doc](const QString& guid) {
        // The lookups give a number above 0 for a found item; boards are tried first, then
        // trunkings.
        return doc.Tableaux().NoItemByGUID(guid) > 0 || doc.KanaPrefs().NoItemByGUID(guid) > 0;
    };
    ctx.ColumnItemExists = [&doc](const QString& guid) {
        // A column may stand for a source, a circuit or an associated circuit, so four places are
        // searched.
        return SourceHas(doc.SourceNormale(), guid) || SourceHas(doc.SourceSecours(), guid) ||
               doc.Circuits().NoItemByGUID(guid) > 0 || doc.CircuitsAsso().NoItemByGUID(guid) > 0;
    };
    ctx.AbsolutePath = [&doc](const QString& file) {
        // A project without a file name has no folder to resolve against and passes a blank base.
        return Folders().AbsolutePath(file, doc.FileName().isEmpty() ? QString() : QFileInfo(doc.FileName()).absolutePath());
    };
    ctx.FormsFolder = [] { return Folders().RepForms(); };
    ctx.Progress = [](const QString& text) {
        if (TMainWindowServices* main = MainWindowServices()) {
            // A blank text ends the progress display; without main window services nothing is
            // shown.
            if (text.isEmpty())
                main->ProgressEnd();
            else
                main->Progress(text, 0);
        }
    };
    ctx.Report = [](const QString& text) { ShowMessageEx(text); };
    return ctx;
}

} // namespace fer
