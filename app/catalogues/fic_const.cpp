/*
 * Finds the catalogue files in a base and a configuration folder, drops those that cannot be used,
 * and keeps two lists per kind: plain file names, and displayed titles with their headers. An
 * update loads the manufacturer table, excludes files, then builds the detailed entries from the
 * names left, in that order. Look-ups work on these lists in memory and see changes on disk only
 * after another update. The edition checks re-sort the shared lists for a moment, so positions
 * must not be kept across them. The country and missing-catalogue checks read the same lists.
 */
#include "catalogues/fic_const.h"

#include "records/opt_calcul.h"
#include "helpers/country_names.h"
#include "helpers/fer_exceptions.h"
#include "platform/dataset/db_error.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"
#include "platform/rtl/cp1252.h"
#include "platform/paths/stored_path.h"
#include "platform/rtl/ini_file.h"
#include "platform/sql/sql_connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace fer {

namespace {

enum class FolderKey { Base, Cfg };

// index is the place of the kind in both list arrays, so it must stay below kFicConstListCount.
// masks are separated by semicolons; extension holds the same endings separated by spaces, for the
// search in IndexOf.
struct ListKind {
    int index;
    const char* masks;
    FolderKey folder;
    const char* extension;
    std::uint8_t icon;
    WideText<26> TNameCons::*field; // the project's chosen file, none for some kinds
};

// The numbers have gaps, and the places in between keep empty lists. Where the last column is
// nullptr, the country check passes over the kind.
constexpr ListKind kListKinds[] = {
    {1, "*.dug", FolderKey::Base, ".dug", 0, &TNameCons::DisFichier},
    {2, "*.dmi;*.dmd", FolderKey::Base, ".dmi .dmd", 1, &TNameCons::PdjFichier},
    {3, "*.dmt", FolderKey::Base, ".dmt", 2, &TNameCons::PdmFichier},
    {4, "*.dst", FolderKey::Base, ".dst", 3, &TNameCons::dMAFichier},
    {6, "*.dth", FolderKey::Base, ".dth", 4, &TNameCons::dThFichier},
    {7, "*.amt", FolderKey::Base, ".amt", 5, &TNameCons::aMtFichier},
    {8, "*.g1t", FolderKey::Base, ".g1t", 6, &TNameCons::g1TFichier},
    {10, "*.fsb", FolderKey::Base, ".fsb", 7, &TNameCons::FusFichier},
    {11, "*.fsa", FolderKey::Base, ".fsa", 8, &TNameCons::FaMFichier},
    {12, "*.far", FolderKey::Base, ".far", 9, &TNameCons::FaRFichier},
    {13, "*.fgr", FolderKey::Base, ".fgr", 10, &TNameCons::FgRFichier},
    {14, "*.fgs", FolderKey::Base, ".fgs", 11, &TNameCons::FgSFichier},
    {16, "*.cbl", FolderKey::Cfg, ".cbl", 12, nullptr},
    {17, "*.cab", FolderKey::Cfg, ".cab", 13, nullptr},
    {18, "*.prx", FolderKey::Base, ".prx", 14, nullptr},
    {20, "*.kan", FolderKey::Base, ".kan", 15, &TNameCons::KanFichier},
    {22, "*.tbl", FolderKey::Base, ".tbl", 16, &TNameCons::TblFichier},
    {24, "*.itr", FolderKey::Base, ".itr", 17, &TNameCons::IntFichier},
    {26, "*.std", FolderKey::Cfg, ".std", 18, nullptr},
    {28, "*.ztr", FolderKey::Base, ".ztr", 19, &TNameCons::TrFichier},
    {30, "*.zge", FolderKey::Base, ".zge", 20, &TNameCons::GeFichier},
    {35, "*.kas", FolderKey::Base, ".kas", 21, &TNameCons::KasFichier},
    {36, "*.irve", FolderKey::Base, ".irve", 22, &TNameCons::IrveFichier},
};

// The list index itself, except the kinds 21 to 23 that have no list.
std::uint8_t TypeProtOfList(int index) { return index >= 21 && index <= 23 ? 0 : std::uint8_t(index); }

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Includes the dot and starts at the last one: "a.b.dug" gives ".dug". A name without a dot gives
// an empty text, and Update passes over it.
QString ExtensionOf(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(u'.');
    return dot >= 0 ? fileName.mid(dot) : QString();
}

// Charging-point catalogues are databases; their extension is told apart
// whatever its letter case, as the folder scan finds it.
bool IsIrve(const QString& fileName) { return SameText(ExtensionOf(fileName), QStringLiteral(".irve")); }

// Takes off the "[n]" number that LongFileNames adds to repeated titles, so "Title[2]" counts as
// "Title" again.
QString CutBeforeBracket(const QString& text)
{
    const int at = text.indexOf(u'[');
    return at >= 0 ? text.left(at) : text;
}

platform::TDateTime FileTime(const QDateTime& time)
{
    return time.isValid() ? platform::QDateTimeToDateTime(time.toLocalTime()) : 0;
}

// The text of a database field as cp1252 bytes cut to its field.
QByteArray AnsiField(const platform::SqlRecordset& rs, const char* name, int size)
{
    // The cut comes after the conversion because size counts bytes. cp1252 has one byte per
    // character, so no character is split.
    return platform::toCp1252(rs.asString(QString::fromLatin1(name))).left(size);
}

// A date-time field: a day number, or a date text.
platform::TDateTime DateField(const platform::SqlRecordset& rs, const char* name)
{
    // A number is tried first, so both 45000 and the text "45000" are taken as days. A text such
    // as "2020-01-31" fails that test and is read as an ISO date. Anything else gives 0.
    const QVariant value = rs.value(QString::fromLatin1(name));
    bool ok = false;
    const double days = value.toDouble(&ok);
    if (ok)
        return days;
    const QDateTime dt = QDateTime::fromString(value.toString(), Qt::ISODate);
    return dt.isValid() ? platform::QDateTimeToDateTime(dt) : 0;
}

// Compares raw bytes, so upper case comes before lower case and accented letters after both. The
// sorts by a header text use this order, not the language's.
int CompareBytes(const QByteArray& a, const QByteArray& b) { return a < b ? -1 : (b < a ? 1 : 0); }

} // namespace

