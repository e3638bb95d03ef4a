// The choice of the main board's incoming device on the supply's side: the
// side's results cleared, the allowed poles, the device chosen from the
// catalogues, and whether a second pass must choose it again.
#include "helpers/protection_kinds.h"
#include "calcrules/allowed_poles.h"
#include "sources/source.h"

#include "document/project_document.h"
#include "protection/switch_choice.h"
#include "protection/device_files.h"
#include "protection/device_file_slots.h"
#include "protection/derated_rating.h"
#include "protection/choice_context.h"
#include "helpers/message_dialogs.h"
#include "helpers/number_helpers.h"
#include "catalogues/catalogue_header.h"
#include "catalogues/cable_results.h"
#include "calcrules/hand_protection.h"
#include "protection/pole_arrangements.h"
#include "protection/protection_choice.h"
#include "protection/protection_settings.h"
#include "records/dist_parts.h"
#include "sources/source_rules.h"
#include "protection/voltage_columns.h"
#include "sizing/protection_step.h"

#include <QFileInfo>

#include <cstring>

namespace fer {

using namespace source_rules;

namespace {

// The incoming device's fields of one side, read and written back whole.
struct TCoteProt {
    // ProtTab and ProtUC are only read: Ecrit does not write them, so a change made to them in the
    // copy is lost.
    uint8_t ProtTab = 0, ProtUC = 0, Mode = 0, PolProt = 0, Magnetique = 0;
    bool Force = false;
    float InSurch = 0, INCC = 0;
    QString RefInterne, Fam1, Fam2, Fam3;

