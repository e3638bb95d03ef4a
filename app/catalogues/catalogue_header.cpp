/*
 * Converts the fixed 166-byte header between bytes and TEnTeteDis, and answers from a file's
 * extension which header, version and record size its kind has. The extension tables hold
 * lower-case entries with the dot, the form extOf returns. ReadEnTeteDis checks the length alone;
 * whether the header belongs to the file's kind is a separate question, put to ControleEntete.
 * Texts stay cp1252 bytes in the struct and become QString through AnsiBytesText when a display
 * name is built.
 */
#include "catalogues/catalogue_header.h"

#include "helpers/fer_exceptions.h"
#include "platform/files/open_file.h"
#include "platform/paths/stored_path.h"
#include "platform/rtl/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/files/save_file.h"
#include <QStringDecoder>
#include <cstring>

namespace fer {

namespace {

// A stored text: one length byte at offset, then size bytes of room. kFabricant{4, 20} takes bytes
// 4 to 24, so the next field starts at 25.
struct ShortField {
    int offset;
    int size; // characters
};
constexpr ShortField kFabricant{4, 20}, kTitre{25, 60}, kPays{86, 15}, kNorme{102, 15}, kAnnee{118, 15},
    kCodeTKR{155, 5};

QByteArray readShort(const QByteArray& b, ShortField f)
{
    // The cast keeps a length byte above 127 from turning negative; a stored 200 in a 20-character
    // field reads as 20.
    const int length = std::min<int>(static_cast<unsigned char>(b[f.offset]), f.size);
    return b.mid(f.offset + 1, length);
}
void writeShort(QByteArray& b, ShortField f, const QByteArray& text)
{
    // Cutting first keeps the copy inside the field. Bytes after a shorter text are not touched,
    // so they are zero only because WriteEnTeteDis starts from a zeroed buffer.
    const QByteArray t = text.left(f.size);
    b[f.offset] = char(t.size());
    std::memcpy(b.data() + f.offset + 1, t.constData(), size_t(t.size()));
}
template <class T>
T readAt(const QByteArray& b, int offset)
{
    T v;
    // Copied rather than read through a cast pointer, since offsets such as 134 and 150 are not
    // aligned for their types. The caller has checked that the bytes are there.
    std::memcpy(&v, b.constData() + offset, sizeof v);
    return v;
}
template <class T>
void writeAt(QByteArray& b, int offset, T v)
{
    std::memcpy(b.data() + offset, &v, sizeof v);
}

QString extOf(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const int slash = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    // A dot inside a folder name does not count: "v1.2/list" gives an empty text, "v1.2/List.DMI"
    // gives ".dmi".
    return dot > slash ? fileName.mid(dot).toLower() : QString();
}

// Extensions whose record size is taken by name, with their sizes.
struct SizeByName {
    const char* ext;
    int size;
};
// ".dmd" has no row here because GetRecordSizeOfFicExt reads it as ".dmi".
constexpr SizeByName kSizes[] = {
    {".std", 216}, {".clc", 140}, {".cbl", 212}, {".cab", 18},  {".nrm", 367}, {".pse", 93},  {".cof", 49},
    {".dug", 769}, {".dmi", 769}, {".dmt", 769}, {".dst", 769}, {".dth", 71},  {".fsb", 207}, {".g1t", 96},
    {".amt", 96},  {".fsa", 153}, {".far", 153}, {".fgr", 207}, {".fgs", 207}, {".itr", 423}, {".ztr", 237},
    {".zge", 8},   {".kan", 218}, {".kas", 218}, {".tbl", 26},  {".irve", 316}};

// Header versions of the kinds, in the rows' order.
struct VersionRow {
    const char* exts;
    int version;
};
// A row may hold several extensions separated by ";", which NumVersionDe splits before it
// compares.
constexpr VersionRow kVersions[] = {{".nrm", 1}, {".pse", 2}, {".cof", 1}, {".dug", 6}, {".dmi;.dmd", 5},
                                    {".dmt", 5}, {".dst", 5}, {".dth", 5}, {".fsb", 4}, {".g1t", 4},
                                    {".amt", 4}, {".fsa", 3}, {".far", 3}, {".fgr", 4}, {".fgs", 4},
                                    {".itr", 4}, {".ztr", 3}, {".zge", 3}, {".kan", 4}, {".kas", 4},
                                    {".tbl", 2}, {".cst", 0}, {".ptc", 1}, {".nco", 1}, {".irve", 1}};

const QStringList& disjExts()
{
    static const QStringList l = {".dug", ".dmi", ".dmd", ".dmt", ".dst"};
    return l;
}
const QStringList& autreExts()
{
    static const QStringList l = {".kan", ".kas", ".itr", ".fsb",  ".g1t", ".dth", ".amt", ".fsa",
                                  ".far", ".fgr", ".fgs", ".irve", ".tbl", ".ztr", ".zge"};
    return l;
}

} // namespace

QString AnsiBytesText(const QByteArray& bytes)
{
    // A decoder found by its name costs more than most texts it decodes: one a thread, its state
    // cleared before each text.
    thread_local QStringDecoder decoder("windows-1252");
    // Without a windows-1252 codec the bytes are read as Latin-1, which differs only for 0x80 to
    // 0x9F.
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    decoder.resetState();
    return QString(decoder(bytes));
}

bool ReadEnTeteDis(const QByteArray& b, TEnTeteDis& h)
{
    // On a short input the header given by the caller is left as it was.
    if (b.size() < kEnTeteDisSize)
        return false;
    h.CodeConstr = readAt<std::int16_t>(b, 0);
    h.FormatType = readAt<std::int16_t>(b, 2);
    h.Fabricant = readShort(b, kFabricant);
    h.Titre = readShort(b, kTitre);
    h.Pays = readShort(b, kPays);
    h.Norme = readShort(b, kNorme);
    h.Annee = readShort(b, kAnnee);
    h.DateCreation = readAt<double>(b, 134);
    h.MaJ = readAt<double>(b, 142);
    h.Signature = readAt<std::int32_t>(b, 150);
    h.Version = static_cast<std::uint8_t>(b[154]);
    h.CodeConstrTKR = readShort(b, kCodeTKR);
    return true;
}

int AnneeEnteteDis(const TEnTeteDis& header)
{
    const QByteArray& t = header.Annee;
    int run = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const bool digit = t[i] >= '0' && t[i] <= '9';
        // Any other character restarts the count, so "Ed. 21-2021" passes over 21 and gives 2021.
        // The run ends at its fourth digit, so "20215" also gives 2021.
        run = digit ? run + 1 : 0;
        if (run == 4)
            return t.mid(i - 3, 4).toInt();
    }
    return 0;
}