// ---------------------------------------------------------------------------

TStringListConst::TStringListConst(const TFicConst* owner)
    : FOwner(owner), FSortKind(owner ? owner->SortKind() : TSortKind::skNone)
{}

// Goes by the displayed text and ignores case; the first match wins, and -1 means none. The
// position holds only until the next sort or update.
int TStringListConst::IndexOf(const QString& text) const
{
    for (int i = 0; i < Count(); ++i)
        if (SameText(FItems[size_t(i)].Text, text))
            return i;
    return -1;
}

// Appends the entry as given: it takes over the record, does not look for duplicates and does not
// sort.
void TStringListConst::Add(const QString& text, std::unique_ptr<THeaderFicConst> record)
{
    FItems.push_back({text, std::move(record)});
}

// Lists without headers sort by text in the language's order, the others by the header field that
// FSortKind selects. Both sorts are stable, so entries with equal keys keep their earlier order.
void TStringListConst::Sort()
{
    if (!FAvecEntete) {
        std::stable_sort(FItems.begin(), FItems.end(), [](const Item& a, const Item& b) {
            return QString::localeAwareCompare(a.Text.toLower(), b.Text.toLower()) < 0;
        });
        return;
    }
    // Used for an entry without a record, so that the comparisons below need no null test.
    static const TEnTeteDis kEmpty;
    const auto header = [](const Item& item) -> const TEnTeteDis& {
        return item.Record ? item.Record->Header : kEmpty;
    };
    const TSortKind kind = FSortKind;
    std::stable_sort(FItems.begin(), FItems.end(), [&](const Item& a, const Item& b) {
        const TEnTeteDis& x = header(a);
        const TEnTeteDis& y = header(b);
        switch (kind) {
        case TSortKind::skFileName: return CompareBytes(x.Titre, y.Titre) < 0;
        case TSortKind::skConstruc: return CompareBytes(x.Fabricant, y.Fabricant) < 0;
        // Reversed, so the newest comes first: "2022" before "2019". The edition is text and is
        // compared byte by byte, not as a number.
        case TSortKind::skAnnneCat: return CompareBytes(x.Annee, y.Annee) > 0;
        case TSortKind::skDateMaj: return x.MaJ > y.MaJ;
        // No entry then precedes another, so the stable sort leaves the order unchanged.
        case TSortKind::skNone: break;
        }
        return false;
    });
}

