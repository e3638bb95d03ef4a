/*
 * Reads a project of the 16-bit era into memory and writes it out as a 5.1 project. LoadFromBytes
 * takes the tagged chunks off the end of the file, reads the fixed part and sorts the item records
 * into lists that stay in their old layout. Convert then has ConvertedBytes turn these lists into
 * 5.1 records through the 16To32 functions, so a load must have succeeded before it. A record date
 * that is no date throws EDate16, which Convert turns into a note and a failed result.
 * ConvertCfg16 reuses two of the same functions for a settings file.
 */
#include "converters/v16/fer_file16.h"

#include "converters/v16/bib_convert.h"
#include "converters/v16/bibliot.h"
#include "converters/converted_file.h"
#include "converters/v51/fer_file51.h"
#include "helpers/number_helpers.h"
#include "platform/files/open_file.h"
#include "platform/sql/sql_connection.h"
#include "platform/rtl/cp1252.h"
#include "platform/rtl/date_time.h"
#include "records/fixed_part.h"
#include "services/folders.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/files/save_file.h"
#include <QTemporaryFile>

#include <cstring>

namespace fer {

namespace {

// These numbers are compared with bytes stored in the records (cabContenu, ContenuTab,
// NatureAlim), so they must keep their values.
enum : std::uint8_t { tc3PT = 1, tc3PNT = 2, tc3P = 3, tc3PN = 4, tcPNT = 5, tcPN = 6, tc3PPEN = 7, tc2P = 8, tc2PT = 9 };

// An unknown value, 0 included, counts as having a neutral, and its forced neutral values are
// kept.
bool NoNeutral(std::uint8_t c) { return c == tc3PT || c == tc3P || c == tc3PPEN || c == tc2P || c == tc2PT; }

// Does no range check: the caller must make sure that four bytes exist at the offset, as
// LoadFromBytes does by testing the size first.
std::uint32_t U32(const QByteArray& b, qint64 at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}

void Put32(QByteArray& out, std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); }

namespace tag {
// The letters in file order, read as a little-endian number: the bytes 45 50 43 00 spell EPC and
// give 0x00435045.
inline constexpr std::uint32_t EPC = 0x00435045, QMI = 0x00494D51, NTI = 0x0049544E, xdI = 0x00496478,
                               HCV = 0x00564348, V4E = 0x00564534;
}

// A 16-bit packed date as a date-time; false when it is no date.
bool Date16(std::uint16_t v, double& out)
{
    // On failure the output is left untouched, so a caller has to set its own default. DateOf
    // makes a failure an exception, while InfosAfr and the index loop of ConvertedBytes carry on
    // with 0.
    int d = 0, m = 0, y = 0;
    DecodeDate16(v, d, m, y);
    const QDate date(y, m, d);
    if (!date.isValid())
        return false;
    out = platform::QDateToDateTime(date);
    return true;
}

// The strict form, for supplies, distributions, trunkings and circuits: one bad date stops the
// whole conversion. The text in `what` tells the user which record it was.
double DateOf(std::uint16_t v, const QString& what)
{
    double out = 0;
    if (!Date16(v, out))
        throw EDate16(QStringLiteral("%1 : la date %2 n'est pas une date valide").arg(what).arg(v).toStdString());
    return out;
}

// Meant for message texts; the names in the records are copied as bytes and do not pass through
// here.
template <std::size_t N>
QString Name(const std::uint8_t (&f)[N])
{
    return QString::fromLatin1(PText(f));
}

// The poles of a device of kind `k` on a network of contents `c`.
std::uint8_t PolesRule(std::uint8_t c, int k)
{
    // Kinds 1 to 10 give 2, 3 or 4; the other kinds give the same number plus 6. Contents tcPN
    // with kind 5 gives 2, with kind 12 gives 8; contents tc3PN gives 4 and 10. Cir16To32 follows
    // the same table but refines the value 4.
    const bool small = k >= 1 && k <= 10;
    if (c == tc3PT || c == tc3P || c == tc3PPEN)
        return small ? 3 : 9;
    if (c == tcPNT || c == tcPN || c == tc2P || c == tc2PT)
        return small ? 2 : 8;
    return small ? 4 : 10;
}

// Works in place on a field that is already filled, so it has to run after CopyByName.
template <std::size_t N>
void ChangeExt(std::uint8_t (&f)[N])
{
    SetPText(f, TFerFile16::ChangeExtension(PText(f)).left(12));
}

// Call it after ZeroRecord and after a by-name copy of the whole record, so that nothing of the
// old record head remains.
template <class D>
void Head(D& d, std::uint8_t code)
{
    d.Signature = std::int32_t(0x24524424); // "$DR$"
    d.LibreS = 0;
    d.tRec = code;
}

// A real at or below this value counts as not entered; Cir16To32 uses it to clear INSUR.
constexpr float kBlankValue = 2.9876544e-38f;

// A contact: its field names differ between the two eras.
void Coord16To32(const l16::RecCoord& o, l51::TRecCoord& n)
{
    CopyPText(n.Societe, o.Soc);
    CopyPText(n.Nom, o.Nom);
    CopyPText(n.Adresse1, o.Adr1);
    CopyPText(n.Adresse2, o.Adr2);
    CopyPText(n.CodePost, o.CP);
    CopyPText(n.Ville, o.Ville);
    CopyPText(n.Tel, o.Tel);
    CopyPText(n.Fax, o.Fax);
}

} // namespace

TFerFile16::TFerFile16(TConverterContext ctx) : m_ctx(std::move(ctx)) {}

// Messages are kept in m_notes and also passed on at once when the context has a handler.
// LoadFromBytes empties the list at its start.
void TFerFile16::Note(const QString& msg)
{
    m_notes << msg;
    if (m_ctx.warn)
        m_ctx.warn(msg);
}

bool TFerFile16::LoadFromFile(const QString& fileName)
{
    // Set before the bytes are read: ReadLibraryChunk puts its temporary database into this file's
    // folder, and InfosAfr may take the file's date.
    m_fileName = fileName;
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly)) {
        Note(QStringLiteral("Impossible de lire le fichier %1 : %2").arg(fileName, f.errorString()));
        return false;
    }
    return LoadFromBytes(f.readAll());
}