QByteArray WriteEnTeteDis(const TEnTeteDis& h)
{
    // The zero fill also covers the unused ends of the texts and bytes 161 to 165, which no field
    // writes.
    QByteArray b(kEnTeteDisSize, '\0');
    writeAt(b, 0, h.CodeConstr);
    writeAt(b, 2, h.FormatType);
    writeShort(b, kFabricant, h.Fabricant);
    writeShort(b, kTitre, h.Titre);
    writeShort(b, kPays, h.Pays);
    writeShort(b, kNorme, h.Norme);
    writeShort(b, kAnnee, h.Annee);
    writeAt(b, 134, h.DateCreation);
    writeAt(b, 142, h.MaJ);
    writeAt(b, 150, h.Signature);
    b[154] = char(h.Version);
    writeShort(b, kCodeTKR, h.CodeConstrTKR);
    return b;
}

TTypeEntete AvecEntete(const QString& fileName)
{
    const QString ext = extOf(fileName);
    if (ext.isEmpty())
        return TTypeEntete::te_None;
    if (disjExts().contains(ext))
        return TTypeEntete::te_Disj;
    if (autreExts().contains(ext))
        return TTypeEntete::te_Autre;
    // Kinds with a record size but no header, such as ".cab" or ".nrm", end here, and
    // GetNbElementFic then counts their records from byte 0.
    return TTypeEntete::te_None;
}

std::uint8_t NumVersionDe(const QString& fileExt)
{
    const QString ext = fileExt.toLower();
    // Whole extensions are compared after the split, so a part such as ".dm" finds no row.
    for (const VersionRow& row : kVersions)
        if (QString::fromLatin1(row.exts).split(QLatin1Char(';')).contains(ext))
            return std::uint8_t(row.version);
    return 0;
}

