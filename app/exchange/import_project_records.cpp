/*
 * Turns a project document into the flat records the import check compares, one for each index
 * item its lists give. ProjectRecordsOf gathers the lists and hands their items to readBack, which
 * starts from what the index says and then replaces it with what the stored bytes say. A record
 * that does not read back stays in the result with its Fault filled, so the check can still name
 * it. The records are read into one byte buffer, refilled for each item.
 */
#include "exchange/import_project_check.h"

#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/project_file_container.h"
#include "document/project_file_layout.h"
#include "document/record_types.h"
#include "document/source_data.h"
#include "records/deb_rec.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_cir.h"
#include "records/rec_indice.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace fer {

namespace {

// An offset of 4096 gives "@4096"; the "@" marks the text as a place where an identifier could
// also stand.
QString placeOf(const TIdx& idx) { return QStringLiteral("@%1").arg(idx.IdxSeek); }

bool feedsDistribution(std::uint8_t receiver) { return receiver == 6 || receiver == 7 || receiver == 9; }

// Relies on the circuit types and the associated circuit types forming one unbroken range, split
// at kRecCirLast.
bool isCircuitType(std::uint8_t t) { return t >= kRecCirFirst && t <= kRecCirAssJdb; }
bool isBoardType(std::uint8_t t) { return t == kRecTab || t == kRecTransfo || t == kRecJdb; }

// The kind the check reads a record of type `t` as; none for a type no list holds.
bool kindOfType(std::uint8_t t, std::uint8_t receiver, TCheckedKind& kind)
{
    if (isCircuitType(t)) {
        // A receiver inside the circuit range decides over the record's own type: a record typed
        // as a circuit whose receiver lies above kRecCirLast counts as an associated circuit.
        // Outside that range, the type decides.
        const std::uint8_t k = receiver >= kRecCirFirst && receiver <= kRecCirAssJdb ? receiver : t;
        kind = k <= kRecCirLast ? TCheckedKind::Circuit : TCheckedKind::AssociatedCircuit;
        return true;
    }
    // On a type no branch knows, kind is left untouched, so the caller keeps the value it came
    // with.
    if (isBoardType(t))
        kind = TCheckedKind::Board;
    else if (t == kRecKan)
        kind = TCheckedKind::Trunking;
    else if (t == kRecChem)
        kind = TCheckedKind::Route;
    else if (t == kRecASI)
        kind = TCheckedKind::Ups;
    else if (t == kRecIndice)
        kind = TCheckedKind::Index;
    else
        return false;
    return true;
}

// Whether a record of type `t` belongs in a list of type `listType`.
bool sameList(std::uint8_t t, std::uint8_t listType)
{
    // The types may differ inside one list, but both must fall on the same side of kRecCirLast.
    if (isCircuitType(t) && isCircuitType(listType))
        return (t <= kRecCirLast) == (listType <= kRecCirLast);
    if (isBoardType(t) && isBoardType(listType))
        return true;
    return t == listType;
}

// A text that begins with a number (its sign, digits, decimal separator).
bool startsWithNumber(const QString& text)
{
    // Only the beginning counts: "-12,5 A" passes, the scan stopping at the space with digits
    // already seen, while "A 12" stops at once and fails. A sign or a separator without a digit,
    // such as "-" or ",", fails too.
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    bool digit = false;
    for (; i < t.size(); ++i) {
        if (t[i].isDigit())
            digit = true;
        else if (t[i] != QLatin1Char('.') && t[i] != QLatin1Char(','))
            break;
    }
    return digit;
}

// The caller must have checked that the buffer holds at least sizeof(R) bytes. The reference is
// good only until the buffer is next resized or refilled.
template <typename R>
const R& as(const std::vector<std::uint8_t>& bytes)
{
    return *reinterpret_cast<const R*>(bytes.data());
}

// The record of index item `idx` of `list` as the reader reads it back.
TCheckedRecord readBack(TAfrListItems& list, const TIdx& idx, std::vector<std::uint8_t>& bytes)
{
    TCheckedRecord r;
    // Taken from the index first, so that the early returns below still give a record with an
    // identity, a place and a name.
    r.Id = RecordIdentity(idx);
    r.Place = placeOf(idx);
    r.Name = idx.Repere.text();
    kindOfType(idx.Recept ? idx.Recept : list.TypeRec(), idx.Recept, r.Kind);
    // Zeroed for each item, so nothing of the previous record remains; a negative size gives an
    // empty buffer.
    bytes.assign(size_t(std::max(list.Size(), 0)), 0);
    bool read = false;
    try {
        // The size test comes before the read because the header is looked at next and must lie
        // inside the buffer. An exception counts as an unread record, so one bad item does not end
        // the whole pass.
        read = idx.IdxSeek >= kFixedPartSize && list.Size() >= kSizeDebRec && list.ReadItem(bytes.data(), idx.IdxSeek);
    } catch (const std::exception&) {
        read = false;
    }
    if (!read) {
        r.Fault = QStringLiteral("ne se relit pas à sa place dans le fichier (octet %1)").arg(idx.IdxSeek);
        return r;
    }
    const TDebRec& head = as<TDebRec>(bytes);
    const std::uint8_t type = head.tRec;
    if (!HasRecordSignature(head) || !sameList(type, list.TypeRec())) {
        r.Fault = QStringLiteral("n'est pas relu comme un enregistrement de sa liste (octet %1, type %2)")
                      .arg(idx.IdxSeek)
                      .arg(type);
        return r;
    }
    // Keeps a fault already found; a reference made of spaces counts as none.
    const auto noReference = [&r] {
        if (r.Fault.isEmpty() && r.Name.trimmed().isEmpty())
            r.Fault = QStringLiteral("n'a pas de repère : il ne serait pas relu");
    };
    if (isCircuitType(type) && list.Size() >= int(sizeof(TRecCir))) {
        const TRecCir& c = as<TRecCir>(bytes);
        // The index gave a first kind; the record's own type and receiver now settle it, and what
        // Feeds means depends on it.
        kindOfType(type, c.DataSais.TypRecepteur, r.Kind);
        r.Name = c.DataSais.RepCir.text();
        r.On = c.DataSais.TabAmont.text();
        if (r.Kind == TCheckedKind::AssociatedCircuit)
            r.Feeds = c.CtrlX2.RepAval.text();
        else if (feedsDistribution(c.DataSais.TypRecepteur))
            r.Feeds = c.CtrlX2.RepAval.text();
        noReference();
        // The consumption of a circuit: a number the calculation reads (an
        // empty one is a circuit's own way of having none).
        if (r.Fault.isEmpty() && r.Kind == TCheckedKind::Circuit) {
            const QString consumption = c.DataSais.Consommation.text();
            if (!consumption.trimmed().isEmpty() && !startsWithNumber(consumption))
                r.Fault = QStringLiteral("aurait une consommation « %1 » que le calcul ne lit pas").arg(consumption);
        }
    } else if (isBoardType(type) && list.Size() >= int(sizeof(TRecTab))) {
        const TRecTab& t = as<TRecTab>(bytes);
        r.Name = t.TabData.RepTab.text();
        r.Feeders = {t.TabData.CircAmontN.text(), t.TabData.CircAmontS.text()};
        noReference();
    } else if (type == kRecKan && list.Size() >= int(sizeof(TRecKan))) {
        const TRecKan& k = as<TRecKan>(bytes);
        r.Name = k.KanData.RepKan.text();
        r.Feeders = {k.KanData.CircAmontKan.text()};
        noReference();
    } else if (type == kRecChem && list.Size() >= int(sizeof(TRecChem))) {
        const TRecChem& c = as<TRecChem>(bytes);
        r.Name = c.ChemData.Tenant.text() + QLatin1Char(';') + c.ChemData.Aboutissant.text();
        if (c.ChemData.Tenant.isEmpty() || c.ChemData.Aboutissant.isEmpty())
            r.Fault = QStringLiteral("n'a pas ses deux extrémités : il ne serait pas relu");
    } else if (type == kRecASI && list.Size() >= int(sizeof(TRecASI))) {
        const TRecASI& u = as<TRecASI>(bytes);
        // A UPS is known by its board's identifier, which replaces the one from the index. Without
        // it, the index identity stays and the record is at fault.
        const QString board = u.AsiData.GUIDTab.text().trimmed();
        if (!board.isEmpty())
            r.Id = board;
        r.Name = u.AsiData.RepTab.text();
        r.On = u.AsiData.RepTab.text();
        r.OnId = board;
        if (board.isEmpty())
            r.Fault = QStringLiteral("n'a pas l'identifiant de son tableau : elle ne serait pas relue");
    } else if (type == kRecIndice && list.Size() >= int(sizeof(TRecIndice))) {
        const TRecIndice& i = as<TRecIndice>(bytes);
        r.Name = i.Data.Indice.text();
        if (r.Name.trimmed().isEmpty())
            r.Fault = QStringLiteral("n'a pas de texte : il ne serait pas relu");
    }
    return r;
}

} // namespace

