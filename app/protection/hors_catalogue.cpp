/*
 * Keeps a working copy and a saved copy of the edited record beside the datasets the editors write
 * to, and moves values between them. Open works out which groups and withstand boxes apply and
 * zeroes capacities that do not. Typed values stay in the datasets until Accept reads them into
 * the working copy and the caller's record, or Cancel puts the saved copy back. Open depends on
 * IfMaxA and CallerHides, so both must be set before it. A circuit is spread over two datasets and
 * a board sits in one, which is why the two are read and written differently.
 */
#include "protection/hors_catalogue.h"

#include "calculation/c_amont.h"
#include "controls/record_dataset_definitions.h"
#include "document/project_document.h"
#include "protection/choice_context.h"
#include "protection/list_name_value.h"
#include "protection/switch_icw.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QLoggingCategory>

namespace fer {

namespace {

Q_LOGGING_CATEGORY(lcHorsCat, "fer.protection.horscat")

constexpr double kEps = 0.00001;

// The pole list of a kind: the breakers' (and the unknown kinds above 20) or the others'.
QString PoleField(int kind)
{
    const bool breakerList = (kind >= 1 && kind <= 6) || kind == 10 || kind == 17 || kind >= 21;
    return breakerList ? QStringLiteral("ProtNeutreDisj") : QStringLiteral("ProtNeutreFus");
}

bool NormeIcnLabels(int code) { return code == 118 || code == 122 || code == 123; }

// Takes amperes: 12500 gives "12.50 kA".
QString KiloAmperes(double amperes) { return QString::asprintf("%.2f kA", amperes / 1000.0); }

platform::TField* FieldIn(TJvKprFerDataset* ds, const QString& name)
{
    // A closed dataset counts as one without the field, so Value and SetValue go on to the next
    // one.
    return ds && ds->Active() ? ds->FindField(name) : nullptr;
}

} // namespace

QString NomCatalogueAppareil(const QString& famille, double calibre)
{
    const QString f = famille.trimmed();
    return f.isEmpty() || !(calibre > 0) ? QString() : f + QString::number(calibre);
}

QString NomSuivantCalibre(const QString& nom, const QString& familleAvant, double calibreAvant, const QString& famille,
                          double calibre)
{
    // Rebuilds the name the old family and rating would have given. With DZCX 32 before and DZCX
    // 40 after, "dzcx32" becomes "DZCX40", while "Spare" does not match and stays.
    const QString avant = NomCatalogueAppareil(familleAvant, calibreAvant);
    if (avant.isEmpty() || nom.trimmed().compare(avant, Qt::CaseInsensitive) != 0)
        return nom;
    const QString apres = NomCatalogueAppareil(famille, calibre);
    // Losing the family or the rating keeps the old name; a new name is cut to 25 characters.
    return apres.isEmpty() ? nom : apres.left(25);
}

// The working and saved copies start from the caller's records, then the saved one is read again
// from the datasets. Cancel therefore restores what the datasets held, which can differ from the
// caller's record when they were already filled.
THorsCatalogue::THorsCatalogue(TProjectDocument& doc, bool isTab, const TRecTab& tab, const TRecCir& cir,
                               const THorsCatDatasets& datasets)
    : FDoc(doc),
      FIsTab(isTab),
      FRec(std::make_unique<TRecCir>(cir)),
      FRecTab(std::make_unique<TRecTab>(tab)),
      FSavedCir(std::make_unique<TRecCir>(cir)),
      FSavedTab(std::make_unique<TRecTab>(tab)),
      FDs(datasets)
{
    // The datasets hold the record edited; an empty one is given it.
    if (FIsTab) {
        if (FDs.Tab) {
            if (!FDs.Tab->Active())
                FDs.Tab->Open();
            if (FDs.Tab->IsEmpty())
                FDs.Tab->SetRec(-1, tab);
            FDs.Tab->GetRec(-1, *FSavedTab);
        }
    } else {
        for (TJvKprFerDataset* ds : {FDs.Cirs, FDs.Conf})
            if (ds && !ds->Active())
                ds->Open();
        if (FDs.Cirs && FDs.Cirs->IsEmpty())
            SetCirRec(*FDs.Cirs, -1, cir);
        if (FDs.Conf && FDs.Conf->IsEmpty())
            SetCirConfRec(*FDs.Conf, -1, cir);
        ReadCircuit(*FSavedCir);
    }
}

// Defined here because the unique_ptr members need their record and list types complete when they
// are destroyed, and the header only declares those types.
THorsCatalogue::~THorsCatalogue() = default;

bool THorsCatalogue::Backup() const { return FRec->DataSais.ModeCir == 3; }

// For a board the side comes from ModeCir of the circuit record, so FRec matters even when FIsTab
// is set.
int THorsCatalogue::Kind() const
{
    if (!FIsTab)
        return FRec->DataSais.ProtBase;
    return Backup() ? FRecTab->TabData.ProtTabS : FRecTab->TabData.ProtTabN;
}

QString THorsCatalogue::SideField(const QString& base) const { return base + (Backup() ? u'S' : u'N'); }

std::array<TJvKprFerDataset*, 2> THorsCatalogue::Searched() const
{
    if (FIsTab)
        return {FDs.Tab, nullptr};
    // The order counts: a field present in both datasets is read from and written to the first.
    return {FDs.Cirs, FDs.Conf};
}

double THorsCatalogue::Value(const QString& field) const
{
    for (TJvKprFerDataset* ds : Searched())
        if (platform::TField* f = FieldIn(ds, field))
            return f->AsFloat();
    qCWarning(lcHorsCat) << "no field" << field;
    return 0;
}

void THorsCatalogue::SetValue(const QString& field, double value)
{
    for (TJvKprFerDataset* ds : Searched()) {
        if (platform::TField* f = FieldIn(ds, field)) {
            // Only a browsing dataset is switched to editing; one with an edit or insert under way
            // keeps its state.
            if (ds->State() == platform::TDataSetState::dsBrowse)
                ds->Edit();
            f->SetAsFloat(value);
            return;
        }
    }
    qCWarning(lcHorsCat) << "no field" << field;
}

// Each dataset fills its own part of the record. A part whose dataset is absent, closed or empty
// keeps the values `cir` came in with.
void THorsCatalogue::ReadCircuit(TRecCir& cir) const
{
    if (FDs.Cirs && FDs.Cirs->Active() && !FDs.Cirs->IsEmpty())
        GetCirRec(*FDs.Cirs, -1, cir);
    if (FDs.Conf && FDs.Conf->Active() && !FDs.Conf->IsEmpty())
        GetCirConfRec(*FDs.Conf, -1, cir);
}

void THorsCatalogue::WriteCircuit(const TRecCir& cir)
{
    if (FDs.Cirs) {
        // Emptied first so that the previous row does not stay beside the one written.
        FDs.Cirs->EmptyTable();
        SetCirRec(*FDs.Cirs, -1, cir);
    }
    if (FDs.Conf) {
        FDs.Conf->EmptyTable();
        SetCirConfRec(*FDs.Conf, -1, cir);
    }
}

void THorsCatalogue::Open()
{
    // Starts again from the default captions and flags, so nothing is left over from an earlier
    // call.
    FWithstand = {};
    FGroups = {};
    if (FIsTab)
        OpenBoard();
    else
        OpenCircuit();
}

void THorsCatalogue::OpenCircuit()
{
    // SetValue below changes the datasets and not this record. The tests therefore keep seeing the
    // values from before the clearing, until ReadCircuit at the end brings the two together.
    TRecCir& r = *FRec;
    const int k = r.DataSais.ProtBase;
    const TOptCalcProt& opt = FDoc.FOptCalc.OptCalcProt;
    const TDefVarSi& norme = FDoc.FRecCan.DefVar;
    THorsCatGroups& g = FGroups;
    g.Diff = g.DiffDelay = r.DataSais.ProtUC >= 2 && r.DataSais.ProtUC <= 5;
    g.Contactor = bool(r.Appareil2Data.Appareil2Present);
    g.Relay = k == 6 || k == 8 || k == 9;
    g.Adjustable = HcAdjustableKind(k);
    g.ShortCircuit = HcShortCircuitKind(k);

    // The withstand group.
    if (r.DataResult.EtatCir == 2 || r.DataResult.EtatCir == 16) {
        TChoiceContext ctx(FDoc);
        AjusteIkIcwInter(ctx, r, false);
        // The adjusted values exist only in the working record at this point. Without these two
        // writes, the final ReadCircuit would replace them with the old ones.
        SetValue(QStringLiteral("TForIcw"), r.TForIcw);
        SetValue(QStringLiteral("IkForIcw"), r.IkForIcw);
    }
    THorsCatWithstand& w = FWithstand;
    const bool verifIcu = bool(r.IsVerifIcu);
    w.Icw = HcSwitchFuseKind(k) && opt.VerIcw && r.IkForIcw > 0.001;
    // For example, a stored 254 is cleared to 0 whatever the kind, and a switch or fuse loses even
    // a real capacity when its Icw box does not apply.
    if (HcNotGiven(r.CtrlX1.PCProtection) || (HcSwitchFuseKind(k) && !w.Icw)) {
        SetValue(QStringLiteral("PCProtection"), 0);
        SetValue(QStringLiteral("PCProtectionVerifIcu"), 0);
    }
    w.Icu = w.IcuAsso = HcBreakerKind(k) && verifIcu && r.DataResult.ICCMaxAm > kEps;
    w.IcnPanel = HcBreakerKind(k) && verifIcu && IfMaxA > kEps && r.CtrlX1.ProtNeutre == 1;
    w.CurrentText = KiloAmperes(IfMaxA);
    // Three reasons clear the value: not given, panel not applicable, or the caller's form hiding
    // its own box of that name.
    if (HcNotGiven(r.CtrlX1.Icn) || !w.IcnPanel || Hidden(QStringLiteral("dxIcn")))
        SetValue(QStringLiteral("Icn"), 0);
    if (HcNotGiven(r.CtrlX1.IcuAsso400V) || !w.IcnPanel || Hidden(QStringLiteral("dxIcuAsso400V")))
        SetValue(QStringLiteral("IcuAsso400V"), 0);
    if (HcNotGiven(r.CtrlX1.PCAssocie) || !w.IcuAsso)
        SetValue(QStringLiteral("PCAssocie"), 0);
    // Must follow the clearings and the setting of w.IcuAsso, because the flag is worked out from
    // the capacities now in the datasets.
    SetCascadingFlag();
    const bool marine = norme.IsTypeMarine || norme.IsTypeMarine85;
    w.Icm = r.CirConformite.IpLimAmont > kEps && norme.NrmFrequence != 0 &&
            ((HcSwitchFuseKind(k) && opt.VerifPdFInter) || (marine && verifIcu));
    if (HcNotGiven(r.CirEx.PdFDisj) || !w.Icm)
        SetValue(QStringLiteral("PdFDisj"), 0);
    w.Icu1P = HcBreakerKind(k) && verifIcu && r.CirConformite.IccMonoIT > kEps;
    if (HcNotGiven(r.CirConformite.PdCMonoDJ) || !w.Icu1P)
        SetValue(QStringLiteral("PdCMonoDJ"), 0);
    w.Effacer = w.Icw || w.Icu || w.IcuAsso || w.Icm || w.Icu1P;
    ReadCircuit(r);
}

int THorsCatalogue::CascadingFlag() const
{
    const double pcProt = Value(QStringLiteral("PCProtection"));
    const double pcAsso = Value(QStringLiteral("PCAssocie"));
    const double iccMax = Value(QStringLiteral("ICCMaxAm"));
    // With 10 kA own, 25 kA associated and 20 kA of fault current the flag is 1. With 30 kA of
    // fault current the associated capacity is too small and the flag is 2.
    const bool used = FWithstand.IcuAsso && pcAsso > 0 && pcAsso > pcProt && pcProt < iccMax && pcAsso > iccMax;
    return used ? 1 : 2;
}

void THorsCatalogue::SetCascadingFlag()
{
    // Goes into both the working record and the dataset, so the next ReadCircuit does not bring an
    // older flag back.
    const int flag = CascadingFlag();
    FRec->DataResult.Filiation = std::uint8_t(flag);
    SetValue(QStringLiteral("Filiation"), flag);
}

// Board counterpart of OpenCircuit. It decides from the working board record and writes the
// clearings to the dataset only; Accept reads them from there. Each value is taken from the N or S
// field according to Backup().
void THorsCatalogue::OpenBoard()
{
    const TRecTab& t = *FRecTab;
    const bool s = Backup();
    const int k = Kind();
    const TOptCalcProt& opt = FDoc.FOptCalc.OptCalcProt;
    const TDefVarSi& norme = FDoc.FRecCan.DefVar;
    THorsCatGroups& g = FGroups;
    g.OverloadCaption = (k == 7 || k == 16 || (k >= 18 && k <= 20)) ? QStringLiteral("Support")
                                                                    : QStringLiteral("Protection surcharge");
    g.ShortCircuitCaption = ((k >= 7 && k <= 9) || k == 16 || (k >= 18 && k <= 20))
                                ? QStringLiteral("Fusible")
                                : QStringLiteral("Protection court-circuit");
    g.ShortCircuit = HcShortCircuitKind(k);
    const int uc = s ? t.TabData.ProtUCS : t.TabData.ProtUCN;
    g.Diff = uc >= 2 && uc <= 5;
    g.DiffDelay = g.Diff;
    g.Contactor = g.Relay = false;
    g.Adjustable = HcAdjustableKind(k);
    g.OverloadSetting = (k >= 1 && k <= 9) || k == 17 || k == 19 || k == 20;
    g.ArcFault = bool(s ? t.ProtArcFaultS : t.ProtArcFaultN);

    THorsCatWithstand& w = FWithstand;
    const TTabNSData& ns = t.NSData;
    const int contents = int(t.HorsData.ContenuTab);
    const float tri = s ? ns.ICCMaxTabTriS : ns.ICCMaxTabTriN;
    const float mono = s ? ns.ICCMaxTabMonoS : ns.ICCMaxTabMonoN;
    // ContenuTab chooses the current shown: three-phase for 1 to 4 and 7, Ik2Max for 8 and 9,
    // single-phase for the rest.
    if ((contents >= 1 && contents <= 4) || contents == 7)
        w.CurrentText = KiloAmperes(tri);
    else if (contents == 8 || contents == 9)
        w.CurrentText = KiloAmperes(s ? t.TabEx.Ik2MaxS : t.TabEx.Ik2MaxN);
    else
        w.CurrentText = KiloAmperes(mono);
    const double pdc = s ? t.HorsData.PdCNominal_S : t.HorsData.PdCNominal_N;
    w.Icw = HcSwitchFuseKind(k) && opt.VerIcw && (s ? t.IkForIcwS : t.IkForIcwN) > 0.001;
    if (HcNotGiven(pdc) || (HcSwitchFuseKind(k) && !w.Icw))
        SetValue(SideField(QStringLiteral("PdCNominal_")), 0);
    w.Icu = HcBreakerKind(k) && t.IsVerifIcu && (tri > kEps || mono > kEps);
    const bool marine = norme.IsTypeMarine || norme.IsTypeMarine85;
    w.Icm = (s ? t.TabEx.IpS : t.TabEx.IpN) > kEps && norme.NrmFrequence != 0 &&
            ((HcSwitchFuseKind(k) && opt.VerifPdFInter) || (marine && t.IsVerifIcu));
    if (HcNotGiven(s ? t.TabEx.PdFDisjS : t.TabEx.PdFDisjN) || !w.Icm)
        SetValue(SideField(QStringLiteral("PdFDisj")), 0);
    w.Effacer = w.Icw || w.Icu || w.Icm;
}

void THorsCatalogue::FillPoles(const TChampPoles& allowed, const TPickList& lists, const QString& language)
{
    // Without a list provider the list is built from an empty text, so the calls below still have
    // an object to work on.
    FListPoles = std::make_unique<TListNameValue>(lists ? lists(PoleField(Kind()), language) : QString(), 1);
    // Allowed codes 2, 4, 0, 5 set bits 2 and 4 only. The mask drops the order of the codes.
    TCodeMask mask;
    for (int i = TChampPoles::low; i <= TChampPoles::high; ++i) {
        const int code = allowed.at(i);
        if (code == 0)
            break;
        mask.set(size_t(code));
    }
    QString texts;
    FListPoles->ListMaskee(mask, 0, texts);
    // Splitting an empty text would give one blank entry, so that case is kept apart.
    FPoleTexts = texts.isEmpty() ? QStringList() : texts.split(u'\r');
    const int current = FIsTab ? (Backup() ? FRecTab->NSData.PolProtS : FRecTab->NSData.PolProtN)
                               : FRec->CtrlX1.ProtNeutre;
    const int at = FListPoles->GetIndexOfID(current);
    // When the record's pole code is not in the list the first entry is proposed, and -1 when
    // there are no entries.
    FPoleIndex = at >= 0 ? at : (FPoleTexts.isEmpty() ? -1 : 0);
}

int THorsCatalogue::PoleId(int index) const
{
    // Also covers a call made before FillPoles, when there is no list yet.
    if (!FListPoles || index < 0 || index >= FListPoles->Count())
        return -1;
    return FListPoles->GetID(index);
}

void THorsCatalogue::PoleChanged(int index)
{
    FPoleIndex = index;
    if (FIsTab)
        return;
    const bool norme118 = NormeIcnLabels(FDoc.FRecCan.DefVar.CODE_NORME);
    // For the three standards of NormeIcnLabels every entry but the first can show the panel; for
    // the others only the second can.
    const bool entry = norme118 ? index > 0 : index == 1;
    FWithstand.IcnPanel = HcBreakerKind(Kind()) && FRecTab->TabData.TabNeutre == 3 && entry;
    if (!FWithstand.IcnPanel) {
        // Zeroed in the working record and in the datasets alike, so that neither still carries a
        // value for a hidden box.
        FRec->CtrlX1.Icn = 0;
        FRec->CtrlX1.IcuAsso400V = 0;
        SetValue(QStringLiteral("Icn"), 0);
        SetValue(QStringLiteral("IcuAsso400V"), 0);
    }
}

void THorsCatalogue::Clear()
{
    if (FIsTab) {
        SetValue(SideField(QStringLiteral("PdCNominal_")), 0);
        SetValue(SideField(QStringLiteral("PdFDisj")), 0);
        return;
    }
    for (const char* f : {"PCProtection", "PCProtectionVerifIcu", "PCAssocie", "Icn", "IcuAsso400V", "PdFDisj",
                          "PdCMonoDJ"})
        SetValue(QString::fromLatin1(f), 0);
    // With the associated capacity gone cascading cannot be used, so the flag goes to 2 in the
    // same step.
    SetValue(QStringLiteral("Filiation"), 2);
    ReadCircuit(*FRec);
}

// The pole entry is not bound to a dataset, so it is passed in and put into the working copy after
// the datasets are read; the other order would lose it. An index without a code leaves the stored
// pole as it is.
void THorsCatalogue::Accept(int poleIndex, TRecCir& cir, TRecTab& tab)
{
    const int pole = PoleId(poleIndex);
    if (FIsTab) {
        if (!FDs.Tab)
            return;
        FDs.Tab->GetRec(-1, *FRecTab);
        if (pole >= 0)
            (Backup() ? FRecTab->NSData.PolProtS : FRecTab->NSData.PolProtN) = std::uint8_t(pole);
        TTabNSData& ns = FRecTab->NSData;
        const TTabNSData& avant = FSavedTab->NSData;
        // The new name is derived from the saved name, family and rating, compared with the values
        // now in the record.
        if (Backup())
            ns.RefInterneS.setText(NomSuivantCalibre(avant.RefInterneS.text(), avant.FamProtS1.text(), avant.CalProtS,
                                                     ns.FamProtS1.text(), ns.CalProtS));
        else
            ns.RefInterneN.setText(NomSuivantCalibre(avant.RefInterneN.text(), avant.FamProtN1.text(), avant.CalProtN,
                                                     ns.FamProtN1.text(), ns.CalProtN));
        FDs.Tab->EmptyTable();
        FDs.Tab->SetRec(-1, *FRecTab);
        tab = *FRecTab;
        return;
    }
    // The values typed since the opening give the cascading flag again.
    SetCascadingFlag();
    // Comes after the flag is set, so the working copy receives it along with the typed values.
    ReadCircuit(*FRec);
    if (pole >= 0)
        FRec->CtrlX1.ProtNeutre = std::uint8_t(pole);
    const TCirResultForc& avant = FSavedCir->DataForc;
    TCirResultForc& f = FRec->DataForc;
    f.RefInterne.setText(NomSuivantCalibre(avant.RefInterne.text(), avant.ProtFamille1.text(), avant.ProtCalibre,
                                           f.ProtFamille1.text(), f.ProtCalibre));
    // Gives the datasets the pole code and the name too, which so far are only in the working
    // copy.
    WriteCircuit(*FRec);
    cir = *FRec;
}

void THorsCatalogue::Cancel()
{
    if (FIsTab) {
        if (FDs.Tab) {
            // Cancelling drops an edit under way, but not changes already posted; writing the
            // saved record back undoes those as well.
            FDs.Tab->Cancel();
            FDs.Tab->EmptyTable();
            FDs.Tab->SetRec(-1, *FSavedTab);
        }
        return;
    }
    for (TJvKprFerDataset* ds : {FDs.Cirs, FDs.Conf})
        if (ds && ds->Active())
            ds->Cancel();
    WriteCircuit(*FSavedCir);
}

} // namespace fer
