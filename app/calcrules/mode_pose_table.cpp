/*
 * Reads a standard's grouping-factor file into tables and answers the lookups of the reduction
 * factors made on them. Loading splits the file into name=value lines, finds the run of lines for
 * each tag and parses them; a bad number stops it, is reported and sets FErreurFatale. Most
 * lookups depend on a current installation method, FNumPose, which GetLigModePose sets and which
 * users of the same table share, so select the method before asking for a factor. Where a table
 * gives no answer, the factor is 1. The document owns one table, replaced when another standard is
 * asked for.
 */
#include "calcrules/mode_pose_table.h"

#include "document/project_document.h"
#include "helpers/data_file_faults.h"
#include "helpers/message_dialogs.h"
#include "platform/files/open_file.h"
#include "platform/paths/stored_path.h"
#include "services/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace fer {

namespace {

// The tags of the factor tables, in the order of TTableProx.
const char* const kTags[] = {"TAB52L",         "TAB52GK",          "TAB52GN",          "TAB52GQ",
                             "TAB52GL",        "TAB52GM",          "TAB52GFGG",        "TAB52FMHJ",
                             "TAB52FMHNJ",     "TAB52FMVJ",        "TAB52FMVNJ",       "TAB52FMJ",
                             "TAB52FMNJ",      "TAB52FMONO31HJ",   "TAB52FMONOVJ",     "TAB52FMONOHJ",
                             "TAB52FMONO31HNJT", "TAB52FMONO31VNJT", "TAB52FMONONJT"};
// This checks the number of tags, not their order: a tag moved without its TTableProx entry would
// fill the wrong table.
static_assert(sizeof kTags / sizeof kTags[0] == std::size_t(TTableProx::Count));

// Upper bound on the values kept from one line, whatever its length.
constexpr int kMaxChamps = 501;

// Carries a parsing error from the field readers up to the catch in ChargeFichier, with its text
// in UTF-8.
class EConversion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using TLignes = std::vector<std::pair<QString, QString>>;

// A line without "=" becomes a name with an empty value. A file that cannot be opened gives no
// lines, which ChargeFichier then reports as an empty file.
TLignes LitLignes(const QString& path)
{
    QFile f(path);
    TLignes lines;
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return lines;
    const QByteArray bytes = f.readAll();
    // UTF-8 (with or without its mark) when it decodes cleanly, else the ANSI code page.
    auto utf8 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    // Left in place, the mark would be part of the first name and its tag would not match.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            lines.emplace_back(line, QString());
        else
            lines.emplace_back(line.left(eq), line.mid(eq + 1));
    }
    // The newline ending the file makes split return one more empty piece, which is not a line.
    if (!lines.empty() && lines.back().first.isEmpty() && lines.back().second.isEmpty())
        lines.pop_back();
    return lines;
}

// The first line whose name begins with the tag (letter case aside); 0 when none.
std::size_t ChercheTable(const TLignes& lines, const QString& tag)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].first.startsWith(tag, Qt::CaseInsensitive))
            return i;
    return 0;
}

// The field up to the next tab (the rest is kept in `value`); an empty field
// and, outside the text fields, one holding a space read "0"; the last field
// is the trimmed rest.
QString ExtraitChamp(QString& value, bool texte = false)
{
    // Consumes `value` from the left: "12", tab, tab, "7" gives "12", "0", "7" in three calls.
    // Once the text is used up a further call gives an empty string, not "0", and Entier refuses
    // it, so a method line with missing fields stops the load.
    const qsizetype tab = value.indexOf(QLatin1Char('\t'));
    QString field;
    if (tab < 0) {
        field = value.trimmed();
        value.clear();
        return field;
    }
    field = value.left(tab);
    value = value.mid(tab + 1);
    if (field.isEmpty() || (!texte && field.contains(QLatin1Char(' '))))
        field = QStringLiteral("0");
    return field;
}

int Entier(const QString& field)
{
    bool ok = false;
    const int v = field.toInt(&ok);
    if (!ok)
        throw EConversion(QStringLiteral("'%1' is not a valid integer value").arg(field).toStdString());
    return v;
}

double Reel(QString field)
{
    field.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = field.toDouble(&ok);
    if (!ok)
        throw EConversion(QStringLiteral("'%1' is not a valid floating point value").arg(field).toStdString());
    return v;
}

// A grouping factor reduces a capacity, or leaves it: (0, 1.5] only.
double Facteur(const QString& field)
{
    const double v = Reel(field);
    // Written as a negated range so that a NaN is refused as well.
    if (!(v > 0 && v <= 1.5))
        throw EConversion(QStringLiteral("le coefficient %1 est hors de ]0 ; 1,5]").arg(field).toStdString());
    return v;
}