    // The copy does not follow the record. After a call that is handed the record, it must be read
    // again before Ecrit, or older values go back over newer ones.
    static TCoteProt Lit(const TRecTab& t, bool s)
    {
        const TTabNSData& n = t.NSData;
        TCoteProt c;
        c.ProtTab = s ? t.TabData.ProtTabS : t.TabData.ProtTabN;
        c.ProtUC = s ? t.TabData.ProtUCS : t.TabData.ProtUCN;
        c.Mode = s ? n.ModeChoixProtecS : n.ModeChoixProtecN;
        c.PolProt = s ? n.PolProtS : n.PolProtN;
        c.Magnetique = s ? n.MagnetiqueSTab : n.MagnetiqueNTab;
        c.Force = s ? bool(n.ProtecForceS) : bool(n.ProtecForceN);
        c.InSurch = s ? n.InSurchProtS : n.InSurchProtN;
        c.INCC = s ? n.INCCProtS : n.INCCProtN;
        c.RefInterne = (s ? n.RefInterneS : n.RefInterneN).text();
        c.Fam1 = (s ? n.FamProtS1 : n.FamProtN1).text();
        c.Fam2 = (s ? n.FamProtS2 : n.FamProtN2).text();
        c.Fam3 = (s ? n.FamProtS3 : n.FamProtN3).text();
        return c;
    }
    void Ecrit(TRecTab& t, bool s) const
    {
        TTabNSData& n = t.NSData;
        if (s) {
            n.ModeChoixProtecS = Mode, n.PolProtS = PolProt, n.MagnetiqueSTab = Magnetique, n.ProtecForceS = Force;
            n.InSurchProtS = InSurch, n.INCCProtS = INCC;
            n.RefInterneS.setText(RefInterne), n.FamProtS1.setText(Fam1), n.FamProtS2.setText(Fam2),
                n.FamProtS3.setText(Fam3);
        } else {
            n.ModeChoixProtecN = Mode, n.PolProtN = PolProt, n.MagnetiqueNTab = Magnetique, n.ProtecForceN = Force;
            n.InSurchProtN = InSurch, n.INCCProtN = INCC;
            n.RefInterneN.setText(RefInterne), n.FamProtN1.setText(Fam1), n.FamProtN2.setText(Fam2),
                n.FamProtN3.setText(Fam3);
        }
    }
};

// Clears the upstream impedances and fault currents of one side of a board.
void EffaceResultatsCote(TRecTab& t, bool s)
{
    TTabInfoData info = t.InfoData;
    // The first 52 bytes belong to the normal side and the next 52 to the backup side. Moving,
    // adding or resizing a field of TTabInfoData changes what is cleared here.
    std::memset(reinterpret_cast<uint8_t*>(&info) + (s ? 52 : 0), 0, 52);
    t.InfoData = info;
    if (s) {
        t.NSData.DUamontTabS = t.NSData.ICC1TabS = t.NSData.IDTabS = 0;
        t.NSData.ICCMaxTabTriS = t.NSData.ICCMaxTabMonoS = 0;
    } else {
        t.NSData.DUamontTabN = t.NSData.ICC1TabN = t.NSData.IDTabN = 0;
        t.NSData.ICCMaxTabTriN = t.NSData.ICCMaxTabMonoN = 0;
    }
}

// The voltage columns of the breaking capacities of the main board's device
// on side `s` (the backup supply's when set), from the board the supply
// feeds, the supply's conductors and earthing system: into the board's side
// and the device's pseudo-circuit.
void ColonnesPdCTableauPrincipal(TProjectDocument& doc, TRecCir& cir, TRecTab& tab, const TRecSource& g, bool s)
{
    const TSupplyVoltage supply = SupplyVoltageOf(tab);
    const TVoltageColumnsEnv env = VoltageColumnsEnv(doc, tab.TabData.RepTab.text());
    const uint8_t mode = tab.HorsData.ModeTab;
    const TProtAmontColumns cols = GetProtAmontTableau(env, supply, g.NatureAlim, g.Schema, mode);
    const TProtAmontColumn1TN tn = GetProtAmontCircuit(env, supply, g.NatureAlim, mode);
    cir.CirConformite.ColPdCNominal = cols.ColNom;
    cir.CirConformite.ColPdCIT = cols.ColIT;
    cir.CirConformite.ColPdC1TN = tn.Col1TN;
    cir.CirConformite.UColPdC1TN = tn.U1TN;
    // The board keeps one set of columns for each side, while the pseudo-circuit holds only the
    // set computed last.
    TTabHorsData& h = tab.HorsData;
    if (s) {
        h.ColPdCNominal_S = cols.ColNom;
        h.ColPdCIT_S = cols.ColIT;
        h.ColPdC1TN_S = tn.Col1TN;
        h.UColPdC1TN_S = tn.U1TN;
    } else {
        h.ColPdCNominal_N = cols.ColNom;
        h.ColPdCIT_N = cols.ColIT;
        h.ColPdC1TN_N = tn.Col1TN;
        h.UColPdC1TN_N = tn.U1TN;
    }
}

} // namespace

// Works on FTabAval through TCoteProt copies, with the project's screen circuit standing in as the
// device's circuit, and ends by copying FTabAval to the project's Aval record. The result is 0
// when nothing has to be taken up again, 2 mainly when the device's reference changed or none was
// found, and 4 when the current setting or the kind of link calls for it. A later step replaces
// the value of an earlier one, so the order of the steps decides which is returned.
uint8_t TSource::ChoixProtTGBT()
{
    TProjectDocument& doc = *FAffaire;
    TRecCan& can = doc.FRecCan;
    TRecCir& cir = doc.FRecFer.DonEcranCir;
    const bool s = IsSecours();
    const QString ref = FData.Repere.text();
    MajTableauAval();
    uint8_t result = can.IErrDon == 126 ? 2 : 0;

    // The side's results, and the other side's when the board has no feeder there.
    const bool autreSansAmont = s ? FTabAval.TabData.CircAmontN.isEmpty() : FTabAval.TabData.CircAmontS.isEmpty();
    // The supply's own side comes first. The other side is cleared only when the board has no
    // feeder there, since otherwise its results belong to that feeder.
    for (bool cote : {s, !s}) {
        if (cote != s && !autreSansAmont)
            continue;
        EffaceResultatsCote(FTabAval, cote);
        // A supply that cannot be calculated loses its old results but keeps the device and
        // settings as they were.
        if (!FCalculable)
            continue;
        TCoteProt p = TCoteProt::Lit(FTabAval, cote);
        // Mode 2 holds the device through this calculation by counting as forced; the flag is
        // taken off again at the end of the method.
        if (p.Mode == 2)
            p.Force = true;
        // Only an automatic choice starts from zero settings. Those of a forced device or of mode
        // 3 are given values and must outlive the clearing.
        if (!p.Force && p.Mode != 3)
            p.InSurch = p.INCC = 0;
        if (p.Mode != 3)
            p.Magnetique = 0;
        p.Ecrit(FTabAval, cote);
    }
    // Read after the loop, which has just rewritten this side. The voltage drop below also has to
    // follow the loop, because the clearing sets it to 0.
    TCoteProt p = TCoteProt::Lit(FTabAval, s);
    if (s)
        FTabAval.NSData.DUamontTabS = FData.DUG;
    else
        FTabAval.NSData.DUamontTabN = FData.DUG;
    cir.DataResult.IBC = FData.InConso;
    // The families are emptied in the copy only; the record loses them at the Ecrit that follows
    // the choice of poles, so kinds 14 and 15 keep theirs.
    if (FCalculable && !p.Force && p.Mode != 3)
        p.Fam1.clear(), p.Fam2.clear(), p.Fam3.clear();
    cir.CtrlX1.ICCCrLimite = FIpForIcm;
    cir.CirConformite.IpNonLimAval = FIpForIcm;

    if (FCalculable && p.ProtTab != 14 && p.ProtTab != 15) {
        const TLiaison l = FData.LiaisonTrTGBT;
        // Only the two cable links decide the polarity here; for another link CabPol stays as it
        // was found.
        if (l == TLiaison::tlCable || l == TLiaison::tlCableMulti)
            can.CabPol = l == TLiaison::tlCable ? UNIPOL : MULTIPOL;
        cir.DataSais.CabMode = FData.CabMode;
        cir.DataSais.RepCir.setText(FTabAval.TabData.RepTab.text());
        cir.DataHors.MinProt = 15;
        cir.DataHors.KSurC = 1;
        cir.DataForc.RefInterne.setText(p.RefInterne);
        can.ProtFictiveCir = p.ProtTab;
        const QString famillesAvant = p.Fam1 + p.Fam2 + p.Fam3;
        // Kept to tell, once the choice is made, whether another device came out. It must be taken
        // before ChoixProtection and ChoixInterrupteur run.
        const QString refAvant = p.RefInterne;
        if (p.Mode != 3)
            p.Magnetique = 1;
        const uint8_t code = p.ProtTab;
        // Kinds outside this list count as 15 for FProtBase: 16 gives 15, while 7 stays 7. The
        // choice of the device further down still receives the kind itself.
        FProtBase = (code == 1 || code == 2 || code == 3 || code == 7 || code == 11 || code == 15 || code == 17) ? code : 15;

        TPolesInput in;
        in.SchemaN = FData.Schema;
        in.CodeNorme = can.DefVar.CODE_NORME;
        in.Is1P1DAuto = can.DefVar.Is1P1DAuto;
        in.AutomatProt = doc.FOptCalc.OptCalcProt.AutomatProt;
        in.FiltreAutorise = FiltrePolesAutorises(doc);
        in.Mode = p.Mode;
        in.Verify = FTabAval.IsVerifIcu;
        in.LoadedNeutral = FData.IsNeCharge;
        in.Harmonic = FData.TypeHarmoniq;
        in.Contents = uint8_t(FData.NatureAlim);
        // ProtUC values 2 to 5 count as residual current protection when the poles are chosen.
        in.ResidualCurrent = p.ProtUC >= 2 && p.ProtUC <= 5;
        in.Kind = code;
        in.SourceBatterie = FData.NatSource == 8;
        const TPoleList poles = ChoixPolesProtection(in);
        const bool permis = IsInTab8(poles, p.PolProt);
        bool arret = false;
        // A forced device is not given other poles to make it fit: with none, or with poles not
        // allowed, the error is set and the choice of a device is skipped.
        if (p.Force && (p.PolProt == 0 || !permis)) {
            doc.Warning(ref, QStringLiteral("La protection n'a pas les pôles requis."), 0, mtError);
            can.IErrDon = 11;
            arret = true;
        } else if (p.PolProt == 0 || (!p.Force && !permis) ||
                   (permis && p.Mode != 1 && p.Mode != 3 && doc.FOptCalc.OptCalcProt.AutomatProt)) {
            // The first arrangement of the list is the default. It replaces missing or disallowed
            // poles, and also allowed ones when AutomatProt is on, except in modes 1 and 3.
            p.PolProt = poles[0];
        }
        // Written even when the choice stops here, and before ChoixProtection, which is handed
        // FTabAval and not this copy.
        p.Ecrit(FTabAval, s);
        if (!arret) {
            // Kind 0 and kinds 11 to 15 have no device to look up in the protection catalogues.
            // Kind 11 still goes through the switch choice below.
            const bool avecAppareil = code != 0 && !(code >= 11 && code <= 15);
            // The board's device files, brought up to those the catalogue folder holds.
            MajFichiersProtTab(doc, FTabAval, s);
            // The trip class of the board's starting current: its cos φ, a ratio of 1.
            if (!p.Force) {
                const auto classe =
                    uint8_t(GetTypeDeclDemarrage(can.DefVar.NrmFrequence == 0, FTabAval.BilanData.CosPhiTab, 1.0));
                if (s)
                    FTabAval.CategorieS = classe;
                else
                    FTabAval.CategorieN = classe;
            }
            // The voltage columns of the catalogue's breaking capacities for
            // the board's device, as its circuits take theirs: without them no
            // capacity is read and no device passes the check of its Icu.
            ColonnesPdCTableauPrincipal(doc, cir, FTabAval, FData, s);
            TChoiceContext ctx(doc);
            TTypDIS dis{};
            TEnTeteDis entete;
            bool disLu = false;
            if (avecAppareil) {
                if (!FTabAval.IsVerifIcu && IsBreakerKind(code) && p.Mode != 3)
                    doc.Warning(ref,
                                QStringLiteral("Aucune vérification sur Icu et Icm des disjoncteurs n'a été faite par "
                                               "Pravelo. %1")
                                    .arg(QStringLiteral("Vérifiez l'Icu ou la coordination donnée par les tables du "
                                                        "fabricant")),
                                0, mtWarning);
                TChoixProtArgs args;
                // The set of poles is numbered from 1 and the list from 0, so position 1 of the
                // set takes poles[0].
                for (int i = 1; i <= 8; ++i)
                    args.PolesPossibles.set(i, poles[size_t(i - 1)]);
                args.Normal = !s;
                args.AvecTabDonne = true;
                args.IkMax = FData.IkForIcu;
                args.ProtBase = code;
                args.IsTab = true;
                args.OptionsTab = FTabAval.TabOptions;
                args.IpAmont = FIpForIcm;
                args.ModeReglages = 1;
                args.UDesign = FTabAval.TabData.UsTab;
                double tol = 1;
                const QString choisie = ChoixProtection(doc, args, cir, FTabAval, tol);
                // Read again so that the Ecrit below changes the reference without putting the
                // older copy back over what the choice left in the record.
                p = TCoteProt::Lit(FTabAval, s);
                p.RefInterne = choisie.left(25);
                // The comparison alone would miss a breaker that had no reference before and still
                // has none, hence the second test.
                if (p.RefInterne.compare(refAvant, Qt::CaseInsensitive) != 0 ||
                    (IsBreakerKind(code) && p.RefInterne.isEmpty()))
                    result = 2;
                p.Ecrit(FTabAval, s);
                const QString fichier = (s ? FTabAval.NSData.FicConstTS : FTabAval.NSData.FicConstTN).text();
                // `dis` and `entete` are filled only when the reference is found in its file. The
                // derating and the subscriber check below depend on this flag.
                disLu = !p.RefInterne.isEmpty() &&
                        GetTypDisByRef(ctx.Files, fichier, code, false, dis, entete, p.RefInterne) > 0;
            }
            // A switch, or the switch of a fuse-switch: chosen or checked.
            if (code == 7 || code == 11 || code == 16 || (code >= 18 && code <= 20)) {
                // IkForIcu is divided by 1000, so 25000 becomes 25, whereas FIpForIcm goes in
                // unchanged. The one current fills all the short-circuit fields set here.
                const float ik = FData.IkForIcu / 1000;
                TIkIcuIcm& bloc = s ? can.GIkIcuIcmS : can.GIkIcuIcmN;
                bloc.IkMax = bloc.Ik23Max = ik;
                bloc.IpMax = bloc.IpLim = FIpForIcm;
                bloc.IfMax = bloc.IkLim = bloc.IkIT = ik;
                // Mode 0 becomes 1 and is written before the switch choice reads the record. At
                // the next calculation, mode 1 also keeps poles that are still allowed.
                if (p.Mode == 0) {
                    p.Mode = 1;
                    p.Ecrit(FTabAval, s);
                }
                TSwitchChoiceArgs a;
                a.U = FTabAval.TabData.UsTab;
                a.Schema = FTabAval.TabData.TabNeutre;
                a.Options = FTabAval.TabOptions;
                a.IsTab = true;
                a.Normal = !s;
                for (int i = 1; i <= 8; ++i)
                    a.Poles.set(i, poles[size_t(i - 1)]);
                cir.DataResult.IBC = FData.InConso;
                QString inter = p.RefInterne;
                // A failure sets the error but does not stop the method; the steps below still run
                // with what the record holds.
                if (!ChoixInterrupteur(doc, cir, FTabAval, a, inter))
                    can.IErrDon = 11;
                p = TCoteProt::Lit(FTabAval, s);
                // For kind 11 the switch is the device itself, so its name becomes the reference.
                // For the other kinds RefInterne stays that of the protection, and the name in
                // `inter` is dropped.
                if (code == 11) {
                    p.RefInterne = inter.left(25);
                    p.Ecrit(FTabAval, s);
                }
                if (p.RefInterne.isEmpty() || p.RefInterne.compare(refAvant, Qt::CaseInsensitive) != 0)
                    result = 2;
            }
            // The flag is only raised here, never lowered, so a request made earlier survives a
            // pass in which nothing changed. Mode 3 raises it each time.
            if (p.Mode == 3 || p.RefInterne.compare(refAvant, Qt::CaseInsensitive) != 0 ||
                p.Fam1 + p.Fam2 + p.Fam3 != famillesAvant)
                doc.FDistribARecalculer = true;
            if (avecAppareil) {
                if (p.Mode == 3) {
                    doc.Warning(ref,
                                QStringLiteral("Aucune vérification n'est effectuée sur les caractéristiques d'une "
                                               "protection hors catalogue.\rVérifiez votre choix"),
                                0, mtWarning);
                } else if (disLu) {
                    const float declasse = s ? FTabAval.CalibreDeclasseS : FTabAval.CalibreDeclasseN;
                    const float kFus = s ? FTabAval.KDeclFusS : FTabAval.KDeclFusN;
                    const double calibre = s ? FTabAval.NSData.CalProtS : FTabAval.NSData.CalProtN;
                    const float d = GetCalibreDeclasse(can.DtaCons.get(), can.NumPRSur, code, FTabAval.TabOptions, dis,
                                                       calibre, p.INCC, declasse, kFus);
                    // A negative value means no derated rating was obtained, and the one already
                    // in the record stays.
                    if (d >= 0) {
                        if (s)
                            FTabAval.CalibreDeclasseS = d;
                        else
                            FTabAval.CalibreDeclasseN = d;
                    }
                }
            }
            // A fuse, kind 7, is judged by INCC and the other kinds by InSurch.
            const double in = code == 7 ? p.INCC : p.InSurch;
            const uint8_t erronee = FTabAval.HorsData.ErroneTab;
            if (FData.IsCalcSI && erronee == 0 && FData.InConso < in && p.Mode != 3) {
                if (!p.Force)
                    result = 4;
                const double t = code == 7 ? 10 : 3;
                // The tolerance is 10 % for kind 7 and 3 % for the others. With 100 A consumed, an
                // unforced breaker set at 102 A gives result 4 without a message, and one at 104 A
                // also warns. A forced device can warn but does not change the result. A
                // recalculation stays silent.
                if (!FInRecalc && in > FData.InConso * (1 + t / 100))
                    doc.Warning(ref,
                                QStringLiteral("Irth ou In protection (%1A) est supérieur à Ib (%2A). Vérifier le "
                                               "choix de la protection")
                                    .arg(in, 0, 'f', 1)
                                    .arg(double(FData.InConso), 0, 'f', 1),
                                0, mtWarning);
            }
            cir.ConfHarmoV5.I2ProtNe = s ? FTabAval.I2NeS : FTabAval.I2NeN;
            // An unforced device on a trefoil or CEP link gives 4 when the board's neutral may be
            // reduced or TypeHarmoniq is above 2, even if its reference has just set 2.
            if (!p.Force && p.Mode != 3 &&
                (FData.CabMode == TModePol::UNI_Trefle || FData.LiaisonTrTGBT == TLiaison::tlCEP) &&
                (doc.FOptCalc.OptCalcCab.RedNTab || FData.TypeHarmoniq > 2))
                result = 4;
            // A breaker meant for a subscriber's connection of another rule set.
            if (!FInRecalc && disLu) {
                // Both marks are needed for the message: a file name ending in "a", in either
                // case, and the code LEG in the header read with the device.
                const QString fichier = QFileInfo((s ? FTabAval.NSData.FicConstTS : FTabAval.NSData.FicConstTN).text())
                                            .completeBaseName();
                if (fichier.endsWith(u'a', Qt::CaseInsensitive) &&
                    QString::fromLatin1(entete.CodeConstrTKR).trimmed().compare(QLatin1String("LEG"),
                                                                               Qt::CaseInsensitive) == 0)
                    doc.Warning(ref,
                                QStringLiteral("BRANCHEMENT: Vérifiez que le choix du disjoncteur Abonné est compatible "
                                               "avec la spécification de la D13-13. Si ce n’est pas le cas, choisissez "
                                               "un catalogue disjoncteurs de type non Abonné."),
                                0, mtWarning);
            }
            CopieResultatsCable(doc, cir);
            // The check that follows is handed the project and not FTabAval, so the record is
            // brought up to date first.
            doc.FRecFer.Aval = TTRec::from(FTabAval);
            // A failed check has the last word: it replaces an earlier error code, and a result of
            // 4 becomes 2.
            if (VerifParamProtTableau(doc, s ? 3 : 1, cir.DataResult.IBC)) {
                cir.DataResult.EtatCir = 8;
                result = 2;
                can.IErrDon = 254;
            }
        }
    }
    // This reminder stands outside the choice, so it is given even when the poles stopped it or
    // the kind needs none.
    if (FCalculable && !FInRecalc && FData.IsCalcDU && FData.NatSource == 6) {
        const QString text = QStringLiteral("Vérifiez que \"ΔU Origine\" de la source (%1%), utilisée pour ajuster ΔU "
                                            "des circuits hors C14 100 est correcte.")
                                 .arg(ShownDecimal(FData.DuOrigine, 2));
        // A calculation that opens no window gives it to the log.
        if (doc.FCalculSansFenetre)
            doc.Warning(FData.Repere.text(), text, 0, mtWarning);
        else
            MessageDlgEx(text, mtWarning, btn(mbOK), 0, doc.HostWidget());
    }
    // A device chosen once then left to the automatic choice is no longer forced.
    if (FTabAval.NSData.ModeChoixProtecN == 2)
        FTabAval.NSData.ProtecForceN = false;
    if (FTabAval.NSData.ModeChoixProtecS == 2)
        FTabAval.NSData.ProtecForceS = false;
    // Copied again because the forced flags may just have changed, and because the copy made above
    // is skipped when no choice took place.
    doc.FRecFer.Aval = TTRec::from(FTabAval);
    return result;
}

} // namespace fer
