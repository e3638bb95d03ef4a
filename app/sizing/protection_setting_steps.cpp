/*
 * Reads a breaker from its manufacturer file, then either fits the settings held by a circuit or
 * board side to the trip unit's steps, or lists the values those steps offer for one field. The
 * three entry points pass the same gate: a breaker kind that is not modular and names a file, then
 * a successful read of the device. When either fails, the record stays as it was or the list comes
 * back empty. Fitting works on the record passed in, listing on a copy of its step numbers.
 */
#include "sizing/protection_setting_steps.h"

#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "protection/breaker_steps.h"
#include "protection/choice_context.h"
#include "protection/device_files.h"
#include "protection/offered_steps.h"
#include "protection/setting_steps_fit.h"
#include "protection/trip_steps.h"
#include "records/device_records.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <memory>

namespace fer {

namespace {

// A breaker whose settings follow a trip unit: not a modular one.
bool BreakerWithSettings(int kind, const QString& file)
{
    // Kinds 2 to 4 are the modular breakers and are refused even with a file. A file name made
    // only of spaces counts as none.
    return IsBreakerKind(kind) && !(kind >= 2 && kind <= 4) && !file.trimmed().isEmpty();
}

bool ReadBreaker(TProtFiles& pf, int kind, const QString& file, const QString& ref, TTypDIS& dis)
{
    TEnTeteDis header;
    return GetTypDisByRef(pf, file.trimmed(), kind, false, dis, header, ref) > 0;
}

// The step table and reference value of a setting field; 0 for another field.
int CodeOfField(const QString& name, const TRecCir& rec, const TTypDIS& dis, double& reference)
{
    const auto is = [&name](const char* field) { return name.compare(QLatin1String(field), Qt::CaseInsensitive) == 0; };
    reference = 0;
    if (is("INSUR")) {
        reference = rec.DataForc.ProtCalibre;
        return ccLRi;
    }
    if (is("INCC")) {
        // INCC is referred to the overload setting when ReglInIr is 2 and to the rating otherwise,
        // so in the first case the values offered move with INSUR.
        reference = dis.ReglInIr == 2 ? double(rec.DataForc.INSUR) : rec.DataForc.ProtCalibre;
        return ccCRi;
    }
    if (is("IInstant")) {
        reference = rec.DataForc.ProtCalibre;
        return ccIns;
    }
    // From here on reference stays 0: only INSUR, INCC and IInstant get a base current.
    if (is("Tempo"))
        return ccCRt;
    if (is("zzIrDiff"))
        return ccDDRi;
    if (is("zzTempoDiff"))
        return ccDDRt;
    if (is("TLongRetard"))
        return ccLRt;
    return 0;
}

} // namespace

void AjusteReglagesCransCir(TProjectDocument& doc, TRecCir& rec)
{
    const int kind = rec.DataSais.ProtBase;
    const QString file = rec.CtrlX1.FicConst.text();
    if (!BreakerWithSettings(kind, file))
        return;
    TChoiceContext ctx(doc);
    TTypDIS dis{};
    if (!ReadBreaker(ctx.Files, kind, file, rec.DataForc.RefInterne.text(), dis))
        return;
    std::unique_ptr<TCrans> crans;
    AjusteReglagesCrans(crans, ctx.Files, rec, dis);
}

void AjusteReglagesCransTab(TProjectDocument& doc, TRecTab& tab, bool normal)
{
    const int kind = normal ? tab.TabData.ProtTabN : tab.TabData.ProtTabS;
    const QString file = (normal ? tab.NSData.FicConstTN : tab.NSData.FicConstTS).text();
    if (!BreakerWithSettings(kind, file))
        return;
    TChoiceContext ctx(doc);
    TTypDIS dis{};
    if (!ReadBreaker(ctx.Files, kind, file, (normal ? tab.NSData.RefInterneN : tab.NSData.RefInterneS).text(), dis))
        return;
    std::unique_ptr<TCrans> crans;
    AjusteReglagesCrans(crans, ctx.Files, tab, normal, dis, false);
}

std::vector<double> CransOffertsCir(TProjectDocument& doc, const TRecCir& rec, const QString& name)
{
    const int kind = rec.DataSais.ProtBase;
    const QString file = rec.CtrlX1.FicConst.text();
    if (rec.RegleParConsole || !BreakerWithSettings(kind, file))
        return {};
    TChoiceContext ctx(doc);
    TTypDIS dis{};
    const QString ref = rec.DataForc.RefInterne.text();
    if (!ReadBreaker(ctx.Files, kind, file, ref, dis))
        return {};
    double reference = 0;
    const int code = CodeOfField(name, rec, dis, reference);
    if (code == 0)
        return {};
    std::unique_ptr<TCrans> crans;
    // The record is const, so loading the table works on this copy and the circuit keeps its own
    // step numbers.
    TReglagesCrans steps = rec.RegCrans;
    if (!LoadCransProt(crans, ctx.Files, kind, file, steps, ref) || !crans)
        return {};
    return ValeursDesCrans(*crans, code, reference);
}

} // namespace fer
