/*
 * Takes a mark typed for a circuit, checks it against the other circuits and the two supplies, and
 * spreads an accepted one to the records that refer to the circuit by name. The new mark goes into
 * the working copy first. The distribution fed is named next, then the cable and receiver marks of
 * an existing circuit follow. Those later steps need both the mark before the edit and the new
 * one. Changes go to the model's RecCir and the document's Aval record, which must keep agreeing
 * on the names.
 */
#include "circuitsheet/circuit_mark_edit.h"

#include "circuits/list_circuits.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

bool SameText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// A supply may be absent (null) or have a blank mark; neither blocks a circuit's mark. Case is
// ignored, so "s1" collides with "S1".
bool MarqueDUneSource(const TProjectDocument& doc, const QString& mark)
{
    for (const TSourceData* s : {doc.SourceNormale(), doc.SourceSecours()})
        if (s != nullptr && !s->FData.Repere.text().trimmed().isEmpty() && SameText(s->FData.Repere.text(), mark))
            return true;
    return false;
}

// The distribution a feeder names gets the circuit's mark when it has none.
void NommeLaDistributionAval(TCirFormModel& model, const QString& mark)
{
    TRecCir& r = model.RecCir;
    TTRec& aval = model.CurDoc.FRecFer.Aval;
    const uint8_t kind = r.DataSais.TypRecepteur;
    // A RepAval already filled means the link exists, and nothing here is touched.
    if ((kind != 6 && kind != 7 && kind != 9) || !r.CtrlX2.RepAval.text().trimmed().isEmpty())
        return;
    if (kind == 7) {
        if (aval.Kan.KanData.RepKan.text().trimmed().isEmpty())
            aval.Kan.KanData.RepKan.setText(mark);
        // The distribution's own name wins: with a trunking named K1 fed by circuit C5, RepAval
        // becomes K1 while CircAmontKan and RepRecept become C5.
        r.CtrlX2.RepAval.setText(aval.Kan.KanData.RepKan.text());
        aval.Kan.KanData.CircAmontKan.setText(mark);
    } else {
        if (aval.Tab.TabData.RepTab.text().trimmed().isEmpty())
            aval.Tab.TabData.RepTab.setText(mark);
        r.CtrlX2.RepAval.setText(aval.Tab.TabData.RepTab.text());
        // Mode 3 feeds the S side only and clears N, mode 2 writes both sides, and the other modes
        // write N and leave S as it is.
        if (r.DataSais.ModeCir == 3) {
            aval.Tab.TabData.CircAmontN.setText(QString());
            aval.Tab.TabData.CircAmontS.setText(mark);
        } else {
            aval.Tab.TabData.CircAmontN.setText(mark);
            if (r.DataSais.ModeCir == 2)
                aval.Tab.TabData.CircAmontS.setText(mark);
        }
    }
    r.CtrlX2.RepRecept.setText(mark);
}

} // namespace

QString SetRepCir(TCirFormModel& model, const QString& typed, QString& message)
{
    message.clear();
    TRecCir& r = model.RecCir;
    TProjectDocument& doc = model.CurDoc;
    if (!model.FInitialized || model.Verrouille() || doc.GetModifInterdite())
        return r.DataSais.RepCir.text();
    // 1-2. The mark without tabs; a blank one is not taken.
    const QString ancienne = r.DataSais.RepCir.text();
    // Trimmed before the cut, so leading blanks don't use up the 25 characters.
    const QString mark = QString(typed).replace(QLatin1Char('\t'), QLatin1Char(' ')).trimmed().left(25);
    if (mark.isEmpty() || mark == ancienne)
        return ancienne;
    model.SetModified(true);
    // 3-4. Another circuit's or a supply's mark is refused.
    const int position = doc.Circuits().NoItem(mark);
    // The circuit's own position is let through. A new circuit has number 0, so a match at any
    // position refuses its mark.
    if ((position >= 1 && position != model.FNumeroCir) || MarqueDUneSource(doc, mark)) {
        message = QStringLiteral("Le circuit '%1' existe déjà. (C98)").arg(mark);
        // An existing circuit goes back to FOriginalRepCir; a new one, or one whose original mark
        // is empty, keeps the mark it had before this edit.
        const QString stockee = model.FIsNewCir ? QString() : model.FOriginalRepCir;
        r.DataSais.RepCir.setText(stockee.isEmpty() ? ancienne : stockee);
        return r.DataSais.RepCir.text();
    }
    r.DataSais.RepCir.setText(mark);
    // 5. The distribution fed takes the mark when it has none.
    NommeLaDistributionAval(model, mark);
    // 6. Renamed: the cable and receiver marks that followed the old mark follow the new one.
    if (!model.FIsNewCir) {
        const uint8_t kind = r.DataSais.TypRecepteur;
        // Only a cable mark that is empty or equal to the old circuit mark is considered, so one
        // typed separately survives. Without the CableIdentiqueCir option the text stays as it
        // was.
        if (kind != 10 && r.DataSais.Longueur > 0 &&
            (r.DataSais.RepereCable.text().isEmpty() || SameText(r.DataSais.RepereCable.text(), ancienne))) {
            const QString cable = doc.FOptGen.OptPrefix.PrefixEquip.CableIdentiqueCir ? mark
                                                                                    : r.DataSais.RepereCable.text();
            r.DataSais.RepereCable.setText(cable.left(25));
        }
        if (SameText(r.CtrlX2.RepRecept.text(), ancienne)) {
            // Derived from r after RepCir was replaced above, so it is built on the new mark.
            const QString recepteur = doc.RepReceptFromRepCir(r).left(25);
            r.CtrlX2.RepRecept.setText(recepteur);
            TTRec& aval = doc.FRecFer.Aval;
            // The name is written on both ends, the circuit's RepAval and the distribution's own
            // record; changing one alone would break the link by name.
            if (kind == 6 || kind == 9) {
                r.CtrlX2.RepAval.setText(recepteur);
                aval.Tab.TabData.RepTab.setText(recepteur);
            } else if (kind == 7) {
                r.CtrlX2.RepAval.setText(recepteur);
                aval.Kan.KanData.RepKan.setText(recepteur);
            } else if (kind == 10) {
                r.CtrlX2.JdBAval.setText(recepteur);
            }
        }
    }
    return r.DataSais.RepCir.text();
}

} // namespace fer