// Turns the old symbol list into a database file on disk and keeps that file's bytes in
// m_streamBib. ConvertedBytes appends them to the new project, and leaves the chunk out when they
// are empty.
void TFerFile16::ReadLibraryChunk(const QByteArray& stream)
{
    // The library goes into a new library database of the current kind (the
    // table the program's libraries have), whose file the project carries.
    try {
        v16::TBibliot bib;
        bib.LoadFromStream(stream);
        m_librarySymbols = 0;
        // Symbols with id 0 are blanks and are not counted.
        for (int i = 0; i < bib.Count(); ++i)
            m_librarySymbols += bib.Items(i)->id() != 0 ? 1 : 0;
        const QString dir = m_fileName.isEmpty() ? QDir::tempPath() : QFileInfo(m_fileName).absolutePath();
        QTemporaryFile db(dir + QStringLiteral("/bibXXXXXX.BIB"));
        if (!platform::OpenNewTempFile(db))
            return;
        // Only the unique name is needed from here on; the database connection opens the file
        // itself. QTemporaryFile removes the file when it goes out of scope, also after an
        // exception.
        db.close();
        {
            // The inner block ends the connection before the file is read back, so the bytes are
            // those of a closed database.
            platform::SqlConnection c(db.fileName());
            c.setCreateIfMissing(true);
            c.open();
            v16::CreateBibTable(c, QStringLiteral("BIBLIOT"));
            v16::ClearBibTable(c, QStringLiteral("BIBLIOT"));
            v16::ConvertBiblio(bib, c, QStringLiteral("BIBLIOT"));
            c.close();
        }
        QFile f(db.fileName());
        if (platform::OpenFile(f, QIODevice::ReadOnly))
            m_streamBib = f.readAll();
    } catch (const std::exception&) {
        m_streamBib.clear(); // the project is read without its library
    }
}

// Works from both ends: chunks are removed from the tail until no known tag is left, then the
// records between the fixed part and that point are read, through the index if there was one,
// otherwise in file order. A repeated load starts from empty lists.
bool TFerFile16::LoadFromBytes(const QByteArray& data)
{
    for (auto* l : {&m_cir, &m_cirAss, &m_tab, &m_kan, &m_chem})
        l->clear();
    for (auto* b : {&m_paramImp, &m_streamBib, &m_vuesChem, &m_chemCPE, &m_chemITN, &m_lastTab})
        b->clear();
    m_notes.clear();
    QByteArray s = data;
    if (s.size() < 4 || std::memcmp(s.constData(), "PAC\0", 4) != 0) {
        Note(QStringLiteral("Ce fichier n'est pas de type Pravelo"));
        return false;
    }
    const qint64 fixedEnd = l16::kFirstItemAt;
    QByteArray index;
    // Each chunk ends with 8 bytes, a tag and a value, so the chunks can only be found backwards
    // from the end. The fixed part is never taken for a chunk, because at least 8 bytes must lie
    // behind it.
    for (;;) {
        const qint64 size = s.size();
        if (size < fixedEnd + 8)
            break;
        const std::uint32_t t = U32(s, size - 8);
        const std::uint32_t value = U32(s, size - 4);
        QByteArray* target = nullptr;
        switch (t) {
        case tag::xdI: target = &index; break;
        case tag::HCV: target = &m_vuesChem; break;
        case tag::EPC: target = &m_chemCPE; break;
        case tag::NTI: target = &m_chemITN; break;
        case tag::QMI: target = &m_paramImp; break;
        case tag::V4E: break;
        default: break;
        }
        // An unknown tag is no error: the last 8 bytes then belong to the records and the tail is
        // done.
        if (!target && t != tag::V4E)
            break;
        // The value means two things. For the library it is the offset where the chunk starts; for
        // the others it is the length with the 8 closing bytes. A length below 8 must be refused,
        // since 0 would cut nothing and the loop would never end.
        const bool damaged = target ? (value < 8 || qint64(value) > size - fixedEnd)
                                    : (qint64(value) < fixedEnd || qint64(value) > size - 8);
        if (damaged) {
            // The chunk area does not hold together: one message, the records read in file order.
            Note(QStringLiteral("Les blocs de fin de l'affaire %1 sont endommagés : l'index est ignoré.")
                     .arg(QFileInfo(m_originalName).fileName()));
            // Chunks taken off before this point are kept, except the index, whose offsets are no
            // longer relied on. Only the 8 closing bytes are removed.
            index.clear();
            s.truncate(int(size - 8));
            break;
        }
        if (target) {
            const qint64 start = size - value;
            // With 100 data bytes the value is 108: the chunk starts 108 bytes before the end and
            // the first 100 are kept.
            QByteArray chunk = s.mid(int(start), int(value - 8));
            if (t == tag::QMI)
                chunk.truncate(int(sizeof(l16::TParamImp16)));
            *target = chunk;
            s.truncate(int(start));
        } else {
            // With a size of 9008 and a value of 5000, the library is the 4000 bytes from 5000 up
            // to the closing 8.
            ReadLibraryChunk(s.mid(int(value), int(size - 8 - value)));
            s.truncate(int(value));
        }
    }
    if (s.size() < fixedEnd) {
        Note(QStringLiteral("Le fichier %1 est tronqué.").arg(QFileInfo(m_originalName).fileName()));
        return false;
    }
    m_donGen = RecordFrom<l16::Ecran1>(s, 0);
    m_config = RecordFrom<l16::TypConfig>(s, l16::kConfigAt);

    // The top bit of the code marks a record to be passed over, so it is masked off before the
    // size is looked up. Size 0 means an unknown code.
    auto sizeRec = [](std::uint8_t code) {
        code &= 0x7F;
        if (code >= 1 && code <= 12)
            return int(sizeof(l16::Ecran4));
        if (code == 26 || code == 28)
            return int(sizeof(l16::Ecran2));
        if (code == 27)
            return int(sizeof(l16::Ecran3));
        if (code == 33)
            return int(sizeof(l16::TEcranChem16));
        return 0;
    };
    std::vector<QByteArray> busbarFed;
    int distributions = 0;
    const int lastIdx = m_config.LastCurTabIdx;
    const QString name = QFileInfo(m_originalName).fileName();
    const bool indexed = !index.isEmpty();
    qint64 pos = fixedEnd, entry = 0;
    for (;;) {
        // An index entry has the form of a 5-byte record head, so both ways share the code below.
        // In an entry LibreS holds the file offset of the record.
        if (indexed ? entry + 5 > index.size() : pos + 5 > s.size())
            break;
        const auto h = RecordFrom<l16::TDebRec16>(indexed ? index : s, indexed ? entry : pos);
        const int size = sizeRec(h.tRec);
        if (indexed) {
            entry += 5;
            // Marked entries are skipped before their offset is used.
            if (h.tRec & 0x80)
                continue;
            pos = h.LibreS;
        }
        if (size == 0) {
            // The length of an unknown record is not known, so reading cannot go on behind it. The
            // user chooses between giving up and keeping what was read so far.
            if (Ask(QStringLiteral("Erreur de lecture de l'affaire %1\nAbandonner l'ouverture de l'affaire ?").arg(name))) {
                Note(QStringLiteral("Erreur de flux"));
                return false;
            }
            break; // the records read so far are kept
        }
        // In file order a skipped record still has its normal length, so stepping over it leads to
        // the next head. A LibreS other than 0 also means skip here.
        if (!indexed && ((h.tRec & 0x80) || h.LibreS != 0)) {
            pos += size;
            continue;
        }
        // An offset into the fixed part or a record cut off by the end stops the reading without a
        // message; the load still succeeds.
        if (pos < fixedEnd || pos + size > s.size())
            break;
        QByteArray rec = s.mid(int(pos), size);
        pos += size;
        const std::uint8_t code = h.tRec & 0x7F;
        if (code >= 1 && code <= 10) {
            const auto c = RecordFrom<l16::Ecran4>(rec);
            (c.DataSais.JdbAmont[0] != 0 ? busbarFed : m_cir).push_back(rec);
        } else if (code == 11 || code == 12) {
            m_cirAss.push_back(rec);
        } else if (code == 26 || code == 28 || code == 27) {
            ++distributions;
            // The stored index is 1-based and counts codes 26, 27 and 28 together in reading
            // order, skipped records left out. Without a match m_lastTab stays empty.
            if (distributions == lastIdx)
                m_lastTab = code == 27 ? PText(RecordFrom<l16::Ecran3>(rec).KanData.repKan)
                                       : PText(RecordFrom<l16::Ecran2>(rec).TabData.repTab);
            (code == 27 ? m_kan : m_tab).push_back(rec);
        } else {
            m_chem.push_back(rec);
        }
    }
    // Puts the circuits with an upstream busbar last; within both groups the reading order is
    // kept.
    for (QByteArray& c : busbarFed)
        m_cir.push_back(std::move(c));
    return true;
}

