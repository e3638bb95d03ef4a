/*
 * Turns a board or busbar trunking of an open project into the supplies of a new one. Each source
 * entry lists the candidates once, when built; choosing one reads its record, overwrites the
 * project's upstream record and works out the current and impedances found there.
 * CreateSourceApartirDe later pastes that data into a supply. The normal entry also settles the
 * backup's standard and main board, so it must be filled before either supply is made.
 */
#include "sources/multi_source.h"

#include "calcrules/earth_presence.h"
#include "calcrules/upstream_copy.h"
#include "calculation/distribution_state.h"
#include "calculation/upstream_impedances.h"
#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "records/tt_rec.h"
#include "sizing/upstream_conditions.h"
#include "sources/source.h"

#include <QStringList>
#include <algorithm>

namespace fer {

namespace {

// Value of DebR.tRec that marks a busbar trunking: its data is then read from rec.Kan, otherwise
// from rec.Tab.
constexpr uint8_t kTRecKan = 27;

// The design current of a distribution's feeder circuit, 0 when not found.
float CourantDepart(TProjectDocument& doc, const QString& circuit)
{
    TRecCir cir{};
    // The tests run in order, so a blank or unlisted name never reaches LitCir.
    if (circuit.trimmed().isEmpty() || doc.Circuits().NoItem(circuit) <= 0 || !doc.LitCir(circuit, cir))
        return 0;
    return cir.DataResult.IBC;
}

} // namespace

TSourceBase::TSourceBase(TProjectDocument& doc) : CurDoc(doc), FTabsForSource(ListeTabsForSource(doc)) {}

QString TSourceBase::ListeTabsForSource(TProjectDocument& doc)
{
    QStringList kept;
    const auto garde = [&](TAfrListItems& items) {
        for (int i = 1; i <= items.Count(); ++i) {
            const TIdx* idx = items.GetIdx(i);
            if (!idx)
                continue;
            const QString ref = idx->Repere.text();
            TTRec rec{};
            if (ref.isEmpty() || !doc.LitTabKan(ref, rec) || GetEtatDistribution(doc, 1, ref) != 0)
                continue;
            const bool kan = rec.DebR.tRec == kTRecKan;
            const bool ups = kan ? false : bool(rec.Tab.HorsData.ASI_Oui);
            const uint8_t mode = kan ? rec.Kan.HorsData.ModeKan : rec.Tab.HorsData.ModeTab;
            if (SansASIAmont(doc, ups, mode, ref))
                kept << ref;
        }
    };
    garde(doc.TableauxItems());
    garde(doc.KanaPrefsItems());
    return kept.join(QLatin1Char('\r'));
}

void TSourceBase::SetCurTab(const QString& value)
{
    FTabForSource = value;
    LitDonTabForSource();
}

void TSourceBase::LitDonTabForSource()
{
    // Cleared before the read, so that an empty name or a failed read keeps nothing of the
    // previous choice.
    FDonTabOk = false;
    FSecoursDisponible = false;
    DonTabForSource = TRecupDonTab{};
    TTRec rec{};
    if (FTabForSource.isEmpty() || !CurDoc.LitTabKan(FTabForSource, rec))
        return;
    // This changes the open project, even if the data then proves unusable; whoever calls
    // SetCurTab has to save the record first and put it back.
    CurDoc.FRecFer.Amont = rec;
    CurDoc.MajAmont(nullptr, false);
    if (rec.DebR.tRec != kTRecKan && CurDoc.TableauxItems().NoItem(FTabForSource) > 0) {
        TRecTab& tab = rec.Tab;
        FSecoursDisponible = tab.HorsData.ModeTab == 2;
        // The current available at the board: the supply's when it is its
        // main board, else the design current of its feeder on that side.
        const TSourceData* normale = CurDoc.SourceNormale();
        const TSourceData* secours = CurDoc.SourceSecours();
        float courantN = normale && CurDoc.TabIsTGBTN(FTabForSource) ? normale->FData.INTransfo : 0.0f;
        float courantS = secours && CurDoc.TabIsTGBTS(FTabForSource) ? secours->FData.INTransfo : 0.0f;
        // A main board whose supply holds an INTransfo of 0 also falls back to its feeder. With
        // 400 A found on the normal side and 250 A on the backup side, the larger, 400 A, is
        // passed on below.
        if (courantN == 0)
            courantN = CourantDepart(CurDoc, tab.TabData.CircAmontN.text());
        if (courantS == 0)
            courantS = CourantDepart(CurDoc, tab.TabData.CircAmontS.text());
        // The impedances seen by the board (the supplies' × the ratios, both
        // starting at 1, plus its stored block), as its form shows them.
        const TTabInfoData base = tab.InfoData;
        double kuS = 1, kuN = 1;
        TRecTab vue = tab;
        CalculZSourceTab(CurDoc, tab.CalculASI, kuS, kuN, base, tab.HorsData.ModeTab, vue);
        FDonTabOk = RecupDonTableau(CurDoc, base, vue, std::max(courantN, courantS), DonTabForSource, kuS, kuN);
    } else if (CurDoc.KanaPrefsItems().NoItem(FTabForSource) > 0) {
        TRecKan& kan = rec.Kan;
        const float courant = CourantDepart(CurDoc, kan.KanData.CircAmontKan.text());
        FSecoursDisponible = kan.HorsData.ModeKan == 2;
        // The impedances at its head, as its form shows them.
        TRecKan vue = kan;
        AjouteZAmontBTBT(CurDoc, vue, kan.HorsData.ModeKan, kan.CalculASI, kan.InfoData);
        FDonTabOk = RecupDonKan(CurDoc, vue, courant, DonTabForSource);
    }
}

TSourcesNouvelleAffaire::TSourcesNouvelleAffaire(TProjectDocument& doc) : CurDoc(doc), OptCalc(doc.FOptCalc)
{
    // Set on the copied options, so the open project's own stay as they are; an earth network on
    // either side is enough.
    OptCalc.OptCalcCab.PresenceReseauTerre = PresenceReseauTerre(doc, true) || PresenceReseauTerre(doc, false);
    SourceNormale = std::make_unique<TSourceBase>(doc);
    SourceSecours = std::make_unique<TSourceBase>(doc);
}

void TSourcesNouvelleAffaire::CreationAffaire()
{
    // The wish to merge can outlast a change of distribution, so it counts only if the one now
    // chosen was read and has a backup side.
    for (TSourceBase* s : {SourceNormale.get(), SourceSecours.get()})
        if (s->FDonTabOk && s->FSecoursDisponible && s->FFusionNormalSecours)
            FusionneRecupNS(s->DonTabForSource);
}

bool CreateSourceApartirDe(TSource& source, bool normale, const TSourcesNouvelleAffaire& entrees)
{
    const TSourceBase& base = normale ? *entrees.SourceNormale : *entrees.SourceSecours;
    if (!base.FDonTabOk)
        return false;
    TProjectDocument* doc = source.Affaire();
    if (normale && doc)
        doc->FOptCalc = entrees.OptCalc;
    // A copy, because the UPS flag may be cleared below while the entries stay constant.
    TRecupDonTab donnees = base.DonTabForSource;
    // The standard comes from the normal entry even for the backup, so both supplies share one.
    source.InitGen(entrees.NewAffNatSource, entrees.SourceNormale->DonTabForSource.NameNormeSrc.text());
    QString tableau;
    if (!normale) {
        // The backup gets its own main board unless it is fed as the normal one is.
        const TRecupDonTab& n = entrees.SourceNormale->DonTabForSource;
        const bool deuxAsi = n.ASI_Oui && donnees.ASI_Oui;
        const bool memeAsi = deuxAsi && n.DataASIN.GUIDTab.text().compare(donnees.DataASIS.GUIDTab.text(),
                                                                            Qt::CaseInsensitive) == 0;
        // A UPS on one side only is not a difference by itself; two with different GUIDs are. For
        // example, UsTab 400 against 230 gives "TGBTS". When everything matches and both sides
        // name the same UPS, the name stays empty and the backup's copy drops its UPS flag.
        const bool differents = n.ContenuTab != donnees.ContenuTab || n.TabNeutre != donnees.TabNeutre ||
                                n.UsTab != donnees.UsTab || (deuxAsi && !memeAsi);
        if (differents)
            tableau = QStringLiteral("TGBTS");
        else if (memeAsi)
            donnees.ASI_Oui = false;
    }
    source.InitialiseRecSource(tableau);
    if (doc)
        doc->MajAmont(nullptr, true);
    if (!source.CollerDonnees(&donnees)) {
        // Values out of range: said, rather than no project without a word.
        MessageDlgEx(QStringLiteral("Les données du tableau %1 ne peuvent pas servir de source à la nouvelle affaire "
                                    "(valeurs hors limites).")
                         .arg(base.FTabForSource),
                     mtError, btn(mbOK), 0);
        // The caller gets the same answer as for missing data, but here the user has been told,
        // and EcrireSource is not reached.
        return false;
    }
    source.CloseQuery();
    source.CloseEdit(0, 0, nullptr, 0);
    source.EcrireSource();
    return true;
}

} // namespace fer
