/*
 * Works out from a supply's record, its HV record and a context of standard and options which
 * editors of the dialog are shown, enabled, captioned and hinted, and brings the records into line
 * with that. MiseEnPageSource fills a TMiseEnPage keyed by editor name, one topic after another;
 * some steps read back states set by earlier ones and the last block overrides many, so their
 * order matters. ReglesMiseEnPage changes the records instead, so that data whose editor does not
 * apply keep no stale value. Both sides share predicates such as FsVisible, DuOrigineVisible and
 * EtatDivers, which keeps display and data in agreement.
 */
#include "sources/source_form_layout.h"

#include "sources/source.h"
#include "sources/source_form_rules.h"
#include "sources/source_rules.h"

#include <cmath>
#include <cstring>

namespace fer::genform {

namespace {

// The supply's nature as a plain number, so that it can be tested against the lists of codes given
// to Parmi.
int Contenu(const TRecSource& s) { return int(s.NatureAlim); }
bool EstCable(const TRecSource& s)
{
    return s.LiaisonTrTGBT == TLiaison::tlCable || s.LiaisonTrTGBT == TLiaison::tlCableMulti;
}
bool EstCEP(const TRecSource& s) { return s.LiaisonTrTGBT == TLiaison::tlCEP; }
bool Parmi(int v, std::initializer_list<int> l)
{
    for (int x : l)
        if (x == v)
            return true;
    return false;
}
// Stricter than source_rules::AvecPE, used in ReglesMiseEnPage, which looks at the supply's nature
// alone: here the link must be a cable too.
bool AvecPE(const TRecSource& s) { return Parmi(Contenu(s), {1, 2, 5, 9}) && EstCable(s); }

// The label of an editor follows it.
void Paire(TMiseEnPage& m, const QString& editeur, const QString& label, bool visible)
{
    m.Montre(editeur, visible);
    if (!label.isEmpty())
        m.Montre(label, visible);
}

// Being shown and being editable are separate for the neutral. With natures 5 and 6 its count and
// section are shown but greyed; with 2, 4 and 7 they can be changed. Schema 1 hides them whatever
// the nature.
void Conducteurs(TMiseEnPage& m, const TRecSource& s, const TContexteMiseEnPage& c)
{
    const bool neutre = EstCable(s) && Parmi(Contenu(s), {2, 4, 5, 6, 7}) && s.Schema != 1;
    m.Montre(QStringLiteral("LblNEG"), neutre);
    m.Montre(QStringLiteral("dxNBNEG"), neutre);
    m.Montre(QStringLiteral("dxSNeNorme"), neutre);
    // The boxes of real sections appear only with c.awg; otherwise the standard section's box
    // stands alone.
    m.Montre(QStringLiteral("dxSNEG"), neutre && c.awg);
    const bool neutreActif = neutre && Parmi(Contenu(s), {2, 4, 7});
    m.Active(QStringLiteral("dxNBNEG"), neutreActif);
    m.Active(QStringLiteral("dxSNeNorme"), neutreActif);
    m.Active(QStringLiteral("dxSNEG"), neutreActif);
    m.Libelle(QStringLiteral("LblNEG"), s.Schema == 3 && Contenu(s) == 7 ? QStringLiteral("PEN:") : QStringLiteral("Neutre :"));
    const bool pe = AvecPE(s);
    m.Montre(QStringLiteral("lbPE"), pe);
    m.Montre(QStringLiteral("dxSPeNorme"), pe);
    m.Montre(QStringLiteral("dxNBTG"), pe && !c.calcSpoParTab);
    m.Montre(QStringLiteral("dxSTG"), pe && c.awg);
    // A tlCEP link shows its metal without letting it be changed, which is why the enabling below
    // leaves EstCEP out.
    const bool ame = EstCable(s) || EstCEP(s) || pe;
    Paire(m, QStringLiteral("dxAmeLiaison"), QStringLiteral("LblAme"), ame);
    m.Active(QStringLiteral("dxAmeLiaison"), EstCable(s) || pe);
}

// Called only when Conducteurs has made dxAmeLiaison visible. The same editor gives a cable's core
// or a trunking's metal, so its label and hints follow the link.
void LibellesAme(TMiseEnPage& m, const TRecSource& s)
{
    if (EstCable(s) || AvecPE(s)) {
        m.Libelle(QStringLiteral("LblAme"), QStringLiteral("Ame:"));
        m.Bulle(QStringLiteral("dxAmeLiaison"), QStringLiteral("Ame du câble"));
        m.Bulle(QStringLiteral("dxLTrTGBT"),
                QStringLiteral("Longueur moyenne liaison%1 de bornes source à bornes TGBT").arg(QStringLiteral(" câbles")));
    } else {
        m.Libelle(QStringLiteral("LblAme"), QStringLiteral("Métal:"));
        m.Bulle(QStringLiteral("dxAmeLiaison"), QStringLiteral("Métal de la canalisation"));
        m.Bulle(QStringLiteral("dxLTrTGBT"),
                QStringLiteral("Longueur moyenne liaison%1 de bornes source à bornes TGBT").arg(QString()));
    }
}

// The symmetry factor Fs applies to a cable link under the French codes.
bool FsVisible(const TRecSource& s, const TContexteMiseEnPage& c)
{
    // The link test excludes only tlCEP, so a supply with no link passes it too. ReglesMiseEnPage
    // uses this same answer to bring CoefDes back to 1.
    return !EstCEP(s) && Parmi(c.codeNorme, {1, 13, 81, 85, 102, 103, 118, 122, 123}) && s.NatSource != 6 &&
           s.NatSource != 8;
}

void Fs(TMiseEnPage& m, const TRecSource& s, const TContexteMiseEnPage& c)
{
    const bool v = FsVisible(s, c);
    m.Montre(QStringLiteral("dxCoefDes"), v);
    m.Montre(QStringLiteral("lbFs"), v);
    m.Montre(QStringLiteral("dxDBValFS"), v);
}

void Fichier(TMiseEnPage& m, const TRecSource& s, const TRecSelectiviteHT& h)
{
    const uint8_t n = s.NatSource;
    const bool fichier = Parmi(n, {1, 2, 9, 10}) && s.CaractSource == 1;
    m.Montre(QStringLiteral("LblFichierSource"), fichier);
    m.Montre(QStringLiteral("MRUFicSource"), fichier);
    // fichier already limits the nature to 1, 2, 9 or 10, so by that way only nature 1 shows the
    // technology and the catalogue. An imported HV project shows them whatever the nature.
    const bool techno = (fichier && (n == 1 || n == 6)) || h.ckFerlanHT == 1;
    for (const char* nom : {"lbTechno", "dxTechnoTransfo", "LbCatalogueTransfo", "dxCatalogueTransfo"})
        m.Montre(QLatin1String(nom), techno);
}

void Caracteristiques(TMiseEnPage& m, const TRecSource& s, const TRecSelectiviteHT& h, const TContexteMiseEnPage& c)
{
    const uint8_t n = s.NatSource;
    const bool amont = EstNatureAmont(n);
    const bool ht = HTApplicable(n, c.codeNorme);
    // CaractSource 5 describes the source by Rt and Xt, so this editor gives way to theirs. It
    // must be set before the lines below, which read its visibility back.
    m.Montre(QStringLiteral("dxUccOuXd"), !amont && s.CaractSource != 5);
    const bool groupe = n == 2;
    Paire(m, QStringLiteral("dxXo"), QStringLiteral("LblX0"), groupe);
    m.Montre(QStringLiteral("LblXd"), groupe);
    // dxUccOuXd serves two quantities: a transformer's Ukr, or a reactance for nature 2. The label
    // and the hint are what tell the user which one is being typed.
    const bool ukr = m.Visible(QStringLiteral("dxUccOuXd")) && !groupe;
    m.Montre(QStringLiteral("LblUkr"), ukr);
    if (ukr)
        m.Bulle(QStringLiteral("dxUccOuXd"), QStringLiteral("Ukr du transformateur"));
    else if (groupe)
        m.Bulle(QStringLiteral("dxUccOuXd"), QStringLiteral("Réactance directe transitoire (standard : 30%)"));
    const bool transitoire = groupe && EstReferenceC15500(c.refIk);
    Paire(m, QStringLiteral("dxXSubt"), QStringLiteral("LblXSubt"), transitoire);
    Paire(m, QStringLiteral("dxTrans"), QStringLiteral("LblTrans"), transitoire);
    for (const char* nom : {"LblNe", "dxDBNe", "LblTe", "dxDBTe", "dxDBTeNeForce"})
        m.Montre(QLatin1String(nom), ht);
    const bool rx = !groupe && ht && s.CaractSource == 5;
    Paire(m, QStringLiteral("dxRt"), QStringLiteral("LblRt"), rx);
    Paire(m, QStringLiteral("dxXt"), QStringLiteral("LblXt"), rx);
    // Asked for nature 1 outside group A, and only with CaractSource 1 or with 4 while Ukr is
    // shown. With 5 the resistance and reactance are given directly.
    const bool pkrt = n == 1 && !groupe && !rx && !EstGroupeA(c.codeNorme) &&
                      (s.CaractSource == 1 || (s.CaractSource == 4 && ukr));
    Paire(m, QStringLiteral("dxPkrT"), QStringLiteral("LblPkrT"), pkrt);
    // With CaractSource 1 the values come with the chosen source file, so they are shown but
    // cannot be typed.
    const bool saisie = s.CaractSource != 1;
    for (const char* nom : {"dxUccOuXd", "dxPkrT", "dxXo", "dxXSubt"})
        m.Active(QLatin1String(nom), saisie);
    m.Active(QStringLiteral("dxRt"), s.CaractSource == 5);
    m.Active(QStringLiteral("dxXt"), s.CaractSource == 5);
    Fichier(m, s, h);
    Paire(m, QStringLiteral("dxCouplageTr"), QStringLiteral("LblCouplageTr"), n == 1 && Parmi(Contenu(s), {1, 2, 3, 4, 7}));
    m.Montre(QStringLiteral("dxDBContribMotButton"), n >= 1 && n <= 4 && s.Frequence != 3);
    // Coupling 4 needs one zero-sequence value, and CaractSource decides which: Xt0 requires 5,
    // whereas Ukr0 requires dxUccOuXd, which 5 hides. The two are therefore never shown together.
    Paire(m, QStringLiteral("dxXt0"), QStringLiteral("LblXt0"), rx && s.CouplageTr == 4);
    Paire(m, QStringLiteral("dxUkr0"), QStringLiteral("LblUkr0"),
          n == 1 && m.Visible(QStringLiteral("dxUccOuXd")) && s.CouplageTr == 4);
}

// An imported HV project freezes the network's voltage and the choice between short-circuit power
// and R/X, since both were supplied by the import.
void ReseauHT(TMiseEnPage& m, const TRecSource& s, const TRecSelectiviteHT& h, const TContexteMiseEnPage& c)
{
    const bool ht = HTApplicable(s.NatSource, c.codeNorme);
    const bool importe = h.ckFerlanHT == 1;
    m.Montre(QStringLiteral("dxRXQForce"), ht);
    m.Active(QStringLiteral("dxRXQForce"), ht && !importe);
    m.Active(QStringLiteral("dxUnQ"), ht && !importe);
    // The HV network is described either by its short-circuit powers or by R and X. Forcing R/X
    // hides the powers and the cable panel, while the R/X boxes stay visible for nature 1 and are
    // merely greyed when not forced.
    const bool parPcc = s.NatSource == 1 && !s.RXQForce;
    for (const char* nom : {"PnlCabHT", "dxPMTMax", "dxPMTMin", "LblPMTMax", "LblPMTMin"})
        m.Montre(QLatin1String(nom), parPcc);
    for (const char* nom : {"dxRQMax", "dxXQMax", "dxRQMin", "dxXQMin"}) {
        m.Montre(QLatin1String(nom), s.NatSource == 1);
        m.Active(QLatin1String(nom), ht && s.RXQForce);
    }
    // The protection and the cable.
    const auto k = h.ProtHT.NatProtHT;
    const bool avecProt = k == TNatProtHT::pht_Disj || k == TNatProtHT::pht_Fus;
    for (const char* nom : {"dxDBRepProtHT", "dxFabProtHT", "dxModelProtHT"})
        m.Montre(QLatin1String(nom), avecProt);
    const bool disj = k == TNatProtHT::pht_Disj;
    for (const char* nom : {"dxTypeCourbeProtHT", "dxDBSeuilIHTMax", "dxDBSeuilTHTMax", "dxDBSeuilIHTMin",
                            "dxDBSeuilTHTMin", "PnlSeuilsProtHT"})
        m.Montre(QLatin1String(nom), disj);
    const bool fus = k == TNatProtHT::pht_Fus;
    m.Montre(QStringLiteral("dxDBCalibreFusHT"), fus);
    m.Montre(QStringLiteral("dxFicFusHT"), fus);
    // Without a length there is no HV cable, so its details are hidden. SetCodeCableHT and
    // SetConducteursCableHT refuse changes on the same test.
    const bool cable = h.CableHT.LongueurCableHT > 0;
    for (const char* nom : {"dxDBRepCabHT", "dxDBTypeCabHT", "dxNbrCond", "dxDisposiCableHT", "dxAmeCableHT",
                            "dxIsolantCableHT", "dxSectionCableHT"})
        m.Montre(QLatin1String(nom), cable);
    m.Montre(QStringLiteral("LblVerifFerlanHTReseau"), importe);
    // The box tool gives way to an imported project: both would fill the same HV data.
    m.Montre(QStringLiteral("A_UtilitaireBoxHT"), c.boxHT && !importe);
    m.Active(QStringLiteral("A_UtilitaireBoxHT"), ht && !s.Verrou);
    // The buttons of the HV part: the HV/LV selectivity curves (enabled
    // once the supply is calculated), the import of an HV design project
    // and the box that tells its data are imported, enabled only while it is.
    const bool transfoHT = s.NatSource == 1 && ht;
    m.Montre(QStringLiteral("CrbSelectiviteBtn"), c.selectiviteHTBT && transfoHT);
    m.Active(QStringLiteral("CrbSelectiviteBtn"), !s.ARecalculer);
    m.Montre(QStringLiteral("BtnImportFerlanHT"), c.importHT && ht);
    m.Active(QStringLiteral("BtnImportFerlanHT"), !s.Verrou);
    m.Montre(QStringLiteral("CkImportHT"), c.importHT && ht);
    m.Active(QStringLiteral("CkImportHT"), importe);
    // The transformer's magnetising data are given back to the catalogue's
    // by unticking their forcing; an unforced box cannot be ticked by hand.
    m.Active(QStringLiteral("dxDBTeNeForce"), ht && h.TransfoHT.TeNeHTForce && !s.Verrou);
    m.Montre(QStringLiteral("lbUnQ"), s.NatSource == 1);
    m.Montre(QStringLiteral("dxUnQ"), s.NatSource == 1);
    // HV supplies in parallel: a transformer's, with sources in parallel.
    m.Montre(QStringLiteral("dxIsHTEnParallele"), s.NatSource == 1 && c.codeNorme != 96 && c.codeNorme != 110);
    // ReglesMiseEnPage unticks this box when NbSourceMax falls to 1 or less, so a disabled box is
    // not left ticked for that reason.
    m.Active(QStringLiteral("dxIsHTEnParallele"), s.NatSource == 1 && s.NbSourceMax > 1 && !s.Verrou);
}

void Liaison(TMiseEnPage& m, const TRecSource& s, const TContexteMiseEnPage& c)
{
    const bool amont = EstNatureAmont(s.NatSource);
    const bool cable = EstCable(s);
    m.Montre(QStringLiteral("dxPoseKan"), !cable && !amont);
    m.Libelle(QStringLiteral("LblPoseG"), cable ? QStringLiteral("Pose:") : QStringLiteral("Disposition:"));
    m.Montre(QStringLiteral("LblPoseG"), !amont || EstCEP(s));
    m.Montre(QStringLiteral("dxPoseG"), !amont);
    // For an upstream nature these names get no state here, and a name without state reads as
    // visible. What hides them is their panels, PnlLiaison and PnlCables, which MiseEnPageSource
    // hides for the same natures.
    if (!amont) {
        m.Montre(QStringLiteral("dxKNGButton"), !EstCEP(s));
        for (const char* nom : {"LblPhase", "dxNBPHGforce", "dxNbPHG", "dxSPhNorme"})
            m.Montre(QLatin1String(nom), !EstCEP(s));
        m.Montre(QStringLiteral("dxSPHG"), !EstCEP(s) && c.awg);
        for (const char* nom : {"dxKNGforce", "dxKNG", "lbProxi"})
            m.Montre(QLatin1String(nom), !EstCEP(s));
    }
    m.Montre(QStringLiteral("dxTypKGforce"), EstCEP(s));
    m.Montre(QStringLiteral("LblRefCana"), EstCEP(s));
    m.Montre(QStringLiteral("MRUCep"), EstCEP(s));
    m.Libelle(QStringLiteral("LblCana"), cable ? QStringLiteral("Famille de câbles:") : QStringLiteral("Constructeur canalisation:"));
    // The loaded neutral concerns the natures whose neutral can be edited in Conducteurs, but does
    // not depend on the link being a cable.
    const bool neCharge = Parmi(Contenu(s), {2, 4, 7});
    for (const char* nom : {"dxIsNeCharge", "LblKNeuCharge", "dxKNeuCharge"})
        m.Montre(QLatin1String(nom), neCharge && s.NatSource != 6);
    m.Bulle(QStringLiteral("dxKNeuCharge"),
            QStringLiteral("Facteur de correction Kn (conducteur Neutre chargé) NF C15-100 § 523.5.2 Kn = %1 si "
                           "installation déséquilibrée ou 15%>TH>33% et Kn = 1,45 si TH>33%")
                .arg(EstNormeC15100Actuelle(c.codeNorme) ? QStringLiteral("0,86") : QStringLiteral("0,84")));
    for (const char* nom : {"dxDBFabCable", "LblFabCable", "dxClasse", "LblClasse", "dxClasseForce"})
        m.Montre(QLatin1String(nom), !EstCEP(s));
    // The same three editors serve both kinds of link, so their hints change meaning: for a
    // trunking dxKNG is an installation coefficient around 1.0, for cables a grouping factor from
    // 0.2 to 1.
    if (EstCEP(s)) {
        m.Bulle(QStringLiteral("dxKNG"), QStringLiteral("Coefficient de pose (1.0 pour des conditions standards)"));
        m.Bulle(QStringLiteral("dxKTG"), QStringLiteral("Coefficient de température de la Canalisation"));
        m.Bulle(QStringLiteral("dxTypKanTr"), QStringLiteral("Référence de la Canalisation Préfabriquée"));
    } else {
        m.Bulle(QStringLiteral("dxKNG"), QStringLiteral("Facteur de proximité sur Iz (de 0.2 à 1) suivant le mode de pose"));
        m.Bulle(QStringLiteral("dxKTG"), QStringLiteral("Coefficient de température (0,4 à 1,3)"));
        m.Bulle(QStringLiteral("dxTypKanTr"), QString());
    }
    m.Montre(QStringLiteral("dxKTGButton"), cable);
    m.Montre(QStringLiteral("dxFireSafety"), c.fireSafety && cable);
    m.Montre(QStringLiteral("dxFireSafetyHelp"), c.fireSafety && cable);
    m.Montre(QStringLiteral("btNbcPh"), !EstCEP(s));
}

// Nature 6 has an origin voltage drop only when IsCalcDU is set. ReglesMiseEnPage resets DuOrigine
// to 0 whenever this is false, so a hidden drop cannot go on counting in the calculation.
bool DuOrigineVisible(const TRecSource& s)
{
    const uint8_t n = s.NatSource;
    return n == 3 || n == 4 || (n == 6 && s.IsCalcDU);
}

// A monitored-power connection has its editors fixed but these.
const QStringList& EditeursToujoursActifs()
{
    // Being listed does not enable an editor: it only exempts it from the general disabling at the
    // end of MiseEnPageSource, so it keeps the state it had been given until then.
    static const QStringList k{
        "dxDuOrigine", "dxSPHG",       "dxNbPHG",         "dxSNEG",         "dxNBNEG",     "dxNBTG",
        "dxSTG",       "dxNpo",        "dxSpo",           "dxNorme",        "dxMRUNorme",  "dxUTransfo",
        "dxSchema",    "dxUccOuXd",    "BtnVerrou",       "dxDBFabCable",   "dxTypKanTr",  "dxDBRatioIn",
        "dxDBInConso", "dxAmeLiaison", "dxLiaisonTrTGBT", "dxPoseG",        "lbRapRatioIn", "dxUVideTransfo",
        "dxIbTrHt",    "CkImportHT",   "btnPrint",        "CrbSelectiviteBtn", "dxNatSource", "dxLTrTGBT",
        "dxRepere",    "dxPSource",    "dxNormePSurveillee"};
    return k;
}

} // namespace

// Besides the option itself, the nature must be 1 to 4 or 8, and Schema 2 excludes the earth
// network in all cases.
bool ReseauTerreApplicable(bool presence, uint8_t nature, uint8_t schema)
{
    return presence && ((nature >= 1 && nature <= 4) || nature == 8) && schema != 2;
}

bool TMiseEnPage::Visible(const QString& nom) const
{
    // A name the layout never mentioned counts as visible. A misspelt name therefore raises no
    // error and simply reads as true, which matters where a later step depends on this answer.
    const auto it = FEtats.constFind(nom);
    return it == FEtats.constEnd() || it->visible;
}

bool TMiseEnPage::Enabled(const QString& nom) const
{
    // Same default as Visible: no entry means enabled.
    const auto it = FEtats.constFind(nom);
    return it == FEtats.constEnd() || it->enabled;
}

// Pairs each row's panel with one name inside it that tells whether the row is in use. That name
// must be spelt as in the Montre calls. LblPhase is given a state only for natures that are not
// upstream; otherwise it reads as visible.
const std::vector<TRangee>& RangeesMiseEnPage()
{
    static const std::vector<TRangee> k{
        {"PnlPhase", "LblPhase"},         {"PnlNEG", "LblNEG"},           {"PnlPE", "lbPE"},
        {"PnlFs", "lbFs"},                {"PnlClasse", "dxClasse"},       {"PnlFireSafety", "dxFireSafety"},
        {"PnlContribMot", "dxDBContribMot"}, {"PnlRatioIn", "dxDBRatioIn"}, {"PnlIp3SecHT", "dxIp3SecHT"},
        {"PnlIp1SecHT", "dxIp1SecHT"},    {"PnlPo", "lbPo"}};
    return k;
}

const QStringList& EditeursVerrouImportHT()
{
    static const QStringList k{"dxCaractSource", "dxUTransfo", "dxUVideTransfo",
                               "dxSchema",       "dxFrequence", "dxNatureAlim"};
    return k;
}

const QStringList& PanneauxVerrouImportHT()
{
    static const QStringList k{"PnlCirHT", "PnlProtHT", "PnlCabHT"};
    return k;
}

// The order is shared with the captions of LibelleImpedance: MiseEnPageSource walks both with one
// index from 0 to 11, so an insertion or a swap must be made in both tables.
const char* const* NomsImpedances()
{
    static const char* const noms[] = {"dxR0PhPhG", "dxR1PhPhG", "dxXPhPhG",  "dxXPhG",
                                       "dxR0PhNG",  "dxR1PhNG",  "dxXPhNG",   "dxXPhNGMin",
                                       "dxR0PhPeG", "dxR1PhPeG", "dxXPhPeG",  "dxXPhPeMinG"};
    return noms;
}

QString LibelleImpedance(int i, const TRecSource& s)
{
    static const char* const libelles[] = {"R0 Phase-Phase:",     "R1 Phase-Phase:", "X Phase-Phase:", "X Phase:",
                                           "R0 Phase-Neutre:",    "R1 Phase-Neutre:", "X Phase-Neutre:",
                                           "X min Phase-Neutre:", "R0 Phase-PE:",     "R1 Phase-PE:",
                                           "X Phase-PE:",         "X min Phase-PE:"};
    // The bound is the length of the table above and must follow it. An index outside gives an
    // empty text.
    if (i < 0 || i >= 12)
        return {};
    QString t = QString::fromUtf8(libelles[i]);
    // Nature 8 takes precedence over the earth network: its poles replace the phases, and the RT
    // captions are not considered. For example "R0 Phase-Phase:" becomes "R0 Pôles +/-:".
    if (s.NatSource == 8) {
        t.replace(QLatin1String("Phase-Phase"), QStringLiteral("Pôles +/-"));
        t.replace(QLatin1String("Phase-PE"), QStringLiteral("Pôle PE"));
    } else if (s.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_MesureTe ||
               s.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_CuNuTe) {
        t.replace(QLatin1String("Phase-PE"), QStringLiteral("Phase-RT"));
    }
    // This replacement has to stay after those of "Phase-PE". Done first, it would turn "R0
    // Phase-Neutre:" into "R0 Phase-PEN:", whose beginning matches "Phase-PE" and would then
    // become "R0 Phase-RTN:" with an earth network.
    if (s.NatureAlim == TContenu::tc3PPEN)
        t.replace(QLatin1String("Neutre"), QLatin1String("PEN"));
    return t;
}

// RA and the impedant neutral exclude each other: tnsVisible is false whenever ra is true, and
// tnsEnabled implies tnsVisible. ReglesMiseEnPage uses the same result to clear ResTerre, RnTns
// and XnTns when they do not apply.
TEtatDivers EtatDivers(const TRecSource& s, const TContexteMiseEnPage& c)
{
    TEtatDivers e;
    const uint8_t n = s.NatSource;
    e.ra = s.Schema == 2 && (n == 1 || n == 2);
    e.tnsVisible = !e.ra && !Parmi(n, {3, 4, 8});
    e.tnsEnabled = e.tnsVisible && s.Schema == 3 && Parmi(Contenu(s), {2, 4, 5, 6}) && c.tnImpedAutorise;
    return e;
}

namespace {

void MiseEnPageDivers(TMiseEnPage& m, const TRecSource& s, const TContexteMiseEnPage& c)
{
    const TEtatDivers e = EtatDivers(s, c);
    m.Montre(QStringLiteral("dxResTerre"), e.ra);
    m.Montre(QStringLiteral("dxIsTnsImpedant"), e.tnsVisible);
    m.Active(QStringLiteral("dxIsTnsImpedant"), e.tnsEnabled);
    // R and X of the neutral appear only once the box is ticked, even if the box itself is greyed.
    m.Montre(QStringLiteral("dxRNTns"), e.tnsVisible && s.IsTnsImpedant);
    m.Montre(QStringLiteral("dxXNTns"), e.tnsVisible && s.IsTnsImpedant);
    m.Montre(QStringLiteral("dxDBContribMot"), s.NatSource == 1 || s.NatSource == 2);
    m.Montre(QStringLiteral("dxIsPEAccole"), EstCable(s) && c.peJointifVisible);
    m.Active(QStringLiteral("dxIsPEAccole"), EstCable(s) && c.peJointifEnabled);
}

} // namespace

// Starts from an empty layout at each call, so the result depends on the arguments alone and
// nothing is carried over from the previous display. The records are only read; ReglesMiseEnPage
// is what corrects them.
TMiseEnPage MiseEnPageSource(const TRecSource& s, const TRecSelectiviteHT& h, const TContexteMiseEnPage& c)
{
    TMiseEnPage m;
    const uint8_t n = s.NatSource;
    const bool amont = EstNatureAmont(n);
    // False for nature 6, the monitored-power connection, whose restrictions are applied in the
    // last block.
    const bool actifs = n != 6;

    // The nature.
    m.Active(QStringLiteral("dxFrequence"), c.normale && !(n >= 5 && n <= 7));
    m.Montre(QStringLiteral("PnlCoefs"), n != 6);
    m.Montre(QStringLiteral("PnlLiaison"), !amont);
    m.Montre(QStringLiteral("PnlCables"), !amont);
    m.Montre(QStringLiteral("PnlIntensite"), n == 3 || n == 4);
    m.Montre(QStringLiteral("LblHorsAvisTech1"), (n == 3 || n == 4) && c.cenelec && !c.marine);
    Paire(m, QStringLiteral("dxCaractSource"), QStringLiteral("LblCaractSource"), !amont);
    for (const char* nom : {"LblNbSources", "dxNBSourceMin", "dxNBSourceMax", "dxNbSourceInstallees", "LblNbSourceInstallees"})
        m.Montre(QLatin1String(nom), !amont);
    Paire(m, QStringLiteral("dxPSource"), QStringLiteral("LblPSource"), !amont);
    m.Active(QStringLiteral("dxLiaisonTrTGBT"), !amont);
    m.Montre(QStringLiteral("PanelDC"), n == 8);
    m.Montre(QStringLiteral("PnlReseau"), n != 8);
    m.Montre(QStringLiteral("dxTempFoncHT"), n == 1);
    m.Active(QStringLiteral("dxTempFoncHT"), !c.calcSpoParTab && !(n >= 5 && n <= 7));
    m.Active(QStringLiteral("dxWithPtMilieuDC"), n == 8 && Contenu(s) != 10 && Contenu(s) != 11 &&
                                                   (s.Schema == 2 || s.Schema == 3) &&
                                                   !Parmi(c.codeNorme, {225, 230, 233}));

    ReseauHT(m, s, h, c);
    Liaison(m, s, c);
    Fs(m, s, c);
    Conducteurs(m, s, c);
    // Reads the state set by Conducteurs just above. Called earlier, it would find no entry and
    // take the editor for visible.
    if (m.Visible(QStringLiteral("dxAmeLiaison")))
        LibellesAme(m, s);
    Caracteristiques(m, s, h, c);

    // Ratio, no-load voltage, origin voltage drop.
    for (const char* nom : {"dxDBRatioIn", "lbRapRatioIn", "lbRatioIn", "dxDBInConso"})
        m.Montre(QLatin1String(nom), n != 3 && n != 4);
    m.Montre(QStringLiteral("dxUVideTransfo"), !Parmi(n, {3, 4, 5, 7}));
    m.Montre(QStringLiteral("LblUVide"), !Parmi(n, {3, 4, 5, 7}));
    m.Montre(QStringLiteral("dxDuOrigine"), DuOrigineVisible(s));
    m.Montre(QStringLiteral("dxNormePSurveillee"), n == 6);
    m.Montre(QStringLiteral("LblNormePSurveillee"), n == 6);
    m.Active(QStringLiteral("dxNorme"), c.normale);
    m.Active(QStringLiteral("dxMRUNorme"), c.normale);
    m.Montre(QStringLiteral("dxRaccordNS"), c.raccordVisible);

    // The substation's conductor on "Complément".
    const bool po = n == 1;
    for (const char* nom : {"lbPo", "dxSpoForce", "dxNpo", "dxSPoNorme", "dxMetalSPo", "lbMetalSPo"})
        m.Montre(QLatin1String(nom), po);
    m.Montre(QStringLiteral("dxSpo"), po && c.awg);
    m.Libelle(QStringLiteral("lbPo"), Contenu(s) == 7 ? QStringLiteral("Sʜᴛ:") : QStringLiteral("Sᴘᴏ:"));
    m.Libelle(QStringLiteral("lbMetalSPo"), Contenu(s) == 7 ? QStringLiteral("Métal ʜᴛ:") : QStringLiteral("Métal ᴘᴏ:"));
    // Their hints name the HV conductor for a TN earthing with a PEN.
    if (s.Schema == 3 && Contenu(s) == 7) {
        m.Bulle(QStringLiteral("dxSpoForce"), QStringLiteral("Forçage du nombre de conducteurs Sʜᴛ"));
        m.Bulle(QStringLiteral("dxNpo"), QStringLiteral("Nombre de conducteurs Sʜᴛ en parallèle"));
        m.Bulle(QStringLiteral("dxSPoNorme"), QStringLiteral("Section Sʜᴛ"));
        m.Bulle(QStringLiteral("dxMetalSPo"), QStringLiteral("Métal du conducteur Sʜᴛ"));
    } else {
        m.Bulle(QStringLiteral("dxSpoForce"), QStringLiteral("Forçage du nombre de conducteurs ᴘᴏ"));
        m.Bulle(QStringLiteral("dxNpo"), QStringLiteral("Nombre de conducteurs ᴘᴏ en parallèle"));
        m.Bulle(QStringLiteral("dxSPoNorme"), QStringLiteral("Section ᴘᴏ"));
        m.Bulle(QStringLiteral("dxMetalSPo"), QStringLiteral("Métal du conducteur Sᴘᴏ"));
    }
    m.Montre(QStringLiteral("PnlHT"), n == 1 && actifs);

    // The currents of an upstream board and the impedances upstream of the main board.
    {
        const int a = Contenu(s);
        const bool reseauTerre = s.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
        // The currents can be typed only for nature 3 without forced impedances. The impedances
        // further down need nature 4 or ImpedGforce, so the two groups are never editable at the
        // same time.
        const bool saisie = n == 3 && !s.ImpedGforce;
        // Sets both states at once, so that a current or an impedance is never given a visibility
        // without its enabling.
        const auto courant = [&](const char* nom, bool visible, bool actif) {
            m.Montre(QLatin1String(nom), visible);
            m.Active(QLatin1String(nom), actif);
        };
        courant("dxICCMaxG", Parmi(a, {1, 2, 3, 4, 7, 8, 9}), saisie);
        courant("dxICCMaxMonoG", Parmi(a, {2, 4, 5, 6, 7}), saisie);
        courant("dxICCMonoG", Parmi(a, {2, 4, 5, 6, 7}), saisie);
        courant("dxIk2MinG", !Parmi(a, {5, 6, 10, 11}), saisie);
        // The earth-fault currents are shown whenever there is an earth network, even in Schema 2;
        // without one, the nature and the schema decide. With nature code 7 they are shown but not
        // typed.
        const bool ief = reseauTerre || (Parmi(a, {1, 2, 5, 7, 9, 11}) && s.Schema != 2);
        courant("dxIDG", ief, saisie && a != 7);
        courant("dxIfMaxG", ief, saisie && a != 7);
        // The peak currents and their factors, given under a marine standard.
        const bool navire = c.marine && (n == 3 || n == 4);
        const bool creteActive = n == 3 && !s.ImpedGforce;
        for (const char* nom : {"dxIp3SecHT", "lbnSecHT", "dxnSecHT"})
            courant(nom, navire && Parmi(a, {1, 2, 3, 4, 7, 8, 9}), creteActive);
        for (const char* nom : {"dxIp1SecHT", "lbn1SecHT", "dxn1SecHT"})
            courant(nom, navire && Parmi(a, {2, 4, 5, 6, 7}), creteActive);
        m.Active(QStringLiteral("dxINTRANSFO"), Parmi(n, {3, 4, 8}));
        m.Active(QStringLiteral("IbForce1"), Parmi(n, {3, 4, 8}));
        m.Montre(QStringLiteral("btInitIk"), !s.Verrou && saisie);
        // The currents' captions: "TGBT" for the board of a marine standard.
        const bool marine = c.marine && (n == 3 || n == 4);
        // For a marine board "Ik3 Max au tableau:" becomes "Ik3 Max au TGBT:". The captions must
        // keep the word "tableau", as the replacement relies on it.
        const auto tableau = [marine](QString t) {
            return marine ? t.replace(QLatin1String("tableau"), QLatin1String("TGBT")) : t;
        };
        // Supply natures 8 and 9 give "Ik2 Max", the others "Ik3 Max".
        m.Libelle(QStringLiteral("lbICCMaxG"), tableau(QStringLiteral("Ik%1 Max au tableau:").arg(a == 8 || a == 9 ? 2 : 3)));
        for (const auto& [nom, texte] : {std::pair{"Lbl_dxICCMaxMonoG", "Ik1 Max au tableau:"},
                                         std::pair{"Lbl_dxIk2MinG", "Ik2 Min au tableau:"},
                                         std::pair{"Lbl_dxICCMonoG", "Ik1 Min au tableau:"},
                                         std::pair{"Lbl_dxIDG", "Ief au tableau:"},
                                         std::pair{"Lbl_dxIfMaxG", "Ief Max au tableau:"}})
            m.Libelle(QLatin1String(nom), tableau(QString::fromUtf8(texte)));
        // The impedances' captions by the supply's poles, its PEN and its earth network.
        for (int i = 0; i < 12; ++i)
            m.Libelle(QStringLiteral("Lbl_") + QLatin1String(NomsImpedances()[i]), LibelleImpedance(i, s));
        // The impedances: typed for a board by R and X, or when forced.
        const bool typees = n == 4 || s.ImpedGforce;
        m.Montre(QStringLiteral("dxImpedGforce"), n != 4);
        // In direct current only the two phase-phase resistances stay visible; the reactances and
        // the neutral and PE values are hidden.
        const bool dc = s.Frequence == 3;
        for (const char* nom : {"dxR0PhPhG", "dxR1PhPhG"})
            courant(nom, true, typees && !Parmi(a, {5, 6}));
        for (const char* nom : {"dxXPhPhG", "dxXPhG"})
            courant(nom, !dc, typees && !Parmi(a, {5, 6}));
        for (const char* nom : {"dxR0PhNG", "dxR1PhNG", "dxXPhNG", "dxXPhNGMin"})
            courant(nom, !dc, typees && Parmi(a, {2, 4, 5, 6, 7}));
        // Wider than AvecPE: no cable link is required and nature 11 is accepted. A rt_CuNuTe
        // earth network also opens these values for natures 3 and 4, whatever the schema.
        const bool pe = (Parmi(a, {1, 2, 5, 9, 11}) && s.Schema != 2) ||
                        (s.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_CuNuTe && (n == 3 || n == 4));
        for (const char* nom : {"dxR0PhPeG", "dxR1PhPeG", "dxXPhPeG", "dxXPhPeMinG"})
            courant(nom, !dc, typees && pe);
    }

    // The earth network on "Complément".
    {
        const bool reseau = ReseauTerreApplicable(c.presenceReseauTerre, n, s.Schema);
        // The tests below use the number of the earth network's type: 1 and 2 have values to
        // enter, 1 by measurement and 2 by the copper conductors, and the CP part is common to
        // both.
        const int t = int(s.ReseauTerre.TypeResTerre);
        m.Montre(QStringLiteral("PnlReseauTerre"), reseau);
        m.Montre(QStringLiteral("PnlResTerreValues"), reseau && (t == 1 || t == 2) && !amont);
        m.Active(QStringLiteral("PnlResTerreMesure"), t == 1);
        m.Active(QStringLiteral("PnlResTerreCuivreCPP"), t == 2);
        m.Active(QStringLiteral("PnlResTerreCuivreCP"), t == 1 || t == 2);
    }

    MiseEnPageDivers(m, s, c);

    // The harmonic rate, where the standard asks it for the class.
    {
        // The class that asks for a rate depends on the standard: 4 or 5 under the current
        // C15-100, 3 under the others. The limits and the conversion of class 3 in
        // ReglesMiseEnPage follow the same split.
        const int t = s.TypeHarmoniq;
        const bool classe = EstNormeC15100Actuelle(c.codeNorme) ? (t == 4 || t == 5) : t == 3;
        m.Montre(QStringLiteral("dxTauxHarmo"), Parmi(Contenu(s), {2, 4, 7}) && classe && c.tauxHarmo);
    }

    // The safety supply label.
    m.Montre(QStringLiteral("LblSrceVital"),
             NormeAvecSourceVitale(c.codeNorme) && s.VitalAlimSecours != TTypeAlimSecuriteVital::tasNeant);

    // A monitored-power connection: its data are fixed.
    if (!actifs) {
        // Goes through the names that already have a state, so it must run after all the topics
        // above. keys() returns a separate list, so the states can be changed during the loop.
        // Labels and panels are skipped by their prefix, which is case-sensitive: "Lbl" and "lb"
        // are both needed.
        for (const QString& nom : m.Etats().keys())
            if (!EditeursToujoursActifs().contains(nom) && !nom.startsWith(QLatin1String("Lbl")) &&
                !nom.startsWith(QLatin1String("lb")) && !nom.startsWith(QLatin1String("Pnl")))
                m.Active(nom, false);
        // Named one by one because the loop above reaches only names already given a state:
        // dxKCompl and dxCosPhi, for instance, have none.
        for (const char* nom : {"dxKTG", "dxKNG", "dxCaractSource", "dxKCompl", "dxCosPhi", "dxFrequence",
                                "dxHarmonic", "dxTauxHarmo", "dxNatureAlim", "dxUnQ"})
            m.Active(QLatin1String(nom), false);
        for (const char* nom : {"dxDBIsCalcSI", "dxIsCalcDU", "dxDBIsCalcCC", "PnlCoefs", "dxCoefDes", "lbFs",
                                "dxDBValFS", "dxIsNeCharge", "LblKNeuCharge", "dxKNeuCharge", "dxImpedGforce"})
            m.Montre(QLatin1String(nom), false);
        // The conductors' sections stay free with their counts: each standard
        // section's box is enabled as its conductor's section is.
        for (const auto& [norme, reelle] : {std::pair{"dxSPhNorme", "dxSPHG"}, std::pair{"dxSNeNorme", "dxSNEG"},
                                            std::pair{"dxSPeNorme", "dxSTG"}})
            if (m.Connu(QLatin1String(norme)))
                m.Active(QLatin1String(norme), m.Enabled(QLatin1String(reelle)));
    }
    return m;
}

// Rules are applied in order, and later ones rely on earlier ones: the link is settled before the
// tests on EstCable. Returns true if either record differs from what it was on entry.
bool ReglesMiseEnPage(TRecSource& s, TRecSelectiviteHT& h, const TContexteMiseEnPage& c, uint8_t frequenceNorme)
{
    // Copies taken before the first rule, for the comparison at the end.
    const TRecSource avant = s;
    const TRecSelectiviteHT hAvant = h;
    const uint8_t n = s.NatSource;
    // Frequence 3 is direct current, which only nature 8 may keep; any other takes the frequency
    // passed by the caller.
    if (n != 8 && s.Frequence == 3)
        s.Frequence = frequenceNorme;
    if (n != 1 && !(n >= 5 && n <= 7)) {
        // The maximum is settled first, as the minimum is then limited by it. With a maximum of 0
        // and a minimum of 250, the maximum becomes 200 and then the minimum 200.
        if (s.TFoncHTMax < 20)
            s.TFoncHTMax = 200;
        if (s.TFoncHTMin > s.TFoncHTMax)
            s.TFoncHTMin = s.TFoncHTMax;
    }
    // Natures without a link to the board.
    if (!Parmi(n, {1, 2, 5, 6, 7}))
        s.LiaisonTrTGBT = TLiaison::tlNeant;
    if (s.LiaisonTrTGBT == TLiaison::tlCable || s.LiaisonTrTGBT == TLiaison::tlCableMulti)
        s.TypKGForce = false;
    // The same condition that makes the neutral editable in Conducteurs. A forcing left on behind
    // a greyed editor could no longer be removed by the user.
    const bool neutreActif = EstCable(s) && Parmi(Contenu(s), {2, 4, 7}) && s.Schema != 1;
    if (!neutreActif || s.Schema == 1) {
        s.NbNEGforce = false;
        s.SNEGForce = false;
    }
    // Conductors without a protective conductor: it is not forced either, as
    // the calculation has it (else whether a calculation ran in between would
    // decide what comes back with the conductor).
    if (!source_rules::AvecPE(s.NatureAlim))
        s.STGForce = false;
    // An unknown coupling falls back to 1, and this comes before the next rule, which depends on
    // the coupling.
    if (s.CouplageTr < 1 || s.CouplageTr > 4)
        s.CouplageTr = 1;
    // A value under 0.1 counts as not given: with coupling 4 a Ukr0 of 0 becomes 30, while one of
    // 4 is kept.
    if (n == 1 && s.CaractSource != 5 && s.CouplageTr == 4 && s.Ukr0 < 0.1f)
        s.Ukr0 = 30;
    // Removes the drop typed under another nature once its editor has gone.
    if (!DuOrigineVisible(s))
        s.DuOrigine = 0;
    // A board given by R and X has its impedances given.
    if (n == 4)
        s.ImpedGforce = false;
    if (!(c.fireSafety && EstCable(s)))
        s.FireSafety = false;
    // Under group A the HV network is the standard's 20 kV one.
    if (EstGroupeA(c.codeNorme) && (n == 1 || n == 6)) {
        // The R/X forcing goes first, as the network is no longer the user's to describe. The HV
        // current is worked out only when the voltage really changes, and after UnQ is stored,
        // because CalculIbTrHT reads it from the record.
        s.RXQForce = false;
        if (s.UnQ != 20000) {
            s.UnQ = 20000;
            h.IbTrHT = TSource::CalculIbTrHT(s);
        }
    }
    // The HV cable's codes follow its presence.
    const uint8_t code = h.CableHT.LongueurCableHT != 0 ? 1 : 0;
    // Acts only when the presence of conductors disagrees with that of a length. Entering a length
    // with a count of 0 sets all four fields to 1, that is one conductor, PR, single-core and
    // copper; removing it sets them to 0. While both agree, the user's choices are left alone.
    if ((h.CableHT.NbrCondHT != 0) != (code != 0)) {
        h.CableHT.NbrCondHT = h.CableHT.IsolantCableHT = h.CableHT.DisposiCableHT = h.CableHT.AmeCableHT = code;
    }
    // The data of a monitored-power connection are all forced, and left
    // free again when it becomes another nature.
    if (n == 6 || c.oldNatSource == 6 || s.LiaisonTrTGBT == TLiaison::tlNeant) {
        // True only for nature 6. The other ways in, leaving nature 6 or having no link, release
        // all six forcings. This comes after the neutral's rule above, so that nature 6 ends with
        // them set even where that rule had cleared them.
        const bool force = n == 6;
        s.KTGForce = s.KNGForce = s.NbPHGForce = s.SPHGForce = s.NbNEGforce = s.SNEGForce = force;
    }
    TempsProtectionHT(s, n == 1);
    // A symmetry factor that does not apply is not applied.
    if (!FsVisible(s, c) && s.CoefDes != 1)
        s.CoefDes = 1;
    // The harmonic class within those of the standard.
    const uint8_t classeMax = EstNormeC15100Actuelle(c.codeNorme) ? 5 : 3;
    // A class beyond the standard's range goes back to 1: class 4, valid under the current
    // C15-100, is lost on moving to another code.
    if (s.TypeHarmoniq == 0 || s.TypeHarmoniq > classeMax)
        s.TypeHarmoniq = 1;
    // Under the current codes "TH > 33 %" is split: its rates are those of "TH > 45 %".
    if (EstNormeC15100Actuelle(c.codeNorme) && s.TypeHarmoniq == 3) {
        // Class 5 also makes dxTauxHarmo apply, so a rate consistent with it is stored at once:
        // 46, just above 45.
        s.TypeHarmoniq = 5;
        s.TauxHarmo = 46;
    }
    // No HV supplies in parallel without sources in parallel.
    if (s.NbSourceMax <= 1)
        s.IsHTEnParallele = false;
    // "Divers": no RA where it is not asked, no impedant neutral where it
    // cannot be chosen or is not.
    const TEtatDivers divers = EtatDivers(s, c);
    if (!divers.ra)
        s.ResTerre = 0;
    // Unticking the box and losing the right to it have the same effect, so no neutral impedance
    // survives unseen in the record.
    if (!divers.tnsEnabled || !s.IsTnsImpedant) {
        s.IsTnsImpedant = false;
        s.RnTns = s.XnTns = 0;
    }
    // "PE jointif": the guide's value unless the user may set it.
    if (EstCable(s) && !(c.peJointifVisible && c.peJointifEnabled))
        s.IsPEAccole = c.peJointifValeur;
    // Whole records are compared, so a new field is covered without being listed here, and a rule
    // that rewrites the same value reports no change. This suits only flat records: a member
    // holding its data elsewhere would be compared by its pointer.
    return std::memcmp(&avant, &s, sizeof s) != 0 || std::memcmp(&hAvant, &h, sizeof h) != 0;
}

} // namespace fer::genform