// Matches the file name kept in the record, whereas IndexOf matches the displayed title. Entries
// without a record are passed over.
int TStringListConst::ShortNameIndexOf(const QString& shortName) const
{
    if (shortName.isEmpty())
        return -1;
    for (int i = 0; i < Count(); ++i)
        if (const THeaderFicConst* r = Objects(i); r && SameText(r->FileName, shortName))
            return i;
    return -1;
}

// The record still belongs to the list: it must not be deleted, nor kept beyond the next update,
// which clears the list.
const THeaderFicConst* TStringListConst::HeaderOfShortName(const QString& shortName) const
{
    const int i = ShortNameIndexOf(shortName);
    return i >= 0 ? Objects(i) : nullptr;
}

// Empty both for an unknown file and for a header without a country, so a caller cannot tell the
// two apart.
QString TStringListConst::PaysOf(const QString& shortName) const
{
    const THeaderFicConst* r = HeaderOfShortName(shortName);
    return r ? AnsiBytesText(r->Header.Pays) : QString();
}

QString TStringListConst::CatalogueOf(const QString& shortName) const
{
    const THeaderFicConst* r = HeaderOfShortName(shortName);
    return r ? AnsiBytesText(r->Header.Titre) : QString();
}

int TStringListConst::NbElementsOf(const QString& shortName) const
{
    const THeaderFicConst* r = HeaderOfShortName(shortName);
    return r ? r->NbElements : 0;
}

// ---------------------------------------------------------------------------

TFicConst::TFicConst() = default;

// The lists are filled before the sort kind is set, because SetSortKind orders the lists that
// exist at that moment. A query object is kept only when FLienTKR is set; if none was passed in
// then, one is created.
TFicConst::TFicConst(QString baseFolder, QString cfgFolder, bool lienTKR, std::unique_ptr<TTKRQuery> tkr)
    : FBaseFolder(std::move(baseFolder)), FCfgFolder(std::move(cfgFolder)), FLienTKR(lienTKR)
{
    Update();
    SetSortKind(TSortKind::skFileName);
    if (FLienTKR)
        TKRQ = tkr ? std::move(tkr) : std::make_unique<TTKRQuery>();
}

TFicConst::~TFicConst() = default;

// Only stores the folders; the lists change with the next Update. Both texts must end with a
// separator, since file names are appended to them directly.
void TFicConst::SetFolders(const QString& baseFolder, const QString& cfgFolder)
{
    FBaseFolder = baseFolder;
    FCfgFolder = cfgFolder;
}

void TFicConst::Report(const QString& text) { FErrors << text; }

