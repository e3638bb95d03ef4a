/*
 * Decides whether the device upstream of a breaker can make up for its missing breaking capacity,
 * using manufacturers' tables from the catalogue folder. ChargeCoordinationDoc derives the table
 * names from the two manufacturer files and the voltage, and loads the tables into lists held in
 * the document's calculation record. AssoCandidat looks a candidate up in those lists, and
 * ChercheAssociation does so for one given device and records the reinforced-selectivity result.
 * The normal and backup sides share the lists, so loading must come before the look-ups and the
 * order of the sides matters.
 */
#include "protection/coordination_choice.h"

#include "calculation/c_amont.h"
#include "calculation/coordination_names.h"
#include "catalogues/catalogue_files.h"
#include "document/coordination_tables.h"
#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "platform/paths/stored_path.h"
#include "protection/choice_context.h"
#include "protection/fuse_choice.h"
#include "records/device_records.h"

#include <QFileInfo>
#include <cmath>
#include <utility>

namespace fer {

namespace {

QString WithoutExtension(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// The empty name is refused first, as it would otherwise stand for the folder itself.
bool ExistsInBase(const TChoiceContext& ctx, const QString& name)
{
    return !name.isEmpty() && !platform::findPathIgnoringCase(ctx.Files.RepBase + name).isEmpty();
}

// A file name as SameManufacturerFile compares it, in place: the characters
// before its first "a." and those after that "a" up to its last dot.
struct TManufacturerName {
    QStringView Head, Tail;
    qsizetype size() const { return Head.size() + Tail.size(); }
    QChar at(qsizetype i) const { return i < Head.size() ? Head[i] : Tail[i - Head.size()]; }
};

// The pieces of a plain ASCII name; false for any other text.
bool AsciiManufacturerName(const QString& s, TManufacturerName& out)
{
    qsizetype at = -1, dot = -1;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c >= 0x80)
            return false;
        if (c == u'.') {
            dot = i;
            // Only the first "a." counts, while dot moves on to the last one. For "xa.b.dis", at
            // is 1 and dot is 4, so Head is "x" and Tail ".b": the same "x.b" as the text version
            // gives.
            if (at < 0 && i > 0 && (s[i - 1] == u'a' || s[i - 1] == u'A'))
                at = i - 1;
        }
    }
    const QStringView v(s);
    // Once "a." is made ".", the last dot is the same character.
    if (at < 0)
        out = {dot < 0 ? v : v.left(dot), {}};
    else
        out = {v.left(at), v.mid(at + 1, dot - at - 1)};
    return true;
}

char16_t AsciiLower(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
}

// Two manufacturer files are the same when equal after the first "a." is
// made "." and the extension dropped, letter case ignored. Plain ASCII names
// are compared in place.
bool SameManufacturerFileText(const QString& a, const QString& b)
{
    const auto norm = [](QString s) {
        const int at = s.indexOf(QLatin1String("a."), 0, Qt::CaseInsensitive);
        if (at >= 0)
            s.replace(at, 2, QStringLiteral("."));
        return WithoutExtension(s).toLower();
    };
    return norm(a) == norm(b);
}

} // namespace

// "mera.dis" and "MER.dug" are the same manufacturer: both come down to "mer". One name with a
// non-ASCII character sends the pair to the text version, since AsciiLower folds A to Z alone.
bool SameManufacturerFile(const QString& a, const QString& b)
{
    TManufacturerName x, y;
    if (!AsciiManufacturerName(a, x) || !AsciiManufacturerName(b, y))
        return SameManufacturerFileText(a, b);
    if (x.size() != y.size())
        return false;
    for (qsizetype i = 0; i < x.size(); ++i)
        if (AsciiLower(x.at(i)) != AsciiLower(y.at(i)))
            return false;
    return true;
}

