/*
 * Reads a circuit's device record again from the catalogue. Both readers go through `Fichiers`,
 * which gathers the project's device files, the file name and the reference, and they look nothing
 * up when one of these is absent.
 */
#include "sizing/device_record.h"

#include "catalogues/catalogue_header.h"
#include "curves/clearing_time.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "protection/device_files.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

// The files of the circuit's device, its file name (trimmed) and its
// reference (as the record holds it, read once).
bool Fichiers(TProjectDocument& doc, const TRecCir& rec, TProtFiles& pf, QString& file, QString& ref)
{
    const TCurveFiles cf = CurveFilesOf(doc);
    file = rec.CtrlX1.FicConst.text().trimmed();
    if (!cf.Dta || file.isEmpty())
        return false;
    ref = rec.DataForc.RefInterne.text();
    // Trimming serves only this test for a blank reference; the lookup receives the text with its
    // spaces.
    if (QStringView(ref).trimmed().isEmpty())
        return false;
    pf.DtaCons = cf.Dta;
    pf.RepBase = cf.Folder;
    const TSourceData* n = doc.SourceNormale();
    // A project without a normal source gives false here.
    pf.SourceCCBatterie = n && n->FData.NatSource == 8;
    return true;
}

} // namespace

bool LitAppareilCir(TProjectDocument& doc, const TRecCir& rec, TTypDIS& dis)
{
    TProtFiles pf;
    QString file, ref;
    if (!Fichiers(doc, rec, pf, file, ref))
        return false;
    TEnTeteDis header;
    // Only a result above 0 counts as found; the header read along with the record is dropped.
    return GetTypDisByRef(pf, file, rec.DataSais.ProtBase, true, dis, header, ref) > 0;
}

bool LitInterCir(TProjectDocument& doc, const TRecCir& rec, TTypInter& inter)
{
    TProtFiles pf;
    QString file, ref;
    if (!Fichiers(doc, rec, pf, file, ref))
        return false;
    TEnTeteDis header;
    return GetTypInterByRef(pf, file, rec.DataSais.ProtBase, inter, header, ref) > 0;
}

} // namespace fer