QStringList TFicConst::Update()
{
    // Errors and the manufacturer table start afresh, so a table that fails to load leaves an
    // empty one and not the earlier one. It is loaded before the lists because ExcludeFicConst
    // looks up names in it.
    FErrors.clear();
    FListNameConst = TListNameConst();
    if (!FBaseFolder.isEmpty()) {
        try {
            FListNameConst = TListNameConst(FBaseFolder);
        } catch (const EFerError& e) {
            Report(e.message());
        }
    }
    for (QStringList& plain : FListeFichiers)
        plain.clear();
    // The detailed lists are emptied but not destroyed, so list pointers handed out by
    // GetFilesOfTypeEx stay valid over an update.
    for (auto& detailed : FListeFichiersEx)
        if (detailed)
            detailed->Clear();

    // Each folder is listed once per update, for all the kinds it holds.
    QHash<QString, QStringList> listings;
    for (const ListKind& kind : kListKinds) {
        QStringList& plain = FListeFichiers[size_t(kind.index)];
        const QString folder = kind.folder == FolderKey::Base ? FBaseFolder : FCfgFolder;
        if (folder.isEmpty())
            continue;
        const QStringList masks = QString::fromLatin1(kind.masks).split(u';');
        auto listed = listings.constFind(folder);
        if (listed == listings.cend())
            // Whatever stands under a catalogue's name is listed, also what
            // is no file that can be read (a folder, a special file, a link
            // leading nowhere): its reading names it.
            listed = listings.insert(folder, QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot |
                                                                        QDir::Hidden | QDir::System,
                                                                    QDir::Name));
        const QStringList& entries = *listed;
        for (const QString& name : entries) {
            const QString ext = ExtensionOf(name);
            if (ext.isEmpty())
                continue;
            // Turns ".DMD" into "*.DMD", which matches the second mask of "*.dmi;*.dmd" whatever
            // its case. The whole extension must agree, so ".dm" is not taken.
            const QString own = u'*' + ext;
            if (std::any_of(masks.begin(), masks.end(), [&](const QString& m) { return SameText(own, m); }))
                plain << name;
        }
        if (plain.isEmpty())
            continue;
        // Exclusion comes first, because the detailed entries are made from the names it leaves in
        // plain. If it removes them all, the detailed list exists but is empty.
        ExcludeFicConst(folder, plain);
        auto& detailed = FListeFichiersEx[size_t(kind.index)];
        if (!detailed)
            detailed = std::make_unique<TStringListConst>(this);
        // This flag decides whether Sort goes by header or by text. Update itself does not sort:
        // the entries stand in folder order until a sort is asked for.
        detailed->FAvecEntete = LongFileNames(plain, *detailed, folder);
        detailed->Extension = QString::fromLatin1(kind.extension);
        detailed->FDesignation.clear();
        detailed->FTypeProt = TypeProtOfList(kind.index);
        detailed->FIconIndex = kind.icon;
    }
    return FErrors;
}

// Errors come out as exceptions, which both callers catch in order to leave the file out. h is
// reset before it is filled, so an empty DBInfos table gives a blank header.
void TFicConst::ReadIrve(const QString& fullName, TEnTeteDis& h, int& count)
{
    platform::SqlConnection db(fullName, platform::TConnectMode::cmRead);
    db.open();
    platform::SqlRecordset rs = db.select(QStringLiteral("SELECT * FROM DBInfos"));
    static const char* const kFields[] = {"CodeConstr", "FormatType", "Fabricant", "Titre",
                                          "Pays",       "Norme",      "Annee",     "DateCreation",
                                          "Maj",        "Signature",  "Version",   "CodeConstructeur"};
    // The columns are checked before the first value is read, so that the error can name the
    // missing one.
    for (const char* field : kFields)
        if (!rs.hasField(QString::fromLatin1(field)))
            throw platform::EDatabaseError(
                QStringLiteral("Le champ %1 manque dans la table DBInfos").arg(QLatin1String(field)));
    h = TEnTeteDis();
    if (!rs.isEmpty()) {
        h.CodeConstr = std::int16_t(rs.asInteger(QStringLiteral("CodeConstr")));
        h.FormatType = std::int16_t(rs.asInteger(QStringLiteral("FormatType")));
        h.Fabricant = AnsiField(rs, "Fabricant", 20);
        h.Titre = AnsiField(rs, "Titre", 60);
        h.Pays = AnsiField(rs, "Pays", 15);
        h.Norme = AnsiField(rs, "Norme", 15);
        h.Annee = AnsiField(rs, "Annee", 15);
        h.DateCreation = DateField(rs, "DateCreation");
        h.MaJ = DateField(rs, "Maj");
        h.Signature = std::int32_t(rs.asInteger(QStringLiteral("Signature")));
        h.Version = std::uint8_t(rs.asInteger(QStringLiteral("Version")));
        h.CodeConstrTKR = AnsiField(rs, "CodeConstructeur", 5);
    }
    platform::SqlRecordset n = db.select(QStringLiteral("SELECT Count(*) FROM Data_IRVE"));
    count = n.isEmpty() ? 0 : int(n.value(0).toLongLong());
}

// A file passes if it holds at least one record and, for kinds with a header, if ControleEntete
// accepts it. A charging-point database skips the record test here, because ExcludeFicConst has
// already counted its rows.
bool TFicConst::AccepterFichier(const TEnTeteDis& header, const QString& nameConst, const QString& path,
                                const QString& fileName) const
{
    (void)nameConst;
    if (!IsIrve(fileName) && GetNbElementFic(path, fileName) <= 0)
        return false;
    if (AvecEntete(fileName) == TTypeEntete::te_None)
        return true;
    return ControleEntete(header, fileName);
}

