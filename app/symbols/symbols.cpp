/*
 * Keeps a library of diagram symbols in memory, loads it from a database table and writes changed
 * symbols back. Open reads the rows into FItems, then, for a library that is not the system one,
 * works out the special symbols and the ready-made arrival lines by searching those items. Lookups
 * by name or GUID go through two hashes of positions, rebuilt on demand, so a change to FItems
 * must be followed by indexChanged(). A failed lookup answers the placeholder FBadSymbole, and a
 * failed search the vertical connection.
 */
#include "symbols/symbols.h"

#include "helpers/busy_cursor.h"
#include "helpers/guid_text.h"
#include "helpers/message_dialogs.h"
#include "platform/files/open_file.h"
#include "platform/metafile/metafile.h"
#include "platform/rtl/date_time.h"
#include "platform/sql/jet_types.h"
#include "platform/sql/sql_connection.h"
#include "symbols/diagram_log.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace fer {

// ---------------------------------------------------------------- lines

TSymbolLine TSymbolLine::From(const TSymboles16& line)
{
    // Ten symbol numbers, one byte each, are copied in order without conversion, so To() gives
    // back what From() took.
    TSymbolLine out;
    std::memcpy(out.ids.data(), line, 10);
    return out;
}

void TSymbolLine::To(TSymboles16& line) const { std::memcpy(line, ids.data(), 10); }

TSymbolLine TSymbolLine::Filled(uint8_t id)
{
    TSymbolLine out;
    out.ids.fill(id);
    return out;
}

// ---------------------------------------------------------------- TSymbole

uint8_t TSymbole::Id() const
{
    // The symbol's number is its name read as a decimal: "12" gives 12, while "ABC" and "300" give
    // 0, the number GetSymb treats as no symbol.
    bool ok = false;
    const int n = FName.toInt(&ok);
    return ok && n >= 0 && n <= 255 ? uint8_t(n) : 0;
}

void TSymbole::SetGraphic(const QByteArray& bytes)
{
    // FGraphicClass must be set beforehand, as it decides which field takes the bytes. The
    // metafile is loaded into a new object, so that others sharing the earlier one do not see it
    // change.
    if (FGraphicClass == TSymbolGraphic::MetaFile) {
        FPict = bytes;
        auto meta = std::make_shared<platform::TMetafile>();
        if (meta->LoadFromBytes(bytes))
            FMeta = meta;
    }
    else if (FGraphicClass == TSymbolGraphic::Dwg)
        FStreamDWG = bytes;
}

QByteArray TSymbole::SaveToStream() const
{
    if (FIsEmpty)
        return {};
    return FGraphicClass == TSymbolGraphic::MetaFile ? FPict : FStreamDWG;
}

QString TSymbole::SaveToFile(const QString& aPath) const
{
    if (FIsEmpty)
        return {};
    // The path is joined as it stands and must end with its separator. An empty result means the
    // symbol is empty or the file could not be opened or written.
    const QString name = aPath + FName + (GetIsWMF() ? QStringLiteral(".emf") : QStringLiteral(".dwg"));
    QFile f(name);
    if (!platform::OpenFile(f, QIODevice::WriteOnly) || f.write(SaveToStream()) < 0)
        return {};
    return name;
}

