// Record updates of a project on opening and the value check of its circuits.
#include "helpers/protection_kinds.h"
#include "projectwindow/project_updates.h"
#include "boarddiagram/unif_tab.h"
#include "editing/diagram_order.h"

#include "boards/list_distributions.h"
#include "calcrules/limit_currents.h"
#include "calculation/small_routines.h"
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"
#include "document/project_file_layout.h"
#include "document/record_types.h"
#include "records/rec_kan.h"
#include "records/rec_source.h"
#include "helpers/message_dialogs.h"
#include "services/main_window_services.h"

#include <QFileInfo>
#include <cmath>
#include <cstddef>
#include <utility>
#include <exception>

namespace fer {

namespace {

// The caller's record is zeroed before the lookup, so a missing item or a failed read never leaves
// the previous record's values in it. A false result means that `rec` must not be written back.
bool GetKan(TListKanaPrefs& list, int i, TRecKan& rec)
{
    rec = TRecKan{};
    const TIdx* item = list.GetIdx(i);
    return item && list.ReadItem(&rec, item->IdxSeek);
}

// An index without an item is passed over silently; the caller gets no sign that nothing was
// stored.
void SetKan(TListKanaPrefs& list, int i, const TRecKan& rec)
{
    if (const TIdx* item = list.GetIdx(i))
        list.WriteItem(&rec, item->IdxSeek, false);
}

const QString kMiseAJour = QStringLiteral("Mise à jour");

// Progress on the main window over `max` steps, cleared on every way out.
class TUpdateProgress {
public:
    // The services of the main window may be absent. The pointer is fetched once and tested before
    // each call, so the updates also run without a window to show progress on.
    TUpdateProgress(const QString& text, qint64 max) : m_main(MainWindowServices())
    {
        if (m_main)
            m_main->Progress(text, max);
    }
    void Step(qint64 position) const
    {
        if (m_main)
            m_main->ProgressStep(position);
    }
    ~TUpdateProgress()
    {
        if (m_main)
            m_main->ProgressEnd();
    }

private:
    // Borrowed from the main window, so the destructor ends the progress but deletes nothing.
    TMainWindowServices* m_main;
};

QString FilePart(const TMDIChild& doc) { return QFileInfo(doc.FileName()).fileName(); }

QString UpdateText(const TMDIChild& doc, const QString& what) { return QStringLiteral("%1: %2").arg(kMiseAJour, what); }


// One field of the circuit stored at `seek`, read alone from the working copy.
template <typename F>
F CircuitField(TMDIChild& doc, int32_t seek, size_t offset)
{
    // Value-initialised, so that a read that stores nothing yields zero instead of an
    // indeterminate value.
    F f{};
    doc.ReadAff(&f, int32_t(sizeof f), seek + int32_t(offset));
    return f;
}
// Expands to a read that uses the local names `doc` and `seek`, so both must be in scope where it
// is used. The field comes back as a copy, which avoids a reference into the packed record.
#define CIRCUIT_FIELD(member) \
    CircuitField<decltype(std::declval<TRecCir&>().member)>(doc, seek, offsetof(TRecCir, member))

// Whether the check of a circuit's limit values reports or changes anything,
// from the few fields it reads (a circuit that cannot be read is checked whole).
bool LimitValuesToCheck(TMDIChild& doc, TListCircuits& list, int index)
{
    const TIdx* item = list.GetIdx(index);
    // Without a usable offset the single fields cannot be read. The answer is then true, which
    // sends the circuit to the full check in VerifValeursCircuits.
    if (!item || item->IdxSeek < kFixedPartSize)
        return true;
    const int32_t seek = item->IdxSeek;
    // Mirrors the outcome of `repair` in VerifValeursCircuits: a filled field stays as it is, NaN
    // or infinity is reported, and any other unfilled field matters only if its default is not
    // zero. A change to one of the two must be made in the other, or circuits that need repair are
    // skipped.
    auto changes = [](float field, float value) {
        return !LimiteRenseignee(field) && (std::isnan(field) || std::isinf(field) || value != 0);
    };
    const float id = CIRCUIT_FIELD(CtrlX1.ID);
    // The four pairs must match the defaults that LimitesParDefaut gives for the same fields. The
    // first is scaled by 1000, so 4500 becomes 4.5, though here it only counts whether the result
    // is zero. The tests stop at the first hit, which saves the remaining reads.
    return changes(CIRCUIT_FIELD(IkLimMinExt),
                   MinPositif3(id, CIRCUIT_FIELD(CtrlX1.ICC2Min), CIRCUIT_FIELD(CtrlX1.ICC1)) / 1000.0f) ||
           changes(CIRCUIT_FIELD(IkLimMaxExt), CIRCUIT_FIELD(DataResult.ICCMaxAv)) ||
           changes(CIRCUIT_FIELD(IkLimMax), CIRCUIT_FIELD(DataResult.ICCMaxAm)) ||
           changes(CIRCUIT_FIELD(DataHors.IfMax), id);
}
#undef CIRCUIT_FIELD

// The index item of a record keeps a copy of its network type.
void SetIdxTypeReseau(TAfrListItems& list, int index, TTypeReseau type)
{
    // MajTypeReseauPrim tests this copy in places without reading the record, so it has to be
    // refreshed with every stored change of type.
    if (TIdx* item = list.GetIdx(index))
        item->TypeReseau = static_cast<uint8_t>(type);
}

// Divides in place, so a second run on the same source would divide again. With NbSourceMax 3 and
// NbSourceMin 2, the R0 fields, XPhG and the two Min reactances are divided by 3, the R1 fields
// and the remaining reactances by 2. With NbSourceMax at 0 or 1 nothing changes, whatever
// NbSourceMin holds.
void DivideImpedances(TRecSource& s)
{
    if (s.NbSourceMax > 1) {
        const float n = s.NbSourceMax;
        s.R0PhPhG /= n;
        s.XPhG /= n;
        s.R0PhNG /= n;
        s.XPhNGMin /= n;
        s.R0PhPeG /= n;
        s.XPhPeMinG /= n;
        if (s.NbSourceMin >= 2) {
            const float m = s.NbSourceMin;
            s.R1PhPhG /= m;
            s.R1PhNG /= m;
            s.XPhPhG /= m;
            s.XPhNG /= m;
        }
    }
}

// Zero counts as "not filled in" for the three fields below, so a value already present is kept.
// MajFichier52 calls this after DivideImpedances, hence the values copied here are not divided
// afterwards.
void PowerStationAndZeros(TRecSource& s)
{
    if (s.NatSource == 1) {
        s.SpoForce = s.STGForce;
        s.Npo = s.NBTG;
        s.Spo = s.STG;
        s.IsHTEnParallele = true;
    }
    if (s.R0PhPeG == 0)
        s.R0PhPeG = s.R1PhPeG;
    if (s.XPhPeMinG == 0)
        s.XPhPeMinG = s.XPhPeG;
    if (s.IfMaxG == 0)
        s.IfMaxG = s.IDG;
}

// The revision bound is exclusive: with 5 and 4, every version below 5 and the revisions 5.0 to
// 5.3 match, but 5.4 does not.
bool IsVersionAtMost(const TCertify& v, int version, int revisionBelow)
{
    return v.Version < version || (v.Version == version && v.Revision < revisionBelow);
}

} // namespace

TStandardRefs StandardRefsOf(const TMDIChild& doc)
{
    const TDefVarSi& v = doc.FRecCan.DefVar;
    return TStandardRefs{v.RefCalculIz.text(), v.RefCalculIk.text(), bool(v.IsTypeMarine)};
}

// Packs the three numbers into one that can be compared, for example 5.4.1 into 541. The order
// holds as long as revision and index each stay below 10.
int VersionCode(const TCertify& header) { return header.Version * 100 + header.Revision * 10 + header.Indice; }

// Returns true only if a NaN or an infinity was found. Empty limits filled with their defaults are
// stored too, but count as normal and leave the result false.
bool VerifValeursCircuits(TMDIChild& doc)
{
    TListCircuits& list = doc.Circuits();
    TUpdateProgress progress(UpdateText(doc, FilePart(doc)), list.Count());
    bool anyReport = false;
    for (int i = 1; i <= list.Count(); ++i) {
        progress.Step(i);
        // The guard is inside the loop, so a circuit that throws a standard exception is shown as
        // a message and the remaining circuits are still checked.
        try {
            // The whole record only for a circuit with something to report or repair.
            if (!LimitValuesToCheck(doc, list, i))
                continue;
            TRecCir rec{};
            list.GetItems(i, rec);
            // These two belong to one circuit and decide whether it is written; `anyReport` spans
            // the whole run and decides on the heading, the closing lines and the result.
            bool reported = false, nonZero = false;
            // Takes the stored value and gives the one to store: the fields
            // are members of a packed record, never bound by reference.
            auto repair = [&](float field, float value, const char* name) {
                // A limit that is already filled in goes back unchanged and does not cause a
                // write.
                if (LimiteRenseignee(field))
                    return field;
                if (std::isnan(field) || std::isinf(field)) {
                    // The heading is put out once, before the first error of the run; `anyReport`
                    // is still false only at that moment.
                    if (!anyReport)
                        doc.Warning(QString(), kMiseAJour, 0, mtInformation);
                    anyReport = reported = true;
                    doc.Warning(
                        rec.DataSais.RepCir.text(),
                        QStringLiteral("%1 = %2").arg(
                            QLatin1String(name), std::isnan(field) ? QStringLiteral("NaN") : QStringLiteral("INF")),
                        0, mtError);
                }
                // An empty field replaced by a zero default is no reason to write the record, so
                // only a non-zero value is noted.
                nonZero = nonZero || value != 0;
                return value;
            };
            // All the defaults are taken before the first repair, so no repaired field can
            // influence the default of another.
            const TLimitesCircuit d = LimitesParDefaut(rec);
            rec.IkLimMinExt = repair(rec.IkLimMinExt, d.IkLimMinExt, "IkLimMinExt");
            rec.IkLimMaxExt = repair(rec.IkLimMaxExt, d.IkLimMaxExt, "IkLimMaxExt");
            rec.IkLimMax = repair(rec.IkLimMax, d.IkLimMax, "IkLimMax");
            rec.DataHors.IfMax = repair(rec.DataHors.IfMax, d.IfMax, "IfMax");
            if (reported || nonZero)
                list.SetItems(i, rec);
        } catch (const std::exception& e) {
            doc.ShowMessageEx(QString::fromUtf8(e.what()));
        }
    }
    if (anyReport) {
        doc.Warning(QString(), QString(), 0, mtInformation);
        doc.Warning(QString(),
                    QStringLiteral("Des erreurs ont été détectées, le calcul complet de l'affaire est nécessaire."), 0,
                    mtError);
    }
    return anyReport;
}

// Meant to run once per file: the impedance division further down is not repeatable. The inner
// block ends the progress display before the supplies are handled.
void MajFichier52(TMDIChild& doc, const TProjectUpdateServices& services)
{
    TListCircuits& list = doc.Circuits();
    {
        TUpdateProgress progress(UpdateText(doc, FilePart(doc)), list.Count());
        for (int i = 1; i <= list.Count(); ++i) {
            progress.Step(i);
            TRecCir rec{};
            list.GetItems(i, rec);
            const uint8_t prot = rec.DataSais.ProtBase;
            // Protection kinds 10 to 16 and 18 get position 3; kind 17 is left out of the range on
            // purpose of the test and keeps its stored position.
            if ((prot >= 10 && prot <= 16) || prot == 18)
                rec.PosThermique = 3;
            // Moves the flag from bit 0x80 to bit 0x08 and keeps the other bits, so 0x81 becomes
            // 0x09. A value without bit 0x80 is untouched, which makes this step repeatable.
            if (rec.DataUnif.WfStPage & 0x80)
                rec.DataUnif.WfStPage = static_cast<uint8_t>((rec.DataUnif.WfStPage & ~0x80) | 0x08);
            list.SetItems(i, rec);
        }
    }
    if (doc.FNormale) {
        TRecSource& s = doc.FNormale->FData;
        DivideImpedances(s);
        // A cable link is kept; every other kind of link is turned into tlCEP.
        if (s.LiaisonTrTGBT != TLiaison::tlCable)
            s.LiaisonTrTGBT = TLiaison::tlCEP;
        PowerStationAndZeros(s);
        doc.EcritSource(true);
    }
    // A backup supply without a positive PSource is neither converted nor written.
    if (doc.FSecours && doc.FSecours->FData.PSource > 0) {
        TRecSource& s = doc.FSecours->FData;
        if (s.LiaisonTrTGBT != TLiaison::tlCable)
            s.LiaisonTrTGBT = TLiaison::tlCEP;
        DivideImpedances(s);
        PowerStationAndZeros(s);
        doc.EcritSource(false);
    }
    // Sets the logo in the document object only; no write follows here.
    if (services.DefaultLogo)
        doc.FParamImp.LogoAffaire.setText(services.DefaultLogo());
}

// Returns whether at least one circuit was changed. LMaxProtegee is converted only along with a
// criterion that changed, never on its own.
bool MajCriteresCodes(TMDIChild& doc)
{
    // The first call gives the registered function, which may be empty, and the second call runs
    // it. Without it the conversion works with an empty list of names.
    const QStringList names = SizingCriteriaNames() ? SizingCriteriaNames()() : QStringList();
    TListCircuits& list = doc.Circuits();
    bool changed = false;
    for (int i = 1; i <= list.Count(); ++i) {
        TRecCir rec{};
        list.GetItems(i, rec);
        const QString text = rec.DataResult.Critere.text();
        const QString coded = CritereTexteToCode(text, names);
        if (coded != text) {
            // The cuts to 5 characters here and 12 below bound the text handed to the record's
            // text fields.
            rec.DataResult.Critere.setText(coded.left(5));
            const QString lmax = rec.CtrlX2.LMaxProtegee.text();
            const QString lmaxCoded = CritereTexteToCode(lmax, names);
            if (lmaxCoded != lmax)
                rec.CtrlX2.LMaxProtegee.setText(lmaxCoded.left(12));
            list.SetItems(i, rec);
            changed = true;
        } else if (rec.DataResult.EtatCir != 2 && rec.DataResult.EtatCir != 16) {
            // A criterion that conversion leaves as it is ends the pass: the rest of the list is
            // taken to be coded already and is not read. Circuits in state 2 or 16 do not allow
            // that conclusion, so the loop goes on past them.
            break;
        }
    }
    return changed;
}

void UpdateRefCalcul(TMDIChild& doc, const TStandardRefs& refs)
{
    for (TListCircuits* list : {&doc.Circuits(), &doc.CircuitsAsso()}) {
        for (int i = 1; i <= list->Count(); ++i) {
            TRecCir rec{};
            list->GetItems(i, rec);
            // Circuits calculated under another reference system keep their own references.
            if (rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel)
                continue;
            rec.RefCalculIz.setText(refs.refCalculIz.left(25));
            rec.RefCalculIk.setText(refs.refCalculIk.left(25));
            list->SetItems(i, rec);
        }
    }
}

namespace {

// Declared ahead because MajTypeReseau wraps it and comes first. The unnamed namespace reopened
// further down is the same one, so both declarations name one function.
void MajTypeReseauPrim(TMDIChild& doc, bool enMemoire, const TStandardRefs& refs,
                       const TProjectUpdateServices& services);

// Distributions in diagram order with the normal supply first, the board diagram
// prepared again, circuits in diagram order, then the board last used current again.
void ReorderForTheDiagram(TMDIChild& doc)
{
    TriDistribSuivantSchema(doc, true, true);
    if (doc.UnifTab)
        doc.UnifTab->FirstInit();
    TriCirsSuivantSchema(doc);
    doc.FCurDistrib.FName.clear();
    SetCurrentDistribution(doc, doc.FOptGen.OptLastUse.LastTabName.text().toUpper());
}

} // namespace

// `enMemoire` picks the way records are stored: true puts them into the lists with SetItems, false
// goes through the document's own Ecrit functions.
void MajTypeReseau(TMDIChild& doc, bool enMemoire, const TStandardRefs& refs, const TProjectUpdateServices& services)
{
    // The document is being verified for the duration, also when an update fails.
    const bool wasVerifying = doc.FVerificationEnCours;
    // The earlier value is put back rather than false, so a caller that was already verifying
    // stays in that state.
    doc.FVerificationEnCours = true;
    try {
        MajTypeReseauPrim(doc, enMemoire, refs, services);
    } catch (...) {
        doc.FVerificationEnCours = wasVerifying;
        throw;
    }
    doc.FVerificationEnCours = wasVerifying;
    // Reached only on success; after an exception the document is not marked here.
    doc.SetAffModified(true);
}

namespace {

void MajTypeReseauPrim(TMDIChild& doc, bool enMemoire, const TStandardRefs& refs,
                       const TProjectUpdateServices& services)
{
    TListTableaux& boards = doc.Tableaux();
    TListKanaPrefs& kans = doc.KanaPrefs();
    TListCircuits& cirs = doc.Circuits();
    // The three store helpers share one pattern: write by the route `enMemoire` selects, then
    // bring the type held in the index item into line. Storing a record without them leaves the
    // index copy behind.
    auto storeTab = [&](int i, const TRecTab& rec) {
        if (enMemoire)
            boards.SetItems(i, rec);
        else
            doc.EcritTab(i, rec);
        SetIdxTypeReseau(boards, i, rec.TypeReseau);
    };
    auto storeKan = [&](int i, const TRecKan& rec) {
        if (enMemoire)
            SetKan(kans, i, rec);
        else
            doc.EcritKan(i, rec);
        SetIdxTypeReseau(kans, i, rec.TypeReseau);
    };
    auto storeCir = [&](int i, const TRecCir& rec) {
        if (enMemoire)
            cirs.SetItems(i, rec);
        else
            doc.EcritCir(i, rec, false, nullptr);
        SetIdxTypeReseau(cirs, i, rec.TypeReseau);
    };
    // Without a normal supply the nature is 0, which leads to the branch that sets every type to
    // tr_Norme.
    const uint8_t nature = doc.FNormale ? doc.FNormale->FData.NatSource : 0;
    if (nature == 6) {
        const QString name = services.NatureSourceName ? services.NatureSourceName(6) : QString();
        doc.Warning(QString(), kMiseAJour + QStringLiteral(" ") + name, 0, mtInformation);
        // Must come before the loops, since sorting changes which record an index `i` stands for.
        if (enMemoire)
            ReorderForTheDiagram(doc);
        // The board of the normal supply takes its type from its protection.
        for (int i = 1; i <= boards.Count(); ++i) {
            const TIdx* item = boards.GetIdx(i);
            // The type and name in the index item are enough to rule a board out, so most of the
            // work of reading records is avoided.
            if (!item || item->TypeReseau != 0 || !doc.TabIsTGBTN(item->Repere.text()))
                continue;
            TRecTab rec{};
            boards.GetItems(i, rec);
            const uint8_t prot = rec.TabData.ProtTabN;
            // Protection 1 gives tr_Norme, 11 gives tr_CirVitaux and 15 gives tr_AutreReferentiel.
            // With any other protection the board stays undetermined and is left to the next loop.
            if (prot == 1 || prot == 11 || prot == 15) {
                rec.TypeReseau = prot == 1    ? TTypeReseau::tr_Norme
                                 : prot == 11 ? TTypeReseau::tr_CirVitaux
                                              : TTypeReseau::tr_AutreReferentiel;
                storeTab(i, rec);
            }
        }
        for (int i = 1; i <= boards.Count(); ++i) {
            TRecTab rec{};
            boards.GetItems(i, rec);
            if (rec.TypeReseau != TTypeReseau::tr_Inconnu || !doc.EditServices.TabMajTypeReseau)
                continue;
            // The service changes `rec` in place, so a copy is needed both as its second argument
            // and to see whether the type changed.
            const TRecTab previous = rec;
            doc.EditServices.TabMajTypeReseau(rec, previous);
            if (rec.TypeReseau != previous.TypeReseau)
                storeTab(i, rec);
        }
        for (int i = 1; i <= kans.Count(); ++i) {
            TRecKan rec{};
            if (!GetKan(kans, i, rec))
                continue;
            rec.TypeReseau = TTypeReseau::tr_Norme;
            storeKan(i, rec);
        }
        for (int i = 1; i <= cirs.Count(); ++i) {
            TRecCir rec{};
            cirs.GetItems(i, rec);
            const bool tarif = services.MajOptCalculTarifJaune && services.MajOptCalculTarifJaune(rec);
            if (tarif) {
                // Under another reference system only protections 1, 7 and 15 are kept; a circuit
                // with protection 3, say, is set to 7.
                if (rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel && rec.DataSais.ProtBase != 1 &&
                    rec.DataSais.ProtBase != 7 && rec.DataSais.ProtBase != 15)
                    rec.DataSais.ProtBase = 7;
                // Read after the tariff service has run on the record, so a type it may have set
                // is the one that counts.
                const TTypeReseau t = rec.TypeReseau;
                if (t == TTypeReseau::tr_Norme || t == TTypeReseau::tr_CirVitaux ||
                    t == TTypeReseau::tr_CirVitauxNorme) {
                    rec.MotifNonCalcul.clear();
                    rec.RefCalculIz.setText(refs.refCalculIz.left(25));
                } else {
                    // Outside the three types above, the circuit carries a reason for not being
                    // calculated and no Iz reference. The Ik reference is set in both cases.
                    rec.MotifNonCalcul.setText(QStringLiteral("Liaison distributeur d'énergie"));
                    rec.RefCalculIz.clear();
                }
                rec.RefCalculIk.setText(refs.refCalculIk.left(25));
                if (services.MajOptCalculTableau)
                    services.MajOptCalculTableau(rec);
            } else if (rec.CirCalcule != TTypeCalcul::tc_AutreReferentiel) {
                rec.MotifNonCalcul.clear();
                rec.RefCalculIz.setText(refs.refCalculIz.left(25));
                rec.RefCalculIk.setText(refs.refCalculIk.left(25));
            }
            // Written through the record writer only when the tariff options changed it.
            if (tarif && !enMemoire)
                doc.EcritCir(i, rec, false, nullptr);
            else
                cirs.SetItems(i, rec);
            SetIdxTypeReseau(cirs, i, rec.TypeReseau);
            const uint8_t kind = rec.DataSais.TypRecepteur;
            // Receiver kinds 6 and 9 are looked up as feeders of a board. This comes after the
            // circuit has been stored, as the board's type is worked out from it.
            if (kind == 6 || kind == 9) {
                // The board it feeds takes its network type from it.
                const int b = boards.Aval(rec.DataSais.RepCir.text());
                TRecTab tab{};
                if (b > 0 && doc.EditServices.TabMajTypeReseau) {
                    boards.GetItems(b, tab);
                    const TRecTab previous = tab;
                    doc.EditServices.TabMajTypeReseau(tab, previous);
                    if (tab.TypeReseau != previous.TypeReseau)
                        storeTab(b, tab);
                }
            } else if (const int k = kans.NoItem(rec.CtrlX2.RepAval.text());
                       k > 0 && !rec.CtrlX2.RepAval.isEmpty() && kans.GetIdx(k)->TypeReseau == 0) {
                TRecKan kan{};
                if (GetKan(kans, k, kan)) {
                    kan.TypeReseau = TTypeReseau::tr_Norme;
                    storeKan(k, kan);
                }
            }
        }
    } else {
        for (int i = 1; i <= boards.Count(); ++i) {
            TRecTab rec{};
            boards.GetItems(i, rec);
            // Only records with a different type are written, so a second run over the same
            // project stores nothing in these loops.
            if (rec.TypeReseau != TTypeReseau::tr_Norme) {
                rec.TypeReseau = TTypeReseau::tr_Norme;
                storeTab(i, rec);
            }
        }
        for (int i = 1; i <= kans.Count(); ++i) {
            TRecKan rec{};
            if (!GetKan(kans, i, rec))
                continue;
            if (rec.TypeReseau != TTypeReseau::tr_Norme) {
                rec.TypeReseau = TTypeReseau::tr_Norme;
                storeKan(i, rec);
            }
        }
        for (int i = 1; i <= cirs.Count(); ++i) {
            TRecCir rec{};
            cirs.GetItems(i, rec);
            if (rec.TypeReseau != TTypeReseau::tr_Norme) {
                rec.TypeReseau = TTypeReseau::tr_Norme;
                storeCir(i, rec);
            }
        }
    }
    TListCircuits& assoc = doc.CircuitsAsso();
    for (int i = 1; i <= assoc.Count(); ++i) {
        TRecCir rec{};
        assoc.GetItems(i, rec);
        // Associated circuits get both references whatever their calculation type, unlike in
        // UpdateRefCalcul, which passes over tc_AutreReferentiel.
        rec.RefCalculIz.setText(refs.refCalculIz.left(25));
        rec.RefCalculIk.setText(refs.refCalculIk.left(25));
        if (enMemoire)
            assoc.SetItems(i, rec);
        else
            doc.EcritCirAss(i + kAssocCirBase, rec);
    }
}

} // namespace

// Only tc3PPEN under schema 3 can change. For example, a normal side with protection 1 and
// polarity 6 turns it into tc3PNT. A side whose protection is 15 has no say, and one qualifying
// side is enough.
TContenu ContenuSelonPolarite(uint8_t schema, TContenu value, const TRecTab& rec)
{
    if (schema != 3 || value != TContenu::tc3PPEN)
        return value;
    auto neutralPoles = [](uint8_t pol) { return pol == 4 || pol == 6 || pol == 10 || pol == 12 || pol == 13; };
    if (rec.TabData.ProtTabN != 15 && neutralPoles(rec.NSData.PolProtN))
        return TContenu::tc3PNT;
    if (rec.TabData.ProtTabS != 15 && neutralPoles(rec.NSData.PolProtS))
        return TContenu::tc3PNT;
    return value;
}

void MajContenuTableaux(TMDIChild& doc, const TProjectUpdateServices& services)
{
    TListTableaux& boards = doc.Tableaux();
    const uint8_t schema = doc.FNormale ? doc.FNormale->FData.Schema : 0;
    for (int i = 1; i <= boards.Count(); ++i) {
        TRecTab rec{};
        boards.GetItems(i, rec);
        const QString rep = rec.TabData.RepTab.text();
        // Finds the content arriving on one side: from the supply if the board is that supply's
        // main board, otherwise from the feeding circuit. `has` tells a side with nothing to go by
        // from one whose content really is tcNeant.
        auto side = [&](bool normal, bool& has) {
            has = false;
            TSource* supply = normal ? doc.FNormale.get() : (doc.SecoursExiste() ? doc.FSecours.get() : nullptr);
            if (supply && (normal ? doc.TabIsTGBTN(rep) : doc.TabIsTGBTS(rep))) {
                has = true;
                return ContenuSelonPolarite(schema, supply->FData.NatureAlim, rec);
            }
            const uint8_t prot = normal ? rec.TabData.ProtTabN : rec.TabData.ProtTabS;
            const QString feeder = normal ? rec.TabData.CircAmontN.text() : rec.TabData.CircAmontS.text();
            TRecCir cir{};
            // Protection 15, an empty feeder name or a circuit that cannot be read all leave the
            // side without a content.
            if (prot != 15 && !feeder.isEmpty() && doc.LitCir(feeder, cir)) {
                has = true;
                return ContenuSelonPolarite(schema, cir.DataSais.CabContenu, rec);
            }
            return TContenu::tcNeant;
        };
        bool hasN = false, hasS = false;
        const TContenu n = side(true, hasN);
        const TContenu s = side(false, hasS);
        // With both sides known, one tc3PNT prevails: tc3PPEN on one side and tc3PNT on the other
        // give tc3PNT. The board is then marked with ErroneTab 2 even if its content was the same
        // before.
        if (hasN && hasS && (n == TContenu::tc3PNT || s == TContenu::tc3PNT)) {
            rec.HorsData.ContenuTab = TContenu::tc3PNT;
            rec.HorsData.ErroneTab = 2;
        } else if (hasN || hasS) {
            // The normal side has priority over the backup side. The comparison must precede the
            // assignment, as the mark is set only for a content that changes. With neither side
            // known, the stored content stays.
            const TContenu value = hasN ? n : s;
            if (rec.HorsData.ContenuTab != value)
                rec.HorsData.ErroneTab = 2;
            rec.HorsData.ContenuTab = value;
        }
        if (services.RefInterneTableau) {
            // Sides with a breaker or fuse not set by hand get their internal reference again.
            for (const bool normal : {true, false}) {
                const uint8_t prot = normal ? rec.TabData.ProtTabN : rec.TabData.ProtTabS;
                if (!IsBreakerKind(prot))
                    continue;
                // Asked for after the content was updated, so the service sees the new value. An
                // empty answer keeps the reference already stored.
                const QString ref = services.RefInterneTableau(rec, normal);
                if (!ref.isEmpty())
                    (normal ? rec.NSData.RefInterneN : rec.NSData.RefInterneS).setText(ref.left(25));
            }
        }
        boards.SetItems(i, rec);
    }
}

void MajCircuitsAval(TMDIChild& doc, const TProjectUpdateServices& services)
{
    TListCircuits& list = doc.Circuits();
    for (int i = 1; i <= list.Count(); ++i) {
        TRecCir rec{};
        list.GetItems(i, rec);
        bool changed = false;
        const uint8_t prot = rec.DataSais.ProtBase;
        if (IsFuseKind(prot)) {
            const QString distrib = list.GetIdx(i)->Cir.TabAmont.text();
            // Starts from the circuit's own factor, so if the board cannot be read the value stays
            // and only the forced flag may be set.
            float option = rec.KDeclFus;
            TTRec d{};
            // The record read can be of either type, and its tag decides which member may be used
            // for the options.
            if (doc.LitTabKan(distrib, d))
                option = d.DebR.tRec == kRecKan ? d.Kan.TabOptions.LocDeclasstFus : d.Tab.TabOptions.LocDeclasstFus;
            if (!rec.KDeclFusForc || rec.KDeclFus != option) {
                rec.KDeclFusForc = true;
                rec.KDeclFus = option;
                changed = true;
            }
        } else if (((prot >= 1 && prot <= 5) || prot == 10 || prot == 17) && rec.CtrlX1.ModeChoixProtec != 3 &&
                   services.RefInterneCircuit) {
            const QString ref = services.RefInterneCircuit(rec);
            // References that differ only in case count as equal and do not cause a write.
            if (!ref.isEmpty() && ref.compare(rec.DataForc.RefInterne.text(), Qt::CaseInsensitive) != 0) {
                rec.DataForc.RefInterne.setText(ref.left(25));
                changed = true;
            }
        }
        if (changed)
            list.SetItems(i, rec);
    }
}

void MajVerifIcu(TMDIChild& doc)
{
    // Projects whose normal supply has nature 8 are left without the flag. Elsewhere only records
    // that lack it are written, so a repeated call changes nothing.
    if (doc.FNormale && doc.FNormale->FData.NatSource == 8)
        return;
    TListTableaux& boards = doc.Tableaux();
    for (int i = 1; i <= boards.Count(); ++i) {
        TRecTab rec{};
        boards.GetItems(i, rec);
        if (!rec.IsVerifIcu) {
            rec.IsVerifIcu = true;
            boards.SetItems(i, rec);
        }
    }
    TListCircuits& cirs = doc.Circuits();
    for (int i = 1; i <= cirs.Count(); ++i) {
        TRecCir rec{};
        cirs.GetItems(i, rec);
        if (!rec.IsVerifIcu) {
            rec.IsVerifIcu = true;
            cirs.SetItems(i, rec);
        }
    }
}

void MajFichierConverti(TMDIChild& doc, const TStandardRefs& refs, const TProjectUpdateServices& services)
{
    const TCertify& v = doc.FOrigineVersion;
    if (IsVersionAtMost(v, 5, 2) && services.Appareil2ExisteManu) {
        TListCircuits& list = doc.Circuits();
        TUpdateProgress progress(UpdateText(doc, QStringLiteral("Appareil2")), list.Count());
        for (int i = 1; i <= list.Count(); ++i) {
            progress.Step(i);
            TRecCir rec{};
            list.GetItems(i, rec);
            const uint8_t prot = rec.DataSais.ProtBase;
            if (prot == 6 || prot == 8 || prot == 9)
                continue;
            const int manu = services.Appareil2ExisteManu(rec);
            // Zero means that there is no second device. This pass only ever sets the flag,
            // whereas the one on associated circuits further down also clears it.
            if (manu == 0)
                continue;
            rec.Appareil2Data.Appareil2Present = true;
            if (services.GetTypeAppareil2)
                rec.Appareil2Data.TypeAppareil2 = services.GetTypeAppareil2(rec, manu);
            list.SetItems(i, rec);
        }
    }
    if (IsVersionAtMost(v, 5, 4) && doc.FNormale && !doc.FNormale->FData.Repere.isEmpty() && refs.isTypeMarine) {
        MajContenuTableaux(doc, services);
        MajCircuitsAval(doc, services);
    }
    if (IsVersionAtMost(v, 5, 5) && services.Appareil2ExisteManu) {
        TListCircuits& assoc = doc.CircuitsAsso();
        for (int i = 1; i <= assoc.Count(); ++i) {
            TRecCir rec{};
            assoc.GetItems(i, rec);
            const bool present = services.Appareil2ExisteManu(rec) != 0;
            if (bool(rec.Appareil2Data.Appareil2Present) != present) {
                rec.Appareil2Data.Appareil2Present = present;
                assoc.SetItems(i, rec);
            }
        }
    }
    // Applies to origins before version 5 and to exactly 5.4.0.
    if (v.Version < 5 || (v.Version == 5 && v.Revision == 4 && v.Indice == 0))
        MajVerifIcu(doc);
}

void CalculBilanTous(TMDIChild& doc)
{
    // Each distribution's sums walk its own circuits: the circuits of every
    // board are gathered once (the index follows the records written
    // meanwhile), and the records are read through one view of the working copy.
    const TRecordReads reads(doc);
    // A named object, so that the gathered index lives until the function ends; an unnamed
    // temporary would be gone after this statement.
    const TBoardIndexScope byBoard(doc.Circuits());
    TListTableaux& boards = doc.Tableaux();
    TUpdateProgress progress(QStringLiteral("Calcul du bilan de puissance de l'installation"),
                             boards.Count() + doc.KanaPrefs().Count());
    for (int i = 1; i <= boards.Count(); ++i) {
        progress.Step(i);
        TRecTab rec{};
        boards.GetItems(i, rec);
        // The sums come first, then the two clean-ups on the same record, and only the final state
        // is stored.
        boards.SigmaIT(rec);
        // The sums, without the balance values that the board's supply mode makes stale.
        boards.NettoyerBilanNormal(rec, false);
        boards.NettoyerBilanSecours(rec, false);
        boards.SetItems(i, rec);
    }
    TListKanaPrefs& kans = doc.KanaPrefs();
    for (int i = 1; i <= kans.Count(); ++i) {
        // Continues the count after the boards: with 10 boards, the first item here is step 11.
        progress.Step(boards.Count() + i);
        TRecKan rec{};
        // Skipping is essential: GetKan has zeroed the record, and storing it would overwrite the
        // item with blanks.
        if (!GetKan(kans, i, rec))
            continue;
        kans.SigmaIK(rec);
        kans.NettoyerBilanNormal(rec, false);
        kans.NettoyerBilanSecours(rec, false);
        SetKan(kans, i, rec);
    }
}

} // namespace fer
