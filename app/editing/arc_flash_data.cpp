/*
 * Gathers the input of an arc-flash study from a project's boards, circuits, sources and
 * protections, and runs the study for one board or for all. ArcFlashDistrib opens the
 * configuration database and a transaction and calls StudyBoards, which has GetArcFlashData fill a
 * record for each supply case of a board and stores the usable ones. GetArcFlashData relies on the
 * four protection functions, which return false when they find no device. PrepareStudyElement
 * works the other way round and rebuilds the study element from a stored row. The upstream data
 * belongs to the document and is shared, so it has to be set for the board or circuit before it is
 * read.
 */
#include "editing/arc_flash_data.h"

#include "arcflash/arc_flash_form.h"
#include "arcflash/arc_flash_study.h"
#include "boards/board_list.h"
#include "calculation/c_amont.h"
#include "calculation/distribution_state.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/distribution_queries.h"
#include "editing/pseudo_circuits.h"
#include "editing/sheet_services.h"
#include "helpers/message_dialogs.h"
#include "protection/choice_context.h"
#include "protection/device_files.h"

#include "platform/dialogs/modal_dialogs.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

namespace fer {

namespace {

// Kinds that count as no protection at all. The circuit, upstream and board functions return false
// on them, which lets the caller try the next device.
bool NoProtection(int kind) { return kind == 0 || kind == 11 || (kind >= 13 && kind <= 15); }

// Kinds that have a catalogue record to look up. The two tests do not complement each other: kind
// 7 is a protection by the test above but no breaker here, so it is studied with an empty
// catalogue record.
bool BreakerKind(int kind) { return (kind >= 1 && kind <= 6) || kind == 10 || kind == 17; }

// Never fails towards the caller: a kind that is no breaker, a blank file name or an error while
// reading gives a zeroed record. The study then goes on with a trip unit type of 0.
TTypDIS CatalogueRecord(TProjectDocument& doc, int kind, const QString& file, const QString& ref)
{
    TTypDIS dis{};
    if (!BreakerKind(kind) || file.trimmed().isEmpty())
        return dis;
    try {
        TChoiceContext ctx(doc);
        TEnTeteDis header{};
        GetTypDisByRef(ctx.Files, file.trimmed(), kind, false, dis, header, ref);
    } catch (const std::exception&) {
        // The lookup may have filled part of the record before it threw, so it is zeroed again.
        dis = TTypDIS{};
    }
    return dis;
}

} // namespace

// A limit of zero or less means that none is set, and the default of the chosen energy unit
// applies. Records store this resolved value, so any comparison with a stored limit has to go
// through here too.
double StudyEnergyLimit(const TOptArcFlash& options)
{
    return options.EnergyLimit > 0 ? options.EnergyLimit : TArcFlashFormModel::DefaultEnergyLimit(options.EnergyUnit);
}

// Only contents 1 to 4 and 7 at 208 V or more are studied: a board of content 3 is taken at 400
// and left out at 207.
bool IsBoardStudied(const TRecTab& tab)
{
    const int c = int(tab.HorsData.ContenuTab);
    return ((c >= 1 && c <= 4) || c == 7) && tab.TabData.UsTab >= 208;
}

// Writes the kind and the origin into the record even when it returns false. It leaves voltage and
// earthing alone, which GetArcFlashData has already set from the board.
bool ProtectionCircuitAF(TProjectDocument& doc, TRecArcFlash& rec, const TRecCir& cir, TArcFlashStudyElement& el)
{
    const int kind = cir.DataSais.ProtBase;
    rec.TypeProtCan = std::int16_t(kind);
    // The circuit's own device is filed under the same origin as the upstream one. A stored row
    // therefore does not tell the two apart, and PrepareStudyElement has to try both again in the
    // same order.
    rec.ProtectionAFS = tdaf_Amont;
    if (NoProtection(kind))
        return false;
    rec.Device.setText(cir.ReperesApp.RepereProt.text());
    const TTypDIS dis = CatalogueRecord(doc, kind, cir.CtrlX1.FicConst.text(), cir.DataForc.RefInterne.text());
    rec.TripCur = cir.DataForc.INCC;
    rec.ProtRating = cir.DataForc.ProtCalibre;
    rec.TypeDeclCan = dis.Declencheur;
    el.CurveSource = 1;
    el.Dis = dis;
    return true;
}

// Without upstream data the record stays untouched. Otherwise voltage and earthing are replaced by
// those at the upstream device, even if that turns out to be no protection; the origin is set only
// on success.
bool ProtectionAmontAF(TProjectDocument& doc, TRecArcFlash& rec, const TCAmont* amont, TArcFlashStudyElement& el)
{
    if (!amont)
        return false;
    const TDonAmont& a = amont->FData;
    rec.Voltage = a.UnProtA;
    rec.TypeProtCan = a.ProtCCA;
    rec.GroundingCan = a.PolProtA;
    if (NoProtection(a.ProtCCA))
        return false;
    rec.Device.setText(a.RepereProtA);
    const TTypDIS dis = CatalogueRecord(doc, a.ProtCCA, a.FicProtA, a.RefInterneA);
    rec.TripCur = a.INCCA;
    rec.ProtRating = a.CalibreA;
    rec.TypeDeclCan = dis.Declencheur;
    rec.ProtectionAFS = tdaf_Amont;
    el.CurveSource = 1;
    el.Dis = dis;
    return true;
}

// ModeAlimAFS must be set before the call: 1 selects the normal supply's device, settings and
// file, and any other value those of the backup supply.
bool ProtectionTeteTabAF(TProjectDocument& doc, TRecArcFlash& rec, const TRecTab& tab, TArcFlashStudyElement& el)
{
    const bool normal = rec.ModeAlimAFS == 1;
    rec.Voltage = tab.TabData.UsTab;
    rec.GroundingCan = tab.TabData.TabNeutre;
    rec.TypeProtCan = normal ? tab.TabData.ProtTabN : tab.TabData.ProtTabS;
    rec.ProtectionAFS = tdaf_Tab;
    if (NoProtection(rec.TypeProtCan))
        return false;
    const TTabNSData& ns = tab.NSData;
    rec.Device.setText(normal ? tab.RepereAppN.RepereProt.text() : tab.RepereAppS.RepereProt.text());
    const TTypDIS dis = CatalogueRecord(doc, rec.TypeProtCan, normal ? ns.FicConstTN.text() : ns.FicConstTS.text(),
                                        normal ? ns.RefInterneN.text() : ns.RefInterneS.text());
    rec.TripCur = normal ? ns.INCCProtN : ns.INCCProtS;
    rec.ProtRating = normal ? ns.CalProtN : ns.CalProtS;
    rec.TypeDeclCan = dis.Declencheur;
    el.CurveSource = 0;
    el.Dis = dis;
    return true;
}

// Looks only at a source of nature 1 with a defined high-voltage device. A breaker gets kind 21,
// anything else kind 22 with its fuse rating. The origin is set in either case, and the study
// element is not touched.
bool ProtectionHTAF(TRecArcFlash& rec, const TSourceData* source)
{
    bool ok = false;
    if (source && source->FData.NatSource == 1) {
        const TRecProtHT& p = source->FRecSelectiviteHT.ProtHT;
        if (p.NatProtHT != TNatProtHT::pht_NonDefini) {
            rec.Device.setText(p.RepereProtHT.text());
            if (p.NatProtHT == TNatProtHT::pht_Disj) {
                rec.TypeProtCan = 21;
            } else {
                rec.TypeProtCan = 22;
                rec.ProtRating = p.CalibreFusHT;
            }
            ok = true;
        }
    }
    rec.ProtectionAFS = tdaf_HT;
    return ok;
}

// Reads the form factor of the board's enclosure by its GUID. With no database, no table, no
// matching row or a failed query, the record keeps the value it came with.
void GetFacteurFormeOfTab(TProjectDocument& doc, TRecArcFlash& rec)
{
    if (!doc.DB_CFG)
        return;
    try {
        doc.DB_CFG->open();
        if (!doc.DB_CFG->tableExists(QStringLiteral("Armoire")))
            return;
        platform::SqlRecordset q =
            doc.DB_CFG->select(QStringLiteral("SELECT Forme FROM Armoire WHERE GUID = ?"), {rec.TabGUID.text()});
        if (!q.isEmpty())
            rec.FacteurForme = std::uint8_t(q.value(0).toInt());
    } catch (const std::exception&) {
        // An enclosure table that cannot be read keeps the form factor.
    }
}

// Fills one record for a board, a supply and a type of case, and returns whether a usable
// protection was found. The descriptive fields are filled even when the answer is false, because
// StudyBoards uses such a record to name the board in its error line.
bool GetArcFlashData(TProjectDocument& doc, const TRecTab& tab, const TRecCir& cir, TRecArcFlash& rec,
                     TTypeCalculAF type, bool backup, TArcFlashStudyElement& el)
{
    // The caller passes the study's one shared element, so without this reset the catalogue record
    // of the case before would remain in it.
    el = TArcFlashStudyElement{};
    rec.Voltage = tab.TabData.UsTab;
    rec.GroundingCan = tab.TabData.TabNeutre;
    // Set ahead of the switch because ProtectionTeteTabAF reads it to choose between the normal
    // and the backup fields.
    rec.ModeAlimAFS = backup ? 3 : 1;
    // A backup case falls back to the normal upstream data when the document has none for the
    // backup supply.
    const TCAmont* amont = backup ? (doc.AmontS() ? doc.AmontS() : doc.Amont()) : doc.Amont();
    const TSourceData* source = backup ? doc.SourceSecours() : doc.SourceNormale();
    bool ok = false;
    switch (type) {
    case TTypeCalculAF::tcaf_Optimal:
        // The first usable of the board's, the circuit's, the upstream and the HV protection.
        if (!ProtectionTeteTabAF(doc, rec, tab, el) && !ProtectionCircuitAF(doc, rec, cir, el) &&
            !ProtectionAmontAF(doc, rec, amont, el))
            ProtectionHTAF(rec, source);
        ok = true;
        break;
    case TTypeCalculAF::tcaf_HT: ok = ProtectionHTAF(rec, source); break;
    // This case needs no device: the record is usable as it is, with its result marked for reset.
    case TTypeCalculAF::tcaf_Gen:
        rec.ProtectionAFS = tdaf_Gen;
        rec.RazResult = true;
        el.CurveSource = 0;
        ok = true;
        break;
    case TTypeCalculAF::tcaf_Amont: ok = ProtectionAmontAF(doc, rec, amont, el); break;
    case TTypeCalculAF::tcaf_Tableau: ok = ProtectionTeteTabAF(doc, rec, tab, el); break;
    case TTypeCalculAF::tcaf_ASI:
        rec.ProtectionAFS = tdaf_ASI;
        rec.RazResult = true;
        el.CurveSource = 0;
        if (backup)
            rec.TypeProtCan = tab.TabData.ProtTabN;
        ok = true;
        break;
    case TTypeCalculAF::tcaf_Circuit: ok = ProtectionCircuitAF(doc, rec, cir, el); break;
    }
    const TOptArcFlash& o = doc.FOptCalc.OptArcFlash;
    // The stored current is divided by 1000, so 12500 becomes 12.5.
    rec.SCC = (backup ? tab.NSData.ICCMaxTabTriS : tab.NSData.ICCMaxTabTriN) / 1000.0;
    rec.ContenuTab = tab.HorsData.ContenuTab;
    rec.EnergyUnit = o.EnergyUnit;
    rec.DistanceUnit = o.DistanceUnit;
    rec.ArcEnergyLimit = StudyEnergyLimit(o);
    rec.TabRep.setText(tab.TabData.RepTab.text());
    rec.TabGUID.setText(tab.TabEx.GUID.text());
    const QString feeder = backup ? tab.TabData.CircAmontS.text() : tab.TabData.CircAmontN.text();
    rec.CirRep.setText(feeder);
    rec.CirColor = doc.GetCirColor(cir, GetEtatCir(doc, feeder), -1);
    // The protection functions fill only the curve source and the catalogue record, so board and
    // circuit are added here for every type of case.
    el.Tab = tab;
    el.Cir = cir;
    GetFacteurFormeOfTab(doc, rec);
    return ok;
}

// Rebuilds the study element for a stored row from its board GUID, supply mode and protection
// origin. If the GUID is not found, or the record found is not of type 26 or 28, the element stays
// empty. The record is written to as well, since the protection functions fill it again.
void PrepareStudyElement(TProjectDocument& doc, TRecArcFlash& rec, TArcFlashStudyElement& element)
{
    element = TArcFlashStudyElement{};
    TTRec dist{};
    if (!DistByGUID(doc, rec.TabGUID.text(), dist) || !(dist.recordType() == 26 || dist.recordType() == 28))
        return;
    const TRecTab& tab = dist.Tab;
    element.Tab = tab;
    // The upstream data is pointed at this board before any circuit is read through it.
    if (TCAmont* a = doc.Amont())
        a->ForceCurDistRenamed(tab.TabData.RepTab.text());
    const bool normal = rec.ModeAlimAFS == 1;
    const TSourceData* source = normal ? doc.SourceNormale() : doc.SourceSecours();
    // Makes a circuit out of the source's data for a board that no feeder supplies. Without a
    // source the circuit stays zeroed.
    const auto sourceCircuit = [&](TRecCir& cir) {
        if (source)
            Gen2Cir(doc, source->FData, cir, tab, 1);
    };
    switch (rec.ProtectionAFS) {
    case tdaf_HT: {
        element.CurveSource = 0;
        sourceCircuit(element.Cir);
        break;
    }
    case tdaf_Gen:
    case tdaf_ASI: element.CurveSource = 0; break;
    case tdaf_Amont: {
        const QString feeder = normal ? tab.TabData.CircAmontN.text() : tab.TabData.CircAmontS.text();
        TRecCir cir{};
        if (!feeder.isEmpty() && doc.LitCir(feeder, cir)) {
            // Has to run before doc.Amont() is read below, so that the upstream data is that of
            // this feeder.
            doc.MajAmont(&cir, false);
            element.Cir = cir;
            // The origin stands for either device, so the circuit's own is tried first and the
            // upstream one only if the circuit has none, the same order in which StudyBoards
            // stored the row.
            if (!ProtectionCircuitAF(doc, rec, cir, element))
                ProtectionAmontAF(doc, rec, normal ? doc.Amont() : (doc.AmontS() ? doc.AmontS() : doc.Amont()),
                                  element);
        }
        element.Tab = tab;
        break;
    }
    case tdaf_Tab: {
        const QString board = tab.TabData.RepTab.text();
        TRecCir cir{};
        // A main board of this supply is fed by the source itself, so its circuit is built from
        // the source; any other board reads its feeder circuit.
        if ((normal && doc.TabIsTGBTN(board)) || (!normal && doc.TabIsTGBTS(board))) {
            sourceCircuit(cir);
        } else {
            const QString feeder = normal ? tab.TabData.CircAmontN.text() : tab.TabData.CircAmontS.text();
            doc.LitCir(feeder, cir);
        }
        element.Cir = cir;
        element.Tab = tab;
        ProtectionTeteTabAF(doc, rec, tab, element);
        break;
    }
    default: break;
    }
}

// Brings the study up to date and returns the number of rows in the whole study, not just of the
// boards handled now. A null board means the entire project. Boards whose distribution is not
// calculated are added to notCalculated and passed over.
int StudyBoards(TProjectDocument& doc, const TRecTab* only, TArcFlashStudy& study, QStringList& notCalculated)
{
    // The reference record: the standards of the study as it stands.
    TRecArcFlash reference{};
    // The first row speaks for the whole study: its two standards are taken over for each new
    // record, and its units and limit show whether the project's options have changed since.
    const bool hasReference = study.FirstRec(reference);
    const TOptArcFlash& o = doc.FOptCalc.OptArcFlash;
    // The option values go through the same conversions as the stored ones before they are
    // compared. A limit left unset thus equals the stored default and does not force a new
    // calculation.
    const bool defaultsChanged =
        hasReference && (reference.EnergyUnit != o.EnergyUnit ||
                         reference.DistanceUnit != TArcFlashStudy::ConvDistanceUnit(o.DistanceUnit) ||
                         reference.ArcEnergyLimit != StudyEnergyLimit(o));
    const int calc = hasReference ? reference.CalcStandard : 0;
    const int safety = hasReference ? reference.SafetyStandard : 0;
    // Without a reference row both standards are 0, so the engine starts with 3002 and 4002.
    study.InitEngine(calc == 1 ? 3001 : 3002, safety == 1 ? 4001 : 4002);
    study.PurgeTabArcFlash();
    std::vector<TRecTab> boards;
    if (only) {
        boards.push_back(*only);
    } else {
        // Boards are numbered from 1, and one that cannot be read is left out.
        for (int i = 1; i <= doc.Tableaux().Count(); ++i) {
            TRecTab t{};
            if (doc.LitTab(i, t))
                boards.push_back(t);
        }
    }
    for (const TRecTab& tab : boards) {
        if (!IsBoardStudied(tab))
            continue;
        const QString guid = tab.TabEx.GUID.text();
        const QString board = tab.TabData.RepTab.text();
        TRecArcFlash previous{};
        const bool hadStudy = study.TabExist(guid, &previous);
        // A board already studied keeps its rows unless it, its error state or the options have
        // changed.
        if (hadStudy && !study.TabModified(guid, defaultsChanged, false, tab.HorsData.ErroneTab, tab.HorsData.TabModif))
            continue;
        // A run over the project checks the distribution of every board it reaches here. A run for
        // one board checks only if that board is flagged as in error; otherwise it goes straight
        // on.
        if ((!only || tab.HorsData.ErroneTab) && GetEtatDistribution(doc, 0, board) != 0) {
            // For a single board a row marked for reset is still stored, so the study shows the
            // board instead of coming up empty.
            if (only) {
                TRecArcFlash r{};
                r.TabGUID.setText(guid);
                r.TabRep.setText(board);
                const QString n = tab.TabData.CircAmontN.text();
                r.CirRep.setText(n.isEmpty() ? tab.TabData.CircAmontS.text() : n);
                r.RazResult = true;
                study.SetRec(r);
            }
            notCalculated << QStringLiteral("La distribution %1 n'est pas calculée !!").arg(board);
            continue;
        }
        // Only the run over the project switches the upstream data from board to board. For a
        // single board it is used as the caller left it, which is also why MajAmont is skipped
        // below.
        if (!only)
            if (TCAmont* a = doc.Amont())
                a->ForceCurDistRenamed(board);
        // The first calculable row of each board becomes the selected one; later rows of the same
        // board do not.
        bool firstSelection = true;
        int lastContext = 0;
        bool stored = false;
        TRecArcFlash unusable{};
        // Fills, completes and stores one row, and returns false without storing if no protection
        // was found. The other variables are captured by reference, so successive cases of a board
        // share the selection and stored flags.
        const auto studyCase = [&](const TRecCir& cir, TTypeCalculAF type, bool backup, int context) {
            TRecArcFlash rec{};
            rec.Context = std::int16_t(context);
            const bool usable = GetArcFlashData(doc, tab, cir, rec, type, backup, study.Element());
            if (!usable) {
                // GetArcFlashData sets the board name even when it fails, so a non-empty name
                // shows that the first failed case is already kept.
                if (unusable.TabRep.isEmpty())
                    unusable = rec;
                return false;
            }
            stored = true;
            if (hasReference) {
                rec.SafetyStandard = reference.SafetyStandard;
                rec.CalcStandard = reference.CalcStandard;
            }
            if (hadStudy) {
                TRecArcFlash prev{};
                // The old row is found by board, supply mode and protection origin, so this can
                // only come after GetArcFlashData has set the origin. Its distances, gaps,
                // configurations and dimensions are then carried over to the new row.
                if (study.GetPrevRecAndDelete(guid, backup ? 3 : 1, &prev, rec.ProtectionAFS)) {
                    rec.ckCalc = prev.ckCalc;
                    rec.Wd = prev.Wd;
                    rec.CondGap = prev.CondGap;
                    rec.GapValueSpecification = prev.GapValueSpecification;
                    rec.WorkDistValueSpecification = prev.WorkDistValueSpecification;
                    rec.EnvValueSpecification = prev.EnvValueSpecification;
                    rec.CondCfg2002 = prev.CondCfg2002;
                    rec.CondCfg2018 = prev.CondCfg2018;
                    rec.PhysicalDim_H = prev.PhysicalDim_H;
                    rec.PhysicalDim_W = prev.PhysicalDim_W;
                    rec.PhysicalDim_P = prev.PhysicalDim_P;
                }
            }
            // The second argument is true only if the board had a study and the options are
            // unchanged.
            study.InitParam(rec, hadStudy && !defaultsChanged);
            if (rec.ckCalc) {
                rec.Selection = firstSelection;
                firstSelection = false;
            }
            study.SetRec(rec);
            return true;
        };
        // The normal supply goes first, because the backup pass reads the context it left behind.
        for (const bool backup : {false, true}) {
            const QString feeder = backup ? tab.TabData.CircAmontS.text() : tab.TabData.CircAmontN.text();
            TRecCir cir{};
            if (!feeder.isEmpty() && doc.LitCir(feeder, cir)) {
                if (!only)
                    doc.MajAmont(&cir, false);
                lastContext = 4;
                // At most one of these two rows is stored, since both have the same origin: the
                // upstream device counts only if the feeder has none of its own. The board's own
                // protection is studied in addition, whatever they return.
                if (!studyCase(cir, TTypeCalculAF::tcaf_Circuit, backup, 4))
                    studyCase(cir, TTypeCalculAF::tcaf_Amont, backup, 4);
                studyCase(cir, TTypeCalculAF::tcaf_Tableau, backup, 4);
            } else if (backup ? doc.TabIsTGBTS(board) : doc.TabIsTGBTN(board)) {
                const TSourceData* s = backup ? doc.SourceSecours() : doc.SourceNormale();
                if (s)
                    Gen2Cir(doc, s->FData, cir, tab, 1);
                // The board row of a backup main board takes over the context of the normal
                // supply: 4 if that came through a feeder, 2 if there was none. The source row
                // above it always has 2.
                const int context = backup ? (lastContext == 0 ? 2 : lastContext) : 2;
                if (!backup)
                    lastContext = 2;
                // A source of nature 2 gives a case that needs no device. Anything else, a missing
                // source included, is tried as high voltage, where ProtectionHTAF returns false
                // for a null source.
                studyCase(cir, s && s->FData.NatSource == 2 ? TTypeCalculAF::tcaf_Gen : TTypeCalculAF::tcaf_HT,
                          backup, 2);
                studyCase(cir, TTypeCalculAF::tcaf_Tableau, backup, context);
            }
        }
        if (tab.HorsData.ASI_Oui) {
            // One such row per board at most: the normal feeder is preferred, the backup one is
            // used only if there is no normal feeder, and a board with neither gets none.
            const bool normal = !tab.TabData.CircAmontN.text().isEmpty();
            const bool backup = !normal && !tab.TabData.CircAmontS.text().isEmpty();
            if (normal || backup) {
                TRecCir cir{};
                doc.LitCir(normal ? tab.TabData.CircAmontN.text() : tab.TabData.CircAmontS.text(), cir);
                studyCase(cir, TTypeCalculAF::tcaf_ASI, backup, lastContext);
            }
        }
        // A board none of whose protections can clear an arc has no row: the
        // error lines say it, that it is not left out without a word.
        if (!stored) {
            // Still empty if no case was even tried, for instance on a board that has no feeder
            // and is no main board. The error line then needs the board's name from here.
            if (unusable.TabRep.isEmpty()) {
                unusable.TabRep.setText(board);
                unusable.CirRep.setText(tab.TabData.CircAmontN.text());
            }
            study.AddError(QStringLiteral("Tableau non étudié : aucune protection définie (protection HT, circuit "
                                          "amont ou tête de tableau)"),
                           unusable);
        }
    }
    return study.RowCount();
}

// Works in two ways. With a form passed in, it refreshes that form's study and returns. Without
// one, it builds its own form, shows it as a dialog, and keeps or undoes the database changes
// according to the answer.
void ArcFlashDistrib(TProjectDocument& doc, const TRecTab* tab, TArcFlashFrm* form, QWidget* owner)
{
    // The lambda captures nothing, so it can stay installed after this call has returned.
    ArcFlashServices().PrepareStudyElement = [](TProjectDocument& d, TRecArcFlash& rec, TArcFlashStudyElement& el) {
        PrepareStudyElement(d, rec, el);
    };
    std::unique_ptr<TArcFlashFrm> own;
    if (!form) {
        own = std::make_unique<TArcFlashFrm>(owner, doc);
        form = own.get();
    }
    if (!doc.DB_CFG)
        return;
    platform::SqlConnection& db = *doc.DB_CFG;
    try {
        db.open();
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()));
        return;
    }
    TArcFlashStudy& study = form->Study();
    // Has to be read before StudyBoards runs, which adds rows.
    study.Q_AFSInitalementVide = study.RowCount() == 0;
    // A transaction that was already open belongs to the caller, so only one begun here is
    // committed or rolled back below.
    const bool started = !db.inTransaction();
    if (started)
        db.beginTransaction();
    QStringList notCalculated;
    try {
        StudyBoards(doc, tab, study, notCalculated);
    } catch (const std::exception& e) {
        if (started && own)
            db.rollback();
        ShowMessageEx(QString::fromUtf8(e.what()));
        return;
    }
    if (!notCalculated.isEmpty()) {
        notCalculated.prepend(QStringLiteral("Distributions non calculées"));
        ShowMessageEx(notCalculated.join(QLatin1Char('\n')));
    }
    TRecArcFlash first{};
    TArcFlashFormModel& model = form->Model();
    model.InitFormWithOptionsGlobalesCalculs(doc.FOptCalc.OptArcFlash);
    // Comes after the options are loaded into the model, so the standards of an existing study are
    // the ones that remain.
    if (study.FirstRec(first)) {
        model.SafetyStandard = first.SafetyStandard;
        model.CalcStandard = first.CalcStandard;
    }
    // Cleared after StudyBoards, so that the rows it stored do not leave the study marked as
    // modified.
    study.FModified = false;
    study.ShowArcFlashErrors();
    const bool rows = study.RowCount() > 0;
    if (!own) {
        form->cxGrid1->setVisible(rows);
        form->SetEnabledParameters(rows);
        form->Refresh();
        return;
    }
    // With nothing to show, the transaction is undone and a message takes the place of the dialog.
    if (!rows) {
        if (started)
            db.rollback();
        ShowMessageEx(QStringLiteral("L'étude de risque d'arc-flash ne peut pas être réalisée, car aucune "
                                     "protection n'a été définie pour les tableaux étudiés."));
        return;
    }
    if (platform::ExecDialog(*form) == QDialog::Accepted) {
        if (form->Modified())
            doc.SetAffModified(true);
        // Each row is a copy, so the change has to be written back with UpdateRow. It is done
        // ahead of the commit to be part of the same transaction.
        for (TRecArcFlash r : study.Rows())
            if (!r.ckCalc && r.RazResult) {
                r.RazResult = false;
                study.UpdateRow(r);
            }
        if (started)
            db.commit();
        // Brings the form's input into the model before the three options are copied from it. They
        // reach the project only when the dialog is accepted.
        form->ReadParameters();
        doc.FOptCalc.OptArcFlash.EnergyUnit = std::uint8_t(model.EnergyUnit);
        doc.FOptCalc.OptArcFlash.DistanceUnit = std::uint8_t(model.DistanceUnit);
        doc.FOptCalc.OptArcFlash.EnergyLimit = model.EnergyLimit;
    } else if (started) {
        db.rollback();
    }
}

} // namespace fer