bool IsMetafileBlob(const QByteArray& bytes)
{
    // Reads four bytes with no bounds test of its own, so the conditions below check the size
    // first. memcpy is used because the bytes need not be aligned for a quint32.
    auto u32 = [&](int at) {
        quint32 v = 0;
        std::memcpy(&v, bytes.constData() + at, 4);
        return v;
    };
    // An enhanced metafile opens with its header record (type 1) and the " EMF" signature at 40.
    if (bytes.size() >= 88 && u32(0) == 1 && u32(40) == 0x464D4520u)
        return true;
    // A placeable Windows metafile, or a standard one (type 1 or 2, header of 9 words).
    if (bytes.size() >= 22 && u32(0) == 0x9AC6CDD7u)
        return true;
    // Three header words are tested together, since a first word of 1 or 2 alone would accept many
    // other blobs. This recognises the format and no more: readRows still has to load the bytes.
    if (bytes.size() >= 18) {
        const auto w = [&](int at) { return quint16(uchar(bytes[at]) | (uchar(bytes[at + 1]) << 8)); };
        if ((w(0) == 1 || w(0) == 2) && w(2) == 9 && (w(4) == 0x0100 || w(4) == 0x0300))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- TSymboles

TSymboles::TSymboles(bool bibliotSysteme) : FBibSys(bibliotSysteme), FBadSymbole(std::make_unique<TSymbole>()) {}

TSymboles::~TSymboles() = default;

// The list takes ownership of the symbol; the index returned holds until an earlier item is
// deleted or the list is cleared.
int TSymboles::Add(std::unique_ptr<TSymbole> symbol)
{
    FItems.push_back(std::move(symbol));
    indexChanged();
    return Count() - 1;
}

void TSymboles::Put(int index, std::unique_ptr<TSymbole> symbol)
{
    // at() throws on an index out of range. The replaced symbol is destroyed, so references to it
    // obtained from the Get functions end here.
    FItems.at(size_t(index)) = std::move(symbol);
    indexChanged();
}

void TSymboles::Delete(int index)
{
    // The index must be within 0..Count()-1, as erase does not check it. Later symbols move down
    // by one, which makes the hashed positions out of date.
    FItems.erase(FItems.begin() + index);
    indexChanged();
}

void TSymboles::Clear()
{
    FItems.clear();
    indexChanged();
}

int TSymboles::IndexOf(const TSymbole* symbol) const
{
    // Compares addresses, not contents: a copy of a listed symbol is not found.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == symbol)
            return int(i);
    return -1;
}

void TSymboles::rebuildIndex() const
{
    FByName.clear();
    FByGuid.clear();
    // Runs backwards because insert() replaces an existing key: when items 2 and 5 share a name, 5
    // goes in first and 2 replaces it, so the first item in the list wins. Keys are in lower case,
    // and the lookups lower their argument to match.
    for (int i = Count() - 1; i >= 0; --i) {
        FByName.insert(FItems[size_t(i)]->FName.toLower(), i);
        FByGuid.insert(FItems[size_t(i)]->FGUID.toLower(), i);
    }
    FIndexValid = true;
}

int TSymboles::IndexOf(const QString& aGUID) const
{
    if (!FIndexValid)
        rebuildIndex();
    return FByGuid.value(aGUID.toLower(), -1);
}

int TSymboles::IndexOfName(const QString& name) const
{
    if (!FIndexValid)
        rebuildIndex();
    return FByName.value(name.toLower(), -1);
}

const TSymbole& TSymboles::GetSymbEx(const QString& aGUID) const
{
    // The caller gets a valid reference even for an unknown GUID, and need not test for null. It
    // refers to the list's own symbol, not to a copy.
    const int i = IndexOf(aGUID);
    return i >= 0 ? *FItems[size_t(i)] : *FBadSymbole;
}

const TSymbole& TSymboles::GetSymbName(const QString& name) const
{
    const int i = IndexOfName(name);
    return i >= 0 ? *FItems[size_t(i)] : *FBadSymbole;
}

const TSymbole& TSymboles::GetSymb(uint8_t id) const
{
    // Number 0 is answered here, so that a symbol named "0" is not taken for a real one. Other
    // numbers are looked up as plain decimal text: 7 finds "7" but not "07".
    if (id == 0)
        return *FBadSymbole;
    return GetSymbName(QString::number(id));
}

// A genre, complement or continuity of 0 sets no condition, except that a connection always has
// its continuity compared: 0 then asks for exactly 0. For a protection the continuity is a set of
// bits that must be present, so asking for 3 accepts 7; other functions need an equal value. A
// symbol without a GUID never matches.
bool TSymboles::Matches(const TSymbole& s, int afnc, int agenre, int acaract, int acont)
{
    if (s.FGUID.isEmpty() || s.FsFnc != afnc)
        return false;
    if (agenre > 0 && s.FGenre != agenre)
        return false;
    if (acaract > 0 && s.FCompl != acaract)
        return false;
    if (acont > 0 || s.FsFnc == sfConnexion) {
        if (s.FsFnc == sfProtection)
            return (s.FCont & acont) == acont;
        return s.FCont == acont;
    }
    return true;
}

QString TSymboles::SearchID(int afnc, int agenre, int acaract, int acont) const
{
    // Several symbols may match; the first in list order is taken.
    for (const auto& s : FItems)
        if (Matches(*s, afnc, agenre, acaract, acont))
            return s->FGUID;
    return FSIdc_Vrt;
}

// The search of SearchID, answering a number. The result is 0 for an empty list, when no vertical
// line is known to fall back on, or when the symbol found has a name that is not a number from 0
// to 255.
uint8_t TSymboles::SearchID16(int afnc, int agenre, int acaract, int acont) const
{
    if (FItems.empty())
        return 0;
    for (const auto& s : FItems)
        if (Matches(*s, afnc, agenre, acaract, acont))
            return s->Id();
    return FSIdc_Vrt.isEmpty() ? 0 : GetSymbEx(FSIdc_Vrt).Id();
}

TSymboleLine TSymboles::guidLine(const TSymbolLine& line) const
{
    TSymboleLine out;
    // Positions run from 1 to 10 in the numbered line and from 0 in the GUID line. Number 0 and a
    // number not in the library both give the placeholder's GUID.
    for (int p = 1; p <= 10; ++p)
        out[size_t(p - 1)] = line[p] == 0 ? FBadSymbole->FGUID : GetSymb(line[p]).FGUID;
    return out;
}

void TSymboles::ComputeSpecialIds()
{
    auto S = [this](int f, int g, int c, int k) { return SearchID16(f, g, c, k); };
    // The GUIDs first: every failed search afterwards answers the vertical line.
    FSIdc_Vrt.clear();
    // With FSIdc_Vrt just cleared, a failure here leaves it empty instead of bringing back the
    // GUID of the library read before.
    FSIdc_Vrt = SearchID(sfConnexion, 0, 0, kContTopBottom);
    FSIdc_Hrt = SearchID(sfConnexion, 0, 0, kContLeftRight);
    FSIdc_Nul = SearchID(sfConnexion, 2, 0, 0);
    FSIdc_Rtout = SearchID(sfRecepteur, 10, 1, kContTopBottom);
    FIdc_Vrt = S(sfConnexion, 0, 0, kContTopBottom);
    FIdc_Hrt = S(sfConnexion, 0, 0, kContLeftRight);
    FIdc_Nul = S(sfConnexion, 2, 0, 0);
    FIdc_Rtout = S(sfRecepteur, 10, 1, kContTopBottom);
    FLineVide = TSymbolLine{};
    FArrivTab = FArrivKan = FArrivTransfo = TSymbolLine{};
    // The generator line starts as vertical lines in all ten positions, then positions 1 and 6 are
    // replaced. The other arrival lines start from a default line and get positions 1 to 6 alone.
    FArrivGen = TSymbolLine::Filled(FIdc_Vrt);
    FArrivGen[1] = S(sfRecepteur, 6, 2, 38);
    uint8_t source = S(sfSource, 9, 0, kContTopBottom);
    // A failed search answers the vertical line, or 0, so these two values mean "not found" and
    // call for the second choice. If that fails too, its fallback is kept. The transformer below
    // is chosen the same way.
    if (source == 0 || source == FIdc_Vrt)
        source = S(sfSource, 3, 0, kContTopBottom);
    FArrivGen[6] = source;
    FArrivTab[6] = FArrivKan[6] = source;
    uint8_t transfo = S(sfRecepteur, 9, 2, kContTopBottom);
    if (transfo == 0 || transfo == FIdc_Vrt)
        transfo = S(sfRecepteur, 9, 1, kContTopBottom);
    FArrivTransfo[6] = transfo;
    for (int p = 1; p <= 5; ++p)
        FArrivTab[p] = FArrivKan[p] = FArrivTransfo[p] = FIdc_Vrt;
    // The GUID lines are translated last, once the numbered lines have their final contents.
    FSLineVide = guidLine(FLineVide);
    FSArrivTab = guidLine(FArrivTab);
    FSArrivKan = guidLine(FArrivKan);
    FSArrivTransfo = guidLine(FArrivTransfo);
    FSArrivGen = guidLine(FArrivGen);
}

void TSymboles::ensureCommentColumn()
{
    const QString table = platform::QuoteIdentifier(FTableName);
    // A query that returns no rows shows whether the table can be read through the present
    // connection. If it throws, the connection is closed and opened again in read mode; a failure
    // of that second opening passes up to Open, which logs it.
    try {
        FDataBase->select(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table));
    } catch (const std::exception&) {
        FDataBase->close();
        FDataBase->setMode(platform::TConnectMode::cmRead);
        FDataBase->open();
    }
    bool hasComment = false;
    for (const platform::SqlColumn& c : FDataBase->tableColumns(FTableName))
        if (c.name.compare(QLatin1String("COMMENT"), Qt::CaseInsensitive) == 0)
            hasComment = true;
    if (hasComment)
        return;
    try {
        FDataBase->execute(
            QStringLiteral("ALTER TABLE %1 ADD %2 %3;").arg(table, QStringLiteral("COMMENT"), QStringLiteral("TEXT(50) NULL")));
    } catch (const std::exception&) {
        // A read-only library keeps its table as it is; comments stay empty.
    }
}

namespace {

// 0 stands for "no date" and is the answer for a null or unreadable value. Text goes to the ISO
// parser even when it looks like a number; a numeric value is taken directly as the date.
double ReadDate(const QVariant& v)
{
    if (v.isNull())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && v.typeId() != QMetaType::QString)
        return d;
    const QDateTime dt = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    return dt.isValid() ? platform::QDateTimeToDateTime(dt) : 0;
}

// The reverse of ReadDate: 0 becomes a null, another date the ISO text with milliseconds that
// ReadDate parses.
QVariant DateValue(double d)
{
    if (d == 0)
        return QVariant();
    return platform::DateTimeToQDateTime(d).toString(Qt::ISODateWithMs);
}

bool IsDwgBlob(const QByteArray& bytes) { return bytes.startsWith("AC10") || bytes.startsWith("AC1."); }

} // namespace

