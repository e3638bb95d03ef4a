/*
 * Keeps two sides, each showing one style file, and moves style records between them through the
 * files on disk. Opening goes from Prepare, which settles the file to read, to ReadList, which
 * checks its version and loads the names; the side is filled in only once both succeed. Copying,
 * deleting and renaming write to the shown file, let Written carry the result to the chosen file
 * in one special case, and then read the list again. Positions are 1-based and refer to the file
 * as last read, so those held by a caller go stale after a deletion.
 */
#include "circuits/style_organiser_model.h"

#include "circuits/style_description.h"
#include "circuits/style_file.h"
#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "document/project_file_container.h"
#include "helpers/message_dialogs.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstring>
#include <memory>
#include <set>

namespace fer {

namespace {

// Only the last suffix is dropped: "a.b.sty" gives "a.b - Copie.sty" in the same folder.
QString SameFolderCopyName(const QString& file)
{
    const QFileInfo fi(file);
    return fi.dir().filePath(fi.completeBaseName() + QStringLiteral(" - Copie.sty"));
}

} // namespace

// Reads trailers backwards, each in the last 8 bytes before `end`. For example, in 1000 bytes an
// Index trailer of value 100 moves `end` to 900, a Bib trailer there of value 600 moves it to 600,
// and a Sty trailer there of value 200 saves bytes 200 to 599, its own trailer included.
bool ExtractProjectStyles(const QString& projectFile, const QString& target)
{
    QFile f(projectFile);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return false;
    QByteArray data = f.readAll();
    f.close();
    if (!HasProjectSignature(data))
        return false;
    // The walk from the end: chunks of a length are cut by it, chunks of a
    // start at it; the style file runs from its start to the end.
    qint64 end = data.size();
    while (end >= 8) {
        TChunkTrailer t;
        std::memcpy(&t, data.constData() + end - 8, 8);
        const std::optional<TChunkTag> tag = ChunkTagFromBytes(t.Tag);
        if (!tag)
            return false;
        switch (*tag) {
        case TChunkTag::Coupes:
        case TChunkTag::ParamImp:
        case TChunkTag::Itineraires:
        case TChunkTag::Index:
        case TChunkTag::VuesChemins:
            // A length below 8 would not even cover the trailer; refusing it also makes `end`
            // shrink on each pass, so the loop ends.
            if (t.Value < 8 || t.Value > end)
                return false;
            end -= t.Value;
            break;
        case TChunkTag::Bib:
        case TChunkTag::Cfg:
            // A start has to lie strictly before `end`, or the walk would stand still or go
            // forward.
            if (t.Value < 0 || t.Value >= end)
                return false;
            end = t.Value;
            break;
        case TChunkTag::Sty: {
            if (t.Value < 0 || t.Value >= end)
                return false;
            return platform::WriteFileAtomically(target, data.mid(t.Value, end - t.Value));
        }
        default: return false;
        }
    }
    return false;
}

TOrganizeModel::TOrganizeModel(QString tempPath) : m_tempPath(std::move(tempPath))
{
    QDir().mkpath(m_tempPath);
    Information = [](const QString& text) { ShowMessageEx(text); };
    Warning = [](const QString& text) { MessageDlgEx(text, mtWarning, mbOK, 0); };
    Rename = [](TStyle& style, const QString& file, int position) {
        return TStyleDef::DlgNommerStyle(style, file, position);
    };
}

TOrganizeModel::~TOrganizeModel()
{
    // Only extracted files are temporary; a side of type tfs_HorsAfr may show the user's own file,
    // which has to stay.
    for (int side = 0; side < 2; ++side)
        if (m_sides[side].open && m_sides[side].type == TTypeFicStyle::tfs_DansAfr)
            QFile::remove(m_sides[side].shown);
}

bool TOrganizeModel::ReadList(TOrganiserSide& s)
{
    s.names.clear();
    if (!QFileInfo::exists(s.shown))
        return false;
    const int version = GetStyleFileVersion(s.shown);
    if (version != kStyleFileVersion) {
        const QString copy = SameFolderCopyName(s.shown);
        // QFile::copy does not overwrite, so a copy left from an earlier opening has to go first.
        QFile::remove(copy);
        // A version of zero or less, or a newer one, stops the chain before anything is copied.
        bool converted = version > 0 && version < kStyleFileVersion && QFile::copy(s.shown, copy) &&
                         ConvertStyleFile(copy);
        // For "a.sty" this removes "a - Copie_bak.sty", whether or not the conversion succeeded.
        QFile::remove(QFileInfo(copy).dir().filePath(QFileInfo(copy).completeBaseName() + QStringLiteral("_bak.sty")));
        if (!converted) {
            QFile::remove(copy);
            if (Information)
                Information(version > kStyleFileVersion
                                ? QStringLiteral("Version de la bibliothèque de symboles incompatible")
                                : QStringLiteral("Erreur de lecture du fichier de styles de l'affaire."));
            return false;
        }
        s.shown = copy;
        s.compatible = false;
    } else {
        s.compatible = true;
    }
    QFile f(s.shown);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return false;
    const QByteArray all = f.readAll();
    const int count = StyleRecordCount(all.size());
    auto rec = std::make_unique<TStyle>();
    for (int p = 1; p <= count; ++p) {
        // Record p starts after the header and p - 1 records, so p = 3 skips two.
        std::memcpy(static_cast<void*>(rec.get()), all.constData() + kStyleHeaderSize + qsizetype(p - 1) * kStyleRecordSize,
                    kStyleRecordSize);
        s.names << rec->StyleName.text();
    }
    return true;
}

bool TOrganizeModel::Prepare(int side, const QString& file, TOrganiserSide& out)
{
    (void)side;
    out = TOrganiserSide{};
    out.chosen = file;
    const QString ext = QFileInfo(file).suffix().toLower();
    if (ext == QLatin1String("sty")) {
        out.shown = file;
        out.type = TTypeFicStyle::tfs_HorsAfr;
        return true;
    }
    if (ext != QLatin1String("afr"))
        return false;
    QString name = QDir(m_tempPath).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".sty"));
    // Two projects in different folders can share a base name, so a name already taken is replaced
    // by a fresh unique one.
    if (QFileInfo::exists(name)) {
        QTemporaryFile temp(QDir(m_tempPath).filePath(QStringLiteral("CANXXXXXX.sty")));
        // The created file has to outlive `temp`, as its name is the extraction target.
        temp.setAutoRemove(false);
        if (!platform::OpenNewTempFile(temp))
            return false;
        name = temp.fileName();
        temp.close();
    }
    if (!ExtractProjectStyles(file, name)) {
        QFile::remove(name);
        return false;
    }
    out.shown = name;
    out.type = TTypeFicStyle::tfs_DansAfr;
    return true;
}