void TFicConst::ExcludeFicConst(const QString& path, QStringList& list)
{
    // The first name speaks for the whole list, since Update calls this for one kind at a time.
    // Kinds without a header are left as they are.
    if (list.isEmpty() || AvecEntete(list.first()) == TTypeEntete::te_None)
        return;
    const bool irve = IsIrve(list.first());
    // Runs backwards so that removeAt does not shift the names still to be examined.
    for (int i = int(list.size()) - 1; i >= 0; --i) {
        const QString name = list.at(i);
        // What stands under the name but cannot be read is said with what it is.
        if (const QString refusal = platform::StandingFileRefusal(path + name); !refusal.isEmpty()) {
            platform::TellRefusedRead(path + name, refusal);
            Report(QStringLiteral("Le catalogue %1 ne peut pas être lu (%2) : il n'est pas proposé.").arg(name, refusal));
            list.removeAt(i);
            continue;
        }
        if (irve) {
            TEnTeteDis header;
            int count = 0;
            try {
                ReadIrve(path + name, header, count);
            } catch (const std::exception& e) {
                // ERtlError carries its message as a QString; for another exception the text of
                // what() is converted from the local 8-bit encoding.
                const QString why = dynamic_cast<const platform::ERtlError*>(&e)
                                        ? static_cast<const platform::ERtlError&>(e).message()
                                        : QString::fromLocal8Bit(e.what());
                Report(QStringLiteral("Le catalogue %1 ne peut pas être lu : %2").arg(name, why));
                list.removeAt(i);
                continue;
            }
            if (count > 0 && !AccepterFichier(header, AnsiBytesText(header.CodeConstrTKR), path, name))
                list.removeAt(i);
            continue;
        }
        // One rule for every file whose size is not a header and at least one
        // whole record (empty, cut, header alone): it is not offered, and said so.
        if (GetRecordSizeOfFicExt(ExtensionOf(name)) <= 0)
            continue;
        if (GetNbElementFic(path, name) <= 0) {
            Report(QStringLiteral("Le catalogue %1 est endommagé (%2 octets, ni un en-tête suivi "
                                  "d'enregistrements entiers) : il n'est pas proposé.")
                       .arg(name)
                       .arg(QFileInfo(path + name).size()));
            list.removeAt(i);
            continue;
        }
        QFile f(path + name);
        TEnTeteDis header;
        if (!platform::OpenFile(f, QIODevice::ReadOnly) || !ReadEnTeteDis(f.read(kEnTeteDisSize), header)) {
            Report(QStringLiteral("Le catalogue %1 ne peut pas être lu : il n'est pas proposé.").arg(name));
            list.removeAt(i);
            continue;
        }
        // Not this program's signature (random bytes of the right size): said.
        // Another version of the kind is an older edition, left out quietly.
        if (header.Signature != kIdFicBaseSignature) {
            Report(QStringLiteral("Le catalogue %1 n'a pas l'en-tête d'un catalogue de ce programme : il n'est pas "
                                  "proposé.")
                       .arg(name));
            list.removeAt(i);
            continue;
        }
        const QString nameConst = FListNameConst.NameConstOfCodeConstr(header.CodeConstr);
        if (!AccepterFichier(header, nameConst, path, name))
            list.removeAt(i);
    }
}

