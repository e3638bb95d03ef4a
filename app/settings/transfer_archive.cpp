/*
 * Lists the files a project depends on and turns the ticked ones into archive names, a text report
 * and a zip. The files are flat entries and the headings a separate node list, joined by link
 * numbers. ListeFichiers comes first, because it sets the project file and base folders that the
 * naming methods read; ticks and user files then change the entries. Names are not stored:
 * ArchiveNames works them out from the current ticks at each call, and WriteArchive feeds one such
 * result to both the report and the zip.
 */
#include "settings/transfer_archive.h"
#include "document/backup_names.h"

#include "platform/files/open_file.h"
#include "platform/zip/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace fer {

namespace {

QString WithSeparator(const QString& folder)
{
    // An empty folder stays empty instead of becoming "/", so callers can still test for "no
    // folder". The closing slash matters for the prefix tests: "/a/bc/" does not start with
    // "/a/b/", whereas "/a/bc" would start with "/a/b".
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString FolderOf(const QString& path) { return WithSeparator(QFileInfo(path).absolutePath()); }

// A folder does not count as existing here, only a file or a link that leads to one.
bool Exists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// The prefix a group whose base folder is `base` is stored under, against the
// bases used so far (kept sorted): below the longest of them that `base` lies
// in, else under `base`'s own folder name, its parent then joining the list.
QString RelativePrefix(const QString& base, QStringList& bases)
{
    // With no bases yet, "/p/job/" gives "job/" and records "/p/". A later "/p/job/img/" then lies
    // in "/p/" and gives "job/img/", so folders that were nested on disk stay nested in the
    // archive.
    QString best;
    for (const QString& k : std::as_const(bases))
        if (base.startsWith(k) && k.size() > best.size())
            best = k;
    // A base equal to a recorded one gives an empty prefix, which puts its files at the archive's
    // root.
    if (!best.isEmpty())
        return base.mid(best.size());
    QString trimmed = base;
    // A base of "/" is trimmed to nothing; name and parent are then both empty, no base is
    // recorded and the prefix is empty.
    while (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const int cut = int(trimmed.lastIndexOf(QLatin1Char('/')));
    const QString name = cut >= 0 ? trimmed.mid(cut + 1) : trimmed;
    const QString parent = cut >= 0 ? trimmed.left(cut + 1) : QString();
    if (!parent.isEmpty() && !bases.contains(parent)) {
        bases << parent;
        bases.sort();
    }
    return name.isEmpty() ? QString() : name + QLatin1Char('/');
}

// The path without its root (or drive): the archive keeps the rest.
QString WithoutRoot(const QString& path)
{
    // "/home/x/a.png" becomes "home/x/a.png" and "C:/x/a.png" becomes "x/a.png". All leading
    // slashes go, so the name in the archive is relative.
    QString p = QDir::fromNativeSeparators(path);
    if (p.size() >= 2 && p.at(1) == QLatin1Char(':'))
        p = p.mid(2);
    while (p.startsWith(QLatin1Char('/')))
        p = p.mid(1);
    return p;
}

} // namespace

QString LayoutCaption(TTransferLayout layout)
{
    switch (layout) {
    case TTransferLayout::OneFolder: return QStringLiteral("Placer tous les fichiers dans un dossier.");
    case TTransferLayout::KeepFolders: return QStringLiteral("Préserver les répertoires des fichiers.");
    case TTransferLayout::FullTree: return QStringLiteral("Conserver l'arborescence complète.");
    }
    // Reached only by a value outside the enum.
    return QString();
}

// The returned index is what children pass as their parent, so a parent comes before its children
// in m_nodes. The form relies on this order when it builds the tree in one pass.
int TTransferModel::addNode(const QString& caption, TTransferKind kind, int parent)
{
    m_nodes.push_back({caption, kind, parent, {}});
    return int(m_nodes.size()) - 1;
}

int TTransferModel::addFile(int node, const QString& text, const QString& path, TTransferKind kind,
                            TTransferGroup group)
{
    TTransferEntry e;
    e.text = text;
    // Stored as an absolute path because AddUserFile looks for duplicates by comparing these
    // strings.
    e.path = QFileInfo(path).absoluteFilePath();
    e.kind = kind;
    e.group = group;
    // Links count up from 1. Zero stays unused, since a tree item without a link reads as 0 in the
    // form.
    e.link = m_nextLink++;
    m_entries.push_back(e);
    if (node >= 0)
        m_nodes[size_t(node)].links.push_back(e.link);
    return e.link;
}

// Starts afresh: files added by the user, ticks and link numbers from an earlier listing are
// dropped, and an old link may now point to another file.
void TTransferModel::ListeFichiers(const TTransferSources& s)
{
    m_entries.clear();
    m_nodes.clear();
    m_userNode = -1;
    m_nextLink = 1;
    // The project as the side-file rule places its files: through a link,
    // the file it leads to, whose name its side files take.
    m_projectFile = SavedFileName(s.projectFile);
    // Both folders get their closing separator here, so they can be compared directly with what
    // FolderOf returns.
    m_schemasFolder = WithSeparator(s.schemasFolder);
    m_stampsFolder = WithSeparator(s.stampsFolder);
    // 1. The root and the project.
    const int root = addNode(QStringLiteral("Affaire courante"), TTransferKind::Root, -1);
    const QFileInfo project(m_projectFile);
    const int projectNode = addNode(project.fileName(), TTransferKind::Project, root);
    // The project goes in without an existence test and must be the first link of its node,
    // because the form shows that first link as the node itself.
    addFile(projectNode, project.fileName(), m_projectFile, TTransferKind::Project, TTransferGroup::Project);
    // 2. The run report beside it, under the name that goes with the project's.
    const QString report = ProjectSideFile(m_projectFile, QStringLiteral(".rap"));
    if (Exists(report))
        addFile(projectNode, QFileInfo(report).fileName(), report, TTransferKind::File, TTransferGroup::Project);
    // 3. The board-diagram pictures, sorted and without repeats.
    QStringList images;
    for (const QString& image : s.boardImages)
        if (!image.isEmpty())
            images << QFileInfo(image).absoluteFilePath();
    // The paths were made absolute above, so a relative and an absolute spelling of one picture
    // can fall together here.
    images.sort();
    images.removeDuplicates();
    if (!images.isEmpty()) {
        const int group = addNode(QStringLiteral("Images de l'unifilaire tableau"), TTransferKind::Images, projectNode);
        const QString schemas = m_schemasFolder, forms = WithSeparator(s.formsFolder);
        struct TSub {
            const char* caption;
            TTransferKind kind;
            TTransferGroup group;
            // True for the user's pictures, which may come from any folder, so the tree shows
            // their whole path rather than the name alone.
            bool fullPath;
        };
        const TSub subs[] = {
            {"Schémas de l'unifilaire tableau", TTransferKind::Schemas, TTransferGroup::Schemas, false},
            {"Images utilisateur de l'unifilaire tableau", TTransferKind::UserImages, TTransferGroup::UserImages, true},
            {"Formes de l'unifilaire tableau", TTransferKind::Forms, TTransferGroup::Forms, false}};
        // The folder must match exactly. With schemas at "/s/", "/s/a.png" is a schema but
        // "/s/x/a.png" counts as a user image. If both folders are the same, schemas win.
        const auto groupOf = [&](const QString& image) {
            const QString folder = FolderOf(image);
            if (!schemas.isEmpty() && folder == schemas)
                return TTransferGroup::Schemas;
            if (!forms.isEmpty() && folder == forms)
                return TTransferGroup::Forms;
            return TTransferGroup::UserImages;
        };
        for (const TSub& sub : subs) {
            int node = -1;
            for (const QString& image : std::as_const(images)) {
                if (groupOf(image) != sub.group)
                    continue;
                // The heading is made at the first picture of its group, before the existence
                // test, so a heading may have no file under it.
                if (node < 0)
                    node = addNode(QString::fromUtf8(sub.caption), sub.kind, group);
                if (Exists(image))
                    addFile(node, sub.fullPath ? image : QFileInfo(image).fileName(), image, TTransferKind::File,
                            sub.group);
            }
        }
    }
    // 4. The logos and the stamp.
    QStringList logos;
    // An unused logo is kept as an empty string instead of the bare stamps folder; Exists then
    // rejects it.
    for (const QString& logo : s.logos)
        logos << (logo.isEmpty() ? QString() : m_stampsFolder + logo);
    logos << s.sitePlan << (s.stampPicture.isEmpty() ? QString() : m_stampsFolder + s.stampPicture);
    // Tested beforehand so that the heading appears only when at least one of these files exists.
    if (std::any_of(logos.cbegin(), logos.cend(), Exists)) {
        const int node = addNode(QStringLiteral("Logos et tampon de l'affaire"), TTransferKind::Images, projectNode);
        for (const QString& logo : std::as_const(logos))
            if (Exists(logo))
                addFile(node, logo == s.sitePlan ? QFileInfo(logo).absoluteFilePath() : QFileInfo(logo).fileName(),
                        logo, TTransferKind::File, TTransferGroup::Logos);
    }
    // 5. 6. The annex print documents and the folio-mode attachments.
    const auto listed = [&](const QStringList& files, const char* caption, TTransferGroup group) {
        if (files.isEmpty())
            return;
        const int node = addNode(QString::fromUtf8(caption), TTransferKind::Images, root);
        for (const QString& file : files)
            if (Exists(file))
                addFile(node, QFileInfo(file).absoluteFilePath(), file, TTransferKind::File, group);
    };
    listed(s.annexDocuments, "Documents annexes pour impression", TTransferGroup::Annexes);
    listed(s.folioFiles, "Fichiers externes du mode folio", TTransferGroup::FolioFiles);
}

// The pointer leads into m_entries, so it holds only until ListeFichiers or AddUserFile changes
// that vector.
const TTransferEntry* TTransferModel::Entry(int link) const
{
    for (const TTransferEntry& e : m_entries)
        if (e.link == link)
            return &e;
    return nullptr;
}

int TTransferModel::FileCount() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(), [](const TTransferEntry& e) { return e.ticked; }));
}

