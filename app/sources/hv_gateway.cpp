/*
 * Turns the tables of an HV project into a tree of nodes and copies one chosen transformer into a
 * TMyRecHT. ChargerArbre builds four levels, configuration, upstream equipment, transformer and LV
 * board, then runs the parallel check and the colouring. The nodes sit in the flat list FNoeuds
 * and refer to each other by index through ParentIndex and Enfants, so a node keeps its position
 * once added. A transformer's Tag is 1 while it may be imported and 0 once it is ruled out.
 * Importable, RecupDataAffaireHT and ObjetHistorique take an index into that list, so ChargerArbre
 * has to run first.
 */
#include "sources/hv_gateway.h"

#include <optional>

#include "helpers/number_helpers.h"
#include "platform/rtl/format_settings.h"

#include <algorithm>
#include <cmath>

namespace fer {

TOuvreAffaireHT OuvreAffaireHT;

namespace {

// These readers do not fail: a missing column or a null gives 0, an empty text or false, so
// callers cannot tell an absent value from a real zero.
double reel(const QVariantMap& row, const char* colonne) { return row.value(QLatin1String(colonne)).toDouble(); }
int entier(const QVariantMap& row, const char* colonne) { return row.value(QLatin1String(colonne)).toInt(); }
QString texte(const QVariantMap& row, const char* colonne) { return row.value(QLatin1String(colonne)).toString(); }
bool vrai(const QVariantMap& row, const char* colonne) { return row.value(QLatin1String(colonne)).toBool(); }
// A value in kV (or MVA) in V (or kVA), truncated.
int32_t milliers(const QVariantMap& row, const char* colonne) { return int32_t(std::trunc(reel(row, colonne) * 1000)); }

// One text operand is enough to switch to text comparison, so the number 5 matches the text "5".
bool memeTexte(const QVariant& a, const QVariant& b)
{
    // Text comparisons of the project's database ignore letter case.
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
    return a == b;
}

// A number as the user reads it (his decimal separator).
QString nombreLocal(double v)
{
    // QString::number always produces '.', which is then swapped for the program-wide separator:
    // 17.5 becomes "17,5" when that separator is a comma.
    QString s = QString::number(v, 'g', 15);
    s.replace(QLatin1Char('.'), platform::FormatSettings().DecimalSeparator);
    return s;
}

// Exact equality on the stored values, with no tolerance: an Ucc of 4 against 4.01 already makes
// two transformers different.
bool transfosIdentiques(const TMyRecHT& a, const TMyRecHT& b)
{
    return a.PSource == b.PSource && a.UccOuXd == b.UccOuXd && a.Pkrt == b.Pkrt && a.CouplageTr == b.CouplageTr &&
           a.Schema == b.Schema;
}

} // namespace

// Compares part by part as integers, not as text, so "2.10" is above "2.8". A missing part counts
// as 0, which makes "2.8" equal to "2.8.0", and so does a part that is not a number.
int CompareVersions(const QString& a, const QString& b)
{
    const QStringList pa = a.trimmed().split(QLatin1Char('.')), pb = b.trimmed().split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        const int x = i < pa.size() ? pa.at(i).trimmed().toInt() : 0;
        const int y = i < pb.size() ? pb.at(i).trimmed().toInt() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool VerifVersionHT(const THVTableSource& source)
{
    // Only the first row is consulted. No row or a blank version is refused, 2.8 itself is
    // accepted.
    const QVector<QVariantMap> rows = source.Rows(QStringLiteral("AFFAIRE"));
    if (rows.isEmpty())
        return false;
    const QString ver = texte(rows.front(), "ver").trimmed();
    return !ver.isEmpty() && CompareVersions(ver, QStringLiteral("2.8")) >= 0;
}

// Record codes: 50 Hz is 1, 60 Hz is 2, and any other value, including the 0 of a missing column,
// is 0.
uint8_t CodeFrequenceHT(int hz) { return hz == 50 ? 1 : hz == 60 ? 2 : 0; }

QString NormeHTDuCode(int code)
{
    // Codes start at 1, hence the index code - 1: code 3 gives "NFC 13200 (2009)". The position in
    // the array is the code, so entries must not be reordered, and the bound 8 has to follow the
    // array's size.
    static const char* const noms[] = {"NFC 13200 (1987/1994)", "VDE 276",   "NFC 13200 (2009)",
                                       "IEC 60092",             "IEC 60092 Simplified", "IEC 60502",
                                       "NFC 13200 (2018)",      "IEC 60502 (2014)"};
    return code >= 1 && code <= 8 ? QString::fromLatin1(noms[code - 1]) : QString();
}

// Scans the whole table on each call and keeps the order of the rows. Callers depend on that
// order, since several of them let the last matching row win.
QVector<QVariantMap> THVGateway::Ou(const QString& table, const QString& colonne, const QVariant& valeur) const
{
    QVector<QVariantMap> out;
    for (const QVariantMap& r : FSource.Rows(table))
        if (memeTexte(r.value(colonne), valeur))
            out.append(r);
    return out;
}

// The parent has to be in the list already, because its child list is updated here. The node is
// taken by value, so the caller's own copy does not follow later changes; these go through the
// returned index. In a list of three nodes the new one gets index 3.
int THVGateway::Ajoute(TNoeudHT n)
{
    const int index = int(FNoeuds.size());
    if (n.ParentIndex >= 0)
        FNoeuds[n.ParentIndex].Enfants.append(index);
    FNoeuds.append(std::move(n));
    return index;
}

// The first matching row gives the name. An unknown mark gives an empty text, which ChargerArbre
// uses to decide whether a board is shown.
QString THVGateway::GetUserName(const QString& repere) const
{
    const QVector<QVariantMap> rows = Ou(QStringLiteral("EQUIPEMENTS"), QStringLiteral("Repere"), repere);
    return rows.isEmpty() ? QString() : texte(rows.front(), "des");
}

QString THVGateway::GetCableData(TNoeudHT& t) const
{
    // The link that ends at the transformer (the last one wins).
    QString idProt;
    // A reference into the node's own record, so the assignments below fill t directly. When no
    // link ends at the transformer, the cable keeps the values of the model record and the
    // returned protection identifier is empty.
    TRecCableHT& c = t.Rec.RecSelectHT.CableHT;
    for (const QVariantMap& r : Ou(QStringLiteral("LIAISONS"), QStringLiteral("Abouti"), t.Repere)) {
        t.Parent = t.Rec.Parent = texte(r, "Tenant");
        t.CableRepere = texte(r, "Repere");
        c.RepereCblHT.setText(t.CableRepere.left(50));
        c.AmeCableHT = uint8_t(entier(r, "TypeAme"));
        c.IsolantCableHT = uint8_t(entier(r, "Isolant"));
        c.DisposiCableHT = uint8_t(std::trunc(reel(r, "Disposition_Cond")));
        c.SCableHT = float(reel(r, "SPH"));
        c.NbrCondHT = uint8_t(entier(r, "nbcab"));
        c.FichierCableHT.setText(texte(r, "Catalogue").left(30));
        // The choice method decides which column names the cable: 1 takes the family identifier,
        // any other value the free label.
        c.FamilleCableHT.setText((entier(r, "MethodeChoix") == 1 ? texte(r, "IDFamilleMat") : texte(r, "Libelle")).left(30));
        c.SForceHT = vrai(r, "check1");
        c.NbCForceHT = vrai(r, "check2");
        c.Coeff_f1 = float(reel(r, "coef1"));
        c.Coeff_f2 = float(reel(r, "coef2"));
        c.Coeff_f3 = float(reel(r, "coef3"));
        c.Coeff_f4 = float(reel(r, "coef4"));
        c.Coeff_f5 = float(reel(r, "coef5"));
        c.Coeff_User = float(reel(r, "fu"));
        c.Coeff_fs = float(reel(r, "fs"));
        // The product is computed in double and narrowed once. With coef1 at 0.9, coef2 at 0.8 and
        // the other five factors at 1 it gives 0.72; a single missing factor reads as 0 and makes
        // the whole product 0.
        c.Coeff_Gbl = float(reel(r, "fs") * reel(r, "fu") * reel(r, "coef1") * reel(r, "coef2") * reel(r, "coef3") *
                            reel(r, "coef4") * reel(r, "coef5"));
        c.MdPHT.setText(texte(r, "modepose").left(4));
        c.LongueurCableHT = float(reel(r, "long"));
        // With 8.7, 15 and 17.5 and a comma as separator this gives "8,7/15(17,5) kV". The text is
        // cut to 25 characters.
        c.USpecifHT.setText(QStringLiteral("%1/%2(%3) kV")
                                .arg(nombreLocal(reel(r, "U0")), nombreLocal(reel(r, "Un")), nombreLocal(reel(r, "Umax")))
                                .left(25));
        c.TempAmbHT = float(reel(r, "TempMin"));
        idProt = texte(r, "IDProt1");
    }
    return idProt;
}

void THVGateway::GetProtData(TNoeudHT& t, const QString& idProt) const
{
    TRecProtHT& p = t.Rec.RecSelectHT.ProtHT;
    // Without a matching row the protection keeps the values copied from the model record; with
    // several, the last one wins.
    for (const QVariantMap& r : Ou(QStringLiteral("PROTECTIONS"), QStringLiteral("ID"), idProt)) {
        t.Rec.TFoncHTMax = int16_t(std::trunc(reel(r, "tcoupure")));
        p.RepereProtHT.setText(texte(r, "Repere").left(50));
        // The table's number is cast straight to the enumeration, so the two numberings have to
        // agree.
        p.NatProtHT = TNatProtHT(uint8_t(entier(r, "TypeProt")));
        p.CalibreFusHT = float(reel(r, "Calibre"));
        p.FicFusHT.setText(texte(r, "ficCourbe").left(50));
        p.FabProtHT.setText(texte(r, "FabricantCellule").left(50));
        p.ModelProtHT.setText(texte(r, "ModeleCellule").left(50));
        p.GammeProtHT.setText(texte(r, "GammeCellule").left(50));
    }
}

void THVGateway::ChargerArbre(const TMyRecHT& modele, const QString& configSel, const QString& posteSel)
{
    // Old indices mean nothing after this, so the selection is reset along with the list.
    FNoeuds.clear();
    FChoisi = -1;
    static const char* const schemas[] = {"ITSN", "TT", "TN", "ITAN"};
    static const char* const couplages[] = {"Dyn", "Yyn", "Dzn"};
    // Filtered once, before the loop, and reused for each configuration. UsVide is in kV, so only
    // transformers with a no-load voltage of at most 1000 V remain.
    const QVector<QVariantMap> transfos = [this] {
        QVector<QVariantMap> l;
        for (const QVariantMap& r : FSource.Rows(QStringLiteral("EQ_TRANSFOS")))
            if (reel(r, "UsVide") <= 1)
                l.append(r);
        return l;
    }();
    for (const QVariantMap& conf : FSource.Rows(QStringLiteral("CONFIG_PARAM"))) {
        TNoeudHT config;
        config.Repere = config.Config = texte(conf, "Code");
        config.Colonnes = {texte(conf, "Titre")};
        // With "L1+L3", the transformers fed by links L1 and L3 are left out of this
        // configuration. The later contains test is case-sensitive, unlike the database
        // comparisons.
        const QStringList references = texte(conf, "valeurs").split(QLatin1Char('+'));
        const int indexConfig = Ajoute(config);
        for (const QVariantMap& tr : transfos) {
            TNoeudHT t;
            t.Rec = modele;
            t.TypeNode = t.Rec.TypeNode = 1;
            t.Tag = t.Rec.Tag = 1;
            t.Rec.Color = Qt::white;
            t.Config = config.Config;
            t.Repere = t.Rec.Repere = texte(tr, "Repere");
            TMyRecHT& m = t.Rec;
            m.RecSelectHT.IbTrHT = float(reel(tr, "InTraP"));
            m.UnQ = milliers(tr, "Tension");
            // The table gives MVA and the record holds kVA: 0.63 becomes 630. The voltages go from
            // kV to V in the same way, 20 to 20000.
            m.PSource = int16_t(milliers(tr, "Pn"));
            m.UVideTransfo = int16_t(milliers(tr, "UsVide"));
            m.Pkrt = float(reel(tr, "pertes"));
            m.UccOuXd = float(reel(tr, "Ucc"));
            const int prim = entier(tr, "schema_prim"), sec = entier(tr, "schema_sec");
            // Only two pairs are recognised: primary 2 with secondary 2 gives 2 (Yyn), primary 1
            // with secondary 3 gives 3 (Dzn). Every other pair counts as 1 (Dyn).
            m.CouplageTr = prim == 2 && sec == 2 ? 2 : prim == 1 && sec == 3 ? 3 : 1;
            const int regime = entier(tr, "regime_neutre_sec");
            if (regime == 1) {
                m.Schema = 1;
            } else if (regime == 2) {
                m.Schema = 3;
            } else if (regime == 3 || regime == 4) {
                // An impedance-earthed neutral: TN-S with its impedance.
                m.Schema = 3;
                m.NatureAlim = TContenu::tc3PNT;
                m.IsTnsImpedant = true;
                m.RnTns = float(reel(tr, "R2_neutre"));
                m.XnTns = float(reel(tr, "X2_neutre"));
            } else {
                m.Schema = uint8_t(regime);
            }
            m.Catalogue = texte(tr, "Catalogue");
            m.TechnoTransfo = uint8_t(entier(tr, "TypTransfo"));
            m.RecSelectHT.TransfoHT.TeHT = float(reel(tr, "Te"));
            m.RecSelectHT.TransfoHT.NeHT = float(reel(tr, "Ne"));
            // Called before the exclusion test because it fills in CableRepere and Parent. An
            // excluded transformer is dropped before any node is added, so an equipment whose
            // transformers are all excluded does not appear.
            const QString idProt = GetCableData(t);
            // A transformer whose link the configuration lists is not in it.
            if (references.contains(t.CableRepere))
                continue;
            GetProtData(t, idProt);
            // The upstream equipment's node in this configuration.
            int equipement = -1;
            for (const int e : FNoeuds[indexConfig].Enfants)
                if (FNoeuds[e].Repere.compare(t.Parent, Qt::CaseInsensitive) == 0)
                    equipement = e;
            // Created at its first transformer and found again for the next ones, so each
            // equipment appears once per configuration. An index is kept rather than a reference,
            // because appending to FNoeuds may move its elements.
            if (equipement < 0) {
                TNoeudHT eq;
                eq.Repere = t.Parent;
                eq.Config = config.Config;
                eq.Colonnes = {GetUserName(t.Parent)};
                eq.ParentIndex = indexConfig;
                equipement = Ajoute(eq);
            }
            // The LV board the transformer feeds, and its service voltage.
            TNoeudHT tgbt;
            for (const QVariantMap& r : Ou(QStringLiteral("LIAISONS"), QStringLiteral("Tenant"), t.Repere))
                tgbt.Repere = texte(r, "Abouti");
            const QString designationTgbt = tgbt.Repere.isEmpty() ? QString() : GetUserName(tgbt.Repere);
            // A board without a user name is treated as absent: the service voltage is not read
            // and no board node is added below.
            if (!designationTgbt.isEmpty())
                for (const QVariantMap& r : Ou(QStringLiteral("EQ_NOEUDS"), QStringLiteral("Repere"), tgbt.Repere))
                    m.UTransfo = int16_t(milliers(r, "Tension"));
            const QString designation = GetUserName(t.Repere);
            m.RecSelectHT.ReperePosteHT.setText(designation.left(25));
            t.Colonnes = {designation,
                          m.UTransfo > 0 ? QStringLiteral("%1 V").arg(m.UTransfo) : QString(),
                          m.UVideTransfo > 0 ? QStringLiteral("%1 V").arg(m.UVideTransfo) : QString(),
                          QStringLiteral("%1 kVA").arg(m.PSource),
                          QStringLiteral("%1 %").arg(ShownDecimal(m.UccOuXd, 2)),
                          m.Schema >= 1 && m.Schema <= 4 ? QLatin1String(schemas[m.Schema - 1]) : QString(),
                          m.CouplageTr >= 1 && m.CouplageTr <= 3 ? QLatin1String(couplages[m.CouplageTr - 1]) : QString(),
                          QStringLiteral("%1 kW").arg(ShownDecimal(m.Pkrt, 2))};
            t.ParentIndex = equipement;
            const QString poste = m.RecSelectHT.ReperePosteHT.text();
            // Ajoute stores a copy of t, so its record and columns have to be complete by now; m
            // still refers to the local t, not to the stored node.
            const int index = Ajoute(t);
            if (!designationTgbt.isEmpty()) {
                tgbt.TypeNode = 2;
                tgbt.Parent = t.Repere;
                tgbt.Config = config.Config;
                tgbt.Colonnes = {designationTgbt};
                tgbt.ParentIndex = index;
                Ajoute(tgbt);
            }
            // The post name was cut to 25 characters when stored, so posteSel must be cut the same
            // way to match. The configuration ignores letter case, the post name does not. If
            // several nodes match, the last one is kept.
            if (!configSel.isEmpty() && config.Config.compare(configSel, Qt::CaseInsensitive) == 0 && poste == posteSel)
                FChoisi = index;
        }
    }
    // The order matters: the parallel check moves transformers of one board next to each other,
    // and the colouring alternates along that final order.
    VerifTransfoParallele2();
    ColoreNoeuds();
}

QColor GrisHT() { return QColor(128, 128, 128); }
QColor ArgentHT() { return QColor(192, 192, 192); }

// A transformer that has been ruled out is shown in silver whatever colour ColoreNoeuds gave it.
QColor CouleurFondHT(const TNoeudHT& n) { return n.Tag == 0 ? ArgentHT() : n.Color; }

void THVGateway::ColoreNoeuds()
{
    for (TNoeudHT& equipement : FNoeuds) {
        // Type 0 covers both configurations and equipment; only equipment has a parent, so the
        // second test skips the configurations.
        if (equipement.TypeNode != 0 || equipement.ParentIndex < 0)
            continue;
        // Starting from silver makes the first transformer grey. With A and B on one board and C
        // on another, A is grey, B takes the same grey and C turns silver.
        QColor precedente = ArgentHT();
        const QVector<int>& l = equipement.Enfants;
        for (qsizetype i = 0; i < l.size(); ++i) {
            TNoeudHT& t = FNoeuds[l[i]];
            if (t.TypeNode != 1)
                continue;
            const QString tgbt = TgbtDe(l[i]);
            std::optional<QColor> couleur;
            // Looks back for an earlier transformer on the same board, whose colour is then
            // reused. Without a board there is nothing to share, and the colour simply alternates.
            for (qsizetype j = i - 1; j >= 0 && !couleur && !tgbt.isEmpty(); --j)
                if (FNoeuds[l[j]].TypeNode == 1 && TgbtDe(l[j]).compare(tgbt, Qt::CaseInsensitive) == 0)
                    couleur = FNoeuds[l[j]].Color;
            t.Color = couleur ? *couleur : (precedente == ArgentHT() ? GrisHT() : ArgentHT());
            precedente = t.Color;
            for (const int b : t.Enfants)
                FNoeuds[b].Color = t.Color;
        }
    }
}

void THVGateway::VerifTransfoParallele2()
{
    const auto tgbtDe = [this](int t) { return TgbtDe(t); };
    // Keeps three copies in step: the node's tag, the one in its record, and that of the board
    // below, which Importable tests when the user picks the board.
    const auto marque = [this](int t, uint8_t tag) {
        FNoeuds[t].Tag = FNoeuds[t].Rec.Tag = tag;
        for (const int b : FNoeuds[t].Enfants)
            FNoeuds[b].Tag = tag;
    };
    for (TNoeudHT& equipement : FNoeuds) {
        if (equipement.TypeNode != 0 || equipement.ParentIndex < 0)
            continue;
        QVector<int>& l = equipement.Enfants;
        for (qsizetype i = 0; i < l.size(); ++i) {
            const QString tgbt = tgbtDe(l[i]);
            if (tgbt.isEmpty())
                continue;
            for (qsizetype j = i + 1; j < l.size(); ++j) {
                if (tgbtDe(l[j]).compare(tgbt, Qt::CaseInsensitive) != 0)
                    continue;
                // Two transformers feed the board in parallel: only identical ones can be imported.
                if (transfosIdentiques(FNoeuds[l[i]].Rec, FNoeuds[l[j]].Rec)) {
                    // The exclusion spreads: if A was ruled out because it differs from B, a later
                    // C identical to A is ruled out too, so the board is not imported with part of
                    // its group.
                    if (FNoeuds[l[i]].Tag == 0)
                        marque(l[j], 0);
                } else {
                    marque(l[i], 0);
                    marque(l[j], 0);
                }
                // The second one next to the first.
                if (j != i + 1) {
                    // With children A, B, C, D where A and D share a board, the order becomes A,
                    // D, B, C. The element that slides into position j was already examined, so
                    // the loop skips nothing. Only the child list changes, the node indices stay
                    // valid.
                    const int n = l.takeAt(j);
                    l.insert(i + 1, n);
                }
            }
        }
    }
}

QString THVGateway::TgbtDe(int transfo) const
{
    // ChargerArbre gives a transformer at most one child, its board, so the first child is enough.
    // An empty result means no named board.
    const QVector<int>& e = FNoeuds[transfo].Enfants;
    return e.isEmpty() ? QString() : FNoeuds[e.front()].Repere;
}

bool THVGateway::Importable(int noeud) const
{
    if (noeud < 0 || noeud >= FNoeuds.size())
        return false;
    const TNoeudHT& n = FNoeuds[noeud];
    return (n.TypeNode == 1 || n.TypeNode == 2) && n.Tag == 1;
}

bool THVGateway::RecupDataAffaireHT(int noeud, TMyRecHT& rec, QStringList* erreurs) const
{
    if (!Importable(noeud))
        return false;
    // A board stands for the transformer above it, so both selections import the same record. When
    // the node is not importable, rec is left untouched.
    const int t = FNoeuds[noeud].TypeNode == 2 ? FNoeuds[noeud].ParentIndex : noeud;
    const TNoeudHT& transfo = FNoeuds[t];
    // Replaces the whole record, so anything the caller had put in rec is lost; the project-level
    // values are then laid over this copy.
    rec = transfo.Rec;
    rec.RecSelectHT.ckFerlanHT = 1;
    // The short-circuit powers at the upstream equipment in the configuration.
    for (const QVariantMap& r : Ou(QStringLiteral("RESULTAT_PCC"), QStringLiteral("Repere"), transfo.Parent))
        if (memeTexte(r.value(QStringLiteral("Config")), transfo.Config)) {
            rec.PccHTMin = reel(r, "Skmin");
            rec.PccHTMax = reel(r, "S2kmax");
        }
    const QVector<QVariantMap> affaire = FSource.Rows(QStringLiteral("AFFAIRE"));
    if (!affaire.isEmpty()) {
        rec.Frequence = CodeFrequenceHT(entier(affaire.front(), "Frequence"));
        rec.RecSelectHT.NormeHT.setText(NormeHTDuCode(entier(affaire.front(), "IDNormeModesPose")).left(50));
    }
    // The link's results; a row that cannot be read is reported and skipped.
    TRecSelectiviteHT& h = rec.RecSelectHT;
    for (const QVariantMap& r : Ou(QStringLiteral("RESULTAT_CONF"), QStringLiteral("Repere"), transfo.CableRepere)) {
        bool ok = true;
        // Accumulates into ok, so one bad value condemns the row. A null is accepted and counts as
        // 0; text that is not a number, or a value that is not finite, is refused.
        const auto nombre = [&](const char* c) {
            bool lu = false;
            const double v = r.value(QLatin1String(c)).toDouble(&lu);
            ok = ok && (lu || r.value(QLatin1String(c)).isNull()) && std::isfinite(v);
            return v;
        };
        // All six numbers are read before any field is assigned, so a refused row leaves no
        // half-updated result. The function still returns true, and the caller learns of the
        // problem only through erreurs, which may be null.
        const double condSurch = nombre("CondSurch"), izResultat = nombre("IzResultat"), izCorrige = nombre("IzCorrige"),
                     condContr = nombre("CondContr"), k = nombre("K"), ik = nombre("Ik");
        if (!ok) {
            if (erreurs)
                erreurs->append(QStringLiteral("Résultat illisible pour la liaison %1").arg(transfo.CableRepere));
            continue;
        }
        h.ResCondSurch.setText(texte(r, "ResCondSurch").left(50));
        h.CondSurchHT = uint8_t(condSurch);
        h.IZResultHT = float(izResultat);
        h.IZCorrigeHT = float(izCorrige);
        h.ResContrTh.setText(texte(r, "ResContrTh").left(50));
        h.CondContrHT = uint8_t(condContr);
        h.CableHT.Coeff_K = float(k);
        h.IkHT = float(ik);
    }
    // The identical transformers of the equipment feeding the same board run in parallel.
    rec.NbSourceMax = 1;
    const QVector<int>& freres = FNoeuds[transfo.ParentIndex].Enfants;
    const auto tgbtDe = [this](int n) { return TgbtDe(n); };
    const QString tgbt = tgbtDe(t);
    // Starts from 1 for the transformer itself and adds each sibling on the same board that is
    // still importable: three identical ones give 3. No new comparison is needed, since
    // VerifTransfoParallele2 has cleared the tag of groups that differ.
    if (!tgbt.isEmpty())
        for (const int f : freres)
            if (f != t && FNoeuds[f].Tag == 1 && tgbtDe(f).compare(tgbt, Qt::CaseInsensitive) == 0)
                ++rec.NbSourceMax;
    return true;
}

QString THVGateway::ObjetHistorique(int noeud) const
{
    if (noeud < 0 || noeud >= FNoeuds.size())
        return {};
    const TNoeudHT& n = FNoeuds[noeud];
    // For a transformer, column 0 is its designation and column 3 its power, as in "C1, T1, 630
    // kVA". Nodes with a single column have no column 3, and value() then gives an empty text
    // instead of failing.
    return QStringLiteral("%1, %2, %3").arg(n.Config, n.Colonnes.value(0), n.Colonnes.value(3)).left(100);
}

} // namespace fer
