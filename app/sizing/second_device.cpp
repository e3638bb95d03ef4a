/*
 * Completes a circuit's record after its protection is known: it rates and gives poles to the
 * second device, and separately flags a reduced PEN. The second device is worked out on a local
 * copy written back at the end, while the PEN check leaves its flag in doc.FRecCan and sends its
 * message through doc.Warning. Neither routine needs the other to have run.
 */
#include "helpers/protection_kinds.h"
#include "sizing/second_device.h"

#include "calcrules/required_current.h"
#include "calcrules/theoretical_section.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_cir.h"
#include "sizing/protection_step.h"

namespace fer {

namespace {

bool CourantCCKind(int k) { return k == 7 || k == 16 || (k >= 18 && k <= 20); }
bool MoteurKind(int k) { return k == 6 || k == 8 || k == 9; }
bool SansDeclencheur(std::uint8_t code) { return code >= pc1P && code <= pc4P; }

} // namespace

// The order of the list decides between several matching codes. The list must hold at least one
// code, since its first element is the fallback.
std::uint8_t PolesAppareil2Liste(const TPoleList& list)
{
    for (const std::uint8_t code : list)
        if (SansDeclencheur(code))
            return code;
    return list[0];
}

void InitAppareil2Cir(TProjectDocument& doc, TRecCir& rec)
{
    const int base = rec.DataSais.ProtBase;
    TAppareil2Data a2 = rec.Appareil2Data;
    if (!MoteurKind(base) && !a2.Appareil2Present)
        return;
    a2.Appareil2Present = true;
    double i = 0;
    if (CourantCCKind(base))
        i = rec.DataForc.INCC;
    else if (IsBreakerKind(base))
        i = rec.DataForc.INSUR;
    else
        i = CalculIzRequis(doc, rec, true);
    // A zero current means that the source chosen above gave nothing, so the design current stands
    // in: an IBC of 20 A with KSurC 1.25 asks for 25 A.
    if (i == 0)
        i = double(rec.DataResult.IBC) * rec.DataHors.KSurC;
    // The rating is raised and never lowered: 32 A stays for a need of 25 A, and becomes 40 A for
    // a need of 40 A.
    if (i > a2.CalibreAppareil2)
        a2.CalibreAppareil2 = float(i);

    TPolesInput in = EntreePoles(doc);
    in.Verify = rec.IsVerifIcu;
    in.Contents = std::uint8_t(rec.DataSais.CabContenu);
    in.FourPolesFirst = rec.CirOptions.NonAssSurchCCC;
    in.Kind = 11;
    in.Receiver = rec.DataSais.TypRecepteur;
    // A motor kind has its poles chosen afresh on each call; another kind keeps a code that is
    // already in the range pc1P to pc4P.
    if (MoteurKind(base) || !SansDeclencheur(a2.NbPolesAppareil2))
        a2.NbPolesAppareil2 = PolesAppareil2Liste(ChoixPolesProtection(in));
    rec.Appareil2Data = a2;
}

void VerifPENReduit(TProjectDocument& doc, TRecCir& rec, bool clauseText)
{
    TRecCan& can = doc.FRecCan;
    if (rec.DataSais.CabContenu != TContenu::tc3PPEN || can.DefVar.IsDemiNeAutorSansDecl)
        return;
    const bool avecPE = rec.DataForc.SPE > 0 && rec.DataForc.NBCPE > 0;
    if (!avecPE && rec.DataSais.TypRecepteur != 7)
        return;
    // The flag is stored before the test that follows, so a PEN found sufficient clears it even
    // though no warning is sent. TypeNeK 1 leads to the warning whatever the flag says.
    can.CondPENReduit = IsSectionNeutreInsuffisante(doc, rec, rec.DataHors.KDesequil);
    if (!can.CondPENReduit && can.TypeNeK != 1)
        return;
    QString text;
    if (clauseText) {
        QString norme;
        if (can.DefVar.Famille.text().compare(QStringLiteral("C15100"), Qt::CaseInsensitive) == 0) {
            const int code = can.DefVar.CODE_NORME;
            norme = code == 122 || code == 123 || code == 234 || code == 235
                        ? QStringLiteral("(NF C15100-1) §431.1.2 et §524")
                        : QStringLiteral("C15 100 § 431.2.1 et § 524");
        } else if (const TSourceData* n = doc.SourceNormale()) {
            norme = n->FData.NameNorme.text();
        }
        text = QStringLiteral("Le PEN du câble et/ou de la Cana. Préf. est réduit. Vérifiez que les conditions de "
                              "protection sont conformes à la norme %1.")
                   .arg(norme);
    } else {
        text = QStringLiteral("Le PEN du câble et/ou de la Cana. Préf. est réduit. Une détection de courant de "
                              "surintensité sur ce conducteur est obligatoire.");
    }
    doc.Warning(rec.DataSais.RepCir.text(), text, 0, mtWarning);
}

} // namespace fer