QString RecordIdentity(const TIdx& idx)
{
    const QString guid = idx.GUID.text().trimmed();
    return guid.isEmpty() ? placeOf(idx) : guid;
}

TProjectRecords ProjectRecordsOf(TProjectDocument& doc)
{
    TProjectRecords p;
    if (const TSourceData* normal = doc.SourceNormale())
        p.Supplies << normal->FData.Repere.text();
    // The backup supply's reference counts only while the project says that supply exists, even if
    // its data is there.
    if (const TSourceData* backup = doc.SourceSecours(); backup && doc.SecoursExiste())
        p.Supplies << backup->FData.Repere.text();
    // Every list of records the project keeps, each once, whatever it holds.
    std::vector<TAfrListItems*> lists;
    // Several types can answer with the same list, hence the search before adding: a list taken
    // twice would give each of its records twice.
    for (std::uint16_t type = 0; type <= kUndoListOrder; ++type)
        if (TAfrListItems* list = doc.ListOfUndoType(type);
            list && std::find(lists.begin(), lists.end(), list) == lists.end())
            lists.push_back(list);
    // Every record read through one view of the working copy, not one
    // opening of the file each.
    const TRecordReads reads(doc);
    std::vector<std::uint8_t> bytes;
    for (TAfrListItems* list : lists)
        for (int i = 1; i <= list->Count(); ++i)
            if (const TIdx* idx = list->GetIdx(i))
                p.Records.push_back(readBack(*list, *idx, bytes));
    return p;
}

} // namespace fer
