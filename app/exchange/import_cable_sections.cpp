/*
 * Brings a circuit's phase, neutral and protective conductor sections into line after its record
 * was changed, comparing it with the previous record. A new section text sets the numeric section,
 * and a missing section is completed where possible. The force flags are settled last, because
 * they depend on whether one of the conductors was handled.
 */
#include "exchange/import_cable_sections.h"

#include "catalogues/fer_cables.h"
#include "catalogues/standard_sections.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

void UpdateCableSections(const TProjectDocument* doc, const TRecCir& previous, TRecCir& rec)
{
    // The packed record's section values are copied out and back.
    using TSectionText = decltype(rec.SPhNorme);
    // The text is a reference, so setting it changes the record at once; the section is a copy and
    // reaches the record only through the assignments after the loop.
    struct TConductor {
        TSectionText& text;
        const TSectionText& old;
        std::int16_t count;
        float section;
    };
    TCirResultForc& forc = rec.DataForc;
    TConductor conductors[] = {
        {rec.SPhNorme, previous.SPhNorme, forc.NBCPH, forc.SPH},
        {rec.SNeNorme, previous.SNeNorme, forc.NBCN, forc.SN},
        {rec.SPeNorme, previous.SPeNorme, forc.NBCPE, forc.SPE},
    };
    const QString code = rec.CableCodeConstTKR.text();
    QString cableType;
    bool typeRead = false;
    bool taken = false;
    for (TConductor& c : conductors) {
        QString text = c.text.text();
        const bool changed = !text.isEmpty() && text.compare(c.old.text(), Qt::CaseInsensitive) != 0;
        // An empty text is no change; such a conductor is handled only if it is present with a
        // zero section.
        if (!changed && !(c.count > 0 && c.section == 0))
            continue;
        if (!text.isEmpty()) {
            // The cable type is looked up at most once, and only if a text needs it.
            if (!typeRead) {
                cableType = TFerCables::GetTypeCable(doc, code);
                typeRead = true;
            }
            // For a metric cable "95" becomes "95 mm²", cut to 10 characters.
            if (cableType == QLatin1String("METRIC") && !text.contains(QStringLiteral("mm²")))
                text = (text.trimmed() + QStringLiteral(" mm²")).left(10);
            c.text.setText(text);
            c.section = float(TFerCables::GetSecReelNorme(doc, code, text));
        } else if (doc && doc->FerCables) {
            c.text.setText(doc->FerCables->Sections().GetSecNorme(c.section).left(10));
        }
        taken = true;
    }
    forc.SPH = conductors[0].section;
    forc.SN = conductors[1].section;
    forc.SPE = conductors[2].section;
    // One handled conductor forces the counts and sections of all three.
    if (taken) {
        forc.NBCPHForce = forc.SPHForce = forc.NBCNForce = forc.SNForce = forc.NBCPEForce = forc.SPEForce = true;
    } else if (bool(forc.SPHForce) != bool(previous.DataForc.SPHForce)) {
        // Otherwise a phase force flag that was switched, on or off, carries the five others with
        // it.
        const bool forced = forc.SPHForce;
        forc.NBCPHForce = forc.NBCNForce = forc.SNForce = forc.NBCPEForce = forc.SPEForce = forced;
    }
}

} // namespace fer
