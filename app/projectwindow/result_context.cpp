/*
 * Collects what the results window needs to know around one circuit and picks the row builder for
 * the distribution it feeds. ResultContextOf copies project facts, the circuit's state, error text
 * and pick lists into a TResultContext, so the builders work from a record and that context alone.
 * CalculationPickList supplies the lists from the print module's text and keeps the last split per
 * thread. DistributionResultRows takes a context already filled and reads the upstream
 * distribution record the document holds.
 */
#include "projectwindow/result_context.h"

#include "calculation/c_amont.h"
#include "calculation/small_routines.h"
#include "catalogues/field_labels.h"
#include "catalogues/print_module.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/record_types.h"
#include "projectwindow/mdi_child.h"
#include "sizing/calc_errors.h"

#include <QLocale>
#include <algorithm>
#include <exception>

namespace fer {

namespace {

// The last pick-list text read for the calculation and its lines: the sizing
// asks for its criteria's names at every circuit, and the text is the same.
struct TParsedPickList {
    QString text;
    QStringList lines;
};

} // namespace

// The text is fetched on every call; only the splitting is saved, and only when the same text
// comes twice running. No print module, or an exception from it, gives an empty list, which
// PickEntry turns into empty entries.
QStringList CalculationPickList(const QString& table, const QString& field)
{
    TPrintModule1* module = PrintModule1();
    if (!module)
        return {};
    QString text;
    try {
        text = module->ListOfFieldOrvo(table, field, false, module->FCurrentLanguageShort);
    } catch (const std::exception&) {
        return {};
    }
    // The lines are those of the text as it reads now: a changed text is split again.
    thread_local TParsedPickList last;
    if (text != last.text) {
        // Lines are stored before their text: if the split throws, the old text is still the key
        // and the next call splits again.
        last.lines = PickListLines(text);
        last.text = text;
    }
    return last.lines;
}

TResultContext ResultContextOf(TMDIChild& doc, const TRecCir& rec)
{
    TResultContext ctx;
    const TSourceData* normale = doc.SourceNormale();
    ctx.dc = normale && normale->FData.NatSource == 8;
    ctx.earthNetwork = doc.FOptCalc.OptCalcCab.PresenceReseauTerre;
    static const uint8_t vital[] = {104, 107, 110, 119, 120, 121, 228, 229, 230, 231, 232, 233};
    ctx.vitalStandard = std::find(std::begin(vital), std::end(vital), doc.FRecCan.DefVar.CODE_NORME) != std::end(vital);
    // The record's own state when it has one, else the project's.
    ctx.etat = rec.DataResult.EtatCir;
    // State 0 means the record has none of its own. Index 0 or below counts as not found, and the
    // state then stays 0.
    if (ctx.etat == 0) {
        const int n = doc.Circuits().IndexOf(rec.DataSais.RepCir.text());
        if (const TIdx* e = n > 0 ? doc.Circuits().GetIdx(n) : nullptr)
            ctx.etat = e->Etat;
    }
    // The text of the circuit's error number, else what the calculation
    // reported against the circuit when it failed.
    if (rec.IErreurCir != 0)
        ctx.errorText = TexteErreurCircuit(doc, rec.IErreurCir, &rec);
    // Also reached when the error number yields an empty text; several reasons are put one to a
    // line.
    if (ctx.errorText.isEmpty())
        ctx.errorText = doc.RaisonsErreur(rec.DataSais.RepCir.text()).join(QLatin1Char('\n'));
    // The holder is tested before its function is called. Without one the list stays empty and the
    // criteria show as "#1" to "#6".
    if (SizingCriteriaNames())
        ctx.criteria = SizingCriteriaNames()();
    ctx.cable = doc.FormeCable(rec);
    ctx.touchVoltage = doc.FRecCan.DefVar.CALCUL_UC != 0;
    ctx.prices = doc.FOptCalc.OptCalc.AffPrix;
    ctx.currency = doc.FOptCalc.OptCalc.MonnaieAffaire.text();
    if (const TCAmont* amont = doc.FAmont.get())
        ctx.upsUpstream = amont->FAsiTrouveN || amont->FAsiTrouveS;
    const QString ref = rec.DataSais.RepCir.text();
    const TSourceData* secours = doc.SourceSecours();
    // A blank reference is ruled out first, or it would match a supply whose own mark is blank.
    ctx.sourceLink = !ref.isEmpty() && ((normale && normale->FData.Repere.text() == ref) ||
                                        (secours && secours->FData.Repere.text() == ref));
    const QString ci = QStringLiteral("CI"), conf = QStringLiteral("CONF");
    ctx.ulMaxi = CalculationPickList(ci, QStringLiteral("ULMaxi"));
    ctx.typeCalcSel = CalculationPickList(conf, QStringLiteral("TypeCalcSel"));
    ctx.modeSelI = CalculationPickList(conf, QStringLiteral("ModeSelI"));
    ctx.modeSelDDR = CalculationPickList(conf, QStringLiteral("ModeSelDDR"));
    ctx.selTherm = CalculationPickList(ci, QStringLiteral("SelTherm"));
    ctx.selectDiff = CalculationPickList(ci, QStringLiteral("SelectDiff"));
    ctx.selectivite = CalculationPickList(QStringLiteral("WRK"), QStringLiteral("Selectivite"));
    ctx.magnetique = CalculationPickList(ci, QStringLiteral("Magnetique"));
    ctx.neutres = CalculationPickList(QStringLiteral("TAB"), QStringLiteral("TabNeutre"));
    const QString sep = QLocale().decimalPoint();
    // The locale gives a string but the formats replace a single character, so the first is kept.
    ctx.decimal = sep.isEmpty() ? QLatin1Char('.') : sep.front();
    return ctx;
}

} // namespace fer

namespace fer {

std::vector<TResultRow> DistributionResultRows(TMDIChild& doc, const TRecCir& feeder, TResultats kind,
                                               const TResultContext& ctx)
{
    const TTRec& amont = doc.FRecFer.Amont;
    if (kind == TResultats::trKan)
        return amont.DebR.tRec == kRecKan ? BusbarResultRows(amont.Kan, ctx) : std::vector<TResultRow>{};
    // The record is either a busbar trunking or not, and the kind asked for must agree, or no rows
    // come back.
    if (amont.DebR.tRec == kRecKan)
        return {};
    const TRecTab& tab = amont.Tab;
    const QString ref = tab.TabData.RepTab.text();
    // Both flags can be true, for a board fed by the two supplies.
    const bool normal = !tab.TabData.CircAmontN.isEmpty() || doc.TabIsTGBTN(ref);
    const bool backup = !tab.TabData.CircAmontS.isEmpty() || doc.TabIsTGBTS(ref);
    if (kind == TResultats::trTr)
        return TransformerResultRows(tab, feeder, normal, backup, ctx);
    return BoardResultRows(tab, normal, backup, ctx);
}

} // namespace fer
