/*
 * Supplies the field texts with answers drawn from a project, as a set of functions handed over
 * once by InstallFieldTextSources. They capture nothing and receive the document at each call, so
 * one installation serves whichever project is asked about. Missing data gives a neutral answer,
 * false or 0, instead of an error.
 */
#include "mainwindow/field_text_sources.h"

#include "calcrules/mode_pose_table.h"
#include "calculation/c_amont.h"
#include "catalogues/field_text_handlers.h"
#include "circuits/list_circuits.h"
#include "curves/clearing_time.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "protection/device_files.h"
#include "protection/field_texts.h"
#include "protection/manufacturer_file.h"

namespace fer {

namespace {

// The project's method table, the method made its current row; none
// without a standard's coefficient file or without the method.
TModePose* methodTable(TProjectDocument& doc, const QString& pose)
{
    const TSourceData* normal = doc.SourceNormale();
    if (!normal)
        return nullptr;
    const QString file = FichierCoefProximite(normal->FData.NameNorme.text().trimmed());
    if (file.isEmpty())
        return nullptr;
    // The table belongs to the standard's coefficient file, so the same method name may be looked
    // up in another table when the standard changes.
    TModePose* table = TabModePose(doc, file);
    return table && table->GetLigModePose(pose.trimmed()) >= 0 ? table : nullptr;
}

} // namespace

void InstallFieldTextSources()
{
    TFieldTextSources sources;
    // A project without upstream data counts as not fed through a drive.
    sources.fedThroughDrive = [](TProjectDocument& doc) { return doc.Amont() && doc.Amont()->FData.IsAlimVariatA; };
    sources.buriedKind = [](TProjectDocument& doc, const QString& pose) {
        try {
            // methodTable has to run first, because it selects the row that TypePoseEnterre then
            // reads. A null table, for an unknown method or standard, gives the same 0 as a failed
            // read.
            const TModePose* table = methodTable(doc, pose);
            return table ? table->TypePoseEnterre() : 0;
        } catch (const std::exception&) {
            return 0; // a table that cannot be read: not buried
        }
    };
    sources.hasCircuit = [](TProjectDocument& doc, const QString& mark) {
        // An empty mark is refused before the search, so it can never match a circuit.
        return !mark.isEmpty() && doc.Circuits().IndexOf(mark) >= 0;
    };
    sources.fileFormat = [](TProjectDocument& doc, const QString& file, int kind, int mode) {
        if (file.isEmpty())
            return 0;
        const TCurveFiles cf = CurveFilesOf(doc);
        TProtFiles pf;
        pf.DtaCons = cf.Dta;
        pf.RepBase = cf.Folder;
        const TSourceData* normal = doc.SourceNormale();
        pf.SourceCCBatterie = normal && normal->FData.NatSource == 8;
        try {
            // The mode is narrowed to eight bits and must lie in 0 to 255: 256 would arrive as 0.
            return int(GetFormatFicConst(pf, file, kind, std::uint8_t(mode)));
        } catch (const std::exception&) {
            return 0; // a file that cannot be read has no format
        }
    };
    sources.poleText = [](int code, int kind, bool fileType, const QString& language) {
        return GetTexteValeurChamp(code, kind, fileType, language);
    };
    SetFieldTextSources(std::move(sources));
}

} // namespace fer