QString TTransferModel::CountText() const { return QStringLiteral("Inclut %1 fichier(s)").arg(FileCount()); }

bool TTransferModel::SetTicked(int link, bool ticked)
{
    for (TTransferEntry& e : m_entries)
        if (e.link == link) {
            e.ticked = ticked;
            return true;
        }
    return false;
}

bool TTransferModel::AddUserFile(const QString& path, QString* message)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The comparison covers every entry, whatever its group or tick: an unticked "/a/Plan.pdf"
    // still makes "/a/plan.pdf" a duplicate.
    for (const TTransferEntry& e : m_entries)
        if (e.path.compare(absolute, Qt::CaseInsensitive) == 0) {
            if (message)
                *message = QStringLiteral("Le fichier %1 a déjà été ajouté à l'archive.").arg(absolute);
            return false;
        }
    // The heading is made with the first accepted file and reused after that. Without a listing
    // there is no root to hang it on, so it becomes the top node itself.
    if (m_userNode < 0)
        m_userNode = addNode(QStringLiteral("Fichiers ajoutés par l'utilisateur"), TTransferKind::UserFiles,
                             m_nodes.empty() ? -1 : 0);
    addFile(m_userNode, absolute, absolute, TTransferKind::File, TTransferGroup::UserFiles);
    return true;
}

