// A user style made from a circuit, the distribution it feeds and its
// associated circuits, appended to the project's style file and, when asked,
// to the program's library.
#include "circuits/style_file.h"
#include "circuits/style_names.h"
#include "circuits/style_rename_form.h"
#include "circuits/style_service.h"
#include "document/auto_names.h"
#include "document/project_document.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "records/deb_rec.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace fer {

// Optional replacement for the rename form; while it is empty, DlgNommerStyle shows TRenommeForm.
std::function<bool(TStyle& style, const QString& fileName, int styleNumber)> TStyleDef::NamingDialog;

// The set is built once and takes its prefix from the project options at that moment. Its names
// follow a flag of their own: whenever StylesInited is false, MajUniqueNames runs again on the
// same set.
TAutoName& TStyleDef::StyleSet()
{
    if (!FStyleSet) {
        FStyleSet = std::make_unique<TAutoName>(0);
        if (FCurDoc)
            FStyleSet->SetNamePrefix(FCurDoc->FOptGen.OptPrefix.PrefixBase.PrefixStyles.text());
    }
    if (!StylesInited) {
        MajUniqueNames(*FStyleSet);
        StylesInited = true;
    }
    return *FStyleSet;
}

namespace {

// A posCirAss below 0 stands before the main circuit, 0 or more after it. The position is kept so
// that the full record can be read once the list has been trimmed.
struct TAssocItem {
    int position; // in the associated-circuit list
    int8_t posCirAss;
};

// The associated circuits kept in a diagram of at most nine circuits: the
// main circuit keeps its neighbours, at most four before it when more follow.
void KeepInDiagram(std::vector<TAssocItem>& items)
{
    std::vector<TAssocItem> before, after;
    for (const TAssocItem& it : items)
        (it.posCirAss < 0 ? before : after).push_back(it);
    const size_t room = kStyleDiagramCircuits - 1;
    // The inner min stops the unsigned subtraction from wrapping when more circuits follow than
    // fit. For a room of 8, 6 before and 3 after keep 5 and 3; 6 and 7 keep 4 and 4; 2 and 10 keep
    // 2 and 6.
    size_t b = std::min(before.size(), std::max<size_t>(4, room - std::min(after.size(), room)));
    size_t a = std::min(after.size(), room - b);
    // The input is sorted by place, so the nearest neighbours are the last ones before and the
    // first ones after.
    items.assign(before.end() - long(b), before.end());
    items.insert(items.end(), after.begin(), after.begin() + long(a));
}

} // namespace