// Looks at the part from the last dot on, in either case: "ABC.dm1" and "ABC.DM1" both become
// "ABC.DMI". Other names come back unchanged. Old and new extensions all have four characters, so
// a name never grows.
QByteArray TFerFile16::ChangeExtension(const QByteArray& name)
{
    static const std::pair<const char*, const char*> table[] = {{".dis", ".DUG"}, {".dm1", ".DMI"}, {".dm2", ".DMD"},
                                                                {".djm", ".DMT"}, {".dma", ".DST"}, {".fus", ".FSB"},
                                                                {".isr", ".ITR"}};
    const int dot = int(name.lastIndexOf('.'));
    if (dot < 0)
        return name;
    const QByteArray ext = name.mid(dot).toLower();
    for (const auto& [from, to] : table)
        if (ext == from)
            return name.left(dot) + to;
    return name;
}

// Takes the device kind from the hundreds and tens digits of a special code; the units are
// ignored. Code 145 gives 4, 230 gives 10 and 270 gives 7. A hundreds digit outside 1 to 3, as in
// 45, gives 15, and a code below 1 keeps the old kind.
int TFerFile16::BaseFromSpecialCode(int oldBase, int p)
{
    if (p < 1)
        return oldBase;
    const int h = p / 100, t = (p / 10) % 10;
    if (h < 1 || h > 3)
        return 15;
    if (h == 1)
        return t;
    return (t >= 1 && t <= 6) ? 10 : t;
}

// Copies the fields with matching names, then sets those that were split, renumbered or dropped.
// The order matters, because the by-name copy would overwrite values set before it. `normal` tells
// the normal supply from the standby one, which get different closing values.
void TFerFile16::Source16To32(const l16::RecGen& old, bool normal, l51::TRecSource& out)
{
    ZeroRecord(out);
    CopyByName(old, out);
    // The old record has one value where the new one has a maximum and a minimum, so both get the
    // same.
    out.PccHTMax = out.PccHTMin = old.PMT;
    out.ICCMaxG = old.ICCMaxTriG;
    out.TFoncHTMax = out.TFoncHTMin = old.TempFoncHT;
    out.XPhNGMin = old.XPhG;
    out.CoefDes = std::uint8_t(old.AvecCoefDes + 1);
    out.GenModif = DateOf(old.GenModif, QStringLiteral("Source %1").arg(Name(old.Repere)));
    out.KTGForce = out.KNGForce = 1;
    out.TypeHarmoniq = 1;
    std::memset(&out.CoefProx, 0, sizeof out.CoefProx);
    std::memset(out.Buffer, 0, sizeof out.Buffer);
    const QByteArray norme = PText(old.NameNorme);
    // Two older names of the standard are replaced by C1510002; other names are not touched here.
    if (norme == "C1510091" || norme == "C1550098")
        SetPText(out.NameNorme, QByteArrayLiteral("C1510002"));
    if (NoNeutral(old.NatureAlim)) {
        out.NbNEGForce = 0;
        out.SNEGForce = 0;
    } else {
        out.NbNEGForce = old.NBNEGforce;
        out.SNEGForce = old.SNEGforce;
    }
    // The new fields are flags: a forced section forces the count as well, and for the neutral
    // either one sets both. This runs after the neutral was cleared above, so a supply without
    // neutral stays at 0.
    if (out.SPHGForce)
        out.NbPHGForce = 1;
    if (out.NbNEGForce || out.SNEGForce)
        out.NbNEGForce = out.SNEGForce = 1;
    if (normal) {
        // CoefDes is the old AvecCoefDes plus one, so 1 here means the old value was 0.
        out.KDesequil = out.CoefDes == 1 ? 1.0 : 0.8;
        out.ARecalculer = 1;
        out.IsNeCharge = 0;
    } else {
        out.KDesequil = 0;
        out.ARecalculer = old.aRecalculer;
        out.IsNeCharge = 1;
    }
}