std::vector<std::pair<QString, QString>> TTransferModel::ArchiveNames(TTransferLayout layout) const
{
    std::vector<std::pair<QString, QString>> names;
    // The bases are shared by all files of one call, so names depend on the entry order and on the
    // ticks. With the project in "/p/job/" ticked, a user file in "/p/job/img/" goes under
    // "job/img/"; with the project unticked and no other base recorded, it goes under "img/".
    QStringList bases;
    for (const TTransferEntry& e : m_entries) {
        if (!e.ticked)
            continue;
        const QFileInfo file(e.path);
        switch (layout) {
        case TTransferLayout::OneFolder: names.emplace_back(e.path, file.fileName()); break;
        case TTransferLayout::FullTree: names.emplace_back(e.path, WithoutRoot(e.path)); break;
        case TTransferLayout::KeepFolders: {
            // The group's base folder; a file outside it keeps its own folder.
            QString base = FolderOf(e.path);
            QString deeper;
            switch (e.group) {
            case TTransferGroup::Project: base = FolderOf(m_projectFile); break;
            case TTransferGroup::Schemas: base = m_schemasFolder; break;
            // Shapes are stored in "Formes/" below the schemas folder's name, wherever they lie on
            // disk. With schemas in "/lib/std/" and no earlier base, "/x/f.png" becomes
            // "std/Formes/f.png".
            case TTransferGroup::Forms:
                base = m_schemasFolder;
                deeper = QStringLiteral("Formes/");
                break;
            case TTransferGroup::Logos: base = m_stampsFolder; break;
            default: break;
            }
            // The shapes skip the "lies in the base" test because their place is imposed. When
            // there is no base folder at all, they too fall back to their own folder, and
            // "Formes/" must then be cleared.
            if (base.isEmpty() || !(e.path.startsWith(base) || !deeper.isEmpty())) {
                base = FolderOf(e.path);
                deeper.clear();
            }
            const QString prefix = RelativePrefix(base, bases);
            // Cutting the base off the path keeps any subfolder: "/p/job/sub/a.txt" with base
            // "/p/job/" leaves "sub/a.txt".
            const QString rest = deeper.isEmpty() ? e.path.mid(base.size()) : deeper + file.fileName();
            names.emplace_back(e.path, prefix + rest);
            break;
        }
        }
    }
    return names;
}