void TSymboles::readRows()
{
    const platform::SqlRecordset rs =
        FDataBase->select(QStringLiteral("SELECT * FROM %1").arg(platform::QuoteIdentifier(FTableName)));
    // Columns are found by name, so their order in the table does not matter. One that is absent
    // has a negative index and reads as a null below, which gives the field an empty or zero
    // value.
    const auto col = [&rs](const char* name) { return rs.indexOf(QLatin1String(name)); };
    const int cGuid = col("GUID"), cName = col("NAME"), cBmp = col("BMP"), cFunc = col("FUNC"), cGenre = col("GENRE"),
              cCont = col("CONTINUITE"), cCompl = col("COMPLEMENT"), cDate = col("DATE_MODIF"),
              cComment = col("COMMENT");
    // The rows of a library mostly share a few dates: each date text is read once.
    QHash<QString, double> dates;
    const auto date = [&dates](const QVariant& v) {
        if (v.typeId() != QMetaType::QString)
            return ReadDate(v);
        const QString text = v.toString();
        auto it = dates.constFind(text);
        if (it == dates.constEnd())
            it = dates.insert(text, ReadDate(v));
        return *it;
    };
    platform::SqlRecordset rows = rs;
    for (rows.first(); !rows.eof(); rows.next()) {
        auto s = std::make_unique<TSymbole>();
        const auto value = [&rows](int c) { return c >= 0 ? rows.value(c) : QVariant(); };
        s->FDateModif = date(value(cDate));
        s->FsFnc = value(cFunc).toInt();
        s->FCont = value(cCont).toInt();
        s->FGenre = value(cGenre).toInt();
        s->FGUID = value(cGuid).toString();
        s->FName = value(cName).toString();
        s->FCompl = value(cCompl).toInt();
        // Stays true until a metafile has been loaded, so a row with a missing or unreadable
        // drawing still joins the list with its attributes.
        s->FIsEmpty = true;
        s->FComment = value(cComment).toString();
        const QByteArray blob = value(cBmp).toByteArray();
        if (!blob.isEmpty()) {
            auto meta = std::make_shared<platform::TMetafile>();
            if (IsMetafileBlob(blob) && meta->LoadFromBytes(blob)) {
                s->FPict = blob;
                s->FMeta = meta;
                s->FIsEmpty = false;
                s->FGraphicClass = TSymbolGraphic::MetaFile;
            } else if (IsDwgBlob(blob)) {
                qCWarning(lcDiagrams).noquote()
                    << QStringLiteral("Symbole %1 : dessin DWG non pris en charge, le symbole reste vide").arg(s->FName);
                // The DWG bytes are kept, but the symbol stays empty: Draw skips it and
                // SaveToStream gives nothing for it.
                s->FStreamDWG = blob;
                s->FGraphicClass = TSymbolGraphic::Dwg;
            } else {
                qCWarning(lcDiagrams).noquote()
                    << QStringLiteral("Symbole %1 : dessin illisible, le symbole reste vide").arg(s->FName);
            }
        }
        FItems.push_back(std::move(s));
    }
}