// Turns file names into titled entries with times, header and record count. The result says
// whether the kind carries headers, and Update stores it as FAvecEntete. An unreadable file is
// skipped, so listOut can end up shorter than listIn.
bool TFicConst::LongFileNames(const QStringList& listIn, TStringListConst& listOut, const QString& path)
{
    if (listIn.isEmpty())
        return false;
    const TTypeEntete kind = AvecEntete(listIn.first());
    for (const QString& name : listIn) {
        // A catalogue that stands there but cannot be read is named, never offered.
        if (const QString refusal = platform::StandingFileRefusal(path + name); !refusal.isEmpty()) {
            platform::TellRefusedRead(path + name, refusal);
            continue;
        }
        auto record = std::make_unique<THeaderFicConst>();
        record->FileName = name;
        const QFileInfo info(path + name);
        // Some file systems give no creation time; the time of the last metadata change is used
        // then.
        QDateTime created = info.birthTime();
        if (!created.isValid())
            created = info.metadataChangeTime();
        record->FileCreation = FileTime(created);
        record->FileLastWrite = FileTime(info.lastModified());
        QString text;
        if (IsIrve(name)) {
            try {
                ReadIrve(path + name, record->Header, record->NbElements);
            } catch (const std::exception&) {
                // Reported while the plain list was made; never offered.
                continue;
            }
            text = NameConstFromHeaderFile(record->Header, false);
        } else {
            record->NbElements = GetNbElementFic(path, name);
            if (kind != TTypeEntete::te_None && record->NbElements >= 0) {
                QFile f(path + name);
                if (!platform::OpenFile(f, QIODevice::ReadOnly) || !ReadEnTeteDis(f.read(kEnTeteDisSize), record->Header))
                    continue;
                // The title is cut at its own bracket, so that a bracket found later in these
                // titles is a number added below.
                text = CutBeforeBracket(NameConstFromHeaderFile(record->Header, kind == TTypeEntete::te_Disj));
                // Repeated titles get a number, counted from the entries that are the same up to
                // the bracket. Three files titled "X 2020" become "X 2020", "X 2020[1]" and "X
                // 2020[2]": at the third, both earlier entries count, so n is 2.
                if (listOut.IndexOf(text) >= 0) {
                    int n = 0;
                    for (int i = 0; i < listOut.Count(); ++i)
                        if (CutBeforeBracket(listOut.Strings(i)) == text)
                            ++n;
                    text += QStringLiteral("[%1]").arg(n);
                }
            } else {
                // Without a header to read, the file name serves as the title and the header stays
                // blank.
                record->Header = TEnTeteDis();
                text = name;
            }
        }
        listOut.Add(text, std::move(record));
    }
    return kind != TTypeEntete::te_None;
}

// Hands the service's sort kind to each existing list, replacing one set by TriConstructeur.
// skNone is stored too, but leaves the entries in their present order.
void TFicConst::ResortAll()
{
    for (auto& detailed : FListeFichiersEx)
        if (detailed) {
            detailed->FSortKind = FSortKind;
            if (FSortKind != TSortKind::skNone)
                detailed->Sort();
        }
}

void TFicConst::SetSortKind(TSortKind value)
{
    // An unchanged kind does no work, so it does not put back a list that TriConstructeur has
    // sorted differently in the meantime.
    if (value == FSortKind)
        return;
    FSortKind = value;
    ResortAll();
}

// Sorts one list and leaves the service's own kind alone, so this list can differ from the others
// until SetSortKind changes the kind.
void TFicConst::TriConstructeur(int liste, TSortKind sortType)
{
    if (liste < 0 || liste >= kFicConstListCount || !FListeFichiersEx[size_t(liste)])
        return;
    TStringListConst& list = *FListeFichiersEx[size_t(liste)];
    list.FSortKind = sortType;
    if (sortType != TSortKind::skNone)
        list.Sort();
}

// A number out of range gives a shared empty list, so callers can test isEmpty() without checking
// the number first.
const QStringList& TFicConst::GetFilesOfType(int index) const
{
    static const QStringList kNone;
    return index >= 0 && index < kFicConstListCount ? FListeFichiers[size_t(index)] : kNone;
}

// Null for a number out of range and for a kind of which no file has been found so far, so callers
// must test the result.
const TStringListConst* TFicConst::GetFilesOfTypeEx(int index) const
{
    return index >= 0 && index < kFicConstListCount ? FListeFichiersEx[size_t(index)].get() : nullptr;
}

// typProtIndex is read and written: 0 or less asks for the kind to be found from the extension.
// "x.dmd" sets it to 2 if that list exists, since its extensions are ".dmi .dmd". If nothing fits
// it stays 0, which has no list, and the result is -1.
int TFicConst::IndexOf(int& typProtIndex, const QString& fileName) const
{
    if (typProtIndex <= 0) {
        typProtIndex = 0;
        const QString ext = ExtensionOf(fileName);
        if (!ext.isEmpty())
            for (int i = 0; i < kFicConstListCount; ++i)
                if (const auto& l = FListeFichiersEx[size_t(i)]; l && l->Extension.contains(ext, Qt::CaseInsensitive)) {
                    typProtIndex = i;
                    break;
                }
    }
    const TStringListConst* list = GetFilesOfTypeEx(typProtIndex);
    return list ? list->ShortNameIndexOf(fileName) : -1;
}