namespace {

bool SinglePhase(TContenu c)
{
    return c == TContenu::tcPNT || c == TContenu::tcPN || c == TContenu::tc1P || c == TContenu::tc1PT;
}

// The sister makers whose coordination tables are shared, by the maker's code
// of their files (the code trimmed, as its Latin-1 text would be).
enum class TSisterMaker { None, TEE, SCH };

// A header that cannot be found gives None, which leaves the file out of the table sharing.
TSisterMaker SisterMakerOf(TChoiceContext& ctx, const QString& file, int kind)
{
    TEnTeteDis header;
    if (!ChercheFicConst(ctx.Files, file, kind, header))
        return TSisterMaker::None;
    const auto space = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // 0x85 and 0xa0 are spaces in Latin-1; they are tested by value so that the result does
        // not hang on the C locale.
        return u == 0x20 || (u >= 0x09 && u <= 0x0d) || u == 0x85 || u == 0xa0;
    };
    QByteArrayView code(header.CodeConstrTKR);
    while (!code.isEmpty() && space(code.front()))
        code = code.sliced(1);
    while (!code.isEmpty() && space(code.back()))
        code.chop(1);
    if (code == QByteArrayView("TEE"))
        return TSisterMaker::TEE;
    return code == QByteArrayView("SCH") ? TSisterMaker::SCH : TSisterMaker::None;
}

// ExtraitChiffres(a) == ExtraitChiffres(b), told in place.
bool SameFirstDigits(QStringView a, QStringView b)
{
    // Gives the next digit and moves past it, or 0 at the end of the text; the digit '0' is a
    // non-zero character, so the two cannot be confused.
    const auto next = [](QStringView s, qsizetype& at) -> char16_t {
        for (; at < s.size(); ++at)
            if (s[at] >= u'0' && s[at] <= u'9')
                return s[at++].unicode();
        return 0;
    };
    qsizetype i = 0, j = 0;
    for (int n = 0; n < 2; ++n) {
        const char16_t x = next(a, i), y = next(b, j);
        if (x != y)
            return false;
        // Both texts ran out of digits together, so two names without a digit also match.
        if (x == 0)
            return true;
    }
    return true;
}

} // namespace

// Despite its name it keeps the extension: the folder and one final "a" of the base name are
// dropped and the rest put in lower case. "Rep/MERa.DUG" gives "mer.dug". A name that ends on its
// dot loses the dot.
QString ChangeExtFicBase(const QString& fileName)
{
    // The name after the last separator, cut at its last dot (as QFileInfo
    // cuts it), without building a file information per call.
    const QStringView name = QStringView(fileName).mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QStringView base = dot < 0 ? name : name.left(dot);
    const QStringView suffix = dot < 0 ? QStringView() : name.mid(dot + 1);
    if (base.endsWith(QLatin1Char('a'), Qt::CaseInsensitive))
        base.chop(1);
    // Built once; plain ASCII is put in lower case in place, any other text
    // as QString::toLower puts it.
    QString out;
    out.reserve(base.size() + 1 + suffix.size());
    out.append(base);
    if (!suffix.isEmpty())
        out.append(QLatin1Char('.')).append(suffix);
    bool ascii = true;
    for (const QChar c : std::as_const(out))
        ascii = ascii && c.unicode() < 0x80;
    if (!ascii)
        return out.toLower();
    for (QChar& c : out)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(char16_t(c.unicode() + ('a' - 'A')));
    return out;
}

// Stops at two digits: "A1b23" gives "12". SameFirstDigits has to keep the same limit.
QString ExtraitChiffres(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && out.size() < 2)
            out += c;
    return out;
}

// Voltages are grouped by table: base "mer" at 400 V with ".csr" gives "mer380.csr". 241 to 379 V
// and anything above 690 V have no table and give an empty name; below 219 V only ".cor" finds
// one.
QString NomTableParTension(const QString& base, int u, const QString& ext)
{
    QString code;
    if ((u >= 219 && u <= 240) || (ext.compare(QLatin1String(".cor"), Qt::CaseInsensitive) == 0 && u <= 240))
        code = QStringLiteral("220");
    else if (u >= 380 && u <= 415)
        code = QStringLiteral("380");
    else if (u >= 416 && u <= 440)
        code = QStringLiteral("440");
    else if (u >= 441 && u <= 690)
        code = QStringLiteral("690");
    return code.isEmpty() ? QString() : base + code + ext;
}