// Shared by ConvertedBytes, which passes the print settings of the project, and ConvertCfg16,
// which has none and passes a zeroed record.
void TFerFile16::Config16To32(const l16::TypConfig& c, const l16::TParamImp16& print, l51::TPreferencesAfr& out)
{
    ZeroRecord(out);
    out.OptAffiche.AvecResultats = c.WithResultDial;
    out.OptAffiche.GraphWinSize = 200;
    out.OptGrids.AjusterCols = c.AjusterCols;
    out.OptGrids.GridAppearence = c.ApparenceTableur == 2;
    out.OptGrids.DisplayImg = c.DisplayImg;
    // The 23 column widths grow from 16 to 32 bits with their sign. They are copied by byte
    // offset: width 3 goes from bytes 6 and 7 to bytes 12 to 15.
    for (int i = 0; i < 23; ++i) {
        std::int16_t w = 0;
        std::memcpy(&w, c.LargeursCols + 2 * i, 2);
        const std::int32_t w32 = w;
        std::memcpy(out.OptGrids.LargeursCols + 4 * i, &w32, 4);
    }
    out.OptGrids.ColsMasquees = c.ColsMasquees;
    out.OptGrids.CellSize = 30;
    out.OptGrids.RepCellSize = 50;
    CopyPText(out.OptDefValues.DefaultCable, c.defaultCable);
    CopyPText(out.OptDefValues.DefaultMdp, c.DefaultMdp);
    Coord16To32(c.EtudeDefaut, out.OptDefValues.DefautEtude);
    SetPText(out.OptPrefix.PrefixTableaux, QByteArrayLiteral("T_"));
    SetPText(out.OptPrefix.PrefixCanaPrefs, QByteArrayLiteral("T_"));
    SetPText(out.OptPrefix.PrefixCirs, QByteArrayLiteral("C_"));
    SetPText(out.OptPrefix.PrefixCirAss, QByteArrayLiteral("AS_"));
    SetPText(out.OptPrefix.PrefixJdb, QByteArrayLiteral("J_"));
    SetPText(out.OptPrefix.PrefixStyles, QByteArrayLiteral("STY_"));
    out.OptLastUse.LastCurSel = c.LastCurSel;
    out.OptLastUse.LastCurOngletChem = c.LastCurOngletChem;
    out.OptPrintAfr.bDistri_Toutes = print.bDistri_Toutes;
    out.OptPrintAfr.LangueImp = print.LangueImp;
    // The date was kept as text; a text that is not a dd/MM/yyyy date gives 0.
    const QDate date = QDate::fromString(QString::fromLatin1(PText(print.DateDoc)), QStringLiteral("dd/MM/yyyy"));
    out.OptPrintAfr.DateDoc = date.isValid() ? platform::QDateToDateTime(date) : 0.0;
    CopyPText(out.OptPrintAfr.NumeroPlan, print.NumeroPlan);
    out.OptPrintAfr.PageGarde = print.PageGarde;
    out.OptPrintAfr.ListeFolios = print.ListeFolios;
    out.OptPrintAfr.TypeDoc = print.TypeDoc;
    out.OptPrintAfr.wfFlags = print.wfFlags;
}

void TFerFile16::OptCalc16To32(const l16::TypConfig& c, l51::TOptCalcul& out)
{
    ZeroRecord(out);
    // Copies a run of old fields that starts at AutomatProt over the whole new structure, so the
    // layouts must agree byte for byte. OptChemin below is filled the same way from vue3D on. A
    // field inserted into either side would shift everything behind it.
    std::memcpy(&out.OptCalcProt, &c.AutomatProt, sizeof out.OptCalcProt);
    // These two are numbered one higher in the new layout; the correction must follow the block
    // copy.
    out.OptCalcProt.TetaProtDis = std::uint8_t(out.OptCalcProt.TetaProtDis + 1);
    out.OptCalcProt.TetaProtPdj = std::uint8_t(out.OptCalcProt.TetaProtPdj + 1);
    out.OptCalcCab.SMaxMulti = c.SMaxMulti;
    out.OptCalcCab.SMinAlu = c.SMinAlu;
    out.OptCalcCab.TolInSurch = c.TolInSurch;
    out.OptCalcCab.kSurchSrcTGBT = c.kSurchSrcTGBT;
    out.OptCalcCab.PECondT = c.PECondT;
    out.OptCalcCab.NbCabPE = c.NbCabPE;
    out.OptCalcCab.RedNTab = c.redNTab;
    out.OptCalcCab.RedNDiv = c.redNDiv;
    out.OptCalcCab.RedPETab = c.redPETab;
    out.OptCalcCab.RedPEDiv = c.redPEDiv;
    out.OptCalcCab.AppliquerFs = c.AppliquerFs;
    auto& o = out.OptCalc;
    o.OptUC = c.optUC;
    o.TabAEquipot = c.tabAEquipot;
    o.UConsom = c.UConsom;
    o.NonAssSurchCC = c.NonAssSurchCC;
    o.ReglageTh = c.ReglageTh;
    o.AffPrix = c.AffPrix;
    o.PrixComplet = c.PrixComplet;
    o.TfMaxUC_Tab4AB = c.TfMaxUC_Tab4AB;
    o.CalcSpoParTab = c.CalcSpoParTab;
    std::memcpy(o.MonnaieAffaire, c.MonnaieAffaire, sizeof o.MonnaieAffaire);
    o.MonnaieTauxConv = c.MonnaieTauxConv;
    // 0, 1 and 2 become 1, and higher values drop by one, 3 becoming 2.
    o.OptMagBas = c.optMagBas < 2 ? 1 : std::uint8_t(c.optMagBas - 1);
    o.FormuleFoison = 0;
    o.NbPCaVide = 0;
    CopyByName(c.NameCons, out.NameCons);
    // Treats the fields from DisFichier to ConFichier as one run of 13-byte texts, a length and 12
    // characters each. They must stay adjacent and of that size.
    for (std::uint8_t* f = out.NameCons.DisFichier; f <= out.NameCons.ConFichier; f += 13)
        SetPText(f, 13, ChangeExtension(PText(f, 13)).left(12));
    std::memcpy(out.NameCons.MonnaieBase, c.MonnaieBase, sizeof out.NameCons.MonnaieBase);
    std::memcpy(&out.OptChemin, &c.vue3D, sizeof out.OptChemin);
}

