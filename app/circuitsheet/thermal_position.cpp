/*
 * Keeps the relay symbol, the overload setting and the related checks in step with the overload
 * position chosen for a circuit. SetPosThermique makes the record changes inside one EditField
 * call, with MajSymboleRelaisTh updating the symbol line, then refreshes the oversizing minimum on
 * the edited model. The choices offered are the codes 1 to 5 left after
 * PositionsThermiquesPossibles has filled a set of exclusions.
 */
#include "circuitsheet/thermal_position.h"

#include "calcrules/overload_position.h"
#include "circuitsheet/circuit_controls_shown.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "sizing/upstream_conditions.h"
#include "symbols/symbols.h"

#include <bitset>

namespace fer {

namespace {

constexpr int kFonctionRelais = 5;

bool Relais(const TSymbole& s) { return s.FsFnc == kFonctionRelais && s.FGenre == 1; }

} // namespace

bool MajSymboleRelaisTh(TRecCir& rec, const TSymboles& bib)
{
    const uint8_t base = rec.DataSais.ProtBase;
    if (base != 6 && base != 8 && base != 9 && base != 15)
        return false;
    TCirDataUnif unif = rec.DataUnif;
    // Holds the first relay's place counted from 1, with 0 for none: a relay in Symboles[3] gives
    // 4 and is removed at p - 1.
    int p = 0;
    for (int i = 0; i < 10 && p == 0; ++i)
        if (unif.Symboles[i] != 0 && Relais(bib.GetSymb(unif.Symboles[i])))
            p = i + 1;
    bool changed = false;
    if (rec.PosThermique == 1 && p == 0) {
        // If the library has no such relay the search gives 0 and the loop never starts; with no
        // vertical line left, nothing is replaced. Both cases return false.
        const uint8_t relais = bib.SearchID16(kFonctionRelais, 1, 0, 16);
        for (int i = 0; i < 10 && relais != 0; ++i)
            if (unif.Symboles[i] == bib.Idc_Vrt()) {
                unif.Symboles[i] = relais;
                changed = true;
                break;
            }
    } else if (rec.PosThermique != 1 && p > 0) {
        // The place gets the vertical line back rather than 0, because that is what the search for
        // a free place looks for when the relay returns.
        unif.Symboles[p - 1] = bib.Idc_Vrt();
        changed = true;
    }
    if (changed)
        rec.DataUnif = unif;
    return changed;
}

void SetPosThermique(TCirFormModel& model, uint8_t position, const TSymboles& bib)
{
    model.EditField(QStringLiteral("PosThermique"), [&model, position, &bib](TRecCir& r) {
        r.PosThermique = position;
        // 1. Where the overload protection now is, told.
        VerifPosThermique(model.CurDoc, r, 1);
        // 2. The relay's symbol.
        MajSymboleRelaisTh(r, bib);
        // 3. The checks a drive upstream rules out, then no overload
        // setting where the drive protects.
        AppliqueOptionSansCalcCC(model.CurDoc, r);
        const uint8_t base = r.DataSais.ProtBase;
        if ((position == 2 || position == 5) && (base == 0 || (base >= 10 && base <= 16) || base == 18) &&
            r.StyleSpec == 2) {
            TCirResultForc f = r.DataForc;
            f.INSUR = 0;
            r.DataForc = f;
        }
    });
    UpdateKSurCMinimum(model);
}

QList<TPositionThermique> PositionsThermiquesOffertes(TCirFormModel& model, const QStringList& libelles)
{
    std::bitset<256> exclues;
    PositionsThermiquesPossibles(model.CurDoc, model.RecCir, exclues);
    QList<TPositionThermique> offertes;
    // Texts are matched by code, not by rank among the offers: code 2 takes libelles[1] even if 1
    // is excluded, and code 4 with three lines shows "4".
    for (uint8_t code = 1; code <= 5; ++code)
        if (!exclues.test(code))
            offertes.append({code, code <= libelles.size() ? libelles[code - 1] : QString::number(code)});
    return offertes;
}

bool PosThermiqueLectureSeule(const TCirFormModel& model)
{
    return model.Verrouille() || model.CurDoc.GetModifInterdite();
}

} // namespace fer