bool TOrganizeModel::Open(int side, const QString& file)
{
    const TOrganiserSide& other = Side(1 - side);
    // Tested before Close, so this refusal leaves whatever the side already showed in place.
    if (other.open && (file.compare(other.chosen, Qt::CaseInsensitive) == 0 ||
                       file.compare(other.shown, Qt::CaseInsensitive) == 0)) {
        if (Information)
            Information(QStringLiteral("Le fichier est déjà ouvert. (S17)"));
        return false;
    }
    // Closing first deletes the side's extracted file, which can free its name for Prepare when
    // the same project is opened again.
    Close(side);
    TOrganiserSide s;
    if (!Prepare(side, file, s))
        return false;
    if (!ReadList(s)) {
        if (s.type == TTypeFicStyle::tfs_DansAfr)
            QFile::remove(s.shown);
        return false;
    }
    s.open = true;
    Side(side) = s;
    return true;
}

void TOrganizeModel::Close(int side)
{
    TOrganiserSide& s = Side(side);
    if (s.open && s.type == TTypeFicStyle::tfs_DansAfr)
        QFile::remove(s.shown);
    s = TOrganiserSide{};
}

// Works on the stored side itself: a failure leaves its names empty but `open` as it was.
bool TOrganizeModel::Reread(int side) { return ReadList(Side(side)); }