// Starts from the base style of the circuit's receiver kind, overwrites it with the circuit's
// names, values, distribution and diagram, then appends the result to the project's style file.
// The return value reports that write alone; without a project nothing is done and it is false.
bool TStyleDef::CreateStyle(const TRecCir& cir, const void* aTab, bool chkDefaultOpts)
{
    TProjectDocument* doc = FCurDoc;
    if (!doc)
        return false;
    auto buf = std::make_unique<TStyle>();
    TStyle& s = *buf;
    const TCirDataSais& ds = cir.DataSais;
    const uint8_t kind = ds.TypRecepteur;
    // Must come before the assignments below: whatever they leave alone keeps the base style's
    // value.
    GetStyle(int(kind), s, false);
    s.BaseStd = kind;

    // names
    const QString all = AllStyles();
    QString ident = ds.Style.text();
    // A result above 0 means the name is already taken, and a generated one replaces it.
    if (StName2NoAbs(ident, all, true) > 0)
        ident = StyleSet().GetUniqueName().left(25);
    s.StyleIdent.setText(ident.left(25));
    QString name = ds.zDesiCir.text();
    if (!name.isEmpty()) {
        if (StName2NoAbs(name, all, true) > 0)
            name = StyleSet().GetUniqueName().left(36);
        s.StyleName.setText(name.left(36));
    } else
        s.StyleName.setText(s.StyleIdent.text());
    s.StyleBase.setText(fer::BuiltInStyleName(kind, true).left(36));

    // circuit values; the init modes stay those of the base style
    s.Circuit.Contenu = uint8_t(ds.CabContenu);
    s.Circuit.Alim = ds.ModeCir;
    s.Circuit.UL = cir.CtrlX2.ULMaxi;
    s.Circuit.Des.setText(ds.zDesiCir.text());
    TProtStyle& p = s.Protection;
    p.TypProt = ds.ProtBase;
    p.ProtUC = ds.ProtUC;
    p.CalMin = cir.DataHors.MinProt;
    p.KSurCal = cir.DataHors.KSurC;
    p.NonAssSurchCCC = bool(cir.CirOptions.NonAssSurchCCC);
    p.TypeApp2 = cir.Appareil2Data.TypeAppareil2;
    p.NomApp2.setText(cir.CtrlX1.Contacteur.text());
    p.CalibreApp2 = cir.Appareil2Data.CalibreAppareil2;
    p.PolesApp2 = cir.Appareil2Data.NbPolesAppareil2;
    TCabStyle& c = s.Cable;
    c.Long = ds.Longueur;
    c.DUmax = ds.DUmax;
    c.TypCab.setText(ds.TypCable.text());
    c.AmeCab = ds.AmeCable;
    c.Pole = uint8_t(ds.CabMode);
    c.Pose.setText(ds.Pose.text());
    c.KT = ds.KT;
    c.KN = ds.KN;
    c.Kprim = ds.KexP;
    c.SMin = cir.DataHors.SectionMin;
    c.PECondTC = cir.CirOptions.PECondTC;
    c.NbCabPEC = cir.CirOptions.NbCabPEC;
    c.BE2 = bool(cir.CirCoefs.BE2);
    c.BE3 = bool(cir.CirCoefs.BE3);
    c.AN3 = bool(cir.CirCoefs.AN3);
    c.KResSol = cir.CirCoefs.KResSol;
    c.NbCondSup = cir.CirOptions.NbCondSup;
    c.CablageBorne = bool(cir.Bornier.CablageBorne);
    c.NbBornesSup = cir.Bornier.NbBornesSup;
    TRecepStyle& r = s.Recepteur;
    r.NbRecep = uint8_t(ds.NbRecept & 0xFF);
    r.Consom.setText(ds.Consommation.text());
    r.CosPhi = ds.CosPhi;
    r.kUtil = ds.kUtil;
    r.IDIN = cir.CtrlX2.IDsurIN;
    r.CosPhiD = cir.CtrlX2.CosPhiD;

    // what the circuit feeds
    TDistribStyle& d = s.ReceptTab;
    // aTab carries no type of its own: the kind decides which record is read from it, TRecTab for
    // 6 and 9, TRecKan for 7. The caller must pass a whole record of that type, since its full
    // size is copied. With null or another kind, the distribution part stays as the base style set
    // it.
    if (aTab && (kind == 6 || kind == 9)) {
        TRecTab tab;
        std::memcpy(&tab, aTab, sizeof tab);
        d.KFoison = tab.TabData.kFoistT;
        if (kind == 6) {
            const bool normal = ds.ModeCir == 1 || ds.ModeCir == 2;
            d.TypProt = normal ? tab.TabData.ProtTabN : tab.TabData.ProtTabS;
            d.ProtUC = normal ? tab.TabData.ProtUCN : tab.TabData.ProtUCS;
        } else {
            d.PTrBT = tab.BilanData.PTrBT;
            d.UccTrBT = tab.BilanData.UccTrBT;
            d.UsTab = tab.TabData.UsTab;
            d.TabNeutre = tab.TabData.TabNeutre;
            d.ConducteursDistrib = uint8_t(tab.HorsData.ContenuTab);
        }
        d.kDeclasstTh = tab.TabOptions.LocDeclasstTh;
        d.kDeclasstFus = tab.TabOptions.LocDeclasstFus;
        d.TetaProtDis = tab.TabOptions.LocTetaProtDis;
        d.TetaProtPdj = tab.TabOptions.LocTetaProtPdj;
        d.TetaProtInter = tab.IdxTempInter;
        d.BarreTerre = bool(tab.Schematique.BarreTerre);
        d.BornierArrive = tab.BornierN.CablageBorne || tab.BornierS.CablageBorne;
        d.BornierPuissance = bool(tab.Schematique.BornierPuissance);
        d.BornierPE = bool(tab.Schematique.BornierPE);
        d.BornierAsso = bool(tab.Schematique.BornierAsso);
    } else if (aTab && kind == 7) {
        TRecKan kan;
        std::memcpy(&kan, aTab, sizeof kan);
        d.KFoison = kan.KanData.KFoistK;
        d.KTKan = kan.KanData.KTKan;
        d.KNKan = kan.KanData.KNKan;
        d.LongKan = kan.KanData.LongKan;
        d.DistributionKan = kan.KanData.TypDistrKan;
        d.DispositionKan = kan.KanData.PoseKan;
        d.kDeclasstTh = kan.TabOptions.LocDeclasstTh;
        d.kDeclasstFus = kan.TabOptions.LocDeclasstFus;
        d.TetaProtDis = kan.TabOptions.LocTetaProtDis;
        d.TetaProtPdj = kan.TabOptions.LocTetaProtPdj;
        d.TetaProtInter = kan.IdxTempInter;
        d.BarreTerre = bool(kan.Schematique.BarreTerre);
        d.BornierPuissance = bool(kan.Schematique.BornierPuissance);
        d.BornierPE = bool(kan.Schematique.BornierPE);
        d.BornierAsso = bool(kan.Schematique.BornierAsso);
        d.BornierArrive = bool(kan.Bornier.CablageBorne);
    }

    // associated circuits, ordered by their place around the main circuit
    std::vector<TAssocItem> items;
    TListCircuits& assoc = doc->CircuitsAsso();
    const QString mark = ds.RepCir.text();
    for (int i = 1; i <= assoc.Count(); ++i) {
        const TIdx* it = assoc.GetIdx(i);
        if (it && it->Cir.RepAval.text().compare(mark, Qt::CaseInsensitive) == 0)
            items.push_back({i, it->Cir.PosCirAss});
    }
    // Stable, so circuits sharing a place keep their list order. The sort has to precede the
    // trimming, which relies on it to find the nearest neighbours.
    std::stable_sort(items.begin(), items.end(),
                     [](const TAssocItem& a, const TAssocItem& b) { return a.posCirAss < b.posCirAss; });
    KeepInDiagram(items);
    // Counted after the trimming: h is the 1-based place of the main circuit, one past the
    // circuits kept before it.
    int h = 1;
    for (const TAssocItem& it : items)
        if (it.posCirAss < 0)
            ++h;
    TDessin& dg = s.ExSchema;
    const int n = int(items.size()) + 1;
    for (int entry = 1; entry <= n; ++entry) {
        if (entry == h) {
            TDataExt& e = dg.Data[h - 1];
            e.TypRecepteur = e.TypeColRecept = s.BaseStd;
            // Texts, symbols and image are copied as raw bytes, so the circuit record and the
            // diagram entry must keep the same layout for them.
            std::memcpy(&e.Textes, &cir.Textes, sizeof(TTextes));
            std::memcpy(dg.Symboles[h - 1], cir.DataUnif.Symboles, 10);
            std::memcpy(&e.Img, &cir.Img, sizeof(TInsertImg));
            continue;
        }
        // Entries past the main circuit shift by one more. With 2 before and 3 after, h is 3:
        // entries 1 and 2 read items 0 and 1, entries 4 to 6 read items 2 to 4.
        const TAssocItem& it = items[size_t(entry < h ? entry - 1 : entry - 2)];
        TRecCir a;
        if (doc->LitCirAss(it.position, a))
            CirAss2Style(s, entry, a);
    }
    dg.m_NbCir = uint8_t(items.size() + 1);
    dg.m_CirPrinc = int16_t(h);

    const bool written = WriteStyleRecord(0, FFileStyle, s, doc);
    ResetStyleLists();
    // The project's write comes first, so a new name given while adding to the library can only
    // change the library's copy. The outcome of this step is not returned.
    if (chkDefaultOpts)
        if (TStyleDef* library = Global())
            AjouteStyleBiblio(s, *library);
    return written;
}

