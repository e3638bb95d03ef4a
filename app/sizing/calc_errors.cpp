/*
 * Turns error numbers into texts and log entries, judges a sized circuit's protection settings,
 * and searches for the longest length that stays protected. One switch supplies the texts for both
 * the log report and the list of reasons. The setting checks give their verdict as a circuit
 * state, 4 or 8 when something is wrong, and several run only while the state is still 0, so their
 * order matters. The length search reruns the sizing criteria on the circuit itself, reads
 * FRecCan.IErrDon as its failure signal, then puts the saved circuit and flags back.
 */
#include "sizing/calc_errors.h"

#include "catalogues/arrondi_reglage.h"
#include "catalogues/catalogue_header.h"
#include "catalogues/dta_cons.h"
#include "calcrules/protection_derating.h"
#include "calcrules/upstream_reads.h"
#include "calcrules/theoretical_section.h"
#include "calcrules/voltage_drop_sizing.h"
#include "calculation/small_routines.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "sizing/persons_criterion.h"
#include "sizing/refused_drop_length.h"
#include "sizing/short_circuit_criterion.h"
#include "sizing/upstream_impedance_reuse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace fer {

namespace {

// Alternatives are parted by \n and not \r, so RaisonsErreurCircuit, which cuts at the first \r,
// keeps them all.
QString Joint(std::initializer_list<const char*> parts)
{
    QStringList l;
    for (const char* p : parts)
        l << QString::fromUtf8(p);
    return l.join(QStringLiteral(" ou \n"));
}

// The longest circuit length the circuit sheet accepts (m).
constexpr int kLongueurCircuitMax = 9999;

// The bases for which the second protection file, FicDTH, counts as well as FicConst.
bool FusibleBase(int b) { return b == 7 || b == 16 || (b >= 18 && b <= 20); }

QString FichiersProtection(const TRecCir& rec)
{
    const QString a = rec.CtrlX1.FicConst.text().trimmed();
    const QString b = rec.CtrlX1.FicDTH.text().trimmed();
    if (FusibleBase(rec.DataSais.ProtBase) && !b.isEmpty())
        return a + QStringLiteral(" et/ou ") + b;
    return a;
}

QString Texte123(const QString& files)
{
    // Without a name the placeholder and its blank go, never a literal "%s".
    return files.isEmpty() ? QStringLiteral("Le fichier de protection n'a pu être chargé.\rCalcul impossible.")
                           : QStringLiteral("Le fichier de protection %1 n'a pu être chargé.\rCalcul impossible.").arg(files);
}

// Rounding to 7 decimals lets 16.00000001 and 16 compare as equal, so calculation noise does not
// fail a setting.
double R7(double x) { return std::nearbyint(x * 1e7) / 1e7; }

// The first 12 characters of the protected length's text, the length of its field.
class TTexteLMax {
public:
    void Ajoute(QStringView v)
    {
        for (const QChar ch : v)
            if (FTaille < qsizetype(std::size(FTexte)))
                FTexte[FTaille++] = ch;
    }
    void Ajoute(QLatin1StringView v)
    {
        for (const char ch : v)
            if (FTaille < qsizetype(std::size(FTexte)))
                FTexte[FTaille++] = QLatin1Char(ch);
    }
    // Only valid while the text lives.
    QString Vue() const { return QString::fromRawData(FTexte, FTaille); }

private:
    // Characters past the twelfth are dropped silently: "1250 m (" takes 8, which leaves room for
    // a 3-character code and the closing parenthesis.
    QChar FTexte[12];
    qsizetype FTaille = 0;
};

// Runs `f` as the scope ends, however it ends.
template <class F>
struct TALaSortie {
    // Runs in a destructor, so an exception leaving f would end the program. A copy of the object
    // would run f a second time.
    F f;
    ~TALaSortie() { f(); }
};
template <class F>
TALaSortie(F) -> TALaSortie<F>;

} // namespace

