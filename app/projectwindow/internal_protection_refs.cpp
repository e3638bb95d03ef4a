/*
 * Fills in the missing internal reference of forced protection devices from their catalogue file.
 * Circuits and each side of a board are copied into one common form, TForcedDevice, which lookUp
 * checks and searches for. The Renew functions change only the record they are given;
 * MajRefInterneProt reads the project's records, runs them through these functions and writes back
 * those that changed.
 */
#include "projectwindow/internal_protection_refs.h"

#include "boards/board_list.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/dta_cons.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "protection/device_files.h"
#include "protection/protection_settings.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

namespace fer {

namespace {

// Kind 6 takes part for boards only; the other kinds listed count for circuits as well.
bool takesPart(int kind, bool board)
{
    return (kind >= 1 && kind <= 5) || (board && kind == 6) || kind == 10 || kind == 17;
}

struct TForcedDevice {
    int Kind = 0;
    bool Forced = false;
    int ChoiceMode = 0;
    QString File, Ref, Families;
    std::uint8_t Pole = 0;
    double Rating = 0;
};

// The reference the device's file gives; empty when none.
QString lookUp(TProjectDocument& doc, const TForcedDevice& d, bool board)
{
    // A reference already present is never replaced, so a second run leaves filled devices alone.
    // One made only of spaces counts as missing.
    if (!d.Forced || d.ChoiceMode == 3 || !takesPart(d.Kind, board) || !d.Ref.trimmed().isEmpty() ||
        d.File.trimmed().isEmpty())
        return {};
    // Created on first need and kept by the document, so later lookups share it; TProtFiles only
    // borrows the pointer.
    if (!doc.FRecCan.DtaCons)
        doc.FRecCan.DtaCons = std::make_shared<TDtaCons>();
    TProtFiles pf;
    pf.DtaCons = doc.FRecCan.DtaCons.get();
    pf.RepBase = TCatalogueFiles(nullptr, {}).BaseFolder();
    const TSourceData* normal = doc.SourceNormale();
    pf.SourceCCBatterie = normal && normal->FData.NatSource == 8;
    TEnTeteDis header;
    // Zero or a negative result ends the lookup with an empty reference, and the caller leaves its
    // record as it was. The header filled here is needed by the search below.
    if (ChargeFicConst(pf, d.File.trimmed(), d.Kind, header) <= 0)
        return {};
    return MajRefInterneProtDoc(*pf.DtaCons, header, d.Kind, d.Families, d.Pole, d.Rating, d.Ref).trimmed();
}

// Joined without separators: "AB ", an empty part and "C" give "ABC".
QString families(const QString& cut, const QString& trip, const QString& residual)
{
    return cut.trimmed() + trip.trimmed() + residual.trimmed();
}

} // namespace

bool RenewCircuitInternalRef(TProjectDocument& doc, TRecCir& rec)
{
    TForcedDevice d;
    d.Kind = rec.DataSais.ProtBase;
    d.Forced = rec.DataForc.ProtecForce;
    d.ChoiceMode = rec.CtrlX1.ModeChoixProtec;
    d.File = rec.CtrlX1.FicConst.text();
    d.Ref = rec.DataForc.RefInterne.text();
    d.Families = families(rec.DataForc.ProtFamille1.text(), rec.DataForc.ProtFamille2.text(),
                          rec.DataForc.ProtFamille3.text());
    d.Pole = rec.CtrlX1.ProtNeutre;
    d.Rating = rec.DataForc.ProtCalibre;
    const QString ref = lookUp(doc, d, false);
    if (ref.isEmpty())
        return false;
    // At most 25 characters of the reference are stored.
    rec.DataForc.RefInterne.setText(ref.left(25));
    return true;
}

// Side 1 is the normal supply; any other value selects the backup fields.
bool RenewBoardInternalRef(TProjectDocument& doc, TRecTab& rec, int side)
{
    const bool normal = side == 1;
    TTabNSData& ns = rec.NSData;
    TForcedDevice d;
    d.Kind = normal ? rec.TabData.ProtTabN : rec.TabData.ProtTabS;
    d.Forced = normal ? ns.ProtecForceN : ns.ProtecForceS;
    d.ChoiceMode = normal ? ns.ModeChoixProtecN : ns.ModeChoixProtecS;
    d.File = (normal ? ns.FicConstTN : ns.FicConstTS).text();
    d.Ref = (normal ? ns.RefInterneN : ns.RefInterneS).text();
    d.Families = normal ? families(ns.FamProtN1.text(), ns.FamProtN2.text(), ns.FamProtN3.text())
                        : families(ns.FamProtS1.text(), ns.FamProtS2.text(), ns.FamProtS3.text());
    d.Pole = normal ? ns.PolProtN : ns.PolProtS;
    d.Rating = normal ? ns.CalProtN : ns.CalProtS;
    const QString ref = lookUp(doc, d, true);
    if (ref.isEmpty())
        return false;
    (normal ? ns.RefInterneN : ns.RefInterneS).setText(ref.left(25));
    return true;
}

// Returns the number of records written, not of references: a board renewed on both sides counts
// once. Records that can't be read are skipped.
int MajRefInterneProt(TProjectDocument& doc)
{
    int written = 0;
    TListCircuits& circuits = doc.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i) {
        TRecCir rec{};
        if (!doc.LitCir(i, rec))
            continue;
        // Copied before the renewal, so that EcritCir receives the state before the change along
        // with the new one.
        const TRecCir old = rec;
        if (RenewCircuitInternalRef(doc, rec) && doc.EcritCir(i, rec, false, &old))
            ++written;
    }
    const int boards = doc.Tableaux().Count();
    for (int i = 1; i <= boards; ++i) {
        TRecTab rec{};
        if (!doc.LitTab(i, rec))
            continue;
        // Two separate calls, because joining them with || would skip the backup side whenever the
        // normal one was renewed.
        const bool normal = RenewBoardInternalRef(doc, rec, 1);
        const bool backup = RenewBoardInternalRef(doc, rec, 2);
        if (normal || backup) {
            // Boards are written back by their name, not by the index they were read with.
            doc.EcritTabKan(rec.TabData.RepTab.text(), TTRec::from(rec));
            ++written;
        }
    }
    return written;
}

} // namespace fer