// Loads the tables of one extension for one upstream side into the document's shared lists. The
// result tells whether coordination applies to this side, not whether a table was found; callers
// who need that ask the lists.
bool ChargeTablesCoordination(TChoiceContext& ctx, const TCAmont& amont, int u, const QString& ficConst,
                              const QString& ext, std::uint8_t protBase, TContenu contenu)
{
    TCoordinationLists& l = CoordLists(ctx.Doc.FRecCan);
    const TOptCalcProt& opt = ctx.Options();
    // The normal side's earthing system rules even when the backup side is being loaded; the
    // side's own serves only when there is no normal one.
    const std::uint8_t schema = ctx.AmontN ? ctx.AmontN->FSchemaA : amont.FSchemaA;
    const bool it = schema == 1 || schema == 4;
    // Coordination needs a single upstream device rather than parallel ones, a KUA not above 1.1
    // and no battery supply. The option of the earthing system must also be on, unless automatic
    // choice is off, which waives both options.
    bool applies = amont.FData.NbreMaxProtParalA == 1 &&
                   ((opt.AvecCoordIT && it) || (opt.AvecCoord && !it) || !opt.AutomatProt) &&
                   !(amont.FData.KUA > 1.1) && !ctx.Battery();
    const bool cor = ext == QLatin1String(".cor"), csr = ext == QLatin1String(".csr"),
               sel = ext == QLatin1String(".sel");
    // Coordination and selectivity tables that do not apply are not named.
    if (!applies && (cor || csr))
        return false;
    QString aval = ChangeExtFicBase(ficConst);
    if (aval.isEmpty())
        return false;
    QString amontName = ChangeExtFicBase(amont.FData.FicProtA);
    // The coordination device's tables serve the coordination tables only.
    QString amontCoord = cor ? ChangeExtFicBase(amont.FData.FicProtCoorA) : QString();
    const bool selectivity = applies && opt.AvecSel == 1;
    // Sister manufacturers share the tables of one of them.
    if (SameFirstDigits(ficConst, amontName)) {
        const TSisterMaker codeAmont = SisterMakerOf(ctx, amont.FData.FicProtA, amont.FData.ProtCCA);
        const TSisterMaker codeAval = SisterMakerOf(ctx, ficConst, protBase);
        const bool pair = (codeAmont == TSisterMaker::TEE && codeAval == TSisterMaker::SCH) ||
                          (codeAmont == TSisterMaker::SCH && codeAval == TSisterMaker::TEE);
        if (pair) {
            // The SCH name is used for both sides whichever of them carries it. The coordination
            // name follows in the first case; in the second the two main names become equal and it
            // is not consulted.
            if (codeAval == TSisterMaker::SCH)
                amontName = amontCoord = aval;
            else
                aval = amontName;
        }
    }
    aval = WithoutExtension(aval);
    amontName = WithoutExtension(amontName);
    amontCoord = WithoutExtension(amontCoord);
    QString sqrt3Name;
    if (cor || csr) {
        // When the upstream manufacturer differs from the downstream one, the coordination
        // device's manufacturer gets its chance.
        if (cor && aval.compare(amontName, Qt::CaseInsensitive) != 0)
            amontName = amontCoord;
        // No common manufacturer: the lists are marked as discordant, which is kept apart from a
        // table file that is merely absent.
        if (aval.isEmpty() || amontName.isEmpty() || aval.compare(amontName, Qt::CaseInsensitive) != 0) {
            l.FListAssoSqrt3.Clear();
            l.FListAssoTNSqrt3.Clear();
            l.FListAssoSelecSqrt3.Clear();
            l.ListAsso.SetTablesDiscordantes(true);
            l.ListAssoTN.SetTablesDiscordantes(true);
            l.ListAssoSelec.SetTablesDiscordantes(true);
            return applies;
        }
        const QString root = aval;
        // The bare root has no dot, and the dot tests further down turn it into an empty name,
        // which clears the √3 lists. It thus stands for "no √3 table wanted".
        sqrt3Name = root;
        aval = NomTableParTension(root, u, ext);
        // A single-phase circuit may also need the table of the phase-to-phase voltage: 230 V
        // times √3 is 398.4, rounded to 398, hence the "380" table. From 400 V the product is 693,
        // beyond the last table, and the name is empty.
        if (schema != 2 && schema != 4 && SinglePhase(contenu))
            sqrt3Name = NomTableParTension(root, int(std::nearbyint(u * std::sqrt(3.0))), ext);
    } else if (sel) {
        if (!aval.isEmpty() && aval.compare(amontName, Qt::CaseInsensitive) == 0) {
            const QString atU = NomTableParTension(aval, u, ext);
            // A selectivity table missing for the voltage is replaced by the 400 V one, that is
            // the "380" file.
            aval = ExistsInBase(ctx, atU) ? atU : NomTableParTension(aval, 400, ext);
        } else {
            l.ListSelec.SetTablesDiscordantes(true);
        }
    }
    // The long name is sought only when the usual file is absent and both devices come from the
    // same manufacturer file. An empty answer or "$$$" leaves the usual name in place.
    if (!aval.isEmpty() && !amontName.isEmpty() &&
        SameManufacturerFile(ficConst, amont.FData.FicProtA) && !ExistsInBase(ctx, aval)) {
        // A table named in the project's table of long names.
        const QString longName = CoordFile(ctx.Doc).GetNomLong(aval, amont.FData.UnProtA, std::int16_t(u),
                                                               amont.FData.ContenuA, contenu);
        if (!longName.isEmpty() && longName != QLatin1String("$$$"))
            aval = longName;
    }
    // An unusable name clears the list rather than leaving it as it was, so that rows of an
    // earlier circuit are not read for this one.
    const auto load = [&](TListeCS& list, const QString& name) {
        // Only a plain file name of the base folder is read.
        if (name.isEmpty() || !name.contains(QLatin1Char('.')) || !TCatalogueFiles::IsPlainFileName(name))
            list.Clear();
        else
            list.LoadFromFile(ctx.Files.RepBase + name);
    };
    const auto withExt = [](const QString& name, const char* e) { return WithoutExtension(name) + QLatin1String(e); };
    // The TN table sits beside the ordinary one under the same root: "mer380.cor" goes with
    // "mer380.ctn".
    if (cor && applies) {
        load(l.ListAsso, aval);
        load(l.ListAssoTN, aval.isEmpty() ? QString() : withExt(aval, ".ctn"));
        if (!sqrt3Name.isEmpty()) {
            load(l.FListAssoSqrt3, sqrt3Name.contains(QLatin1Char('.')) ? sqrt3Name : QString());
            load(l.FListAssoTNSqrt3, sqrt3Name.contains(QLatin1Char('.')) ? withExt(sqrt3Name, ".ctn") : QString());
        }
    } else if (csr) {
        if (selectivity && !aval.isEmpty()) {
            load(l.ListAssoSelec, aval);
            if (!sqrt3Name.isEmpty())
                load(l.FListAssoSelecSqrt3, sqrt3Name.contains(QLatin1Char('.')) ? sqrt3Name : QString());
        } else {
            l.ListAssoSelec.SetTrouvee(false);
            l.FListAssoSelecSqrt3.SetTrouvee(false);
        }
    } else if (sel) {
        load(l.FListSubSelec, aval.isEmpty() ? QString() : withExt(aval, ".sbs"));
        load(l.ListSelec, aval);
    }
    return applies;
}

