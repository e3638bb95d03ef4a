/*
 * Builds the tree of catalogue kinds and their files for the database window, and describes the
 * selected kind or file as text. A static table gives each kind its title, extensions, folder and
 * record size, and its index is the kind number used throughout. BuildKindsTree sets the
 * visibility and protection flags first, then creates one node per kind kept and has FillKindNode
 * list its files. Each file entry starts as a copy of its kind's record, so the folder and record
 * size travel with it to FileInfo, FileHint and FileLines, which need nothing else from the model.
 * A file counts as the user's or a maker's from its name and, where it has one, its header.
 */
#include "catalogues/catalogue_files_manager.h"

#include "platform/files/open_file.h"
#include "platform/rtl/date_time.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace fer {

const std::array<TCatalogueKind, kCatalogueKindCount>& CatalogueKinds()
{
    // The position in this table is the kind number. BuildKindsTree names kinds by literal numbers
    // (12 is .fsb, 18 is .fgs, 24 is .tbl), so inserting or moving a row shifts these meanings; a
    // new kind belongs at the end, with kCatalogueKindCount raised.
    static const std::array<TCatalogueKind, kCatalogueKindCount> kinds{{
        {"Puissances Standards", "", true, 1, 216, true, false, true},
        {"Classes de consommation", "", true, 1, 140, true, false, true},
        {"Câbles : Constantes et Normes", "", true, 1, 212, true, false, true},
        {"Câbles : Catalogues", "", true, 1, 18, true, false, true},
        {"Coefficients Normatifs", ".nrm", true, 1, 367, true, false, false},
        {"Modes de Pose", ".pse", true, 2, 93, true, false, false},
        {"Coefficients de Pose", ".cof", true, 1, 49, false, false, false},
        {"Disjoncteurs d'Usage Général", ".dug", false, 6, 769, true, false, false},
        {"Disjoncteurs B/C/D", ".dmi;.dmd", false, 5, 769, true, false, false},
        {"Disjoncteurs Moteur", ".dmt", false, 5, 769, true, false, false},
        {"Disjoncteurs Sans Thermique", ".dst", false, 5, 769, true, false, false},
        {"Contacteurs + Thermique pour Disjoncteurs", ".dth", false, 5, 71, true, false, false},
        {"Fusibles gG/Equivalent", ".fsb", false, 4, 207, false, true, false},
        {"gG/Equivalent + Thermique", ".g1t", false, 4, 96, false, true, false},
        {"aM/Equivalent + Thermique", ".amt", false, 4, 96, false, true, false},
        {"Fusibles aM/Accompagnement Moteur", ".fsa", false, 3, 153, false, true, false},
        {"Fusibles aR/Ultra rapide", ".far", false, 3, 153, false, true, false},
        {"Fusibles gR/Ultra rapide", ".fgr", false, 4, 207, false, true, false},
        {"Fusibles gS/Ultra rapide", ".fgs", false, 4, 207, false, true, false},
        {"Interrupteurs", ".itr", false, 4, 423, true, false, false},
        {"Transformateurs", ".ztr", false, 3, 237, false, false, false},
        {"Alternateurs", ".zge", false, 3, 8, true, false, false},
        {"Canalisations Préfabriquées", ".kan", false, 4, 218, false, false, false},
        {"Liaison spécifique IRVE", ".kas", false, 4, 218, false, false, false},
        {"Tablettes", ".tbl", false, 2, 26, false, false, false},
        {"A.S.I.", "", false, 1, 316, true, false, true},
        {"Constructeurs", ".cst", false, 0, 7, false, false, false},
        {"Incohérences Schéma-Protections", ".ptc", true, 1, 6, false, false, false},
        {"Création Schéma-Protections", ".nco", true, 1, 6, false, false, false},
        {"Borne de recharge IRVE", ".irve", false, 1, 512, true, false, true},
    }};
    return kinds;
}

QString CatalogueKindMask(const QString& extensions)
{
    // Works on a copy because replace edits in place: ".dmi;.dmd" becomes "*.dmi;*.dmd", with the
    // semicolon kept as separator.
    QString mask = extensions;
    return mask.replace(QLatin1Char('.'), QStringLiteral("*."));
}

