#include "calcrules/manufacturer_files.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/catalogue_reads.h"
#include "document/project_document.h"
#include "helpers/data_file_faults.h"
#include "helpers/message_dialogs.h"
#include "records/opt_calcul.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"
#include "platform/files/standing_file.h"
#include "platform/paths/stored_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <limits>

namespace fer {

namespace {

constexpr int kMaxCount = std::numeric_limits<std::int16_t>::max();

QString ExtensionOf(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const int dot = name.lastIndexOf(u'.');
    return dot >= 0 ? name.mid(dot) : QString();
}

int CappedCount(qint64 whole, int largestCount, bool* cut)
{
    qint64 count = whole;
    int limit = largestCount > 0 ? std::min(largestCount, kMaxCount) : kMaxCount;
    if (count > limit)
        count = limit;
    if (cut)
        *cut = whole > count;
    return int(count);
}

} // namespace

QString CatalogueFilePath(const QString& folder, const QString& fileName)
{
    if (folder.isEmpty() || !TCatalogueFiles::IsPlainFileName(fileName))
        return {};
    const QString path = platform::findPathIgnoringCase(QDir(folder).filePath(fileName));
    if (!path.isEmpty() && QFileInfo(path).isFile())
        return path;
    // Something else standing under the name (a special file, a folder, a
    // link leading nowhere) is named, then taken as no file.
    platform::ReadableFileOrTold(path.isEmpty() ? QDir(folder).filePath(fileName) : path);
    return QString();
}

int LitEnTeteFichierConst(const QString& fileName, int recordSize, int largestCount, TEnTeteDis& header,
                          QByteArray& records, bool* cut)
{
    // Whatever is read here replaces the records of its slot.
    NoteCatalogueRead();
    records.clear();
    if (cut)
        *cut = false;
    if (recordSize <= 0)
        return 0;
    QFile f(fileName);
    if (!f.exists() || !platform::OpenFile(f, QIODevice::ReadOnly))
        return 0;
    TEnTeteDis read;
    if (!ReadEnTeteDis(f.read(kEnTeteDisSize), read))
        return 0;
    const qint64 whole = (f.size() - kEnTeteDisSize) / recordSize;
    if (whole <= 0 || !ControleEntete(read, ExtensionOf(fileName)))
        return 0;
    const int count = CappedCount(whole, largestCount, cut);
    records = f.read(qint64(count) * recordSize);
    if (records.size() != qint64(count) * recordSize) {
        records.clear();
        return 0;
    }
    header = read;
    return count;
}

int LitFichierConstSansEnTete(const QString& fileName, int recordSize, int largestCount, QByteArray& records)
{
    records.clear();
    QFile f(fileName);
    if (recordSize <= 0 || !platform::OpenFile(f, QIODevice::ReadOnly))
        return 0;
    const int count = CappedCount(f.size() / recordSize, largestCount, nullptr);
    records = f.read(qint64(count) * recordSize);
    if (records.size() != qint64(count) * recordSize) {
        records.clear();
        return 0;
    }
    return count;
}

int ChargeFichierEnMemoire(const QString& fileName, int recordSize, QByteArray& stream)
{
    stream.clear();
    QFile f(fileName);
    if (recordSize <= 0 || !f.exists() || !platform::OpenFile(f, QIODevice::ReadOnly))
        return 0;
    stream = f.readAll();
    if (stream.size() != f.size()) {
        stream.clear();
        return 0;
    }
    return int(std::min<qint64>(stream.size() / recordSize, std::numeric_limits<int>::max()));
}

namespace {

template <class R>
void LoadKind(TConsSlot<R>& slot, const QString& name, const char* message, const QString& folder, QStringList& missing,
              QStringList* notes)
{
    // A kind no longer named keeps nothing of the file it named before.
    slot.Clear();
    slot.Entete = TEnTeteDis();
    slot.Fic = name;
    if (name.isEmpty())
        return;
    const QString path = CatalogueFilePath(folder, name);
    bool cut = false;
    QStringList skipped;
    const int count = path.isEmpty() ? 0 : LitEnTeteFichierConst(path, slot, &cut, &skipped);
    if (notes)
        *notes << skipped;
    // What stands under the name when it is no file that can be read (a
    // special file, a folder, a link leading nowhere, a file the user may
    // not read) is its cause, not "not found".
    const QString standing = folder.isEmpty() || !TCatalogueFiles::IsPlainFileName(name)
                                 ? QString()
                                 : QDir(folder).filePath(name);
    const QString refusal = count == 0 ? platform::StandingFileRefusal(path.isEmpty() ? standing : path) : QString();
    if (count == 0 && path.isEmpty() && refusal.isEmpty()) {
        missing << QString::fromUtf8(message).arg(name);
    } else if (count == 0) {
        // There, but not a catalogue of its kind (or without a record), or
        // not a file that can be read: damaged.
        const QString damaged =
            QString::fromUtf8(message)
                .arg(name)
                .replace(QStringLiteral("non trouvé"),
                         QStringLiteral("illisible (%1 : %2), il n'est pas utilisé")
                             .arg(QDir::toNativeSeparators(path.isEmpty() ? standing : path),
                                  refusal.isEmpty() ? QStringLiteral("en-tête invalide ou aucun appareil") : refusal));
        missing << damaged;
        ReportDataFileFault(damaged);
    } else if (cut && notes)
        *notes << QStringLiteral("Fichier %1 : seuls les %2 premiers enregistrements sont lus").arg(name).arg(count);
}

} // namespace

QStringList VerifFichiersConstructeur(TDtaCons& d, const TNameCons& n, const QString& folder, QStringList* notes)
{
    static const char* const kDis = "Fichier disjoncteurs %1 non trouvé";
    static const char* const kFus = "Fichier fusibles %1 non trouvé";
    static const char* const kInt = "Fichier interrupteurs %1 non trouvé";
    static const char* const kKan = "Fichier canalisations préfabriquées %1 non trouvé";
    QStringList missing;
    LoadKind(d.Dis, n.DisFichier.text(), kDis, folder, missing, notes);
    LoadKind(d.Pdj, n.PdjFichier.text(), kDis, folder, missing, notes);
    LoadKind(d.Djm, n.PdmFichier.text(), kDis, folder, missing, notes);
    LoadKind(d.Dma, n.dMAFichier.text(), kDis, folder, missing, notes);
    LoadKind(d.Dth, n.dThFichier.text(), kDis, folder, missing, notes);
    LoadKind(d.AMt, n.aMtFichier.text(), kFus, folder, missing, notes);
    LoadKind(d.G1t, n.g1TFichier.text(), kFus, folder, missing, notes);
    LoadKind(d.Fus, n.FusFichier.text(), kFus, folder, missing, notes);
    LoadKind(d.FusAM, n.FaMFichier.text(), kFus, folder, missing, notes);
    LoadKind(d.Int, n.IntFichier.text(), kInt, folder, missing, notes);
    LoadKind(d.Kan, n.KanFichier.text(), kKan, folder, missing, notes);
    LoadKind(d.Kas, n.KasFichier.text(), kKan, folder, missing, notes);
    LoadKind(d.FusAR, n.FaRFichier.text(), kFus, folder, missing, notes);
    LoadKind(d.FusGR, n.FgRFichier.text(), kFus, folder, missing, notes);
    LoadKind(d.FusGS, n.FgSFichier.text(), kFus, folder, missing, notes);
    return missing;
}

void VerifFichiersConstructeurDoc(TProjectDocument& doc, const QString& folder)
{
    const QString base = folder.isEmpty() ? TCatalogueFiles(nullptr, {}).BaseFolder() : folder;
    QStringList notes;
    if (!doc.FRecCan.DtaCons)
        doc.FRecCan.DtaCons = std::make_shared<TDtaCons>();
    const QStringList missing = VerifFichiersConstructeur(*doc.FRecCan.DtaCons, doc.FOptCalc.NameCons, base, &notes);
    // Said once per opening: the project read again after the rewrite of its
    // opening, or after a save under another name or format, has said them already.
    if (doc.FFlag_LectureForcee || doc.FReopen)
        return;
    // To the log only (a line there makes no box of its own): without a log a
    // warning is a dialog of its own, and the missing files are shown
    // together below, once.
    if (doc.LogDial()) {
        const QScopedValueRollback<bool> calAval(doc.FRecFer.CalAval, true);
        for (const QString& m : missing + notes)
            doc.Warning(QStringLiteral(" "), m, 0, mtWarning);
    }
    if (missing.isEmpty() || doc.FLectureSeule || doc.FCalculSansFenetre)
        return;
    const QString text = missing.size() == 1 ? missing.first()
                                             : QStringLiteral("Fichiers constructeur\r\n") + missing.join(u'\r');
    MessageDlgEx(text, mtWarning, btn(mbOK), 0, doc.HostWidget());
}

} // namespace fer