// Sets WithCoordN and WithCoordS, which ChercheAssociation later passes on as the permission to
// use the tables. The result is true in all cases; the flags carry the answer.
bool ChargeCoordinationDoc(TChoiceContext& ctx, int u, const QString& ficConst, const QString& ext,
                           std::uint8_t protBase, TContenu contenu)
{
    TRecCan& can = ctx.Doc.FRecCan;
    can.WithCoordN = ctx.AmontN && ChargeTablesCoordination(ctx, *ctx.AmontN, u, ficConst, ext, protBase, contenu);
    if (!ctx.AmontS) {
        // Without a backup upstream the backup flag repeats the normal one.
        can.WithCoordS = can.WithCoordN;
    } else if (ctx.AmontN && !SameManufacturerFile(ctx.AmontS->FData.FicProtA, ctx.AmontN->FData.FicProtA)) {
        // The lists have just been filled for the normal side, and a backup side of another
        // manufacturer would overwrite them, so it goes without coordination.
        can.WithCoordS = false;
    } else {
        can.WithCoordS = ChargeTablesCoordination(ctx, *ctx.AmontS, u, ficConst, ext, protBase, contenu);
    }
    return true;
}

// Tells whether an upstream device lets the candidate stand ikRequis. res is read as well as
// written: its fuse flags, AssoUtilisee and IcuLimitation count on entry.
bool AssoCandidat(const TChoiceContext& ctx, const TCAmont& amont, TResAssoPdc& res, double ikLimAmont, double ikLimCoor,
                  double ikRequis, const TDonDisjCir& candidate, bool avecAsso)
{
    TCoordinationLists& l = CoordLists(ctx.Doc.FRecCan);
    const double h = ikRequis;
    res.SelRenfTrouvee = false;
    const bool tn = ctx.TnStandard() && (ctx.AmontN ? ctx.AmontN->FSchemaA : amont.FSchemaA) == 3;
    const auto lookUp = [&](int selRenf, int asso, int coordTN) {
        const TAssoSelec s = l.ListAssoSelec.Value(selRenf, candidate.NoAssoSelRenf);
        // The reinforced-selectivity row wins only if it covers the whole requirement. With 20
        // required, a row of 15 is passed over and the ordinary table is read.
        if (s.PCAss > 0 && s.PCAss >= h) {
            res.IcuAsso = s.PCAss;
            res.LimSelRenf = s.LimSel;
            res.SelRenfTrouvee = true;
            return;
        }
        res.IcuAsso = l.ListAsso.IcuAss(asso, candidate.NoAsso);
        if (tn) {
            const double v = l.ListAssoTN.IcuAss(coordTN, candidate.NoCoordTN);
            // A positive TN figure replaces the ordinary one even when it is lower: 18 displaces
            // 25, and with 20 required the association then fails.
            if (v > 0)
                res.IcuAsso = v;
        }
    };
    if (avecAsso && !res.AmontFusible)
        lookUp(amont.FDataDisjA.NoAssoSelRenf, amont.FDataDisjA.NoAsso, amont.FDataDisjA.NoCoordTN);
    if (ctx.Options().FiliationFus) {
        // If the current left by the upstream fuse is within the candidate's own capacity, the
        // whole requirement counts as covered: 8 against a capacity of 10 gives 50 when 50 is
        // required. The coordination fuse is tried only if this gave nothing.
        if (res.AmontFusible && ikLimAmont <= candidate.PdcNom)
            res.IcuLimitation = h;
        if (res.IcuLimitation == 0 && res.CoordFusible && !res.AssoUtilisee && ikLimCoor <= candidate.PdcNom)
            res.IcuLimitation = h;
    }
    // The coordination device is looked up second, and only while the main upstream device has not
    // covered the requirement.
    if (!res.CoordFusible && (res.IcuAsso == 0 || res.IcuAsso < h) && avecAsso)
        lookUp(amont.FData.NoAssoRenfCoorA, amont.FData.NoAssoCoorA, amont.FData.NoAssoCoorTNA);
    // Partial figures are dropped to 0, so that any positive value left means full cover; the last
    // test relies on it.
    if (res.IcuAsso < h)
        res.IcuAsso = 0;
    if (res.IcuLimitation < h)
        res.IcuLimitation = 0;
    res.AssoUtilisee = res.IcuLimitation > 0 || res.IcuAsso > 0;
    return res.AssoUtilisee;
}