// The log's own reasons come first. The number's text is used only when the log has none and
// IErreurCir is set, cut at the first \r, so 123 loses its "Calcul impossible." line.
QStringList RaisonsErreurCircuit(const TProjectDocument& doc, const TRecCir& rec)
{
    QStringList raisons = doc.RaisonsErreur(rec.DataSais.RepCir.text());
    if (raisons.isEmpty() && rec.IErreurCir != 0)
        if (const QString texte =
                TexteErreurCircuit(doc, rec.IErreurCir, &rec).section(QLatin1Char('\r'), 0, 0).trimmed();
            !texte.isEmpty())
            raisons << texte;
    return raisons;
}

// The code shown in a text is not always n: 27 displays C106 and 79 displays C117. `rec` is read
// for 123 only.
QString TexteErreurCircuit(const TProjectDocument& doc, int n, const TRecCir* rec)
{
    switch (n) {
    case 1:
    case 80:
        return QStringLiteral("Mode de pose incorrect (C80)");
    case 16:
        return QStringLiteral("Hors calcul (condition de protection des personnes) (C16)");
    case 27:
        return QStringLiteral("La consommation du circuit est absente ou incorrecte, ou un paramètre du récepteur est "
                              "incohérent (C106)");
    case 40:
        return QStringLiteral("Le nombre de conducteurs en parallèle calculé dépasse la limite fixée dans Pravelo");
    case 43:
        return Joint({"La section du conducteur de terre terminal est insuffisante.",
                      "La section du PE est trop faible (C43)", "La liaison comprend un câble hors catalogue (C66)",
                      "Le nombre de PE n'est pas en corrélation avec le nombre de câbles requis"});
    case 46:
        return QStringLiteral("Hors calcul (court-circuit) (C46)");
    case 48:
        return QStringLiteral("La section forcée du neutre est trop faible (C48)");
    case 49:
        return QStringLiteral("La section forcée est trop faible (C49)");
    case 51:
        return Joint({"La protection sélectionnée dans le TKR comporte des caractéristiques incorrectes ou n'existe pas "
                      "dans le catalogue de Pravelo",
                      "Erreur, protection inconnue (C51)", "Le calibre du fusible n'est pas compatible avec l'appareil",
                      "Le disjoncteur forcé ne répond plus aux conditions requises.",
                      "Erreur interne: Numéro du fusible erroné."});
    case 77:
        return QStringLiteral("La longueur de la canalisation préfabriquée est nulle ! (K4)");
    case 78:
        return QStringLiteral("Distance par rapport à l'origine > longueur de la canalisation préfabriquée (K5)");
    case 79:
        return QStringLiteral("Fichier de câble spécifié non trouvé (C117)");
    case 108:
        return QStringLiteral("Canalisation préfabriquée interdite.");
    case 109:
        return QStringLiteral("Transfo secours interdit.");
    case 118:
        return QStringLiteral("La protection forcée est incorrecte.");
    case 119:
        return QStringLiteral("La création d'un circuit sous jeu de barre est interdit sur cette distribution (C119)");
    case 123:
        return Texte123(rec ? FichiersProtection(*rec) : QString());
    case 124:
        return QStringLiteral("Tableau secours interdit.");
    case 125: {
        // The file name comes from the cable data currently loaded in FRecCan, not from a circuit
        // passed by the caller.
        const QString fic = doc.FRecCan.DtaCons ? doc.FRecCan.DtaCons->Cab.Fic.trimmed() : QString();
        return fic.isEmpty() ? QStringLiteral("Fichier câble non trouvé") : QStringLiteral("Fichier câble %1 non trouvé").arg(fic);
    }
    case 126:
        return QStringLiteral("La puissance de l'ASI est nulle (T12)");
    case 250:
        return QStringLiteral("La température ambiante est en dehors de la fourchette de températures d'usage du câble "
                              "sélectionné");
    case 255:
        return QStringLiteral("Erreur de composition du réseau vital.");
    case 256:
        return QStringLiteral("Erreur de composition du réseau vital, temps de fonctionnement insuffisant.");
    default:
        return {};
    }
}

