/*
 * Finds a trunking type by name in the catalogue cached on the project, loading the catalogue
 * first when the slot for its kind holds another file.
 */
#include "calcrules/trunking_types.h"

#include "calcrules/manufacturer_files.h"
#include "catalogues/dta_cons.h"
#include "document/project_document.h"
#include "services/main_window_services.h"

#include <memory>

namespace fer {

namespace {

// The type's name: the family the catalogue record begins with.
QString KanTypeName(const TTypKan& rec) { return rec.Famille.text().trimmed(); }

} // namespace

int IndexTypeKana(TProjectDocument& doc, const QString& typeName, const QString& fileName, bool amont)
{
    if (!doc.FRecCan.DtaCons)
        doc.FRecCan.DtaCons = std::make_shared<TDtaCons>();
    TDtaCons& cons = *doc.FRecCan.DtaCons;
    const bool kas = fileName.endsWith(QLatin1String(".kas"), Qt::CaseInsensitive);
    TConsSlot<TTypKan>& slot = kas ? cons.Kas : cons.Kan;
    if (QString::compare(fileName, slot.Fic, Qt::CaseInsensitive) != 0) {
        const TTRec& rec = amont ? doc.FRecFer.Amont : doc.FRecFer.Aval;
        slot.Fic = rec.Kan.KanData.FicConstKan.text();
        const TMainWindowServices* main = MainWindowServices();
        // Without main window services the base folder is empty and the file name alone serves as
        // the path.
        const QString base = main ? main->GetRepBase() : QString();
        // A missing name or failed read clears the slot, so types of the previous file are not
        // matched by mistake.
        if (slot.Fic.isEmpty() || LitEnTeteFichierConst(base + slot.Fic, slot) <= 0)
            slot.Clear();
    }
    // When a name occurs twice, the first position wins.
    for (int i = 1; i <= slot.nb; ++i)
        if (const TTypKan* t = slot.At(i); t && QString::compare(KanTypeName(*t), typeName, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

} // namespace fer