// Beyond both sides being open, only the destination is restricted; the source may be a project's
// extracted styles or a converted copy.
bool TOrganizeModel::CanCopy(int from) const
{
    const TOrganiserSide& src = Side(from);
    const TOrganiserSide& dst = Side(1 - from);
    return src.open && dst.open && dst.compatible && dst.type == TTypeFicStyle::tfs_HorsAfr;
}

bool TOrganizeModel::Record(int side, int position, TStyle& style) const
{
    const TOrganiserSide& s = Side(side);
    return s.open && ReadStyleRecord(position, s.shown, style);
}

// Appending "/x" makes absolutePath answer the temporary folder itself. A converted copy in
// another folder fails the test, and the chosen file keeps its contents.
void TOrganizeModel::Written(const TOrganiserSide& s)
{
    // A style file kept in the temporary folder stands for the file chosen.
    if (s.type == TTypeFicStyle::tfs_HorsAfr && s.shown != s.chosen &&
        QFileInfo(s.shown).absolutePath() == QFileInfo(m_tempPath + QStringLiteral("/x")).absolutePath())
        platform::CopyFileAtomically(s.shown, s.chosen);
}

int TOrganizeModel::Copy(int from, const std::vector<int>& positions)
{
    if (!CanCopy(from))
        return 0;
    TOrganiserSide& dst = Side(1 - from);
    int appended = 0;
    auto rec = std::make_unique<TStyle>();
    for (int p : positions) {
        if (!Record(from, p, *rec))
            continue;
        QString full, idents;
        bool forbidden = false;
        // Both lists are read again for each style, so one appended earlier in this call counts:
        // of two selected styles with the same name, the second is refused.
        TStyleDef::ChargeStylesPerso(dst.shown, full, forbidden, true, -39);
        forbidden = false;
        TStyleDef::ChargeStylesPerso(dst.shown, idents, forbidden, false, -39);
        const bool free =
            StName2NoAbs(rec->StyleName.text(), full, true) < 1 && StName2NoAbs(rec->StyleIdent.text(), idents, true) < 1;
        if (!free) {
            if (Warning)
                Warning(QStringLiteral("Le style '%1' existe déjà ! (C101)").arg(rec->StyleName.text()));
            continue;
        }
        // Position 0 asks for a new record; a real position, as in RenameStyle, replaces one.
        if (WriteStyleRecord(0, dst.shown, *rec))
            ++appended;
    }
    Written(dst);
    ReadList(dst);
    return appended;
}

bool TOrganizeModel::Delete(int side, const std::vector<int>& positions)
{
    TOrganiserSide& s = Side(side);
    if (!s.open || positions.empty())
        return false;
    QString error;
    // The set drops repeated positions: 3, 1, 3 becomes 1, 3.
    const bool ok = SupprimeStylesFichier(std::set<int>(positions.begin(), positions.end()), s.shown, &error);
    if (!ok && Information)
        Information(error);
    if (ok)
        Written(s);
    // Read again even after a failure, so the names match what the file now holds.
    ReadList(s);
    return ok;
}

bool TOrganizeModel::RenameStyle(int side, int position)
{
    TOrganiserSide& s = Side(side);
    auto rec = std::make_unique<TStyle>();
    // The callback edits a record in memory, and nothing is written below unless it confirms. A
    // closed side or an unset Rename ends here too.
    if (!Record(side, position, *rec) || !Rename || !Rename(*rec, s.shown, position))
        return false;
    const bool ok = WriteStyleRecord(position, s.shown, *rec);
    if (ok)
        Written(s);
    ReadList(s);
    return ok;
}

} // namespace fer