// The by-name copy comes first and the changed fields follow. A date of change that is no date
// throws, with the distribution's name in the message.
void TFerFile16::Tab16To32(const l16::Ecran2& old, l51::TRecTab& out)
{
    ZeroRecord(out);
    CopyByName(old, out);
    Head(out.DebR, old.DebR.tRec & 0x7F);
    const QString what = QStringLiteral("Tableau %1").arg(Name(old.TabData.repTab));
    out.HorsData.TabModif = DateOf(old.HorsData.TabModif, what);
    ChangeExt(out.NSData.FicConstTN);
    ChangeExt(out.NSData.FicConstTS);
    const auto& ns = old.NSData;
    SetPText(out.NSData.FamProtN1, PText(ns.FamProtN));
    SetPText(out.NSData.FamProtS1, PText(ns.FamProtS));
    // Three old flags become one: a forced family or either forced setting marks the whole device
    // as forced.
    out.NSData.ProtecForceN = ns.FamProtNForce || ns.InSurchProtNForce || ns.INCCProtNForce;
    out.NSData.ProtecForceS = ns.FamProtSForce || ns.InSurchProtSForce || ns.INCCProtSForce;
    const std::uint8_t contents = old.HorsData.ContenuTab;
    // Device kind 15 gives mode 0 and no poles. Kinds 7 and 11 carry their own pole value in the
    // old record; for the others it follows from the contents: tc3PN with kind 2 gives 4, with
    // kind 12 gives 10.
    auto side = [&](std::uint8_t protTab, std::uint8_t polInter, std::uint8_t& mode, std::uint8_t& poles) {
        if (protTab == 15) {
            mode = 0;
            poles = 0;
            return;
        }
        mode = 1;
        poles = (protTab == 7 || protTab == 11) ? polInter : PolesRule(contents, protTab);
    };
    side(old.TabData.protTabN, old.HorsData.PolInterN, out.NSData.ModeChoixProtecN, out.NSData.PolProtN);
    side(old.TabData.protTabS, old.HorsData.PolInterS, out.NSData.ModeChoixProtecS, out.NSData.PolProtS);
    // Copied as raw bytes with the size of the new structure, so both structures must keep the
    // same layout.
    std::memcpy(&out.BilanData, &old.BilanData, sizeof out.BilanData);
    std::memcpy(&out.InfoData, &old.InfoData, sizeof out.InfoData);
    // The old pole values now live in PolProtN and PolProtS, so the fields they came from are
    // emptied.
    out.HorsData.PolInterN = out.HorsData.PolInterS = 0;
}

void TFerFile16::Kan16To32(const l16::Ecran3& old, l51::TRecKan& out)
{
    ZeroRecord(out);
    CopyByName(old, out);
    Head(out.DebR, 27);
    out.HorsData.KanModif =
        DateOf(old.HorsData.KanModif, QStringLiteral("Canalisation %1").arg(Name(old.KanData.repKan)));
    ChangeExt(out.KanData.FicConstKan);
    std::memcpy(&out.ResultKan, &old.ResultKan, sizeof out.ResultKan);
    std::memcpy(&out.InfoData, &old.InfoData, sizeof out.InfoData);
    // Only the first 83 bytes are taken over in one piece; what lies behind them stays as the
    // steps above left it.
    std::memcpy(&out.KanConformite, &old.KanConformite, 83);
}