// Goes from file name to displayed title, including an added number such as "[1]". Empty if the
// list is null or lacks the file.
QString TFicConst::ConstructOf(const TStringListConst* liste, const QString& fileName)
{
    if (!liste)
        return {};
    for (int i = 0; i < liste->Count(); ++i)
        if (const THeaderFicConst* r = liste->Objects(i); r && SameText(r->FileName, fileName))
            return liste->Strings(i);
    return {};
}

namespace {

// Sorts the service by manufacturer for a look-up and puts its sort kind back.
class SortByMaker {
public:
    // Both calls are needed: SetSortKind does nothing when the kind is already skConstruc, and
    // TriConstructeur makes sure that this list is in that order even then.
    SortByMaker(TFicConst& fic, int liste) : m_fic(fic), m_old(fic.SortKind()), m_liste(liste)
    {
        fic.TriConstructeur(liste, TSortKind::skConstruc);
        fic.SetSortKind(TSortKind::skConstruc);
    }
    // Runs at whichever return the look-up takes. If the old kind was skNone, the kind is restored
    // but the entries stay sorted by manufacturer.
    ~SortByMaker()
    {
        m_fic.TriConstructeur(m_liste, m_old);
        m_fic.SetSortKind(m_old);
    }

private:
    TFicConst& m_fic;
    TSortKind m_old;
    int m_liste;
};

} // namespace

// True if no catalogue of the same manufacturer in this list has a later edition. What cannot be
// judged, such as kind 0 or an unknown title, also counts as the latest.
bool TFicConst::IstLastDateOfFile(const QString& aTitre, const QString& aFicConst, std::uint8_t aIndexProt, bool isTab)
{
    (void)aFicConst, (void)isTab;
    if (aIndexProt == 0 || !GetFilesOfTypeEx(aIndexProt))
        return true;
    SortByMaker sorted(*this, aIndexProt);
    const TStringListConst& list = *FListeFichiersEx[aIndexProt];
    // Looked up after the sort, because sorting moves the entries.
    const int found = list.IndexOf(aTitre);
    if (found < 0 || !list.Objects(found))
        return true;
    const TEnTeteDis& h = list.Objects(found)->Header;
    const QString edition = AnsiBytesText(h.Annee);
    QString greatest = edition;
    int i = 0;
    // Finds the start of the manufacturer's block. The next loop stops at the first other name,
    // which is enough only because the list is sorted by manufacturer. With editions "2019" and
    // "2022", greatest ends at "2022", so the 2019 catalogue gives false.
    while (i < list.Count() && !(list.Objects(i) && list.Objects(i)->Header.Fabricant == h.Fabricant))
        ++i;
    for (; i < list.Count() && list.Objects(i) && list.Objects(i)->Header.Fabricant == h.Fabricant; ++i) {
        const QString annee = AnsiBytesText(list.Objects(i)->Header.Annee);
        if (annee.compare(greatest, Qt::CaseInsensitive) >= 0)
            greatest = annee;
    }
    return edition.compare(greatest, Qt::CaseInsensitive) == 0;
}

// Answers 0 if the edition agrees with the one the query object gives, 1 if it differs, and 2 if
// undecided: link off, title unknown, no family or no answer.
int TFicConst::IsCompatibleTKR(const QString& aTitre, const QString& aFicConst, std::uint8_t aIndexProt,
                               std::uint8_t aProtBase)
{
    if (!FLienTKR || aIndexProt == 0 || !GetFilesOfTypeEx(aIndexProt))
        return 2;
    SortByMaker sorted(*this, aIndexProt);
    const TStringListConst& list = *FListeFichiersEx[aIndexProt];
    const int found = list.IndexOf(aTitre);
    if (found < 0 || !list.Objects(found))
        return 2;
    const TEnTeteDis& h = list.Objects(found)->Header;
    const QString edition = AnsiBytesText(h.Annee);
    const QString code = AnsiBytesText(h.CodeConstrTKR);
    const int family = CodeFamilleOfFicConst(aFicConst, aProtBase);
    if (family <= 0)
        return 2;
    // Without the query object the tool cannot answer: undecided.
    if (!TKRQ)
        return 2;
    QString answer;
    if (TKRQ->DonneInfosFabricant(code, family, answer) != 0)
        return 2;
    // The edition is the fourth field: "a;b;c;2021" gives "2021". A shorter answer gives "?",
    // which counts as a different edition, not as undecided.
    const QStringList fields = answer.split(u';');
    const QString field4 = fields.size() >= 4 ? fields.at(3) : QStringLiteral("?");
    return field4 == edition ? 0 : 1;
}