void MessageErreurCalcul(TProjectDocument& doc, int n, const TRecCir& rec)
{
    int help = 0;
    QString text;
    // This table is also the filter: a number absent from it, such as 46 or 49, returns without a
    // log entry even though it has a text.
    switch (n) {
    case 27: help = 306; break;
    case 77: help = 404; break;
    case 78: help = 405; break;
    case 79: help = 317; break;
    case 80: help = 280; break;
    case 108: help = 308; break;
    case 109: help = 309; break;
    case 119: help = 319; break;
    case 123: help = 323; break;
    case 124: help = 324; break;
    case 125: help = 325; break;
    case 126: help = 512; break;
    default: return;
    }
    if (n == 123) {
        // Mode 3 silences the missing-file error. A fuse base lacking either of its two names gets
        // a general text, as there is no complete pair to name.
        if (rec.CtrlX1.ModeChoixProtec == 3)
            return;
        if (FusibleBase(rec.DataSais.ProtBase) &&
            (rec.CtrlX1.FicConst.text().trimmed().isEmpty() || rec.CtrlX1.FicDTH.text().trimmed().isEmpty()))
            text = QStringLiteral("Les fichiers Inter et/ou Fusible du circuit sont absents ou ne sont pas sélectionnés");
        else
            text = Texte123(FichiersProtection(rec));
    } else {
        text = TexteErreurCircuit(doc, n, &rec);
    }
    doc.Warning(rec.DataSais.RepCir.text(), text, help, mtError);
}

// The gG bases try their divisors in turn, each result deciding whether its own range applies: 8 A
// gives 3.81 with 2.1, 30 A gives 15.79 with 1.9, and 32 A, which would give 16.84 with 1.9, falls
// to 1.6 and gives 20. Other bases divide by 1.45, so 145 A gives 100. Bases 19 and 20 count as gG
// only if their loaded catalogue is dated after 2020.
float CalibreEquivalentI2(const TProjectDocument& doc, int protBase, double i2)
{
    bool gG = protBase == 7 || protBase == 9;
    if ((protBase == 19 || protBase == 20) && doc.FRecCan.DtaCons) {
        const TDtaCons& d = *doc.FRecCan.DtaCons;
        gG = AnneeEnteteDis((protBase == 19 ? d.FusGR : d.FusGS).Entete) > 2020;
    }
    if (!gG)
        return float(i2 / 1.45);
    if (i2 / 2.1 <= 4)
        return float(i2 / 2.1);
    if (i2 / 1.9 < 16)
        return float(i2 / 1.9);
    return float(i2 / 1.6);
}

void VerifIccMinDetecte(TProjectDocument& doc, TRecCir& rec)
{
    const uint8_t uc = rec.DataSais.ProtUC;
    // The fault current ID takes part only for ProtUC 1 and 6; elsewhere it goes in as 0.
    const float id = (uc == 1 || uc == 6) ? float(rec.CtrlX1.ID) : 0.0f;
    const float imin = MinPositif3(id, rec.CtrlX1.ICC1, rec.CtrlX1.ICC2Min);
    if (!(imin > 0) || !rec.IsCalcCC || !rec.IsCalcSI)
        return;
    const int fictive = doc.FRecCan.ProtFictiveCir;
    // The threshold is INCC for the fuse bases, otherwise INSUR, or the rating when INSUR is not
    // set. With INSUR 0 and a rating of 100 A, a minimum current of 80 A is reported, while
    // exactly 100 A is accepted.
    double seuil = 0;
    if (fictive == 7 || fictive == 19 || fictive == 20)
        seuil = rec.DataForc.INCC;
    else
        seuil = rec.DataForc.INSUR > 0 ? double(rec.DataForc.INSUR) : rec.DataForc.ProtCalibre;
    if (!(seuil > imin))
        return;
    const int b = rec.DataSais.ProtBase;
    // Bases 0 and 11 to 15, and bases 10, 16 and 18 with PosThermique 2, leave detection to the
    // upstream device; the message then says so and the state becomes 4 instead of 8.
    const bool propre = b != 0 && !(b >= 11 && b <= 15) && !((b == 10 || b == 16 || b == 18) && rec.PosThermique == 2);
    const QString msg = QStringLiteral("Le courant de court-circuit mini n'est pas détecté par la protection %1.");
    doc.Warning(rec.DataSais.RepCir.text(), msg.arg(propre ? QString() : QStringLiteral("en amont")), 0, mtError);
    rec.DataResult.EtatCir = propre ? 8 : 4;
}

