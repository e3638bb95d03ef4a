// The choice of a board's incoming device from its form: the supply seen as
// a pseudo-circuit fed by the board's feeder (or by the source), its
// short-circuit values and pole arrangements, then the breaker list, the
// switch and fuse choice or the out-of-catalogue dialog. A choice the user
// does not confirm leaves the board as it was.
#include "boardforms/board_form.h"

#include "boardforms/board_protection_rows.h"
#include "calcrules/board_upstream_currents.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "document/rec_fer.h"
#include "protection/breaker_auto_choice.h"
#include "protection/device_file_slots.h"
#include "protection/protection_choice.h"
#include "protection/protection_settings.h"
#include "protection/switch_choice.h"
#include "document/source_data.h"
#include "helpers/message_dialogs.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace fer {

namespace {

constexpr bool IsBreakerChoiceKind(int k) { return (k >= 1 && k <= 6) || k == 10 || k == 17; }
constexpr bool IsFuseOrSwitchKind(int k) { return k == 7 || k == 11 || k == 16 || (k >= 18 && k <= 20); }
constexpr bool CarriesSwitchCurrent(int k) { return (k >= 10 && k <= 16) || k == 18; }

// A current in amperes rounded to whole amperes, in kA.
double WholeAmperesInkA(double amperes) { return std::round(amperes) / 1000.0; }

// While the breaker list is offered from the form: the project's automatic
// choice off (the user chooses), the list opened on the page asked for, and
// whether the user took a device; all put back when the choice ends.
class TOfferedBreakerList {
public:
    TOfferedBreakerList(TProjectDocument& doc, int firstPage, bool locked)
        : FDoc(doc), FAutomat(doc.FOptCalc.OptCalcProt.AutomatProt), FService(BreakerChoiceListService())
    {
        FDoc.FOptCalc.OptCalcProt.AutomatProt = false;
        BreakerChoiceListService() = [this, firstPage, locked](TProjectDocument& on, TBreakerListRequest& request,
                                                               bool& selected) {
            FShown = true;
            selected = false;
            // A locked board takes nothing from the list.
            if (locked || !FService)
                return false;
            request.FirstPage = firstPage;
            const bool answered = FService(on, request, selected);
            FTaken = answered && selected;
            return answered;
        };
    }
    ~TOfferedBreakerList()
    {
        FDoc.FOptCalc.OptCalcProt.AutomatProt = FAutomat;
        BreakerChoiceListService() = FService;
    }
    TOfferedBreakerList(const TOfferedBreakerList&) = delete;
    TOfferedBreakerList& operator=(const TOfferedBreakerList&) = delete;
    bool Taken() const { return FTaken; }
    bool Shown() const { return FShown; }

private:
    TProjectDocument& FDoc;
    bool FAutomat;
    TBreakerListService FService;
    bool FShown = false, FTaken = false;
};

// The project's working records the choice borrows, given back on every exit.
class TWorkingRecordsGuard {
public:
    explicit TWorkingRecordsGuard(TProjectDocument& doc) : FDoc(doc), FAmont(doc.FRecFer.Amont), FAval(doc.FRecFer.Aval) {}
    ~TWorkingRecordsGuard()
    {
        FDoc.FRecFer.Amont = FAmont;
        FDoc.FRecFer.Aval = FAval;
    }
    TWorkingRecordsGuard(const TWorkingRecordsGuard&) = delete;
    TWorkingRecordsGuard& operator=(const TWorkingRecordsGuard&) = delete;

private:
    TProjectDocument& FDoc;
    TTRec FAmont, FAval;
};

} // namespace