namespace {

QStringList ExtensionsOf(int kind)
{
    // Skipping empty parts matters for kinds without extension: they give an empty list rather
    // than one empty suffix, which would match every file name.
    return QString::fromUtf8(CatalogueKinds()[size_t(kind)].Extensions).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// True only when the file opens, the header can be read, the signature matches and the version is
// not 0. Callers use the header's fields only after a true result.
bool ReadHeaderOf(const QString& path, TEnTeteDis& header)
{
    QFile file(path);
    if (!platform::OpenFile(file, QIODevice::ReadOnly))
        return false;
    return ReadEnTeteDis(file.read(kEnTeteDisSize), header) && header.Signature == kIdFicBaseSignature &&
           header.Version != 0;
}

bool IsUserCatalogueFile(const QString& folder, const QString& name)
{
    // The maker's code and name come from the header when it is readable; a missing file, a bad
    // header or a kind without header is judged on the base name alone. `folder` must already end
    // with a slash, since the name is simply appended.
    TEnTeteDis header;
    if (AvecEntete(name) != TTypeEntete::te_None && ReadHeaderOf(folder + name, header))
        return IsUserFile(QFileInfo(name).completeBaseName(), AnsiBytesText(header.CodeConstrTKR),
                          AnsiBytesText(header.Fabricant));
    return IsUserFile(QFileInfo(name).completeBaseName(), QString(), QString());
}

} // namespace

TFichiersDBModel::TFichiersDBModel(QString baseFolder, QString cfgFolder, QString maintenanceCode)
    : FBaseFolder(std::move(baseFolder)), FCfgFolder(std::move(cfgFolder)), FMaintenanceCode(std::move(maintenanceCode))
{
    // Paths are built elsewhere by plain concatenation, so each folder gets its closing slash
    // here. An empty folder stays empty: a slash alone would point to the root.
    for (QString* folder : {&FBaseFolder, &FCfgFolder})
        if (!folder->isEmpty() && !folder->endsWith(QLatin1Char('/')))
            folder->append(QLatin1Char('/'));
}

QString TFichiersDBModel::FolderOf(int kind) const
{
    return CatalogueKinds()[size_t(kind)].CfgFolder ? FCfgFolder : FBaseFolder;
}

bool TFichiersDBModel::AccessCodeMatches(const QString& code) const
{
    // With no maintenance code configured no input matches, not even an empty one. The comparison
    // ignores case.
    return !FMaintenanceCode.isEmpty() && QString::compare(code, FMaintenanceCode, Qt::CaseInsensitive) == 0;
}

bool TFichiersDBModel::Unlock(TMyRec& rec, const QString& code) const
{
    if (!AccessCodeMatches(code))
        return false;
    // Only the record passed in is unlocked. FProtec is unchanged, so refilling the kind's node
    // computes the protection again and drops the unlock.
    rec.Pass = false;
    return true;
}

QStringList TFichiersDBModel::ListKindFiles(int kind, bool userOnly) const
{
    const QStringList extensions = ExtensionsOf(kind);
    const QString folder = FolderOf(kind);
    QStringList names;
    const QDir dir(folder);
    if (dir.exists()) {
        for (const QString& entry : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
            const bool matches = std::any_of(extensions.begin(), extensions.end(), [&entry](const QString& ext) {
                // The size test rejects a file whose whole name is the extension, such as ".dug",
                // which has no base name.
                return entry.endsWith(ext, Qt::CaseInsensitive) && entry.size() > ext.size();
            });
            if (matches && (!userOnly || IsUserCatalogueFile(folder, entry)))
                names << entry;
        }
    }
    // The user's file is offered even when it is not on disk, or when the folder itself is
    // missing, so that it can be selected before it exists. There is one per extension:
    // ".dmi;.dmd" gives User.dmi and User.dmd. Names are compared without case, so an existing
    // USER.DMI is not listed twice.
    if (CatalogueKinds()[size_t(kind)].UserModule) {
        for (const QString& ext : extensions) {
            const QString user = QStringLiteral("User") + ext;
            if (!names.contains(user, Qt::CaseInsensitive))
                names << user;
        }
        // The names just added sit at the end, so the list is sorted again in the case-blind order
        // entryList used.
        names.sort(Qt::CaseInsensitive);
    }
    return names;
}

void TFichiersDBModel::FillKindNode(TCatalogueKindNode& node) const
{
    const int kind = node.Rec.Index;
    // Clearing first lets a node be filled again after files change; pointers to its former file
    // entries are then no longer valid.
    node.Files.clear();
    const bool userOnly = !FAllSpreadVisibles && CatalogueKinds()[size_t(kind)].UserModule;
    QStringList names;
    // Without a header a file can't be told as the user's by its contents, so the user's names are
    // built directly and the folder isn't scanned. The first extension decides for the whole kind.
    if (userOnly && AvecEntete(QString::fromUtf8(CatalogueKinds()[size_t(kind)].Extensions).section(';', 0, 0)) ==
                        TTypeEntete::te_None) {
        for (const QString& ext : ExtensionsOf(kind))
            names << QStringLiteral("User") + ext;
    } else {
        names = ListKindFiles(kind, userOnly);
    }
    for (const QString& name : names) {
        // The kind's record must be complete before this copy, as the file takes its index, folder
        // and record size from it.
        TMyRec file = node.Rec;
        file.Lit = true;
        file.Text = name;
        const bool user = IsUserCatalogueFile(node.Rec.Repfic, name);
        // A maker's file is locked only if its kind is protected. Outside maintenance .fsb is
        // unprotected, so even a maker's .fsb file can be edited, while a maker's .dug file is
        // read-only.
        file.Pass = FProtec[size_t(kind)] && !user;
        file.ModuleP6 = node.Rec.ModuleP6 || user;
        node.Files.push_back(file);
    }
}

// Searches by Rec.Index because hidden kinds have no node, so a position in FNodes is not a kind
// number. Null for a kind left out; the pointer holds until BuildKindsTree runs again.
TCatalogueKindNode* TFichiersDBModel::KindNodeToFill(int kind)
{
    for (TCatalogueKindNode& node : FNodes)
        if (node.Rec.Index == kind)
            return &node;
    return nullptr;
}

const TCatalogueKindNode* TFichiersDBModel::KindNode(int kind) const
{
    for (const TCatalogueKindNode& node : FNodes)
        if (node.Rec.Index == kind)
            return &node;
    return nullptr;
}

void TFichiersDBModel::BuildKindsTree(bool maintenance, bool dcStandard)
{
    // Set before any node is filled, because FillKindNode reads it to choose between all files and
    // the user's only.
    FAllSpreadVisibles = maintenance;
    FNodes.clear();
    for (int k = 0; k < kCatalogueKindCount; ++k) {
        FVisible[size_t(k)] = CatalogueKinds()[size_t(k)].Visible;
        FProtec[size_t(k)] = true;
    }
    // Outside maintenance the fuse kinds 12 to 18 become visible and unprotected. With dcStandard
    // only 12 does, and the list below then hides 13 to 18 along with 9 and 21 to 24, so it must
    // run after the table's visibility has been copied.
    if (!maintenance) {
        for (int k = 12; k <= 18; ++k) {
            if (!dcStandard || k == 12) {
                FVisible[size_t(k)] = true;
                FProtec[size_t(k)] = false;
            }
        }
        if (dcStandard)
            for (int k : {9, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24})
                FVisible[size_t(k)] = false;
    }
    for (int k = 0; k < kCatalogueKindCount; ++k) {
        // Maintenance ignores the visibility flags and shows every kind, all of them protected at
        // first.
        if (!maintenance && !FVisible[size_t(k)])
            continue;
        const TCatalogueKind& kind = CatalogueKinds()[size_t(k)];
        TCatalogueKindNode node;
        node.Rec.Index = k;
        node.Rec.Lit = false;
        node.Rec.Pass = FProtec[size_t(k)];
        node.Rec.Typefic = QString::fromUtf8(kind.Extensions);
        node.Rec.Repfic = FolderOf(k);
        node.Rec.SizeType = kind.RecordSize;
        node.Rec.ModuleP6 = kind.UserModule;
        node.Rec.Text = QString::fromUtf8(kind.Titre);
        // Kinds without extension keep a node with no files under it.
        if (!node.Rec.Typefic.isEmpty())
            FillKindNode(node);
        FNodes.push_back(std::move(node));
    }
}

TCatalogueFileInfo TFichiersDBModel::FileInfo(const TMyRec& file)
{
    TCatalogueFileInfo info;
    const QFileInfo fi(file.Repfic + file.Text);
    info.Exists = fi.exists();
    // The other fields keep their defaults for a file not yet on disk, such as a listed user file.
    if (!info.Exists)
        return info;
    info.Date = fi.lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    const bool withHeader = AvecEntete(file.Text) != TTypeEntete::te_None;
    info.HasHeader = withHeader && ReadHeaderOf(fi.filePath(), info.Header);
    const qint64 size = fi.size();
    // The header size is deducted from the name's type, even if the header itself proves invalid.
    // A file shorter than its header gives a negative body and counts 0 records, as does a record
    // size of 0. With 769-byte records, a body of 1600 bytes counts 2.
    const qint64 body = withHeader ? size - kEnTeteDisSize : size;
    // A short last record is not a record: the count stops before it.
    info.NbDB = file.SizeType > 0 && body >= 0 ? int(body / file.SizeType) : 0;
    return info;
}

QString TFichiersDBModel::FileHint(const TMyRec& file)
{
    const TCatalogueFileInfo info = FileInfo(file);
    if (!info.Exists)
        return QString();
    if (info.HasHeader) {
        const auto date = [](double value) {
            return platform::DateTimeToQDate(value).toString(QStringLiteral("dd/MM/yyyy"));
        };
        QStringList lines{QStringLiteral("Fichier : %1-%2").arg(file.Text).arg(int(info.Header.Version))};
        // Only files whose header type is te_Disj show a format line.
        if (AvecEntete(file.Text) == TTypeEntete::te_Disj)
            lines << QStringLiteral("Format : %1")
                         .arg(info.Header.FormatType == 1 ? QStringLiteral("Tarnel") : QStringLiteral("Pravelo V4"));
        lines << QStringLiteral("Nb élém. : %1").arg(info.NbDB)
              << QStringLiteral("Date création : %1").arg(date(info.Header.DateCreation))
              << QStringLiteral("Titre : %1").arg(AnsiBytesText(info.Header.Titre))
              << QStringLiteral("Fabricant : %1").arg(AnsiBytesText(info.Header.Fabricant))
              << QStringLiteral("Pays : %1").arg(AnsiBytesText(info.Header.Pays))
              << QStringLiteral("Mise à jour : %1").arg(date(info.Header.MaJ))
              << QStringLiteral("Année : %1").arg(AnsiBytesText(info.Header.Annee));
        return lines.join(QLatin1Char('\n'));
    }
    const qint64 size = QFileInfo(file.Repfic + file.Text).size();
    return QStringLiteral("Fichier : %1\nNb élém. : %2\nDate modif : %3")
        .arg(file.Text)
        .arg(file.SizeType > 0 ? int(size / file.SizeType) : 0)
        .arg(info.Date);
}

QStringList TFichiersDBModel::KindLines(const TCatalogueKindNode& node)
{
    // The count is of listed entries, so it includes user files that do not exist yet.
    return {QStringLiteral("Nombre de fichiers : %1").arg(node.Files.size()),
            QStringLiteral("Dossier : %1").arg(QDir::toNativeSeparators(node.Rec.Repfic))};
}

// `info` must be the result of FileInfo for this same file, as nothing is read from disk here.
QStringList TFichiersDBModel::FileLines(const TMyRec& file, const TCatalogueFileInfo& info)
{
    QStringList lines{file.Text};
    if (!info.Exists)
        return lines << QStringLiteral("Le fichier n'existe pas encore.");
    lines << QStringLiteral("Nombre d'éléments : %1").arg(info.NbDB)
          << QStringLiteral("Date de modification : %1").arg(info.Date);
    if (info.HasHeader)
        lines << QStringLiteral("Titre : %1").arg(AnsiBytesText(info.Header.Titre))
              << QStringLiteral("Fabricant : %1").arg(AnsiBytesText(info.Header.Fabricant))
              << QStringLiteral("Pays : %1").arg(AnsiBytesText(info.Header.Pays))
              << QStringLiteral("Année : %1").arg(AnsiBytesText(info.Header.Annee))
              << QStringLiteral("Norme : %1").arg(AnsiBytesText(info.Header.Norme));
    // Reads the entry's current lock, so the text changes to "Modifiable" once Unlock has accepted
    // the code for this record.
    lines << (file.Pass ? QStringLiteral("Lecture seule") : QStringLiteral("Modifiable"));
    return lines;
}

} // namespace fer