int GetRecordSizeOfFicExt(const QString& ficExt)
{
    QString ext = ficExt.toLower();
    if (ext == QLatin1String(".dmd"))
        ext = QStringLiteral(".dmi");
    for (const SizeByName& s : kSizes)
        if (ext == QLatin1String(s.ext))
            return s.size;
    return 0;
}

int GetNbElementFic(const QString& folder, const QString& fileName)
{
    const QString ext = extOf(fileName);
    const QFileInfo info(folder + fileName);
    if (ext == QLatin1String(".prx") || !info.exists())
        return 0;
    const int recordSize = GetRecordSizeOfFicExt(ext);
    if (recordSize <= 0)
        return 0;
    // For ".dmi" (769 bytes a record), a file of 1704 bytes holds (1704 - 166) / 769 = 2 records,
    // and one of 1700 bytes gives -1. Without a header a partial last record is dropped: 40 bytes
    // of ".cab" at 18 each count 2.
    const qint64 size = info.size();
    if (AvecEntete(fileName) == TTypeEntete::te_None)
        return int(size / recordSize);
    if (size < kEnTeteDisSize || (size - kEnTeteDisSize) % recordSize != 0)
        return -1;
    return int((size - kEnTeteDisSize) / recordSize);
}

bool ControleEntete(const TEnTeteDis& header, const QString& fileName)
{
    return header.Signature == kIdFicBaseSignature && header.Version == NumVersionDe(extOf(fileName));
}

bool IsUserFile(const QString& fichier, const QString& nameConst, const QString& fabricant)
{
    const QString ext = extOf(fichier);
    // Only the extension is taken off, so fichier must come without a folder: "User.dmi" matches,
    // "x/User.dmi" does not.
    const QString bare = ext.isEmpty() ? fichier : fichier.left(fichier.size() - ext.size());
    const auto isUser = [](const QString& s) { return s.compare(QLatin1String("User"), Qt::CaseInsensitive) == 0; };
    return isUser(bare) || isUser(nameConst) || isUser(fabricant);
}

QString NameConstFromHeaderFile(const TEnTeteDis& header, bool avecEnteteDis)
{
    QString name = AnsiBytesText(header.Fabricant) + QLatin1Char(' ') + AnsiBytesText(header.Annee);
    if (header.Norme.size() >= 2)
        name += QLatin1Char('/') + AnsiBytesText(header.Norme);
    if (avecEnteteDis && header.FormatType > 0) {
        // The split gives an empty text at 0 and "(Tarnel)" at 1. value() returns an empty text
        // past the end, so a format of 2 or more adds just the blank.
        const QStringList marks = QStringLiteral("\t(Tarnel)").split(QLatin1Char('\t'));
        name += QLatin1Char(' ') + marks.value(header.FormatType);
    }
    return name;
}

QString NameConstFromHeaderFile(const TEnTeteDis& header, const QString& fileProt)
{
    // Only the te_Disj kinds show the format's mark, whatever FormatType the other headers hold.
    switch (AvecEntete(fileProt)) {
    case TTypeEntete::te_Disj: return NameConstFromHeaderFile(header, true);
    case TTypeEntete::te_Autre: return NameConstFromHeaderFile(header, false);
    case TTypeEntete::te_None: break;
    }
    return fileProt;
}

int IndexOfProt(std::uint8_t protBase, bool isTab)
{
    // The tab rule comes before the range check and the table: kind 7 gives list 10, but with
    // isTab it becomes 11 and gives list 24.
    int p = protBase;
    if (isTab && (p == 7 || p == 16 || p == 18 || p == 19 || p == 20))
        p = 11;
    // kList has 34 entries, so a kind above 33 is read as 0 to stay inside it.
    if (p > 33)
        p = 0;
    // Base kind to list index; 21 to 23 have no list.
    static constexpr std::uint8_t kList[34] = {0, 1,  2,  2,  2, 3, 4, 10, 7,  8,  4,  24, 0,  0,  0,  0,  11,
                                               1, 12, 13, 14, 0, 0, 0, 16, 17, 18, 20, 22, 26, 28, 30, 35, 36};
    return kList[p];
}

