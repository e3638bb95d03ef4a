/*
 * Settles which manufacturer file applies to the fed trunking, loads its header when it is not the
 * one in the slot, and then hands over to the choice of the trunking type. The two kinds of
 * trunking have separate slots in the shared `DtaCons`, so loading one leaves the other in place.
 */
#include "sizing/device_files_check.h"

#include "calcrules/manufacturer_files.h"
#include "calcrules/trunking_impedances.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/dta_cons.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/tt_rec.h"
#include "sizing/trunking_choice.h"

#include <memory>

namespace fer {

int PrepareChoixCana(TProjectDocument& doc, TRecCir& rec, bool& done)
{
    TTRec& aval = doc.FRecFer.Aval;
    TRecCan& can = doc.FRecCan;
    if (aval.recordType() != 27 || aval.Kan.KanData.LongKan == 0) {
        can.IErrDon = 77;
        done = false;
        CalculRXKana(doc, 0, TImpedKan{});
        return 0;
    }
    if (!can.DtaCons)
        can.DtaCons = std::make_shared<TDtaCons>();
    TDtaCons& d = *can.DtaCons;
    const bool kas = aval.Kan.KanData.TypDistrKan == 5;
    auto& slot = kas ? d.Kas : d.Kan;
    QString fic = aval.Kan.KanData.FicConstKan.text().trimmed();
    const TCatalogueFiles files(nullptr, {});
    // Without a name of its own, the trunking takes the file already in the slot, else the
    // project's default for its kind.
    if (fic.isEmpty()) {
        fic = slot.Fic.isEmpty()
                  ? (kas ? doc.FOptCalc.NameCons.KasFichier.text() : doc.FOptCalc.NameCons.KanFichier.text())
                  : slot.Fic;
        QString code = aval.Kan.CanaCodeConstTKR.text();
        files.MajCanaCodeConstTKR(fic, code);
        aval.Kan.CanaCodeConstTKR.setText(code);
    }
    // Names differing only in case count as the same file, which avoids reading the header again.
    if (!fic.isEmpty() && slot.Fic.compare(fic, Qt::CaseInsensitive) != 0) {
        slot.Fic = fic;
        const QString path = CatalogueFilePath(files.BaseFolder(), fic);
        if (path.isEmpty()) {
            slot.Clear();
            slot.Entete = TEnTeteDis();
        } else {
            LitEnTeteFichierConst(path, slot);
        }
    }
    // The name settled on is written back, so the next call finds it in the record.
    aval.Kan.KanData.FicConstKan.setText(fic);
    return ChoixCanaPrefabriquee(doc, rec, done);
}

} // namespace fer