bool TTabForm::ChoixProtectionTab(TRecCir& pseudo, bool backup, TRecTab& rec)
{
    TProtSide s = GetProtSide(rec, backup);
    if (s.ModeChoixProtec > 3)
        s.ModeChoixProtec = 0;
    const uint8_t mode = s.ModeChoixProtec;
    const int kind = s.ProtTab;
    const TSourceData* source = backup ? CurDoc.SourceSecours() : CurDoc.SourceNormale();
    const TSourceData* normale = CurDoc.SourceNormale();
    const TSourceData* secours = CurDoc.SourceSecours();
    const QString amont = (backup ? rec.TabData.CircAmontS : rec.TabData.CircAmontN).text().trimmed();
    TWorkingRecordsGuard working(CurDoc);

    // 1. Fed directly by a source.
    const auto isSourceMark = [&](const TSourceData* src) {
        return src && !amont.isEmpty() && amont.compare(src->FData.Repere.text().trimmed(), Qt::CaseInsensitive) == 0;
    };
    const bool fedBySource = FIsSource || (!amont.isEmpty() && pseudo.DataSais.RepCir.text().trimmed().isEmpty()) ||
                             isSourceMark(normale) || isSourceMark(secours);

    // 2. Fed by a circuit: the upstream data of the pseudo-circuit, with the
    // feeder's board as the distribution upstream.
    if (!fedBySource) {
        TTRec upstream;
        if (CurDoc.LitTabKan(pseudo.DataSais.TabAmont.text().trimmed(), upstream))
            CurDoc.FRecFer.Amont = upstream;
        const uint8_t kindBefore = pseudo.DataSais.ProtBase;
        if (mode == 2 && (kindBefore == 0 || (kindBefore >= 11 && kindBefore <= 15)))
            pseudo.DataSais.ProtBase = 11;
        TRecTab aval = CurDoc.FRecFer.Aval.as<TRecTab>();
        const auto repAval = aval.TabData.RepTab;
        aval.TabData.RepTab.setText(QString());
        CurDoc.FRecFer.Aval.assign(aval);
        bool gathered = true;
        try {
            CurDoc.MajAmont(&pseudo, false);
        } catch (const std::exception& e) {
            // The upstream data could not be gathered: told, nothing chosen.
            gathered = false;
            ShowMessageEx(QString::fromUtf8(e.what()), this);
        }
        pseudo.DataSais.ProtBase = kindBefore;
        if (!gathered) {
            MajModeChoix(backup);
            return false;
        }
        aval = CurDoc.FRecFer.Aval.as<TRecTab>();
        aval.TabData.RepTab = repAval;
        CurDoc.FRecFer.Aval.assign(aval);
        MajFichiersProtTab(CurDoc, rec, backup);
        s = GetProtSide(rec, backup);
    } else {
        // The board is the distribution its device is chosen on.
        CurDoc.FRecFer.Amont = TTRec::from(rec);
    }

    // 3. The pseudo-circuit's device kind and contents.
    pseudo.DataSais.ProtBase = uint8_t(kind);
    if ((fedBySource || pseudo.DataSais.CabContenu == TContenu::tcNeant) && source)
        pseudo.DataSais.CabContenu = source->FData.NatureAlim;
    const int contenu = int(rec.HorsData.ContenuTab);
    if (contenu < 1 || contenu > 9)
        rec.HorsData.ContenuTab = pseudo.DataSais.CabContenu;

    // 4. The current a switch must carry.
    const float ibcBefore = pseudo.DataResult.IBC;
    if (!fedBySource && CarriesSwitchCurrent(kind)) {
        bool sum = false;
        pseudo.DataResult.IBC = float(GetIbInterrupteur(kind, kind, pseudo.DataResult.IBC, s.INCCProt, s.InSurchProt,
                                                        pseudo.DataHors.KSurC, sum));
    }

    // 5. The short-circuit values.
    TTabNSData& ns = rec.NSData;
    double ikIcu = 0, ikTri = 0, ikMono = 0;
    bool locked = false;
    if (fedBySource) {
        pseudo.DataSais.ProtUC = s.ProtUC;
        pseudo.CirOptions.NonAssSurchCCC = false;
        ikIcu = source ? source->FData.IkForIcu : 0;
        ikTri = backup ? ns.ICCMaxTabTriS : ns.ICCMaxTabTriN;
        ikMono = backup ? ns.ICCMaxTabMonoS : ns.ICCMaxTabMonoN;
        locked = source && source->FData.Verrou;
        if (source) {
            pseudo.DataSais.RepCir = source->FData.Repere;
            pseudo.DataSais.TypeHarmoniq = source->FData.TypeHarmoniq;
            pseudo.DataSais.IsNeCharge = source->FData.IsNeCharge;
            const int n = source->FData.NbSourceMax;
            if (n >= 2) {
                ikTri *= double(n - 1) / n;
                ikMono *= double(n - 1) / n;
            }
        }
    } else {
        ikIcu = double((backup ? CurDoc.FRecCan.GIkIcuIcmS : CurDoc.FRecCan.GIkIcuIcmN).IkMax) * 1000.0;
        ikTri = pseudo.CtrlX1.ICC3;
        ikMono = std::max(double(pseudo.CtrlX1.ID), double(pseudo.CtrlX1.ICC1max));
        locked = pseudo.DataSais.Verrou;
    }
    ikIcu = WholeAmperesInkA(ikIcu);
    ikTri = WholeAmperesInkA(ikTri);
    ikMono = WholeAmperesInkA(ikMono);

    // 6. The families chosen afresh unless the device is forced.
    const TProtSide saved = s;
    const TRecTab recBefore = rec;
    if (!s.ProtecForce && mode != 2 && mode != 3) {
        s.FamProt1.clear();
        s.FamProt2.clear();
        s.FamProt3.clear();
        SetProtSide(rec, backup, s);
    }

    // 7. The possible pole arrangements.
    const std::array<uint8_t, 8> poles = PossiblePoles(backup);

    bool chosen = false;
    if (mode == 3) {
        // 8. Out of catalogue.
        chosen = ChoixHorsCatalogueTab(pseudo, backup);
        MajModeChoix(backup);
        pseudo.DataResult.IBC = ibcBefore;
        return chosen;
    }

    // 9. The pole setting.
    if (kind != 14 && kind != 15) {
        const bool inList = std::find(poles.begin(), poles.end(), s.PolProt) != poles.end() && s.PolProt != 0;
        if (poles[0] != 0 &&
            (s.PolProt == 0 ||
             (!s.ProtecForce && ((FModeChoix != 1 && CurDoc.FOptCalc.OptCalcProt.AutomatProt) || !inList)))) {
            s.PolProt = poles[0];
            SetProtSide(rec, backup, s);
        }
    }

    // 10. The peak upstream and the trip class.
    const bool marine = CurDoc.FRecCan.DefVar.IsTypeMarine;
    const double ipAmont = marine ? double(pseudo.CirConformite.IpNonLimAval) : 0.0;
    if (!s.ProtecForce) {
        const bool dc = CurDoc.FRecCan.DefVar.NrmFrequence == 0;
        (backup ? rec.CategorieS : rec.CategorieN) = uint8_t(GetTypeDeclDemarrage(dc, rec.BilanData.CosPhiTab, 1.0));
    }

    // 11. The upstream short-circuit values of the protection checks.
    {
        const TICrete& cr = rec.ICrete;
        const bool hasBackup = CurDoc.AmontS() != nullptr;
        const TContenu c = pseudo.DataSais.CabContenu;
        const double ipNonLim = double(pseudo.CirConformite.IpNonLimAval) * 1000.0;
        if (c == TContenu::tcPNT || c == TContenu::tcPN) {
            if (hasBackup)
                SetIccAmontTab(CurDoc, pseudo, ns.IDTabS, ns.IDTabN, cr.IpMonoS, cr.IpMonoN, ns.ICCMaxTabMonoS,
                               ns.ICCMaxTabMonoN);
            else
                SetIccAmontTab(CurDoc, pseudo, ns.IDTabS, ns.IDTabN, 0, ipNonLim, 0, ns.ICCMaxTabMonoN);
        } else {
            if (hasBackup)
                SetIccAmontTab(CurDoc, pseudo, ns.IDTabS, ns.IDTabN, std::max(rec.TabEx.IpS, rec.Ip2S),
                               std::max(rec.TabEx.IpN, rec.Ip2N), std::max(double(ns.ICCMaxTabTriS), double(rec.TabEx.Ik2MaxS)),
                               std::max(double(ns.ICCMaxTabTriN), double(rec.TabEx.Ik2MaxN)));
            else
                SetIccAmontTab(CurDoc, pseudo, ns.IDTabS, ns.IDTabN, 0, ipNonLim, 0,
                               std::max(double(pseudo.CtrlX1.ICC3), double(pseudo.Ik2Max)));
        }
    }

    CurDoc.FRecCan.IErrDon = 0;
    if (IsBreakerChoiceKind(kind) && mode != 2) {
        // 12, 13, 16, 17. The breakers of the file that fit, offered in the
        // list; the device taken written into the supply.
        TRecCir work = pseudo;
        work.DataSais.RepCir = rec.TabData.RepTab;
        TChoixProtArgs args;
        for (int k = 1; k <= 8; ++k)
            args.PolesPossibles.set(k, poles[size_t(k - 1)]);
        args.Normal = !backup;
        args.IkMax = ikIcu * 1000.0;
        args.IccMonoIT = ikMono;
        args.ProtBase = uint8_t(kind);
        args.IsTab = true;
        args.OptionsTab = rec.TabOptions;
        args.IpAmont = ipAmont;
        args.ModeReglages = 1;
        args.UDesign = rec.TabData.UsTab;
        bool taken = false;
        {
            TOfferedBreakerList list(CurDoc, FChoixDepuisBouton ? 2 : 0, FState.Verrouille || locked);
            double tol = CurDoc.FRecCan.TolCCDisj;
            const QString ref = ChoixProtection(CurDoc, args, work, rec, tol);
            taken = list.Taken() && !ref.isEmpty() && CurDoc.FRecCan.IErrDon != 11;
            if (taken)
                CurDoc.FRecCan.TolCCDisj = tol;
        }
        if (taken) {
            TProtSide after = GetProtSide(rec, backup);
            after.RefInterne = after.RefInterne.left(25);
            if (after.ModeChoixProtec != 1 && after.ModeChoixProtec != 0)
                after.ModeChoixProtec = 1;
            SetProtSide(rec, backup, after);
            pseudo.CirConformite.TypeProtCC = (CurDoc.FRecCan.LimFilSelRenfCir > 0 && !fedBySource) ? 1 : 0;
            if (after.RefInterne.compare(saved.RefInterne, Qt::CaseInsensitive) != 0 ||
                after.PolProt != saved.PolProt || after.ProtUC != saved.ProtUC)
                rec.HorsData.ErroneTab = 2;
            if (source == normale && normale && normale->FData.NatSource == 8)
                CurDoc.Warning(rec.TabData.RepTab.text(),
                               QStringLiteral(" Courant continu: Vérifier le pouvoir de coupure (Icu)."), 0,
                               mtInformation);
            chosen = true;
        }
    } else if (IsFuseOrSwitchKind(kind)) {
        // 14. The switch (and its fuses) chosen in the switch list.
        if (mode != 2) {
            s = GetProtSide(rec, backup);
            s.ModeChoixProtec = FModeChoix > 3 ? 0 : FModeChoix;
            SetProtSide(rec, backup, s);
        }
        TRecCir copy = pseudo;
        TSwitchChoiceArgs args;
        args.Position = -1;
        args.TempCol = rec.IdxTempInter != 0 ? rec.IdxTempInter : 5;
        args.U = int32_t(rec.TabData.UsTab);
        args.Schema = rec.TabData.TabNeutre;
        args.Options = rec.TabOptions;
        args.IsTab = true;
        args.Normal = !backup;
        args.ShowList = !(FState.Verrouille || locked);
        for (int k = 1; k <= 8; ++k)
            args.Poles.set(k, poles[size_t(k - 1)]);
        QString ref = s.RefInterne;
        if (!FState.Verrouille && !locked && ChoixInterrupteur(CurDoc, copy, rec, args, ref)) {
            TProtSide after = GetProtSide(rec, backup);
            after.RefInterne = ref.left(25);
            after.ModeChoixProtec = 1;
            SetProtSide(rec, backup, after);
            FModeChoix = after.ModeChoixProtec;
            if (rec.HorsData.ErroneTab != 0)
                rec.HorsData.ErroneTab = 2;
            chosen = true;
        }
    }

    // 18. Nothing chosen: the board as it was, in the mode before the action.
    if (!chosen) {
        rec = recBefore;
        TProtSide back = GetProtSide(rec, backup);
        back.FamProt1 = saved.FamProt1;
        back.FamProt2 = saved.FamProt2;
        back.FamProt3 = saved.FamProt3;
        back.CalProt = saved.CalProt;
        back.ModeChoixProtec = (IsFuseOrSwitchKind(kind) && FModeChoix == 3) ? 0 : FModeChoix;
        SetProtSide(rec, backup, back);
    } else {
        // The device taken is the user's edit, saved at OK.
        FState.SetModified(true);
        if (rec.HorsData.ErroneTab == 2)
            FerTabs->SetFieldValue(QStringLiteral("ErroneTab"), uint8_t(2));
    }

    // 19. The mode normalised (it reads the dataset back: the record goes
    // into it first), the pseudo-circuit's current back.
    TransfertData(nullptr);
    MajModeChoix(backup);
    pseudo.DataResult.IBC = ibcBefore;
    return chosen;
}

} // namespace fer