// Converts main and associated circuits alike, and those of typical blocks. It reads decisions
// from `old`, because `out` already holds partly converted values. nbPCaVide matters only for the
// KFoison of receiver kind 2.
void TFerFile16::Cir16To32(const l16::Ecran4& old, l51::TRecCir& out, int nbPCaVide)
{
    ZeroRecord(out);
    CopyByName(old, out);
    const std::uint8_t code = old.DebR.tRec & 0x7F;
    Head(out.DebR, code);
    const QString what = QStringLiteral("Circuit %1").arg(Name(old.DataSais.repCir));
    out.DataHors.CirModif = DateOf(old.DataHors.CirModif, what);
    out.DataHors.CirModifDonn = DateOf(old.DataHors.CirModifDonn, what);
    out.DataHors.CirModifConst = DateOf(old.DataHors.CirModifConst, what);
    ChangeExt(out.CtrlX1.FicConst);
    ChangeExt(out.CtrlX1.FicDTH);
    // 1. Results whole, the state and the lock.
    std::memcpy(&out.DataResult, &old.DataResult, sizeof out.DataResult);
    // The lock follows from the old state before EtatCir is set to the same value for every
    // circuit. For associated circuits ConvertedBytes replaces it afterwards.
    const std::uint8_t state = old.DataResult.zzEtat;
    if (state == 0 || state == 4 || state == 8)
        out.DataSais.Verrou = 1;
    out.DataResult.EtatCir = 2;
    out.DataSais.IsNeCharge = 0;
    out.DataSais.TypeHarmoniq = 1;
    // 2-4. Base protection, choice mode and neutral poles.
    const int base = BaseFromSpecialCode(old.DataSais.ProtBase, old.CtrlX1.protSpe);
    // The special code is now part of the base kind, so ProtSpe is cleared. The choice mode tests
    // the old kind, not the derived one: a special code that leads to 10 does not give mode 3 by
    // itself.
    out.DataSais.ProtBase = std::uint8_t(base);
    out.CtrlX1.ProtSpe = 0;
    out.CtrlX1.ModeChoixProtec = old.DataSais.ProtBase == 10 ? 3 : 1;
    const bool k = base >= 1 && base <= 10;
    const std::uint8_t c = old.DataSais.cabContenu;
    // Kinds 7 and 11 use the poles stored with the circuit; the rest follow the contents as in
    // PolesRule, with 8, 9 and 10 for kinds outside 1 to 10.
    if (base == 7 || base == 11)
        out.CtrlX1.ProtNeutre = old.CirConformite.PolInter;
    else if (c == tc3PT || c == tc3P || c == tc3PPEN)
        out.CtrlX1.ProtNeutre = k ? 3 : 9;
    else if (c == tcPNT || c == tcPN || c == tc2P || c == tc2PT)
        out.CtrlX1.ProtNeutre = k ? 2 : 8;
    else if (!k)
        out.CtrlX1.ProtNeutre = 10;
    else {
        // Only here does the use of the neutral count: contents tc3PN with kind 4 gives 6 when
        // utilN is 1 or 3, 5 when it is 4, and 4 otherwise.
        const int u = old.DataForc.utilN;
        out.CtrlX1.ProtNeutre = (u == 1 || u == 3) ? 6 : u == 4 ? 5 : 4;
    }
    // 5. Forced cable values.
    auto& f = out.DataForc;
    // Clears the neutral flags first, so the pairing below cannot set them again on a network
    // without neutral. After that a count and its section are forced together; a forced phase
    // section also forces the phase count.
    if (NoNeutral(c))
        f.NBCNForce = f.SNForce = 0;
    if (f.SPHForce)
        f.NBCPHForce = 1;
    if (f.NBCNForce || f.SNForce)
        f.NBCNForce = f.SNForce = 1;
    if (f.NBCPEForce || f.SPEForce)
        f.NBCPEForce = f.SPEForce = 1;
    // The old value has gone into ProtNeutre above.
    f.UtilN = 0;
    // 6. Device families.
    SetPText(f.ProtFamille1, PText(old.DataForc.protFamille));
    f.ProtecForce = old.DataForc.protFamilleForce || old.DataForc.INSURforce || old.DataForc.INCCforce;
    // Written as a negated comparison so that NaN is cleared as well.
    if (!(old.DataForc.INSUR > kBlankValue))
        f.INSUR = 0;
    // 7.
    if (out.CtrlX1.SelTherm == 255)
        out.CtrlX1.SelTherm = 0;
    std::memset(out.CtrlX2.RepRecept, 0, sizeof out.CtrlX2.RepRecept);
    const std::uint8_t rec = old.DataSais.typRecepteur;
    // Kinds 6, 7 and 9 name their receiver in RepAval, kind 10 in JdBAval; for the others the
    // field stays empty.
    if (rec == 6 || rec == 7 || rec == 9)
        CopyPText(out.CtrlX2.RepRecept, old.CtrlX2.RepAval);
    else if (rec == 10)
        CopyPText(out.CtrlX2.RepRecept, old.CtrlX2.JdBAval);
    // 8. Texts.
    std::memset(&out.Textes, 0, sizeof out.Textes);
    // The size is that of the old structure, and the clearing above takes care of what the new one
    // has beyond it. TxtGraph below is handled the same way.
    std::memcpy(&out.Textes, &old.Textes, sizeof old.Textes);
    // 9. Parallel cables.
    std::memcpy(&out.CoefProx, &old.CoefProx, sizeof out.CoefProx);
    // The codes are numbered differently now: 1 becomes 2 and everything else 1. For laying method
    // 61 the conductor code rotates, 5 becoming 1 and the others moving up by one. Otherwise it is
    // changed only if both conductor counts are set.
    out.CoefProx.EspacemtCir = out.CoefProx.EspacemtCir == 1 ? 2 : 1;
    if (PText(old.DataSais.pose) == "61")
        out.CoefProx.EspacemtCond = out.CoefProx.EspacemtCond == 5 ? 1 : std::uint8_t(out.CoefProx.EspacemtCond + 1);
    else if (out.CoefProx.NbCondH > 0 && out.CoefProx.NbCondV > 0)
        out.CoefProx.EspacemtCond = out.CoefProx.EspacemtCond == 1 ? 2 : 1;
    // 10. Data out of the input.
    std::memcpy(out.DataHors.RepPh, old.RepPh, sizeof out.DataHors.RepPh);
    out.DataHors.RepPhFor = old.RepPhFor;
    out.DataHors.MemCabPol = old.memCabPol;
    out.DataHors.AvecCoefDes = old.CirConformite.AvecCoefDes;
    out.DataHors.KDesequil = old.CirConformite.KDesequil;
    out.DataHors.FlagImporte = old.Img.FlagImporte;
    const int nb = old.DataSais.nbRecept;
    // For receiver kind 2 the factor is the share of nbPCaVide in use: 6 receivers of 8 give 0.75.
    // Elsewhere a stored factor that is not positive becomes 1. With one receiver or none the
    // factor is 1 in either case.
    if (rec == 2 && nbPCaVide > 1)
        out.DataHors.KFoison = float(nb) / float(nbPCaVide);
    else
        out.DataHors.KFoison = old.CirConformite.KFoison > 0 ? old.CirConformite.KFoison : 1.0f;
    if (nb <= 1)
        out.DataHors.KFoison = 1.0f;
    // 11. Diagram data.
    std::memset(&out.DataUnif, 0, sizeof out.DataUnif);
    out.DataUnif.WfStPage = old.DataUnif.wfStPage;
    out.DataUnif.PosCirAss = old.DataUnif.PosCirAss;
    std::memcpy(out.DataUnif.WfTxt, old.DataUnif.wfTxt, sizeof out.DataUnif.WfTxt);
    std::memcpy(out.DataUnif.TxtGraph, old.DataUnif.TxtGraph, sizeof old.DataUnif.TxtGraph);
    std::memcpy(out.DataUnif.Symboles, old.DataUnif.Symboles, sizeof out.DataUnif.Symboles);
    out.DataUnif.Redessiner = old.ComplementUnif.Redessiner;
    out.DataUnif.NumArr = old.ComplementUnif.numArr;
    // 12. Compliance.
    out.CirConformite.I2mxTdifPE = 0;
    out.CirConformite.PolInter = 0;
    out.CirConformite.SansProtec = 0;
    out.CirConformite.TypeProtCC = 0;
    // Clears three fields in one go, so the two behind FamilleProtSpe1 must stay adjacent and have
    // its size.
    std::memset(out.CirConformite.FamilleProtSpe1, 0, 3 * sizeof out.CirConformite.FamilleProtSpe1);
    std::memcpy(&out.SelecGraf, &old.SelecGraf, sizeof out.SelecGraf);
    std::memcpy(&out.Courbes, &old.Courbes, sizeof out.Courbes);
    // 13. Picture.
    std::memset(&out.Img, 0, sizeof out.Img);
    out.Img.x0 = old.Img.x0;
    out.Img.y0 = old.Img.y0;
    out.Img.Proportion = old.Img.Proportion;
    out.Img.Height = old.Img.Height;
    out.Img.Width = old.Img.Width;
    // The old name may fill its field without a zero byte, hence the bounded length. The new one
    // is cut one short, so that the zero from the clearing above ends it.
    const int nameLen = int(qstrnlen(reinterpret_cast<const char*>(old.Img.FileName), sizeof old.Img.FileName));
    const QByteArray image = TFerFile16::ImagePath16(
        QByteArray(reinterpret_cast<const char*>(old.Img.FileName), nameLen)).left(int(sizeof out.Img.FileName) - 1);
    std::memcpy(out.Img.FileName, image.constData(), std::size_t(image.size()));
    // 14. The description, up to its first zero byte.
    std::memset(out.DataSais.zDesiCir, 0, sizeof out.DataSais.zDesiCir);
    // Bytes behind the first zero are left-overs of the field and are not carried over.
    const int desiLen = int(qstrnlen(reinterpret_cast<const char*>(old.DataSais.zdesiCir), sizeof old.DataSais.zdesiCir));
    std::memcpy(out.DataSais.zDesiCir, old.DataSais.zdesiCir, std::size_t(desiLen));
    std::memset(out.Buffer, 0, sizeof out.Buffer);
}