// The query settles the matter when it answers 0 or 1. On 2, or without the link, the test is
// whether this is the newest edition in the list.
bool TFicConst::FicConstOk(const QString& aTitre, const QString& aFicConst, std::uint8_t aIndexProt,
                           std::uint8_t protBase)
{
    if (FLienTKR) {
        const int verdict = IsCompatibleTKR(aTitre, aFicConst, aIndexProt, protBase);
        if (verdict == 0)
            return true;
        if (verdict == 1)
            return false;
    }
    return IstLastDateOfFile(aTitre, aFicConst, aIndexProt, false);
}

bool TFicConst::FiltreFichiersPays(const TNameCons& nameCons, const QString& pays, QStringList& unfit) const
{
    if (pays.isEmpty())
        return true;
    // Countries.ini is optional: without it the comparison runs with no table. The fer:: prefix
    // below reaches the free function, as the bare name would find this method.
    const QString path = platform::findPathIgnoringCase(FCfgFolder + QStringLiteral("Countries.ini"));
    if (path.isEmpty() || !QFile::exists(path))
        return fer::FiltreFichiersPays(FListeFichiersEx, nameCons, pays, unfit, nullptr);
    const platform::TIniFile countries(path, false);
    return fer::FiltreFichiersPays(FListeFichiersEx, nameCons, pays, unfit, &countries);
}

// Adds a line to unfit for each chosen catalogue whose country does not fit, and returns false if
// there was one. unfit is not emptied first, so lines from an earlier call remain. An empty pays
// accepts everything.
bool FiltreFichiersPays(const TListeFichiers& lists, const TNameCons& nameCons, const QString& pays, QStringList& unfit,
                        const platform::TIniFile* countries)
{
    if (pays.isEmpty())
        return true;
    QString country = pays;
    // Only a text of three characters is treated as a country code; another length is compared as
    // it stands.
    if (country.size() == 3)
        ISO3ToCountry(pays, country);
    bool all = true;
    for (const ListKind& kind : kListKinds) {
        if (!kind.field)
            continue;
        const QString file = (nameCons.*kind.field).text().left(26);
        const TStringListConst* list = lists[size_t(kind.index)].get();
        const THeaderFicConst* record = file.isEmpty() || !list ? nullptr : list->HeaderOfShortName(file);
        const QString fileCountry = record ? AnsiBytesText(record->Header.Pays) : QString();
        if (SamePays(country, fileCountry, countries))
            continue;
        // The line has a fixed form: "Maker 2021", a tab, then " (x.dug)=Country".
        unfit << AnsiBytesText(record->Header.Fabricant) + u' ' + AnsiBytesText(record->Header.Annee) + u'\t' +
                     QStringLiteral(" (") + file + QStringLiteral(")=") + fileCountry;
        all = false;
    }
    return all;
}

// Returns the protection numbers whose catalogue kind has no file left in its list. A kind whose
// files were all excluded counts too, and with files null every number from 1 to 20 that has a
// kind is returned.
std::set<int> GetProtMasqueFromDat(const TFicConst* files)
{
    std::set<int> absent;
    for (int prot = 1; prot <= 20; ++prot) {
        // A protection base without a catalogue kind never counts as absent.
        const int list = TFicConst::IndexOfProt(uint8_t(prot), false);
        if (list > 0 && (!files || files->GetFilesOfType(list).isEmpty()))
            absent.insert(prot);
    }
    return absent;
}

} // namespace fer