uint8_t VerifReglageProtForcee(const TProjectDocument& doc, int b, uint8_t etat, int posThermique, double kSurC,
                               double ib, double insur, double incc, double calibre, double calibreDeclasse,
                               int modeChoix)
{
    if (etat != 0 || modeChoix == 3 || posThermique != 1)
        return etat;
    // The coefficient is cut, not rounded, to two decimals: 1.459 counts as 1.45, so 100 A
    // requires 145 A.
    const double ireq = ib * (std::trunc(kSurC * 100.0) / 100.0);
    if (doc.FRecCan.InterNonConf && (b == 7 || b == 11 || b == 16 || (b >= 18 && b <= 20)))
        return 8;
    if (b == 0 || (b >= 11 && b <= 15))
        return etat;
    if (b == 10)
        return R7(ireq) > R7(calibre) ? 8 : etat;
    if (b == 16 || b == 18)
        return R7(ireq) > R7(incc) ? 8 : etat;
    const double ref = insur > 0 ? insur : (calibre > 0 ? calibre : incc);
    // The small deduction lets a setting exactly equal to the rounded requirement pass.
    const double k = ArrondiReglage(b, false, ireq, ref) - 1e-6;
    if ((b >= 1 && b <= 5) || b == 17 || b == 6) {
        if (insur == 0 || (b != 6 && calibre == 0))
            return 8;
        // Bases 2 to 4 are compared through the derated rating, the others through the setting
        // itself. A derated rating of 0 ends in state 8.
        if (calibreDeclasse != 0) {
            const double v = (b >= 2 && b <= 4) ? calibreDeclasse : insur;
            if (k <= ArrondiReglage(b, false, v, insur))
                return etat;
        }
        return 8;
    }
    if (b == 7 || b == 19 || b == 20) {
        if (incc == 0 || calibre == 0)
            return 8;
        // The fuse must lie between need and rating: with a rounded need of 50 A and a rating of
        // 63 A, 63 passes and 40 gives 8.
        return (k <= incc && incc <= R7(calibre)) ? etat : 8;
    }
    if (b == 8 || b == 9) {
        if (insur == 0 || incc == 0)
            return 8;
        // Here the setting must cover the need without exceeding INCC.
        return (R7(insur) >= k && k <= R7(incc)) ? etat : 8;
    }
    return calibre != 0 ? etat : 8;
}

