/*
 * Writes the complementary page's edits of the second device, the overload relay and the
 * direct-current data to the circuit, and keeps the relay's mark and name in line with its symbol.
 * The setters pass a lambda to the model's EditField under the field's name and limit the value
 * inside it. The relay functions instead search the symbol line, and the clean-up writes to the
 * record directly, marking the sheet modified itself.
 */
#include "circuitsheet/second_device_rows.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/protection_kind_symbols.h"
#include "document/project_document.h"
#include "helpers/circuit_adjustments.h"
#include "records/rec_cir.h"
#include "symbols/base_dao.h"
#include "symbols/symbols.h"

#include <algorithm>

namespace fer {

void SetTypeAppareil2(TCirFormModel& model, uint8_t type)
{
    TBaseDAO* dao = model.CurDoc.Dao();
    model.EditField(QStringLiteral("TypeAppareil2"), [type, dao](TRecCir& r) {
        TAppareil2Data& a = r.Appareil2Data;
        a.TypeAppareil2 = type;
        // A device of another kind: neither its name nor its article.
        r.CtrlX1.Contacteur.clear();
        r.IdArticlesAppareils[1] = 0;
        // Read before the symbol calls and written back after them, so the rating and pole count
        // survive whatever those calls do to the record. A count of 0 comes back as 1.
        const float calibre = a.CalibreAppareil2;
        const uint8_t poles = std::max<uint8_t>(a.NbPolesAppareil2, 1);
        // Its symbol replaced where it stood.
        if (dao) {
            // The place given by the removal is handed to the insertion, so the new symbol takes
            // the old one's position. The kind must already be stored by then. Without a symbol
            // library this step is skipped, though name and article are still cleared.
            uint8_t position = dao->SupprimerSymbApp2(r, 0);
            // A line never built gets it when it is built.
            if (SymbolLineBuilt(r))
                dao->AjouterSymbApp2(r, position);
        }
        a.CalibreAppareil2 = calibre;
        a.NbPolesAppareil2 = poles;
        // The control's technology and class follow the kind.
        UpdateCirCdeData(r);
    });
}

void SetNbPolesAppareil2(TCirFormModel& model, uint8_t poles)
{
    model.EditField(QStringLiteral("NbPolesAppareil2"),
                    [poles](TRecCir& r) { r.Appareil2Data.NbPolesAppareil2 = poles; });
}

void SetCalibreAppareil2(TCirFormModel& model, float calibre)
{
    // A rating of -5 is stored as 0.
    model.EditField(QStringLiteral("CalibreAppareil2"),
                    [calibre](TRecCir& r) { r.Appareil2Data.CalibreAppareil2 = std::max(calibre, 0.0f); });
}

void SetContacteur(TCirFormModel& model, const QString& name)
{
    // Longer names are cut to their first 25 characters.
    model.EditField(QStringLiteral("Contacteur"), [&name](TRecCir& r) { r.CtrlX1.Contacteur.setText(name.left(25)); });
}

void SetRelaisTh(TCirFormModel& model, const QString& name)
{
    model.EditField(QStringLiteral("RelaisTh"), [&name](TRecCir& r) { r.CtrlX1.RelaisTh.setText(name.left(25)); });
}

void SetRlsTechnologie(TCirFormModel& model, uint8_t technologie)
{
    model.EditField(QStringLiteral("RlsTechnologie"), [technologie](TRecCir& r) {
        r.DataComplement.RlsTechnologie = TRlsTechnologie(technologie);
    });
}

void SetNbPolesSerieDC(TCirFormModel& model, bool plus, uint8_t poles)
{
    model.EditField(plus ? QStringLiteral("NbPolesSerieDCPlus") : QStringLiteral("NbPolesSerieDCMoins"),
                    [plus, poles](TRecCir& r) {
                        if (plus)
                            r.DCData.NbPolesSerieDCPlus = poles;
                        else
                            r.DCData.NbPolesSerieDCMoins = poles;
                    });
}

void SetIcuDC(TCirFormModel& model, float icu)
{
    model.EditField(QStringLiteral("IcuDC"), [icu](TRecCir& r) { r.DCData.IcuDC = std::max(icu, 0.0f); });
}

namespace {

// The function of an overload relay's symbol.
constexpr int kFonctionRelais = 5;

} // namespace

int PositionRelaisTh(const TRecCir& rec, const TSymboles& bib)
{
    const TCirDataUnif unif = rec.DataUnif;
    // Empty slots and the Idc_Vrt symbol are ruled out before the library is asked for a symbol.
    // The first match wins, and the result counts from 1 so that 0 can mean none: a relay in slot
    // 3 gives 4.
    for (int i = 0; i < 10; ++i)
        if (unif.Symboles[i] != 0 && unif.Symboles[i] != bib.Idc_Vrt() &&
            bib.GetSymb(unif.Symboles[i]).FsFnc == kFonctionRelais)
            return i + 1;
    return 0;
}

bool RepereRelaisThFixe(const TRecCir& rec, const TSymboles& bib)
{
    const int p = PositionRelaisTh(rec, bib);
    if (p == 0)
        return false;
    const TCirDataUnif unif = rec.DataUnif;
    // The position counts from 1, the array from 0. The early return above keeps 0 from indexing
    // slot -1.
    const int genre = bib.GetSymb(unif.Symboles[p - 1]).FGenre;
    return genre >= 2 && genre <= 4;
}

bool UpdateSectionRelaisTh(TCirFormModel& model, const TSymboles& bib)
{
    // The circuit is changed only where there is something to clear, so calling this again on a
    // cleaned circuit does not mark the sheet modified.
    TRecCir& r = model.RecCir;
    if (PositionRelaisTh(r, bib) > 0)
        return true;
    // No relay: its mark goes, and its name unless the protection is its own relay.
    bool changed = false;
    if (!r.ReperesApp.RepereRelaisTh.text().isEmpty()) {
        TRepereApp reperes = r.ReperesApp;
        reperes.RepereRelaisTh.setText(QString());
        r.ReperesApp = reperes;
        changed = true;
    }
    const uint8_t base = r.DataSais.ProtBase;
    // Only the name is spared for these kinds: with protection 6 and no relay symbol, the mark is
    // cleared and the name stays.
    if (base != 6 && base != 8 && base != 9 && !r.CtrlX1.RelaisTh.text().isEmpty()) {
        TCirCtrlX1 x1 = r.CtrlX1;
        x1.RelaisTh.setText(QString());
        r.CtrlX1 = x1;
        changed = true;
    }
    if (changed)
        model.SetModified(true);
    return false;
}

} // namespace fer