QString TTransferModel::ReportText(const QString& remarks, const QDateTime& when,
                                   const std::vector<std::pair<QString, QString>>& names)
{
    QStringList lines{QStringLiteral("Rapport de transfert:"),
                      QStringLiteral("Créé par Pravelo le: ") + QLocale().toString(when, QLocale::ShortFormat),
                      QStringLiteral(" ")};
    // Split so that each line of the remarks gets the same "\r\n" ending as the rest of the
    // report.
    if (!remarks.isEmpty())
        lines << remarks.split(QLatin1Char('\n'));
    lines << QStringLiteral(" ") << QStringLiteral(" ");
    // Lists where each file was on disk, not its name in the archive.
    for (const auto& [path, name] : names)
        lines << QDir::toNativeSeparators(path);
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool TTransferModel::WriteArchive(const QString& archive, TTransferLayout layout, bool withReport,
                                  const QString& remarks, const QDateTime& when, QString* error) const
{
    // Worked out once so that the report and the zip describe the same files.
    const auto names = ArchiveNames(layout);
    std::vector<platform::TZipSource> sources;
    for (const auto& [path, name] : names)
        sources.push_back({path, name});
    QString reportFile;
    if (withReport) {
        // The report is a temporary file beside the archive. Whatever has that name there is
        // overwritten and then removed, so the archive's folder must be one where this does no
        // harm.
        reportFile = QFileInfo(archive).absoluteDir().filePath(QStringLiteral("Transfert.txt"));
        QFile f(reportFile);
        if (!platform::OpenFile(f, QIODevice::WriteOnly | QIODevice::Truncate)) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(reportFile, f.errorString());
            return false;
        }
        f.write(ReportText(remarks, when, names).toUtf8());
        // Closed before zipping, so that the buffered text is on disk when the zip step reads the
        // file by its path.
        f.close();
        sources.push_back({reportFile, QStringLiteral("Transfert.txt")});
    }
    const bool ok = platform::ZipNamedFiles(archive, sources, error);
    // Removed whether or not the zip succeeded, but only after the zip step has had its chance to
    // read it.
    if (!reportFile.isEmpty())
        QFile::remove(reportFile);
    return ok;
}

QString TTransferModel::ProposedArchiveName(TTransferLayout layout) const
{
    QString caption = LayoutCaption(layout);
    if (caption.endsWith(QLatin1Char('.')))
        caption.chop(1);
    // Only the last extension is dropped: "Villa.v2.abc" with the one-folder layout gives
    // "Villa.v2-Placer tous les fichiers dans un dossier.zip".
    return QFileInfo(m_projectFile).completeBaseName() + QLatin1Char('-') + caption + QStringLiteral(".zip");
}

} // namespace fer