QByteArray TFerFile16::ImagePath16(const QByteArray& name)
{
    // A name of this machine is stored relative to the program's folders; a
    // drive-letter name of the era is kept as it is (it names no folder here).
    const QString local = platform::fromCp1252(name);
    // The test is made on a copy with forward slashes, so a leading backslash counts too.
    // "C:\IMG\A.BMP" starts with a letter and is returned as it came.
    if (!QString(local).replace(QLatin1Char('\\'), QLatin1Char('/')).startsWith(QLatin1Char('/')))
        return name;
    return platform::toCp1252(Folders().RelativePath(local));
}

l51::TInfoAfr TFerFile16::InfosAfr() const
{
    l51::TInfoAfr i;
    ZeroRecord(i);
    const l16::Ecran1& g = m_donGen;
    CopyPText(i.Affaire, g.Design1);
    CopyPText(i.Poste, g.Poste);
    CopyPText(i.NoAffaire, g.NumAff);
    CopyPText(i.Desi1, g.Design2);
    CopyPText(i.Desi2, g.Texte1);
    CopyPText(i.Desi3, g.Texte2);
    Coord16To32(g.Client, i.Client);
    Coord16To32(g.Etude, i.Etude);
    SetPText(i.AfrName, (PText(g.RepFichier) + PText(g.AffFichier)).left(63));
    CopyPText(i.IndiceG, g.IndiceG);
    double created = 0;
    // The creation date comes from the first index, then from the last change of the project file,
    // and is 0 if neither can be had. A bad date is no error here.
    if (g.nbIndices > 0 && !Date16(g.Indices[0].Date, created))
        created = 0;
    if (created == 0) {
        const QFileInfo file(m_originalName.isEmpty() ? m_fileName : m_originalName);
        if (file.exists())
            created = platform::QDateToDateTime(file.lastModified().date());
    }
    i.DateCreation = created;
    // Capped at 12 like the loop in ConvertedBytes, so the count agrees with the index records
    // written.
    i.nbIndices = std::min<std::uint16_t>(g.nbIndices, 12);
    i.nbCirs = g.nbCirs;
    i.nbTabs = g.nbTabs;
    i.nbKans = g.nbKans;
    i.nbChems = g.nbChems;
    i.nbCirsAss = g.nbCirsAss;
    CopyPText(i.NameNorme, g.Normal.NameNorme);
    i.AffFerlan400 = g.Normal.AffFerlan400;
    i.AffFerlanLight = g.Normal.AffFerlanLight;
    return i;
}

