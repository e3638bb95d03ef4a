/*
 * Carries the supplies of a BIM export over to the project's records. UpdateSupplyRecord merges
 * one supply into a record held by the caller and tells whether it has to be written back.
 * BackupMainBoardName chooses the board for a backup supply, and RelinkSupplyMainBoard renames the
 * fed board and writes its upstream link straight to the project. Texts are cut to the record's
 * field lengths and numbers are limited to what their fields can hold.
 */
#include "exchange/layout/bim_supplies.h"

#include "exchange/record_names.h"
#include "document/project_document.h"
#include "helpers/misc_helpers.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

#include <algorithm>

namespace fer {


QString SupplyNatureLabel(int nature)
{
    static const char* const labels[] = {"Transfo",
                                         "Groupe",
                                         "Tableau par Ik",
                                         "Tableau par R et X",
                                         "Tarif Vert",
                                         "Branchement à puissance surveillée",
                                         "Tarif Bleu",
                                         "Batterie-Accus",
                                         "Arrivée",
                                         "Arrivée Onduleur"};
    // Natures count from 1 and the table from 0, so 5 gives labels[4], "Tarif Vert".
    return nature >= 1 && nature <= 10 ? QString::fromUtf8(labels[nature - 1]) : QString();
}

bool UpdateSupplyRecord(const TSourceBim& bim, TRecSource& rec, const TMetalFamily& metal)
{
    bool changed = false;
    // Compares with the value already cut to the field length. A 40-character text whose first 25
    // characters are in the record is therefore no change.
    const auto text = [&](auto& field, const QString& value, int length) {
        if (field.text() != value.left(length)) {
            field.setText(value.left(length));
            changed = true;
        }
    };
    // Names that SameRecordName takes as equal are left alone, so the project keeps its own
    // spelling.
    if (!SameRecordName(rec.Repere.text(), bim.SrcRepere.left(25)))
        text(rec.Repere, bim.SrcRepere, 25);
    if (!bim.NameNorme.isEmpty())
        text(rec.NameNorme, bim.NameNorme, 12);
    if (bim.SrcPuissance > 0 && bim.SrcPuissance != rec.PSource) {
        // The field has 16 bits: 40000 is stored as 32767 instead of wrapping to a negative
        // number.
        rec.PSource = int16_t(std::min(bim.SrcPuissance, 32767));
        changed = true;
    }
    if (bim.SrcSchema >= 1 && bim.SrcSchema <= 4 && bim.SrcSchema != rec.Schema) {
        rec.Schema = uint8_t(bim.SrcSchema);
        changed = true;
    }
    if (bim.SrcUTransfo > 0 && bim.SrcUTransfo != rec.UTransfo) {
        rec.UTransfo = int16_t(std::min(bim.SrcUTransfo, 32767));
        changed = true;
    }
    // Natures 9 and 10 of the export (arrivals) are no supply natures here.
    if (bim.SrcNature >= 1 && bim.SrcNature <= 8 && bim.SrcNature != rec.NatSource) {
        rec.NatSource = bim.SrcNature;
        changed = true;
    }
    // Accepts the conductor-content codes 1 to 11; 0 and anything from 12 up leave the record as
    // it is.
    if (bim.SrcCabContenu >= 1 && bim.SrcCabContenu < 12 && bim.SrcCabContenu != int(rec.NatureAlim)) {
        rec.NatureAlim = TContenu(bim.SrcCabContenu);
        changed = true;
    }
    if (bim.SrcLiaisonTrTGBT >= 1 && bim.SrcLiaisonTrTGBT <= 3 && bim.SrcLiaisonTrTGBT != int(rec.LiaisonTrTGBT)) {
        rec.LiaisonTrTGBT = TLiaison(bim.SrcLiaisonTrTGBT);
        changed = true;
    }
    if (!bim.SrcModePose.isEmpty())
        text(rec.PoseG, bim.SrcModePose, 3);
    // Zero counts as a value here, unlike in the tests above, and the result is held to 0 to 255.
    if (bim.SrcLTRTGBT != rec.LTRTGBT) {
        rec.LTRTGBT = uint8_t(std::clamp(bim.SrcLTRTGBT, 0, 255));
        changed = true;
    }
    // Puts the record's cable family into its present core metal. It reads AmeLiaison, so that
    // field must be set before the call; without a `metal` function the family stays as it is.
    const auto toMetal = [&] {
        if (metal)
            rec.TypKanTr.setText(metal(rec.TypKanTr.text(), rec.AmeLiaison).left(30));
    };
    if ((bim.SrcAmeLiaison == 1 || bim.SrcAmeLiaison == 2) && bim.SrcAmeLiaison != rec.AmeLiaison) {
        rec.AmeLiaison = uint8_t(bim.SrcAmeLiaison);
        toMetal();
        changed = true;
    }
    // Comes after the core metal, so that a family taken from the export is converted to the metal
    // just stored.
    if (!bim.SrcFicherCable.isEmpty() && bim.SrcFicherCable.left(30) != rec.TypKanTr.text()) {
        rec.TypKanTr.setText(bim.SrcFicherCable.left(30));
        toMetal();
        changed = true;
    }
    if (const uint8_t code = FreqToCode(bim.SrcFrequence); code != rec.Frequence) {
        rec.Frequence = code;
        changed = true;
    }
    // Source counts are kept between 1 and 255: 0 is stored as 1, and 300 as 255.
    const auto count = [&](uint8_t& field, int32_t value) {
        if (value != field) {
            field = uint8_t(std::clamp(value, 1, 255));
            changed = true;
        }
    };
    count(rec.NbSources, bim.SrcNbSrcActives);
    count(rec.NbSourceMin, bim.SrcNbSrcMin);
    count(rec.NbSourceMax, bim.SrcNbSrcMax);
    // Must stay ahead of the GUID block, which also sets `changed` but gives no reason to
    // recalculate.
    if (changed)
        rec.ARecalculer = true;
    if (rec.GUID.text() != bim.SrcGUID_.left(40)) {
        rec.GUID.setText(bim.SrcGUID_.left(40));
        changed = true;
    }
    return changed;
}

// Different conductors or earthing codes force a separate board whatever the names say. Different
// voltages do so only if both supplies name the same board or the backup names none: 400 and 690
// on "TGBT" give "TGBTS", but with a backup board "tgbt2" the result is "TGBT2". When nothing
// differs and the backup names no board, the result is empty.
QString BackupMainBoardName(const TSourceBim& n, const TSourceBim& s)
{
    const bool otherConductors = n.SrcCabContenu != s.SrcCabContenu || n.SrcSchema != s.SrcSchema;
    const bool sharedBoard = s.RepereTGBT.isEmpty() || SameRecordName(s.RepereTGBT, n.RepereTGBT);
    if (otherConductors || (n.SrcUTransfo != s.SrcUTransfo && sharedBoard))
        return QStringLiteral("TGBTS");
    return s.RepereTGBT.toUpper();
}

void RelinkSupplyMainBoard(TProjectDocument& doc, const TSourceBim& bim, const QString& supplyRef,
                           const std::function<bool(const QString&, QString&)>& rename)
{
    if (bim.RepereTGBT.isEmpty())
        return;
    // The board fed at present is renamed first, since the search below uses the name from the
    // export.
    const QString fed = doc.TabSuivCir(supplyRef);
    if (!fed.isEmpty() && !SameRecordName(fed, bim.RepereTGBT) && rename) {
        // `rename` takes its target by non-const reference, so it gets a local copy and the export
        // stays untouched.
        QString target = bim.RepereTGBT.left(25);
        rename(fed, target);
    }
    const int board = doc.TableauxItems().NoItem(bim.RepereTGBT.left(25));
    TRecTab tab{};
    if (board <= 0 || !doc.LitTab(board, tab))
        return;
    // A board has separate upstream fields for normal and backup. Only the one matching this
    // supply is written; the other keeps its link.
    if (bim.SrcNormale != 0)
        tab.TabData.CircAmontN.setText(bim.SrcRepere.left(25));
    else
        tab.TabData.CircAmontS.setText(bim.SrcRepere.left(25));
    doc.EcritTabKan(tab.TabData.RepTab.text(), TTRec::from(tab));
}

} // namespace fer