// Judges by the first character alone: a leading tab or 0 marks an unused line. It ends the list
// of methods, but only leaves an empty row in a factor table.
bool DebutVide(const QString& value)
{
    return value.isEmpty() || value.front() == QLatin1Char('\t') || value.front() == QLatin1Char('0');
}

TModeDePose LitModeDePose(QString value)
{
    TModeDePose m;
    m.Pose = ExtraitChamp(value, true);
    // The order of these pointers is the order of the fields in the file. With the code before
    // them and the three fields after, they make the 19 fields; moving one shifts values into the
    // wrong members without any error.
    int* const entiers1[] = {&m.M_pvc3, &m.M_pvc2,     &m.M_pr3,    &m.M_pr2,     &m.U_pvc3,   &m.U_pvc2, &m.U_pr3,
                             &m.U_pr2,  &m.Difficulte, &m.Aerien,   &m.Goulotte,  &m.Conduit,  &m.Cani_Enter,
                             &m.Divers, &m.Cable};
    for (int* p : entiers1)
        *p = Entier(ExtraitChamp(value));
    m.PseCompatib = ExtraitChamp(value, true);
    m.LiCoefJoint = Entier(ExtraitChamp(value));
    m.AvecCouche = Entier(ExtraitChamp(value));
    return m;
}

// The row stops at the first empty or zero field: "1", "0,85", "0,7", "0", "0" gives {1, 0.85,
// 0.7}. Lookups that cap their column at the row's length therefore fall on a real factor.
std::vector<double> LitLigneCoef(QString value)
{
    std::vector<double> row;
    if (DebutVide(value))
        return row;
    while (int(row.size()) < kMaxChamps) {
        // Looked at before the extraction, which removes the tab from `value`.
        const bool dernier = !value.contains(QLatin1Char('\t'));
        const QString field = ExtraitChamp(value);
        if (field.isEmpty() || field == QLatin1String("0"))
            break;
        row.push_back(Facteur(field));
        if (dernier)
            break;
    }
    return row;
}

// T[row][col] with the column capped at the row's last value; 1 for an empty row.
double Valeur(const TTab2Double& t, std::size_t row, int col)
{
    // Only the column is bounded here: callers must pass an existing row. With {1, 0.85, 0.7},
    // column 5 reads 0.7.
    const std::vector<double>& r = t[row];
    if (r.empty() || col < 0)
        return 1;
    return r[std::size_t(std::min<int>(col, int(r.size()) - 1))];
}

int CodeNorme(const TProjectDocument* doc) { return doc != nullptr ? doc->FRecCan.DefVar.CODE_NORME : 0; }

bool NormeReference(const TProjectDocument* doc)
{
    const int c = CodeNorme(doc);
    return c == 122 || c == 123 || c == 234 || c == 235;
}