// Runs on lists and flags already set by ChargeCoordinationDoc. Side 3 is the backup, any other
// value the normal side. The results are reset first, so each early return leaves "no reinforced
// selectivity" behind.
void ChercheAssociation(TProjectDocument& doc, int side, const TTypDIS& dis, double capacity)
{
    TRecCan& can = doc.FRecCan;
    can.WithCoordSelRenf = false;
    can.LimFilSelRenfCir = 0;
    TChoiceContext ctx(doc);
    const TCoordinationLists& l = CoordLists(can);
    // In a TN system the TN table is enough by itself, even when the ordinary one was not found.
    const bool tnTable = l.ListAssoTN.Trouvee() && ctx.TnStandard() && ctx.SchemaA() == 3 && ctx.Options().AvecCoord;
    const bool backup = side == 3;
    const TCAmont* amont = backup ? ctx.AmontS : ctx.AmontN;
    if ((!l.ListAsso.Trouvee() && !tnTable) || !amont || IsFuseKind(amont->FData.ProtA))
        return;
    const TIkIcuIcm& f = backup ? can.GIkIcuIcmS : can.GIkIcuIcmN;
    // A device whose own capacity reaches the greatest fault current needs no association: 20
    // against 20 already returns here.
    if (!(capacity < f.IkMax))
        return;
    // Just the four fields that AssoCandidat reads are filled; if it comes to read another, it
    // must be set here too.
    TDonDisjCir d{};
    d.NoAsso = dis.NoAsso;
    d.NoAssoSelRenf = dis.NoAssoSelRenf;
    d.NoCoordTN = dis.NoCoordTN;
    d.PdcNom = capacity;
    TResAssoPdc res;
    AssoCandidat(ctx, *amont, res, f.IkLim, f.IkLimCoord, f.IkMax, d, backup ? can.WithCoordS : can.WithCoordN);
    can.WithCoordSelRenf = res.SelRenfTrouvee;
    can.LimFilSelRenfCir = res.SelRenfTrouvee ? res.LimSelRenf : 0;
}

} // namespace fer
