/*
 * Loads a standard and its two tables, methods from the .pse file and coefficients from the .cof
 * file, into the document's calculation record, and answers questions about a method's code.
 * Loading is skipped while the same standard stays loaded. Some of the questions search the loaded
 * rows; the others need only the standard's code number and fixed lists of methods.
 */
#include "calcrules/install_tables.h"

#include "calcrules/install_method.h"
#include "calcrules/install_table_check.h"
#include "calcrules/method_table_index.h"
#include "calcrules/standards_file.h"
#include "document/project_document.h"
#include "helpers/data_file_faults.h"
#include "services/folders.h"
#include "platform/files/path_kind.h"

#include <initializer_list>

namespace fer {

namespace {

// "<what> non trouvé <file>", or for a file that stands there but cannot be
// read, "<what> illisible <file> (<what stands there>)".
QString TableFileMissingText(const QString& what, const QString& file)
{
    // LitTableNormes gives -1 both for an absent file and for one that cannot be opened; this
    // tells the two apart.
    if (const QString why = platform::StandingFileRefusal(file); !why.isEmpty())
        return QStringLiteral("%1 illisible %2 (%3)").arg(what, file, why);
    return QStringLiteral("%1 non trouvé %2").arg(what, file);
}

bool In(const QString& v, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (v.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int CodeNorme(const TProjectDocument* doc) { return doc != nullptr ? doc->FRecCan.DefVar.CODE_NORME : 0; }

bool CodeTypePEMin(int c)
{
    const auto in = [c](int a, int b) { return c >= a && c <= b; };
    return in(1, 17) || in(19, 24) || c == 26 || c == 27 || in(29, 31) || c == 33 || in(37, 37) || in(39, 47) ||
           in(81, 98) || in(101, 111) || in(113, 115) || in(118, 126) || c == 128;
}

} // namespace

QString DossierConfiguration() { return Folders().GetRepCFG(); }

bool ChargeTablesModesPose(TProjectDocument& doc, QString& name, const QString& cfgFolder)
{
    TRecCan& can = doc.FRecCan;
    if (name.isEmpty())
        name = QString::fromLatin1(kNormeDefaut);
    // Stays true when the standard is already loaded; otherwise it is ChargeFichierNorme's answer,
    // and the tables are read even when that is false.
    bool result = true;
    // The same name as loaded (the usual case) needs no folding of its letters.
    if (can.NormeLoad.isEmpty() || (can.NormeLoad != name && can.NormeLoad.compare(name, Qt::CaseInsensitive) != 0)) {
        // The rows kept by the lookups are looked for again in the tables as
        // they come out of here, read or refused.
        TDtaCons2& t = can.DtaCons2;
        // A destructor does it so that the index is also dropped when ChargeFichierNorme or a
        // refusal below leaves by an exception.
        struct TOublieIndex {
            TDtaCons2& t;
            ~TOublieIndex() { OublieIndexTablesPose(t); }
        } oublieIndex{t};
        result = ChargeFichierNorme(doc, can, name, cfgFolder);
        bool tropLong = false;
        QString defaut;
        // A damaged table is refused whole, read-only project or not: none of
        // its rows may size a cable. The loaded standard is then forgotten.
        const auto refuse = [&] {
            // LitTableNormes copies rows as it goes, so a fault in record 5 leaves four new rows
            // over the old ones. Zero counts hide them, and the cleared name makes the next call
            // read the files again.
            t.nbTypPose = 0;
            t.nbTypCoef = 0;
            can.NormeLoad.clear();
            ReportDataFileFault(defaut);
            throw EErrFichiersNormes(defaut);
        };
        const QString pse = cfgFolder + name + QStringLiteral(".pse");
        const int nPose = LitTableNormes(pse, t.PoseCol, tropLong, defaut);
        if (nPose == -2)
            refuse();
        // After refuse, which always throws, a negative count can only be -1. A read-only project
        // goes on without the file, and the row count is then not touched here.
        if (nPose < 0 && !doc.GetModifInterdite())
            throw EErrFichiersNormes(TableFileMissingText(QStringLiteral("Fichier des tables des Modes de Pose"), pse));
        if (nPose >= 0)
            t.nbTypPose = int16_t(nPose);
        const QString cof = cfgFolder + name + QStringLiteral(".cof");
        const int nCoef = LitTableNormes(cof, t.CoefPose, tropLong, defaut);
        if (nCoef == -2)
            refuse();
        if (nCoef < 0 && !doc.GetModifInterdite())
            throw EErrFichiersNormes(TableFileMissingText(QStringLiteral("Fichier des tables des Coeff. de Pose"), cof));
        if (nCoef >= 0)
            t.nbTypCoef = int16_t(nCoef);
        if (tropLong)
            doc.Warning(QString(),
                        QStringLiteral("Les tables des modes de pose de la norme %1 ont plus de %2 modes ou %3 "
                                       "colonnes : les suivants sont ignorés.")
                            .arg(name)
                            .arg(TDtaCons2::kMaxPose)
                            .arg(TDtaCons2::kMaxCoef),
                        0, mtWarning);
        if (nPose > 0) {
            can.NormeLoad = name;
            QString liste;
            for (int i = 0; i < t.nbTypPose; ++i) {
                const QString item = QLatin1Char('\t') + t.PoseCol[std::size_t(i)].Pose.text();
                // Codes are kept whole: each takes a tab and its text, so "31" and "32A" make 7
                // characters, and the first that would pass kMaxListe ends the list.
                if (liste.size() + item.size() > TDtaCons2::kMaxListe)
                    break;
                liste += item;
            }
            t.ListeModePose = liste;
        }
    }
    // Done on every call, tables just read or not, since the option can change between calls. Code
    // 17 keeps a TypePEMin of 1, code 18 puts it back to 0.
    if (!CodeTypePEMin(can.DefVar.CODE_NORME) && doc.FOptCalc.OptCalcCab.TypePEMin == 1) {
        TOptCalcul opt = doc.FOptCalc;
        opt.OptCalcCab.TypePEMin = 0;
        doc.SetOptCalc(opt);
    }
    return result;
}

bool IsPose72AB73AB(const TProjectDocument* doc, const QString& pose)
{
    const int c = CodeNorme(doc);
    // The code number is compared with character values: '*' is 42, 'X' 88, 'e' 101 and 'q' 113.
    // Without a document the code is 0 and nothing matches.
    return (c == '*' || c == 'X' || c == 'e' || c == 'q') && In(pose, {"72A", "72B", "73A", "73B"});
}

bool IsPose72CF73CF85(const TProjectDocument* doc, const QString& pose)
{
    const int c = CodeNorme(doc);
    return (c == 'e' || c == 'q') &&
           In(pose, {"72C", "72D", "72E", "72F", "73C", "73D", "73E", "73F", "85", "85A", "85B", "85C"});
}

bool IsPose3135Norme(const TProjectDocument* doc, const QString& pose, int cabMode)
{
    if (doc == nullptr)
        return false;
    const int c = CodeNorme(doc);
    if (!(c == 122 || c == 123 || c == 234 || c == 235))
        return false;
    const bool uni = cabMode == int(TModePol::UNI_Jointif) || cabMode == int(TModePol::UNI_Separe);
    return In(pose, {"72", "73"}) || (In(pose, {"31", "32", "34", "35"}) && uni);
}

int IndexModePose(const TProjectDocument& doc, const QString& pose)
{
    const TDtaCons2& t = doc.FRecCan.DtaCons2;
    // Each row's code compared in place, as its text would compare ignoring case.
    const QStringView key = QStringView(pose).trimmed();
    for (int i = 0; i < t.nbTypPose; ++i) {
        const auto& code = t.PoseCol[std::size_t(i)].Pose;
        // An empty code ends the search with 0 here, while ChercheModePose accepts such a row.
        if (code.length() == 0)
            break;
        if (MemeCodePose(code, key))
            return i + 1;
    }
    return 0;
}

bool IsPoseEnterree(TProjectDocument& doc, const QString& pose)
{
    const int row = IndexModePose(doc, pose);
    // The row found replaces the one ColonneTableIz reads, and a method that is not found sets it
    // to 0.
    doc.FRecCan.NumPoseCol = row;
    if (row < 1)
        return false;
    const uint8_t t = doc.FRecCan.DtaCons2.PoseCol[std::size_t(row - 1)].TypePose;
    return t == 1 || t == 2;
}

} // namespace fer