void TSymboles::Open()
{
    BusyCursorScope busy;
    Clear();
    // A missing file or table is no error: the list just stays empty. An exception is logged and
    // goes no further, and the rows read before it remain in the list.
    if (FDataBase && QFileInfo(FDataBaseName).isFile()) {
        try {
            if (!FDataBase->isOpen())
                FDataBase->open();
            if (FDataBase->tableExists(FTableName)) {
                ensureCommentColumn();
                readRows();
            }
        } catch (const std::exception& e) {
            qCWarning(lcDiagrams).noquote() << QStringLiteral("Bibliothèque de symboles %1 : %2")
                                                   .arg(FDataBaseName, QString::fromUtf8(e.what()));
        }
    }
    // readRows appends to FItems directly, so the hashes must be declared out of date before
    // ComputeSpecialIds looks symbols up.
    indexChanged();
    if (!FBibSys) {
        try {
            ComputeSpecialIds();
        } catch (const std::exception& e) {
            ShowMessageEx(QStringLiteral("Erreur de lecture de la bibliothèque de symboles de l'affaire.\n") +
                          QString::fromUtf8(e.what()));
        }
    }
}

void TSymboles::Save()
{
    BusyCursorScope busy;
    if (!FDataBase || !QFileInfo(FDataBaseName).isFile())
        return;
    if (!FDataBase->isOpen())
        FDataBase->open();
    const QString table = platform::QuoteIdentifier(FTableName);
    // Goes through the symbols in memory; rows of the table that have no symbol in the list are
    // left alone.
    for (const auto& s : FItems) {
        // The GUID goes in as a bound value, never into the statement's text.
        const platform::SqlRecordset rs =
            FDataBase->select(QStringLiteral("SELECT DATE_MODIF FROM %1 WHERE GUID = ?").arg(table), {s->FGUID});
        const QVariant bmp = s->FIsEmpty ? QVariant() : QVariant(s->SaveToStream());
        if (rs.rowCount() == 1) {
            // The modification date is the sign of a change: a symbol edited without a new
            // FDateModif is taken as already saved and skipped.
            if (ReadDate(rs.value(0)) == s->FDateModif)
                continue;
            try {
                FDataBase->execute(QStringLiteral("UPDATE %1 SET FUNC = ?, CONTINUITE = ?, GENRE = ?, COMPLEMENT = ?, "
                                                  "COMMENT = ? WHERE GUID = ?")
                                       .arg(table),
                                   {s->FsFnc, s->FCont, s->FGenre, s->FCompl, s->FComment, s->FGUID});
            } catch (const std::exception&) {
                // The attributes of an older table may not all be writable: the drawing still is.
            }
            // An empty symbol leaves the stored drawing untouched, so a DWG that could not be
            // shown is not erased from the table.
            if (!s->FIsEmpty)
                FDataBase->execute(QStringLiteral("UPDATE %1 SET BMP = ? WHERE GUID = ?").arg(table), {bmp, s->FGUID});
            // The date is written after the drawing on purpose: if an earlier statement throws,
            // the row keeps its old date and the next Save tries it again.
            FDataBase->execute(QStringLiteral("UPDATE %1 SET DATE_MODIF = ? WHERE GUID = ?").arg(table),
                               {DateValue(s->FDateModif), s->FGUID});
        } else if (!s->FName.isEmpty()) {
            const QString guid = NewGuidText().toUpper();
            FDataBase->execute(QStringLiteral("INSERT INTO %1 (NAME, GUID, CODE, DATE_CREATION) VALUES (?, ?, '', ?)")
                                   .arg(table),
                               {s->FName, guid, DateValue(s->FDateModif)});
            // A symbol without a date gets a bare row, with its name and GUID and null dates; its
            // attributes and drawing are not written.
            if (s->FDateModif != 0) {
                try {
                    FDataBase->execute(QStringLiteral("UPDATE %1 SET FUNC = ?, CONTINUITE = ?, GENRE = ?, "
                                                      "COMPLEMENT = ?, COMMENT = ? WHERE GUID = ?")
                                           .arg(table),
                                       {s->FsFnc, s->FCont, s->FGenre, s->FCompl, s->FComment, guid});
                } catch (const std::exception&) {
                }
                // Reached even when the attributes were refused, as in the update above.
                if (!s->FIsEmpty)
                    FDataBase->execute(QStringLiteral("UPDATE %1 SET BMP = ? WHERE GUID = ?").arg(table), {bmp, guid});
            }
            FDataBase->execute(QStringLiteral("UPDATE %1 SET DATE_MODIF = ? WHERE GUID = ?").arg(table),
                               {DateValue(s->FDateModif), guid});
        }
    }
}

} // namespace fer