bool In(const QString& v, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (v.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// FNorme is set even when the file is missing, so TabModePose finds this empty table again instead
// of rebuilding it, and repeating the warning, at each call.
TModePose::TModePose(const QString& fileName, TProjectDocument* doc) : FCurDoc(doc), FNorme(QFileInfo(fileName).completeBaseName())
{
    if (QFileInfo::exists(fileName)) {
        ChargeFichier(fileName);
    } else {
        const QString text = QStringLiteral("Fichier des coef. de proximité %1 non trouvé").arg(fileName);
        if (FCurDoc != nullptr)
            FCurDoc->Warning(QString(), text, 0, mtWarning);
    }
}

void TModePose::ChargeFichier(const QString& fileName)
{
    const TLignes lines = LitLignes(fileName);
    try {
        const QString fg = QStringLiteral("TAB52FG");
        const std::size_t first = ChercheTable(lines, fg);
        if (first != 0) {
            FHasModes = true;
            for (std::size_t i = first;
                 i < lines.size() && lines[i].first.contains(fg) && !DebutVide(lines[i].second); ++i)
                FPTabModePose.push_back(LitModeDePose(lines[i].second));
        }
        const QString m = QStringLiteral("TAB52M");
        // ChercheTable gives 0 for an absent tag; the name test on that line then ends the loop at
        // once. The factor tables below rely on the same test.
        for (std::size_t i = ChercheTable(lines, m); i < lines.size() && lines[i].first.contains(m); ++i)
            FCoef52M.push_back(Facteur(lines[i].second.trimmed()));
        for (std::size_t t = 0; t < std::size_t(TTableProx::Count); ++t) {
            const QString tag = QLatin1String(kTags[t]);
            // Empty rows are kept too, so a row's index stays its line's distance from the first
            // line of the table.
            for (std::size_t i = ChercheTable(lines, tag); i < lines.size() && lines[i].first.contains(tag); ++i)
                FTables[t].push_back(LitLigneCoef(lines[i].second));
        }
        // An empty file, or one that holds no table at all (random bytes,
        // another kind of file): every factor would read 1.
        bool any = FHasModes || !FCoef52M.empty();
        for (const TTab2Double& t : FTables)
            any = any || !t.empty();
        if (lines.empty())
            throw EConversion("le fichier est vide");
        if (!any)
            throw EConversion("aucune table de coefficients");
    } catch (const EConversion& e) {
        // Whatever was read before the error stays in the tables, so a caller has to look at this
        // flag before relying on the factors.
        FErreurFatale = true;
        const QString text =
            QStringLiteral("Fichier des coef. de proximité %1 : %2")
                .arg(QDir::toNativeSeparators(fileName), QString::fromStdString(e.what()));
        ReportDataFileFault(text);
        ShowMessageEx(text, FCurDoc ? FCurDoc->HostWidget() : nullptr);
    }
}

const TModeDePose* TModePose::Courant() const
{
    if (FPTabModePose.empty())
        return nullptr;
    // An index outside the table falls back to the first method. FNumPose starts at 1, so until a
    // method is looked up the second one is current, or the first if it stands alone.
    const bool dedans = FNumPose >= 0 && std::size_t(FNumPose) < FPTabModePose.size();
    return &FPTabModePose[dedans ? std::size_t(FNumPose) : 0];
}

int TModePose::GetLigModePose(const QString& codePose)
{
    if (FPTabModePose.empty())
        return -1;
    // An empty code skips the search and ends like an unknown one: row 0 becomes current and -1
    // tells the caller.
    for (std::size_t i = 0; i < FPTabModePose.size() && !codePose.isEmpty(); ++i)
        if (FPTabModePose[i].Pose.compare(codePose, Qt::CaseInsensitive) == 0) {
            FNumPose = int(i);
            return FNumPose;
        }
    FNumPose = 0;
    return -1;
}

int TModePose::TypePoseConduit() const { return Courant() ? Courant()->Conduit : 0; }
int TModePose::TypePoseEnterre() const { return Courant() ? Courant()->Cani_Enter : 0; }
bool TModePose::IsEnterre() const { return TypePoseEnterre() == 1 || TypePoseEnterre() == 3; }
bool TModePose::GetAvecCouche() const { return Courant() && Courant()->AvecCouche != 0; }

double TModePose::GetCoeffCouches(int nbCouche) const
{
    if (!GetAvecCouche() || nbCouche <= 1 || FCoef52M.empty())
        return 1;
    // Entry 0 is for one layer. With {1, 0.8, 0.73}, two layers read 0.8, and five read 0.73, the
    // last known value.
    return FCoef52M[std::size_t(std::min<int>(nbCouche - 1, int(FCoef52M.size()) - 1))];
}

double TModePose::CoefJointifs(int nbLiJoint, int espCables) const
{
    nbLiJoint = std::max(nbLiJoint, 0);
    const TModeDePose* m = Courant();
    if (espCables == 1 || m == nullptr)
        return 1;
    // Buried cables take their row from the number of other circuits, capped at the last row, and
    // their column from the spacing. A spacing beyond the row gives 1 instead of being capped:
    // nbLiJoint = 2 with espCables = 3 reads row 2, column 2.
    if (m->Cani_Enter == 1 || m->Cani_Enter == 3) {
        const TTab2Double& gk = Table(TTableProx::GK);
        if (gk.empty())
            return 1;
        const std::vector<double>& row = gk[std::size_t(std::min<int>(nbLiJoint, int(gk.size()) - 1))];
        const int col = espCables - 1;
        return col >= 1 && std::size_t(col) < row.size() ? row[std::size_t(col)] : 1;
    }
    const TTab2Double& l = Table(TTableProx::L);
    // The row is bounded before any arithmetic: the file may give any integer.
    const int k = m->LiCoefJoint;
    // A method row past the end of the table gives 1, while 0 or a negative one is read as the
    // first row.
    if (l.empty() || k > int(l.size()))
        return 1;
    const std::vector<double>& row = l[std::size_t(std::max(k, 1) - 1)];
    // The last value of a row is never read.
    const int col = std::min<int>(nbLiJoint + 1, int(row.size()) - 2);
    // For a row of five values, one adjoining circuit reads column 2 and nine read column 3. Rows
    // of fewer than three values leave col below 1 and give 1.
    return col >= 1 ? row[std::size_t(col)] : 1;
}

double TModePose::GetKn(int nbLiJoint, int nbCouche, int espCables) const
{
    return GetCoeffCouches(nbCouche) * CoefJointifs(nbLiJoint, espCables);
}

double TModePose::CoefTablettes(int nbLiJoint, int espCables, int disposition, int nbTablettes,
                                const QString& pose, TModePol cabMode, bool isDistInterTab) const
{
    if (FPTabModePose.empty())
        return 1;
    // m is the number of circuits and serves directly as the column, column 0 being passed over;
    // trays count from 1 and rows from 0.
    const int m = std::max(nbLiJoint, 0) + 1;
    const std::size_t row = std::size_t(std::max(nbTablettes, 1) - 1);
    const bool jointif = espCables == 2, horizontal = disposition == 1;
    const bool m31 = In(pose, {"31"}), m3234 = In(pose, {"32", "34"});
    const bool norme123 = CodeNorme(FCurDoc) == 123 || CodeNorme(FCurDoc) == 235;
    // T[row][min(m, length of the first row - 1)]; 1 beyond the last row.
    const auto lit = [&](TTableProx t, std::size_t r) -> double {
        const TTab2Double& tab = Table(t);
        if (tab.empty() || r >= tab.size() || tab[0].empty())
            return 1;
        // Bounded by the first row's length, then by the row's own in Valeur, since rows may
        // differ in length. The tray row is not capped: more trays than the table has rows gives
        // 1.
        const int col = std::min<int>(m, int(tab[0].size()) - 1);
        return Valeur(tab, r, col);
    };
    const auto dansLignes = [&](TTableProx t) { return row < Table(t).size(); };
    switch (cabMode) {
    case TModePol::MULTI:
    case TModePol::MULTI_et_T:
    case TModePol::MIXTE:
        if (m31)
            return jointif ? lit(horizontal ? TTableProx::FMHJ : TTableProx::FMVJ, row)
                           : lit(horizontal ? TTableProx::FMHNJ : TTableProx::FMVNJ, row);
        if (m3234) {
            if (!jointif)
                return lit(TTableProx::FMNJ, row);
            // Without isDistInterTab the factor is that of a single tray, however many there are.
            return lit(TTableProx::FMJ, isDistInterTab ? row : 0);
        }
        return 1;
    case TModePol::UNI_Jointif:
    case TModePol::UNI_Separe:
        if (!jointif)
            return 1;
        if (m31 && horizontal) {
            if (m <= 3)
                return lit(TTableProx::FMONO31HJ, row);
            // Past three circuits the factor comes from the FMHJ table, but the tray count must
            // still fit in FMONO31HJ: m = 4 on a tray row that FMONO31HJ lacks gives 1 even if
            // FMHJ has that row. The FMONOHJ case below works the same way.
            return dansLignes(TTableProx::FMONO31HJ) ? lit(TTableProx::FMHJ, row) : 1;
        }
        if (m31)
            return lit(m <= 3 ? TTableProx::FMONOVJ : TTableProx::FMVJ, row);
        if (m3234 && horizontal) {
            if (!dansLignes(TTableProx::FMONOHJ))
                return 1;
            return lit(m <= 3 ? TTableProx::FMONOHJ : TTableProx::FMJ, row);
        }
        return 1;
    case TModePol::UNI_Trefle:
        if (m31) {
            // Under codes 123 and 235, touching circuits in this mode use the same tables as the
            // MULTI modes.
            if (jointif && norme123)
                return lit(horizontal ? TTableProx::FMHJ : TTableProx::FMVJ, row);
            if (jointif || horizontal)
                return lit(TTableProx::FMONO31HNJT, row);
            return lit(TTableProx::FMONO31VNJT, row);
        }
        if (m3234)
            return lit(jointif && norme123 ? TTableProx::FMJ : TTableProx::FMONONJT, row);
        return 1;
    default:
        return 1;
    }
}

double TModePose::GetKn(int nbLiJoint, int nbCouche, int espCables, int disposition, int nbTablettes,
                        const QString& pose, TModePol cabMode, bool isDistInterTab,
                        bool /*majNbCouches*/, bool /*isSource*/) const
{
    const bool norme123 = CodeNorme(FCurDoc) == 123 || CodeNorme(FCurDoc) == 235;
    // Here a spacing of 1 does not mean "no reduction": under these codes it goes on to the tables
    // as a non-touching arrangement. Elsewhere it gives 1 at once, without the layer factor.
    if (norme123 && In(pose, {"31", "32", "34"}) && cabMode == TModePol::UNI_Trefle) {
        if (espCables != 1 && espCables != 2)
            return 1;
    } else if (espCables == 1) {
        return 1;
    }
    return CoefTablettes(nbLiJoint, espCables, disposition, nbTablettes, pose, cabMode, isDistInterTab) *
           GetCoeffCouches(nbCouche);
}

double TModePose::GetCoefConJointif(int tyConduit, int nbCondV, int nbCondH, int espacement) const
{
    // Depends on the current method: 1 unless it is in conduit.
    if (!IsSousConduit() || espacement == 1)
        return 1;
    nbCondV = std::max(nbCondV, 1);
    nbCondH = std::max(nbCondH, 1);
    const auto grille = [&](const TTab2Double& t) -> double {
        if (t.empty())
            return 1;
        // Counts beyond the table read its last row or last column. For 2 by 3 conduits this is
        // row 1, column 3. An empty row makes the column -1, for which Valeur gives 1.
        const std::size_t row = std::size_t(std::min<int>(nbCondV, int(t.size())) - 1);
        return Valeur(t, row, std::min<int>(nbCondH, int(t[row].size()) - 1));
    };
    if (tyConduit == 1)
        return grille(Table(TTableProx::GL));
    if (TypePoseEnterre() == 2) {
        const bool reference = NormeReference(FCurDoc);
        const bool uni = FCurDoc != nullptr && FCurDoc->FRecCan.CabPol == UNIPOL;
        const TTab2Double& t = Table(reference && !uni ? TTableProx::GQ : TTableProx::GN);
        if (t.empty())
            return 1;
        // Buried conduits multiply two factors from the same table, one for the vertical count and
        // one for the horizontal, both in the column of the spacing. Factors of 0.9 and 0.8 give
        // 0.72; an espacement of 0 makes the column -1, so both read 1.
        const std::size_t rv = std::size_t(std::min<int>(nbCondV, int(t.size())) - 1);
        const std::size_t rh = std::size_t(std::min<int>(nbCondH, int(t.size())) - 1);
        return Valeur(t, rv, espacement - 1) * Valeur(t, rh, espacement - 1);
    }
    return grille(Table(TTableProx::GM));
}

QString FichierCoefProximite(const QString& norme)
{
    const QString cfg = Folders().GetRepCFG();
    if (cfg.isEmpty() || norme.trimmed().isEmpty())
        return {};
    // The name is appended as it is, so the folder must already end with its separator.
    const QString path = cfg + norme.trimmed() + QStringLiteral(".dat");
    // A file there (under its name, else under another letter case); what
    // stands there but is none (a folder, a special file, a link that leads
    // nowhere or loops) is named as a refused data file, and no file is given.
    const auto refused = [](const QString& at) {
        const platform::TPathLook look = platform::LookAtPath(at);
        if (look.kind == platform::TPathKind::Missing && !look.IsLink())
            return false;
        platform::TellRefusedRead(at, platform::NotAReadableFile(look));
        return true;
    };
    if (QFileInfo(path).isFile())
        return path;
    // Comes before the search by letter case: something unreadable under the exact name is
    // reported and ends the lookup, rather than being passed over for a similar name.
    if (refused(path))
        return QString();
    const QString found = platform::findPathIgnoringCase(path);
    if (found.isEmpty())
        return QString();
    if (QFileInfo(found).isFile())
        return found;
    // Called for its report alone; no file is returned either way.
    refused(found);
    return QString();
}

TModePose* TabModePose(TProjectDocument& doc, const QString& fichier)
{
    const QString norme = QFileInfo(fichier).completeBaseName();
    // Found by its name and its type: a lookup by type alone would take (and
    // delete) any child object of the document, the table declaring no
    // meta-object of its own.
    const QString name = QStringLiteral("TabModePose");
    auto* table = dynamic_cast<TModePose*>(doc.findChild<QObject*>(name, Qt::FindDirectChildrenOnly));
    if (table != nullptr && table->Norme().compare(norme, Qt::CaseInsensitive) == 0)
        return table;
    // Pointers handed out for the previous standard die here, so callers should ask again rather
    // than keep one. The current method goes with the table too.
    delete table;
    table = new TModePose(fichier, &doc);
    table->setParent(&doc);
    // The name and the parent set just above are what the next call searches by; without either, a
    // new table would be built each time.
    table->setObjectName(name);
    return table;
}

} // namespace fer