// The style is passed on modifiable, so the naming can change the caller's record directly; true
// means it was accepted.
bool TStyleDef::DlgNommerStyle(TStyle& style, const QString& fileName, int styleNumber)
{
    if (NamingDialog)
        return NamingDialog(style, fileName, styleNumber);
    TRenommeForm dlg(nullptr, styleNumber, fileName, &style);
    return platform::ExecDialog(dlg) == QDialog::Accepted;
}

// Adds the style when both its name and its identifier are free in the library's file, or else
// when the naming dialog is accepted. A refusal returns false and writes nothing.
bool TStyleDef::AjouteStyleBiblio(TStyle& style, TStyleDef& library)
{
    const QString file = library.FileStyle();
    QString full, idents;
    bool forbidden = false;
    ChargeStylesPerso(file, full, forbidden, true, -(slReceivers | slSupplies | slAssociated | slUser));
    forbidden = false;
    ChargeStylesPerso(file, idents, forbidden, false, -(slReceivers | slSupplies | slAssociated | slUser));
    bool free =
        StName2NoAbs(style.StyleName.text(), full, true) < 1 && StName2NoAbs(style.StyleIdent.text(), idents, true) < 1;
    // The dialog's answer replaces the lookup: an accepted style goes straight to the write.
    if (!free)
        free = DlgNommerStyle(style, file, -1);
    if (!free)
        return false;
    // Appended at the record after the last complete one, like every write.
    const bool ok = WriteStyleRecord(0, file, style);
    // After a failed write the library keeps its current lists.
    if (ok)
        library.ResetStyleLists();
    return ok;
}

} // namespace fer