int CodeFamilleOfFicConst(const QString& fileName, std::uint8_t protBase)
{
    const QString ext = extOf(fileName);
    if (ext == QLatin1String(".dug"))
        return protBase == 1 ? 1002 : 1008;
    if (ext == QLatin1String(".dmi"))
        return 1001;
    if (ext == QLatin1String(".dmt"))
        return 1009;
    // For ".itr" the base kind decides: 1 gives 1005, 2 to 4 give 1006, 7 and 18 to 20 give 1010.
    // The others fall through to -1.
    if (ext == QLatin1String(".itr")) {
        if (protBase == 1)
            return 1005;
        if (protBase >= 2 && protBase <= 4)
            return 1006;
        if (protBase == 7 || (protBase >= 18 && protBase <= 20))
            return 1010;
    }
    return -1;
}

bool SamePays(const QString& a, const QString& b, const platform::TIniFile* countries)
{
    const auto same = [](const QString& x, const QString& y) {
        return QString::localeAwareCompare(x.toLower(), y.toLower()) == 0;
    };
    // An unknown country on either side fits. "international" counts only as the file's country,
    // so the order of the two arguments matters.
    if (a.isEmpty() || b.isEmpty() || same(b, QStringLiteral("international")))
        return true;
    if (same(a, b))
        return true;
    if (!countries)
        return false;
    const QString names = QStringLiteral("CountryNameToNativeCountryName");
    const QString iso = QStringLiteral("NativeCountryNameToISO3166");
    // Each lookup passes its own key as the default, so a name missing from the table goes on
    // unchanged to the next step. With a row mapping Germany to Deutschland, a file marked
    // Deutschland already matches at a1; otherwise both sides are compared by their ISO codes.
    const QString a1 = countries->ReadString(names, a, a);
    if (same(a1, b))
        return true;
    const QString a2 = countries->ReadString(iso, a1, a1);
    const QString b1 = countries->ReadString(names, b, b);
    const QString b2 = countries->ReadString(iso, b1, b1);
    return same(a2, b2);
}

TListNameConst::TListNameConst(const QString& folder)
{
    const QString path = platform::findPathIgnoringCase(folder + QStringLiteral("Orvo.CST"));
    if (path.isEmpty() || !QFile::exists(path))
        return;
    QFile f(path);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        throw EFerError(QStringLiteral("Impossible de lire le fichier %1").arg(path));
    const QByteArray bytes = f.readAll();
    m_names = ReadManufacturerNames(bytes, path);
}

QStringList TListNameConst::ReadManufacturerNames(const QByteArray& bytes, const QString& path)
{
    // 7-byte records, each a name of 1 to 6 characters without a control
    // character (a partial last record is left out): anything else is not a
    // manufacturer list.
    const auto damaged = [&](const QString& why) {
        return EFerError(QStringLiteral("Le fichier %1 est endommagé (%2) : la liste des constructeurs n'est pas lue")
                             .arg(QDir::toNativeSeparators(path), why));
    };
    QStringList names;
    // A damaged record stops the whole read instead of being skipped, because a name's position is
    // its manufacturer code and a gap would shift the later ones. 20 bytes give two records, and
    // the last 6 are left out.
    for (int at = 0; at + 7 <= bytes.size(); at += 7) {
        const int length = static_cast<unsigned char>(bytes[at]);
        if (length < 1 || length > 6)
            throw damaged(QStringLiteral("enregistrement %1 de longueur %2").arg(at / 7 + 1).arg(length));
        const QByteArray name = bytes.mid(at + 1, length);
        for (char c : name)
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F)
                throw damaged(QStringLiteral("enregistrement %1 : caractère de contrôle").arg(at / 7 + 1));
        names << AnsiBytesText(name);
    }
    return names;
}

bool WriteCatalogueFile(const QString& path, const TEnTeteDis& header, const QByteArray& records)
{
    platform::TSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = WriteEnTeteDis(header) + records;
    // A short write stops before commit, so the file at path is replaced only by complete bytes.
    return f.write(bytes) == bytes.size() && f.commit();
}

QString TListNameConst::NameConstOfCodeConstr(int value) const
{
    // Codes start at 1: code 1 is the first name; 0, a negative code or one past the list gives an
    // empty text.
    return value <= 0 || value > m_names.size() ? QString() : m_names.at(value - 1);
}

} // namespace fer
