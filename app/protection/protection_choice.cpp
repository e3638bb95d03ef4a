/*
 * Chooses the protection of a circuit or of one side of a board and writes it into the record.
 * ChoixProtection loads the parameters into a working record, hands them to the forced breaker,
 * automatic breaker or fuse-with-relay choice, rounds the settings between the device's bounds,
 * writes the record and only then fits it to the device's setting steps. The choices also report
 * through the document's shared FRecCan, above all the error code IErrDon, which is saved, cleared
 * and partly restored around them.
 */
#include "protection/protection_choice.h"

#include "calculation/c_amont.h"
#include "catalogues/arrondi_reglage.h"
#include "catalogues/catalogue_reads.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/protection_kinds.h"
#include "protection/breaker_auto_choice.h"
#include "protection/breaker_forced_choice.h"
#include "protection/choice_context.h"
#include "protection/choice_rounding.h"
#include "protection/fuse_choice.h"
#include "platform/dataset/real48.h"
#include "records/device_records.h"
#include "protection/magnetic_tolerances.h"
#include "protection/param_prot_io.h"
#include "protection/protection_settings.h"
#include "protection/setting_steps_fit.h"
#include "protection/trip_steps.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

namespace fer {

namespace {

// Phase code, neutral code and voltage of whatever feeds the circuit, in one form for both kinds
// of upstream record.
struct TSupplying {
    std::uint8_t Phase = 0;
    std::uint8_t Neutre = 0;
    float U = 0;
};

TSupplying SupplyingOf(const TProjectDocument& doc, bool avecTabDonne, const TRecTab& tab)
{
    TSupplying s;
    // A board handed in by the caller wins over the document's upstream record. Only record type
    // 27 is read as a TRecKan; any other type is read as a board.
    if (avecTabDonne || doc.FRecFer.Amont.recordType() != 27) {
        const TRecTab board = avecTabDonne ? tab : doc.FRecFer.Amont.as<TRecTab>();
        s.Phase = std::uint8_t(board.HorsData.TabPhase);
        s.Neutre = board.TabData.TabNeutre;
        s.U = board.TabData.UsTab;
    } else {
        const TRecKan kan = doc.FRecFer.Amont.as<TRecKan>();
        s.Phase = std::uint8_t(kan.HorsData.KanPhase);
        s.Neutre = kan.KanData.KanNeutre;
        s.U = kan.KanData.UsKan;
    }
    return s;
}

// A main board fed directly by a generator, under a guide edition that puts
// its short-time current on the lower step.
bool FedByGenerator(TProjectDocument& doc, const TRecTab& tab, bool normal)
{
    if (!IsGuideCransInf(doc.FRecCan.DefVar.RefCalculIk.text()))
        return false;
    const TSourceData* source = normal ? doc.SourceNormale() : doc.SourceSecours();
    if (!source || source->FData.NatSource != 2)
        return false;
    const QString name = source->FData.Repere.text();
    const QString board = tab.TabData.RepTab.text();
    // The two sides are matched differently: on the normal side the source's name leads to the
    // board that follows it, on the backup side the board itself names its upstream circuit.
    return normal ? board.compare(doc.TabSuivCir(name), Qt::CaseInsensitive) == 0
                  : tab.TabData.CircAmontS.text().compare(name, Qt::CaseInsensitive) == 0;
}

// The fuse and the thermal relay of a fuse with relay (kinds 8 aM, 9 gG): the
// fuse for the current, then the first relay of the kind's relay file whose
// highest setting covers the current through the board's thermal derating.
// The relay's highest setting, which bounds the overload setting (for kind 8
// without relay, the fuse rating); -1 when none (IErrDon 51 forced and too
// small, 50 no relay, 11 no fuse).
double ChoixFusibleRelais(TChoiceContext& ctx, TParamProt& p, int kind, double ikMaxkA, double ipAmont)
{
    TRecCan& can = ctx.Doc.FRecCan;
    // A forced device is not replaced by a larger one: too small a rating ends the choice before
    // any search.
    if (p.IsProtForce && ArrondiPuissance10(-7, 0, p.InNominalDeclasse) < ArrondiPuissance10(-2, 0, p.IRef)) {
        can.IErrDon = 51;
        return -1;
    }
    // A forced device keeps the overload setting it came with; otherwise the setting starts from
    // the current to carry.
    if (!p.IsProtForce)
        p.InSurch = p.IRef;
    TDtaCons& dta = *ctx.Files.DtaCons;
    TFuseState state;
    TFuseDemand demand;
    demand.Kind = kind;
    demand.Name = p.RepereParent;
    demand.Column = p.ColIcuNom;
    demand.Ik = ikMaxkA;
    demand.Ip = ipAmont;
    // A forced fuse is looked up by the rating it already has. This must be read here, since IrCC
    // is overwritten with the rating of the fuse found.
    demand.A = demand.B = demand.In = p.IsProtForce ? p.IrCC : p.IRef;
    demand.Marine = ctx.Marine();
    TTypgG fuse;
    ChoixFusible(dta, state, [&](const QString& name, const QString& text, int help) {
        ctx.Log(name, text, mtError, help);
    }, demand, fuse);
    // Stored before the test, so FRecCan also shows a search that found nothing.
    can.NumPRCC = state.NumPRCC;
    if (state.NumPRCC <= 0) {
        can.IErrDon = 11;
        return -1;
    }
    p.IsInParal = fuse.IsInParal;
    p.RefD = fuse.Nom.text();
    p.IrCC = fuse.Calibre;
    p.IcuNom = GetIcuFusible(dta, state, kind, p.ColIcuNom);
    // A derating of 0 or less counts as 1, which also avoids dividing by zero. At 0.8, a current
    // of 40 A looks for a relay that reaches 50 A.
    const double derating = p.TabOptions.LocDeclasstTh > 0 ? double(p.TabOptions.LocDeclasstTh) : 1.0;
    const int relay = kind == 9 ? IndexG1tParCalibre(dta, p.IRef / derating) : IndexAMtParCalibre(dta, p.IRef / derating);
    can.NumPRSur = relay;
    p.RefR.clear();
    double bounds = -1;
    const TypaMTh* r = kind == 9 ? dta.G1t.At(relay) : dta.AMt.At(relay);
    if (r) {
        // The catalogue stores the value as a six-byte real, which has to be converted before use.
        const double iemax = platform::real48ToDouble(r->Iemax.bytes);
        const QString sect = r->sectFus.text().trimmed();
        // Without a text of its own the relay is named by its highest setting, such as 25A. A
        // forced kind 8 keeps the reference it has.
        if (kind == 9 || !p.IsProtForce)
            p.RefC = sect.isEmpty() ? QString::asprintf("%.6gA", iemax) : r->sectFus.text();
        bounds = iemax;
    } else if (kind == 8) {
        // For kind 8 a missing relay is no error and the fuse rating bounds the setting. For kind
        // 9 it is one, and the bound stays at -1 although the fuse is already in `p`.
        bounds = p.IrCC;
    } else {
        can.IErrDon = 50; // no thermal relay for the current
    }
    p.CalibreDeclasse = float(ArrondiSup(0, p.InSurch));
    return bounds;
}

// The file name without its folder and its last extension, as QFileInfo
// cuts it, without building a file information.
QStringView CompleteBaseName(const QString& fileName)
{
    // Without a slash lastIndexOf gives -1 and the whole name is taken. The result is a view into
    // `fileName`, which must outlive it.
    const QStringView name = QStringView(fileName).mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// Kinds whose settings ChoixProtection does not clear before a new choice. The fuses with relay, 8
// and 9, are not among them.
bool IsFuseOnlyKind(int kind)
{
    return kind == 7 || kind == 16 || (kind >= 18 && kind <= 20);
}

} // namespace

double GetCourantTolere(const TProjectDocument& doc, std::uint8_t mode, std::uint8_t kind, std::uint8_t poles,
                        double rating, double incc, double blocRating)
{
    // For a fuse the short-circuit rating stands in for the thermal one.
    if (IsFuseKind(kind))
        rating = incc;
    // The small addition lifts exact halves, which nearbyint would round to the even number by
    // default: 25 × 0.5 is 12.5 and would give 12, while 25 × 0.50001 gives 13.
    if (((poles == 1 || poles == 2 || poles == 4) && mode == 3) || kind == 8 || kind == 9 || kind == 12 ||
        kind == 13 || kind == 14)
        return std::nearbyint(rating * (double(doc.FRecCan.KHarmo) + 0.00001));
    return blocRating;
}

// Phase-neutral contents on phase codes 2 and 3 see the phase voltage, cut to whole volts: 400 /
// √3 is 230.94 and gives 230. All other cases keep the board voltage.
float TensionProtection(bool phaseNeutralContent, std::uint8_t phaseCode, float boardVoltage)
{
    if ((phaseCode == 2 || phaseCode == 3) && phaseNeutralContent)
        return std::trunc(boardVoltage / std::sqrt(3.0f));
    return boardVoltage;
}

QString ChoixProtection(TProjectDocument& doc, const TChoixProtArgs& a, TRecCir& cir, TRecTab& tab,
                        double& tolCCDisj)
{
    TChoiceContext ctx(doc);
    TRecCan& can = doc.FRecCan;
    TParamProt p;
    InitParamProt(a.IsTab, a.Normal, cir, tab, p, a.OptionsTab, can.IfMaxAmont);
    // Out of catalogue, a fuse with relay is treated as forced, so the clearing of settings and
    // references below passes it by.
    if (p.ModeChoixProt == 3 && (p.TypeProtBase == 8 || p.TypeProtBase == 9))
        p.IsProtForce = true;
    p.ListPolPoss = a.PolesPossibles;

    const TContenu contenu = cir.DataSais.CabContenu;
    const TSupplying supply = SupplyingOf(doc, a.AvecTabDonne, tab);
    const float u = TensionProtection(contenu == TContenu::tcPNT || contenu == TContenu::tcPN, supply.Phase, supply.U);

    can.MemErrFus = 0;
    bool sansProt = false;
    // Only a circuit can be without protection of its own; for a board this stays false.
    if (!a.IsTab)
        sansProt = cir.DataSais.ProtBase == 15;
    if (p.IsProtForce) {
        const int k = p.TypeProtBase;
        // The derated rating of a forced breaker is read again from the catalogue, as it depends
        // on the board's current options.
        if ((k >= 1 && k <= 5) || k == 17) {
            const TDonDisjCir forced = ctx.Breaker(p.FicConstr, 0, k, p.ColIcuNom, p.ColIcuIT, p.ColIcu1TN,
                                                   p.TabOptions, p.Contenu, p.RefInt, true);
            p.InNominalDeclasse = float(forced.CalibreDec);
        } else {
            p.InNominalDeclasse = 1;
        }
    }
    // Cleared before the choice, so that a search that fails does not leave the earlier value in
    // the record.
    if (p.ModeChoixProt != 3)
        cir.DataResult.Filiation = 0;
    // Cleared so that the code below can tell an error of this choice from an earlier one; some
    // earlier codes are put back further down.
    const std::int32_t savedErr = can.IErrDon;
    can.IErrDon = 0;
    // Settings of the earlier device must not survive into a new choice. A circuit without
    // protection keeps its IrCC.
    if (!p.IsProtForce && !IsFuseOnlyKind(p.TypeProtBase)) {
        p.CalCC = 0;
        p.InSurch = 0;
        p.IInstantane = 0;
        if (!sansProt)
            p.IrCC = 0;
    }
    const double ikMaxkA = ArrondiMilli(float(a.IkMax));
    // Out of catalogue there is nothing to search: only the tolerance is worked out, and the
    // return comes before EcritParamProt. Kinds 8 and 9 go on to have their settings written back.
    if (p.ModeChoixProt == 3) {
        tolCCDisj = GetKImag(ctx.Norme(), a.ProtBase);
        can.TolCCDisj = tolCCDisj;
        p.RefInt.clear();
        if (a.ProtBase != 8 && a.ProtBase != 9)
            return QString();
    }
    // Emptied beforehand, so that a failed search does not leave the references of the earlier
    // fuse and relay.
    if (!p.IsProtForce && (a.ProtBase == 8 || a.ProtBase == 9)) {
        p.RefInt.clear();
        p.RefC.clear();
        p.RefD.clear();
        p.RefR.clear();
    }

    double inSurchFound = 0;
    double relayBounds = -1; // a fuse with relay: the relay's highest setting bounds the overload setting
    const int t = p.TypeProtBase;
    // The kind held in the record decides whether there is anything to choose; the kind asked for
    // by the caller then selects the branch.
    if (!sansProt && t != 0 && !(t >= 11 && t <= 15) && p.ModeChoixProt != 3) {
        if (a.ModeReglages == 1)
            can.NumPRCC = can.NumPRSur = 0;
        const int k = a.ProtBase;
        if (IsBreakerKind(k) && p.IsProtForce) {
            TForcedChoiceInput in;
            in.U = std::int32_t(std::nearbyint(u));
            in.IkMaxkA = ikMaxkA;
            in.IccMonoIT = a.IccMonoIT;
            in.IsTab = a.IsTab;
            in.IpAmont = a.IpAmont;
            in.SourceN = a.SourceN;
            in.SourceS = a.SourceS;
            // The higher of the two sides' currents, in kA. It stays at its default for a circuit.
            if (a.IsTab)
                in.IDTabMaxkA = std::max(tab.NSData.IDTabN, tab.NSData.IDTabS) / 1000.0;
            std::uint8_t filiation = cir.DataResult.Filiation;
            double pcAssocie = cir.CtrlX1.PCAssocie;
            can.NumPRCC = std::int16_t(ChoixDisjoncteur(ctx, p, std::uint8_t(k), in, filiation, pcAssocie, tolCCDisj, cir));
            // Written back whatever the outcome, unlike in the automatic choice, which does so
            // only when it finds a device.
            cir.DataResult.Filiation = filiation;
            cir.CtrlX1.PCAssocie = pcAssocie;
        } else if (IsBreakerKind(k)) {
            if (a.IsTab)
                p.TypeProtBase = std::uint8_t(k);
            // The search gets the circuit and the board as well as `p`, so the records must first
            // agree with it.
            EcritParamProt(a.IsTab, a.Normal, cir, tab, p);
            // With neutral code 4, arrangements 1 and 5 are struck out. Their places become 0
            // without closing the gap: 4, 5, 3 turns into 4, 0, 3.
            if (p.ModeChoixProt == 0 && supply.Neutre == 4)
                for (int i = 1; i <= 8; ++i)
                    if (p.ListPolPoss.at(i) == 1 || p.ListPolPoss.at(i) == 5)
                        p.ListPolPoss.set(i, 0);
            // Kept to notice a change of device: I2tAdm belongs to the earlier one and is cleared
            // when the reference differs by more than its case.
            const QString previous = p.RefInt;
            TAutoChoiceInput in;
            in.Poles = p.ListPolPoss;
            in.U = std::int32_t(std::nearbyint(u));
            in.IkMaxkA = ikMaxkA;
            in.IccMonoIT = a.IccMonoIT;
            in.IsTab = a.IsTab;
            in.Normal = a.Normal;
            in.IpAmont = a.IpAmont;
            in.SourceN = a.SourceN;
            in.SourceS = a.SourceS;
            if (a.IsTab)
                in.IDTabMaxkA = std::max(tab.NSData.IDTabN, tab.NSData.IDTabS) / 1000.0;
            // The search works on a copy, so the caller's value does not change.
            std::uint32_t rejects = a.Rejets;
            const TAutoChoiceOutput out = ChoixDisjoncteurAvecListe(ctx, p, in, cir, tab, rejects);
            if (out.Entry > 0) {
                tolCCDisj = out.TolCCDisj;
                cir.CtrlX1.PCAssocie = out.PCAssocie;
                cir.DataResult.Filiation = out.Filiation;
                inSurchFound = out.InSurchFound;
            } else if (can.IErrDon == 0) {
                // A more precise error set by the search is kept; 51 only fills in when it gave
                // none.
                can.IErrDon = 51;
            }
            if (previous.compare(p.RefInt, Qt::CaseInsensitive) != 0)
                cir.I2tAdm = 0;
            if (p.ModeChoixProt != 3)
                cir.CtrlX1.IcuAsso400V = out.IcuAsso400V;
        } else if (k == 7 || k == 9) {
            if (p.TabOptions.LocDeclasstFus == 0 && p.IRef != 0) {
                // A zero fuse derating would divide the current by zero: no fuse on that side.
                const QString upstream = a.IsTab ? tab.TabData.CircAmontN.text() : cir.DataSais.TabAmont.text();
                ctx.Log(p.RepereParent,
                        QStringLiteral("Veuillez vérifier le coefficient de déclassement en température dans le volet "
                                       "\"Options\" de la distribution amont %1.")
                            .arg(upstream),
                        mtError);
                can.IErrDon = 51;
            }
            // The error set just above keeps kind 9 from being searched with a zero derating. Kind
            // 7 gets only that check here.
            if (k == 9 && can.IErrDon == 0)
                relayBounds = ChoixFusibleRelais(ctx, p, k, ikMaxkA, a.IpAmont);
        } else if (k == 8) {
            relayBounds = ChoixFusibleRelais(ctx, p, k, ikMaxkA, a.IpAmont);
        }
    }

    // The record whose bounds the settings are rounded between.
    TTypDIS dis{};
    // Without a breaker reference `dis` stays zero, and its Calibre of 0 then skips both the
    // rounding and the fitting to steps.
    if (IsBreakerKind(a.ProtBase) && !p.RefInt.trimmed().isEmpty()) {
        TEnTeteDis header;
        GetTypDisByRef(ctx.Files, p.FicConstr, a.ProtBase, true, dis, header, p.RefInt);
    }
    // With the overload protection in position 2, an unforced board is set to its full current
    // rather than to the setting found.
    if (cir.PosThermique == 2 && a.IsTab && !p.IsProtForce)
        p.InSurch = p.IRef;
    // A circuit without protection gives no references or ratings, and takes over the fuse numbers
    // found upstream.
    if (sansProt) {
        p.RefC.clear();
        p.RefD.clear();
        p.RefR.clear();
        p.CalCC = p.CalBlocCoupure = 0;
        p.CalibreDeclasse = p.InNominalDeclasse = 0;
        const TDonAmont none;
        const TDonAmont& up = ctx.AmontN ? ctx.AmontN->FData : none;
        can.NumPRCC = can.NumPRSur = up.NumFusPhA;
        can.NumPRCCNe = can.NumPRSurNe = up.NumFusNeA;
    }
    // Codes 9, 47 and 50 from before this call outweigh anything the choice reported. Any other
    // earlier code is dropped, and -12 counts as success.
    if (savedErr == 9 || savedErr == 47 || savedErr == 50)
        can.IErrDon = savedErr;
    else if (can.IErrDon == -12)
        can.IErrDon = 0;
    const int k = a.ProtBase;
    // The search can only raise the overload setting, never lower it, and not at all for the kinds
    // excluded here.
    if (inSurchFound > p.InSurch && !(k == 6 || (k >= 8 && k <= 16) || k == 18))
        p.InSurch = inSurchFound;
    // The relay's highest setting is given as both bounds. The -1 of a failed choice, like the
    // initial 0, skips this.
    if (relayBounds > 0)
        p.InSurch = ArrondiReglage(k, false, p.InSurch, relayBounds, relayBounds);
    // The device's setting steps, loaded for the rounding and kept for the
    // fitting of the settings below (the same file, maker and device).
    std::unique_ptr<TCrans> crans;
    // What a circuit's steps were loaded for: the fitting below takes them
    // when the circuit then holds that very device, with no catalogue read since.
    struct TCircuitSteps {
        // File and Ref take the types of the record's own fields, so that they hold text in the
        // same form and can be compared byte by byte.
        bool Known = false, Loaded = false, Console = false;
        std::uint64_t Reads = 0;
        std::uint8_t Kind = 0;
        decltype(cir.CtrlX1.FicConst) File;
        decltype(cir.DataForc.RefInterne) Ref;
    } circuitSteps;
    // A positive rating shows that a device record was really read.
    if (dis.Calibre > 0) {
        bool lrSteps = false, crSteps = false;
        if (a.ModeReglages == 1 || a.ModeReglages == 3) {
            bool loaded = false;
            // The steps of the device chosen, as the record would hold it.
            if (a.IsTab) {
                // The record does not hold the chosen device yet, so the reference is passed
                // beside it.
                loaded = CransProtModifies(crans, ctx.Files, std::as_const(tab), a.Normal, p.RefInt.left(25));
            } else {
                loaded = CransProtModifies(crans, ctx.Files, std::as_const(cir), p.FicConstr, p.RefInt.left(25));
                circuitSteps.Known = true;
                circuitSteps.Loaded = loaded;
                circuitSteps.Console = cir.RegleParConsole;
                // Taken after the loading, so that its own reads are included and only later ones
                // make the steps out of date.
                circuitSteps.Reads = CatalogueReads();
                circuitSteps.Kind = cir.DataSais.ProtBase;
                circuitSteps.File.setText(p.FicConstr);
                circuitSteps.Ref.setText(p.RefInt.left(25));
            }
            if (loaded) {
                lrSteps = crans->LRIPresent();
                crSteps = crans->CRIPresent();
            }
        }
        // A modular breaker's overload setting is not rounded; the two magnetic settings below
        // are, for every kind.
        if (!(k >= 2 && k <= 4))
            p.InSurch = ArrondiReglage(k, lrSteps, p.InSurch, dis.IrThMin, dis.Calibre);
        p.IrCC = ArrondiReglage(k, crSteps, p.IrCC, dis.IrmgMin, dis.IrmgMax);
        p.IInstantane = ArrondiReglage(k, false, p.IInstantane, dis.IInstMin, dis.IInstMax);
    }
    // Tells the user that temperature led to a larger breaker. With CalCC 32, a derated rating of
    // 40 and a current of 35, the message gives 40.00A for 35.00A. A CalCC of 0 stays silent.
    if (IsBreakerKind(k) && 0 < p.CalCC && p.CalCC < p.CalibreDeclasse && p.CalCC < p.IRef && !a.Silencieux) {
        const bool modular = k >= 2 && k <= 4;
        // Modular breakers have an installation temperature option separate from that of the
        // others.
        const int code = modular ? p.TabOptions.LocTetaProtPdj : p.TabOptions.LocTetaProtDis;
        ctx.Log(p.RepereParent,
                QStringLiteral("La température d'installation du disjoncteur (%1), a entraîné le choix d'un calibre "
                               "surclassé (%2A pour %3A requis).")
                    .arg(QStringLiteral("%1 °C").arg(TemperatureDeCode(code)))
                    .arg(double(p.CalibreDeclasse), 0, 'f', 2)
                    .arg(p.IRef, 0, 'f', 2),
                mtInformation);
    }
    // Must come before the fitting below, which works on the records and not on `p`.
    EcritParamProt(a.IsTab, a.Normal, cir, tab, p);
    if ((a.ModeReglages == 1 || a.ModeReglages == 3) && dis.Calibre > 0) {
        // The loaded steps serve again only if kind, console setting, file and reference are
        // unchanged and no catalogue was read since. A mismatch merely costs a second loading.
        const TCircuitSteps& c = circuitSteps;
        if (a.IsTab)
            AjusteReglagesCrans(crans, ctx.Files, tab, a.Normal, dis, FedByGenerator(doc, tab, a.Normal));
        else if (c.Known && c.Reads == CatalogueReads() && c.Kind == cir.DataSais.ProtBase &&
                 c.Console == bool(cir.RegleParConsole) &&
                 std::memcmp(&c.File, &cir.CtrlX1.FicConst, sizeof c.File) == 0 &&
                 std::memcmp(&c.Ref, &cir.DataForc.RefInterne, sizeof c.Ref) == 0)
            AjusteReglagesCransCharges(crans, cir, dis, c.Loaded);
        else
            AjusteReglagesCrans(crans, ctx.Files, cir, dis);
    }
    // The test on the file name comes first, so that the catalogue header is looked up only for
    // names ending in "a".
    if (!a.AvecTabDonne && !a.Silencieux && CompleteBaseName(p.FicConstr).endsWith(QLatin1Char('a'), Qt::CaseInsensitive)) {
        TEnTeteDis header;
        if (ChercheFicConst(ctx.Files, p.FicConstr, k, header) &&
            QString::fromLatin1(header.CodeConstrTKR).trimmed() == QLatin1String("LEG"))
            ctx.Log(p.RepereParent,
                    QStringLiteral("BRANCHEMENT: Vérifiez que le choix du disjoncteur Abonné est compatible avec la "
                                   "spécification de la D13-13. Si ce n’est pas le cas, choisissez un catalogue "
                                   "disjoncteurs de type non Abonné."),
                    mtWarning);
    }
    p.DeclencheurOuFonction = dis.Declencheur;
    // When no branch above set a tolerance, this is the value the caller passed in.
    can.TolCCDisj = tolCCDisj;
    return p.RefInt;
}

} // namespace fer