// Builds the project in its fixed order: header, project data, preferences, calculation options
// and the two supplies, then the item records, then the tagged chunks. No index chunk is written.
// EDate16 passes through to Convert.
QByteArray TFerFile16::ConvertedBytes()
{
    QByteArray out;
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = 5;
    h.Revision = 1;
    h.Indice = 6;
    // The version that was read is kept beside the new one.
    h.OrgVersion = m_donGen.VERSION;
    h.OrgRevision = m_donGen.Revision;
    h.OrgIndice = 0;
    out.append(RecordBytes(h));
    out.append(RecordBytes(InfosAfr()));
    const auto print = RecordFrom<l16::TParamImp16>(m_paramImp);
    l51::TPreferencesAfr prefs;
    Config16To32(m_config, print, prefs);
    SetPText(prefs.OptLastUse.LastTabName, m_lastTab.left(15));
    out.append(RecordBytes(prefs));
    l51::TOptCalcul options;
    OptCalc16To32(m_config, options);
    const int nbPCaVide = m_config.nbPCaVide;
    out.append(RecordBytes(options));
    l51::TRecSource sn, ss;
    Source16To32(m_donGen.Normal, true, sn);
    m_ctx.NoteNormalSupply(sn.NatSource);
    Source16To32(m_donGen.Secours, false, ss);
    out.append(RecordBytes(sn));
    out.append(RecordBytes(ss));
    for (int k = 0; k < std::min<int>(m_donGen.nbIndices, 12); ++k) {
        const l16::TypIndice& o = m_donGen.Indices[k];
        l51::TRecIndice n;
        ZeroRecord(n);
        Head(n.DebR, 35);
        CopyByName(o, n.Data);
        double d = 0;
        // Unlike the dates in the other records, a bad index date costs only a note, and the index
        // is written with date 0.
        if (!Date16(o.Date, d)) {
            Note(QStringLiteral("Indice %1 : la date %2 n'est pas une date valide").arg(Name(o.Indice)).arg(o.Date));
            d = 0;
        }
        n.Data.Date = d;
        out.append(RecordBytes(n));
    }
    for (const QByteArray& b : m_tab) {
        l51::TRecTab n;
        Tab16To32(RecordFrom<l16::Ecran2>(b), n);
        out.append(RecordBytes(n));
    }
    for (const QByteArray& b : m_kan) {
        l51::TRecKan n;
        Kan16To32(RecordFrom<l16::Ecran3>(b), n);
        out.append(RecordBytes(n));
    }
    for (const QByteArray& b : m_cir) {
        l51::TRecCir n;
        Cir16To32(RecordFrom<l16::Ecran4>(b), n, nbPCaVide);
        out.append(RecordBytes(n));
    }
    for (const QByteArray& b : m_cirAss) {
        const auto o = RecordFrom<l16::Ecran4>(b);
        l51::TRecCir n;
        Cir16To32(o, n, nbPCaVide);
        // Locked exactly when its main circuit was.
        n.DataSais.Verrou = 0;
        // The main circuit is the first one whose name equals RepAval. If none matches, the
        // associated circuit stays unlocked, whatever Cir16To32 had set.
        const QByteArray main = PText(o.CtrlX2.RepAval);
        for (const QByteArray& cb : m_cir) {
            const auto c = RecordFrom<l16::Ecran4>(cb);
            if (PText(c.DataSais.repCir) == main) {
                const std::uint8_t e = c.DataResult.zzEtat;
                n.DataSais.Verrou = e == 0 || e == 4 || e == 8;
                break;
            }
        }
        out.append(RecordBytes(n));
    }
    for (const QByteArray& b : m_chem) {
        const auto o = RecordFrom<l16::TEcranChem16>(b);
        l51::TRecChem n;
        ZeroRecord(n);
        Head(n.DebR, 33);
        std::memcpy(&n.ChemData, &o.Data, sizeof n.ChemData);
        out.append(RecordBytes(n));
    }
    // Writes the form LoadFromBytes takes apart: data, tag, then the length with the 8 closing
    // bytes, so 100 bytes of data are followed by 108.
    auto lengthChunk = [&](std::uint32_t t, const QByteArray& data) {
        out.append(data);
        Put32(out, t);
        Put32(out, std::uint32_t(data.size() + 8));
    };
    if (!m_vuesChem.isEmpty())
        lengthChunk(tag::HCV, m_vuesChem);
    if (!m_chemCPE.isEmpty())
        lengthChunk(tag::EPC, m_chemCPE);
    if (!m_chemITN.isEmpty())
        lengthChunk(tag::NTI, m_chemITN);
    if (!m_streamBib.isEmpty()) {
        // Taken before the library is appended, because its closing value is the offset of its
        // first byte and not a length.
        const auto at = std::uint32_t(out.size());
        out.append(m_streamBib);
        Put32(out, tag::V4E);
        Put32(out, at);
    }
    l51::TOptPrintAfrXX qmi;
    ZeroRecord(qmi);
    // This chunk is written even when the old project had no print settings. Four of its fields
    // get fixed values; the rest repeat the preferences built above.
    qmi.bDistri_Toutes = 1;
    qmi.Separa = 0;
    qmi.LangueImp = 1036;
    qmi.DateDoc = prefs.OptPrintAfr.DateDoc;
    std::memcpy(qmi.NumeroPlan, prefs.OptPrintAfr.NumeroPlan, sizeof qmi.NumeroPlan);
    qmi.PageGarde = prefs.OptPrintAfr.PageGarde;
    qmi.ListeFolios = prefs.OptPrintAfr.ListeFolios;
    qmi.TypeDoc = prefs.OptPrintAfr.TypeDoc;
    qmi.wfFlags = prefs.OptPrintAfr.wfFlags;
    qmi.IDDoc = 0;
    lengthChunk(tag::QMI, RecordBytes(qmi));
    return out;
}

bool TFerFile16::Convert(const QString& outFileName, bool, bool)
{
    if (outFileName.isEmpty())
        return false;
    TCertify read{};
    read.Version = read.OrgVersion = m_donGen.VERSION;
    read.Revision = read.OrgRevision = m_donGen.Revision;
    LogConversionStart(m_ctx, read, "TFerFile16", 1, 6);
    QByteArray bytes;
    // The whole project is built in memory before the output is opened, so a bad date leaves an
    // existing target file alone.
    try {
        bytes = ConvertedBytes();
    } catch (const EDate16& e) {
        Note(QStringLiteral("Erreur à la conversion de l'affaire %1\n%2")
                 .arg(QFileInfo(m_originalName).fileName(), QString::fromUtf8(e.what())));
        return false;
    }
    platform::TSaveFile f(outFileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        Note(QStringLiteral("Erreur à la conversion de l'affaire %1\n%2")
                 .arg(QFileInfo(m_originalName).fileName(), f.errorString()));
        return false;
    }
    return true;
}

std::unique_ptr<TFerFileConverter> MakeFerFile16(const TConverterContext& ctx)
{
    return std::make_unique<TFerFile16>(ctx);
}

// Returns false with both arguments untouched unless the image is long enough and ends with the
// marker. On success `image` holds the new settings and `header` the version written at their
// start.
bool ConvertCfg16(QByteArray& image, TCertify& header)
{
    // The settings of the 16-bit era end with "WPA", a zero byte and a zero 32-bit value.
    static const QByteArray trailer("WPA\0\0\0\0\0", 8);
    if (image.size() < int(sizeof(l16::TypConfig)) + 8 || image.right(8) != trailer)
        return false;
    const auto config = RecordFrom<l16::TypConfig>(image);
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = 5;
    h.Revision = 1;
    h.Indice = 6;
    l51::TInfoAfr infos;
    ZeroRecord(infos);
    Coord16To32(config.EtudeDefaut, infos.Etude);
    l51::TPreferencesAfr prefs;
    TFerFile16::Config16To32(config, l16::TParamImp16{}, prefs);
    l51::TOptCalcul options;
    TFerFile16::OptCalc16To32(config, options);
    QByteArray out = RecordBytes(h) + RecordBytes(infos) + RecordBytes(prefs) + RecordBytes(options);
    // Zeros fill the room up to where the item records of a project would begin, which gives the
    // settings the same fixed part.
    out.append(QByteArray(l51::kFirstItemAt - int(out.size()), '\0')); // the two supplies
    // What the old image holds beyond the length of the new fixed part is appended at the same
    // offset as before.
    if (image.size() > out.size())
        out.append(image.mid(out.size()));
    image = out;
    header = h;
    return true;
}

} // namespace fer