void VerifReglageSurcharge(TProjectDocument& doc, TRecCir& rec)
{
    if (rec.PosThermique == 3 || !rec.IsCalcSI)
        return;
    TRecCan& can = doc.FRecCan;
    const int b = rec.DataSais.ProtBase;
    const double insur = rec.DataForc.INSUR;
    const double ireq = double(rec.DataResult.IBC) * rec.DataHors.KSurC;
    const double ireqR = ArrondiReglage(b, false, ireq, insur);
    TCoefTempInput in;
    in.Marine = can.DefVar.IsTypeMarine;
    in.AmontKDeclFusA = rec.KDeclFus;
    const double k = GetCoefTempProt(in, can.ProtFictiveCir, false, false, rec.KDeclFus, rec.PosThermique);
    // A tolerance of 5 gives 1.05, the factor applied to the admissible current below.
    const double tol = 1.0 + doc.FOptCalc.OptCalcCab.TolInSurch / 100.0;
    const TCirResultForc& f = rec.DataForc;
    const bool longueur = rec.DataSais.Longueur > 0;

    // The neutral is judged first, and with a 6 % margin: one 25 mm² conductor is accepted up to a
    // theoretical 26.5 mm². Its state 4 then keeps the overload test below from running.
    if (can.VerifPENSurch && rec.DataResult.EtatCir == 0 && longueur && double(f.NBCN) * f.SN > 0) {
        const double kn = double(rec.DataSais.KT) * rec.DataSais.KN * rec.DataHors.KDesequil;
        const double i2 = rec.ConfHarmoV5.I2ProtNe;
        const double s = CalculSectionTheoIz(doc, SectionTheoInputCir(doc, rec, f.NBCN, kn, i2));
        if (i2 > 0 && s > double(f.NBCN) * 1.06 * f.SN)
            rec.DataResult.EtatCir = 4;
    }
    const double irthMax = rec.DataResult.IrthMax;
    if (rec.DataResult.EtatCir == 0 && longueur && b != 14 && b != 15) {
        if (b == 8 || b == 9) {
            const double w = ArrondiReglage(b, false, ireqR, f.ProtCalibre);
            // Bases 7, 19 and 20 match neither branch, so they get no overload verdict here.
            if (f.INCC < w - 1e-5 || insur > tol * irthMax)
                rec.DataResult.EtatCir = 8;
        } else if (!(b == 7 || b == 19 || b == 20)) {
            const double v = ArrondiReglage(b, false, insur, insur);
            const int pos = rec.PosThermique;
            // With INSUR rounded to 100 A, k 1 and a tolerance factor of 1.05, an IrthMax of 95 A
            // carries only 99.75 A and gives 8. Near-zero values are skipped because they give
            // nothing to compare.
            if (irthMax > 0.001 && v > 0.001 && !(pos >= 2 && pos <= 5) && v * k - 1e-5 > tol * irthMax)
                rec.DataResult.EtatCir = 8;
        }
    }
    // This test does not look at the current state, so its 8 replaces even a 4 set above. The
    // block may fall short by a hundred-thousandth: against 100 A, 99.999 still passes.
    if (b != 14 && b != 15) {
        const double fI2 = CalibreEquivalentI2(doc, can.ProtFictiveCir, rec.ConfHarmoV5.I2ProtNe);
        const int pn = rec.CtrlX1.ProtNeutre;
        if (rec.DataSais.TypeHarmoniq > 2 && (pn == 4 || pn == 12) &&
            rec.ConfHarmoV5.CalBlocCoupure < fI2 - fI2 * 0.001 / 100)
            rec.DataResult.EtatCir = 8;
    }
}


void CalculLMaxProtegee(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    // What the search changes comes back on every exit.
    const TRecCir sauve = rec;
    const bool ignorer = doc.FIgnorerAlerte;
    const bool noter = doc.FNoteRaisons;
    const bool les = can.LESnecessaire;
    const int32_t erreur = can.IErrDon;
    const bool enCours = can.IsCalcLMaxProtegeeEnCours;
    TTexteLMax texte;
    // Declared after the saved values and the text, so it is destroyed before them and can still
    // read them. The circuit must come back first, as that assignment also brings back the old
    // LMaxProtegee text.
    const TALaSortie restaure{[&] {
        rec = sauve;
        rec.CtrlX2.LMaxProtegee.setText(texte.Vue());
        doc.FIgnorerAlerte = ignorer;
        doc.FNoteRaisons = noter;
        can.LESnecessaire = les;
        can.IErrDon = erreur;
        can.IsCalcLMaxProtegeeEnCours = enCours;
    }};
    // The trials' messages are not the circuit's: neither shown nor kept as its reasons.
    doc.FIgnorerAlerte = true;
    doc.FNoteRaisons = false;
    can.IsCalcLMaxProtegeeEnCours = true;
    TCirResultForc& f = rec.DataForc;
    // With every count, section and the protection forced, the trials vary the length alone.
    f.NBCPHForce = f.SPHForce = f.NBCNForce = f.SNForce = f.NBCPEForce = f.SPEForce = f.ProtecForce = true;
    rec.CtrlX2.LMaxProtegee.setText(QString());

    const int longueur = rec.DataSais.Longueur;
    // Shorter circuits start with wider steps: 50 m gives 40 m, 3000 m gives the minimum of 2 m.
    int pas = longueur <= 0 ? 10 : 2 * std::max(1, int(std::lrint(1000.0 / longueur)));
    // The circuit was sized at its own length: that length is protected.
    int bon = std::max(0, longueur);
    int l = bon + pas;
    TErreursSignalees deja;
    // The trials change the circuit alone: how it is fed stays as stored.
    const TUpstreamReadsScope lectures;
    const TUpstreamImpedanceScope impedances;
    TChuteRefusee refusee;
    // `bon` is the longest length accepted so far and l stays above it. A pass advances by the
    // step; a failure halves the step and moves back, no lower than bon + 1. From 50 m with a true
    // limit of 100, the trials are 90, 130, 110, 100, 110, 105, 103, 102 and 101, whose failure
    // ends the search. Going beyond the maximum leaves the text empty.
    while (l <= kLongueurCircuitMax) {
        rec.DataSais.Longueur = int16_t(l);
        // Without this reset, the 49 left by the previous trial would fail this one too.
        can.IErrDon = 0;
        int critere = 0;
        if (rec.IsCalcDU) {
            if (l > bon + 1 && refusee.Revient(l, rec)) {
                // Back to the length that has just failed on the drop: it fails
                // again, and the next trial's drop check writes over all that
                // this one would write but the criterion. The trial that ends
                // the search (bon + 1) is always made.
                can.IErrDon = 49;
                rec.DataResult.Critere.setText(CodeCritereChute());
            } else {
                refusee.Avant(l, rec);
                CalculSectionDU(doc, rec, deja);
                if (can.IErrDon == 49)
                    refusee.Echec();
            }
            if (can.IErrDon == 49)
                critere = 4;
        }
        // The criteria run as drop, magnetic setting, short circuit, and the first to fail is the
        // one named in the text, the rest being skipped.
        if (critere == 0) {
            bool courbeB = false;
            VerifMagnetiqueSection(doc, rec, deja, courbeB);
            if (can.IErrDon == 49)
                critere = 3;
        }
        if (critere == 0) {
            bool suggere = false;
            CalculSectionCritereCC(doc, rec, suggere, deja);
            if (can.IErrDon == 49)
                critere = 1;
        }
        if (critere == 0) {
            bon = l;
            l += pas;
            continue;
        }
        if (l > bon + 1) {
            pas = std::max(1, pas / 2);
            l = std::max(bon + 1, l - pas);
            continue;
        }
        char chiffres[16];
        // l is bon + 1 at this point, so l - 1 is the last length that passed.
        const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, l - 1).ptr;
        texte.Ajoute(QLatin1StringView(chiffres, fin - chiffres));
        texte.Ajoute(u" m (");
        texte.Ajoute(CodeCritere(critere));
        texte.Ajoute(u")");
        break;
    }
}

// Skipping empty parts turns an empty answer into an empty list, so `defaut` is returned before
// last() is called. It also serves when the last circuit listed cannot be read.
int16_t DistOrigineDernierCirJdb(TProjectDocument& doc, const TRecCir& rec, int16_t defaut)
{
    const QStringList barres = doc.Circuits()
                                   .LstCirJdbAmont(rec.DataSais.TabAmont.text(), rec.DataSais.JdbAmont.text())
                                   .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    TRecCir derniere{};
    if (barres.isEmpty() || !doc.LitCir(barres.last(), derniere))
        return defaut;
    return derniere.DataSais.DistOrigine;
}

} // namespace fer
