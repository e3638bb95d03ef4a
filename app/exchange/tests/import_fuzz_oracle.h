#pragma once
// The import fuzz test's oracle: what each row of the files asks of the
// project, worked from the files alone (the model, the rows, the project as
// it stood before), by the rules the import's guide states, never by the
// import itself. For each row: whether it must be taken, refused, or may be
// either (a case the rules leave open); for each cell the same and the value
// it gives; the records renamed, made and deleted; and the state the
// project must then be in.
#include "import_fuzz_universe.h"
#include "import_fuzz_reading.h"
#include "import_fuzz_state.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace fer::test::fuzz {

enum class TVerdict { Take, Refuse, Either };

// One data row of a kind's file as its format defines its cells.
struct TFileRow {
    int line = 0; // in the file, the title being line 1
    QStringList cells;
    // The columns whose cell the file's reader cannot give (a control
    // character, a workbook's error cell ...).
    std::set<int> unreadable;
    // The row no longer holds the title's columns (a text file cut or widened).
    bool broken = false;
    // The record whose own row it was drawn from (the drawing's, never the oracle's).
    QString source;
};

struct TKindFile {
    const TFuzzKind* kind = nullptr;
    QStringList fields;
    std::vector<TFileRow> rows;
    // A damage that may keep the whole file from being read (a quote never closed).
    bool mayFail = false;
    // The file was not read: nothing of it is taken, nothing of its kind deleted.
    bool unread = false;
    int column(const QString& field) const
    {
        for (int c = 0; c < fields.size(); ++c)
            if (fields[c].compare(field, Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    }
};

struct TRowAsk {
    int kind = -1;
    int line = 0;
    QString id; // the record it names; empty when it names none
    bool isNew = false;
    TVerdict verdict = TVerdict::Take;
    // A refusal may also come as the whole run's.
    bool orWhole = false;
    QString why;
};

struct TCellAsk {
    int kind = -1;
    int line = 0;
    QString field;
    QString id;
    QString written;
    // The value it gives (a reading's value, or the name of the record named).
    QString value;
    TVerdict verdict = TVerdict::Take;
    bool limited = false;
    QString why;
};

struct TExpectation {
    std::vector<TRowAsk> rows;
    std::vector<TCellAsk> cells;
    // The project after the run, every row and cell taken as asked (the
    // refused ones left out).
    TFuzzState after;
    // Records deleted, and those that may be (kind and identifier).
    std::set<std::pair<int, QString>> deleted, mayDelete;
    // The run may be refused whole (a case the rules leave to the end check).
    bool wholeMay = false;
    QStringList wholeWhy;
    // The records a Take cell changed or a new row made.
    std::set<std::pair<int, QString>> changed;
    // Fields of records the rules let the run give a value of its own (kind, record, field).
    std::set<std::tuple<int, QString, QString>> free;
};

// The fields a kind's rows are matched by when they give no identifier, in
// the order the import's report writes them.
inline QStringList KeyParts(int kind)
{
    switch (kind) {
    case 1: return {QStringLiteral("Repere")};
    case 2: return {QStringLiteral("RepTab")};
    case 3: return {QStringLiteral("RepKan")};
    case 4: return {QStringLiteral("RepCir"), QStringLiteral("TabAmont")};
    case 5: return {QStringLiteral("Tenant"), QStringLiteral("Aboutissant")};
    case 7: return {QStringLiteral("RepTab")};
    default: return {};
    }
}

class TOracle {
public:
    TOracle(const std::vector<TFuzzKind>& kinds, const TFuzzState& before, bool creation, bool deletion)
        : FKinds(kinds), FBefore(before), FCreation(creation), FDeletion(deletion)
    {
        FOut.after = before;
        for (const TFuzzTable& t : before.tables)
            for (const TFuzzRecord& r : t.records)
                FNames[t.kind][r.id] = nameOf(t.kind, r);
    }

    TExpectation Work(const std::vector<TKindFile>& files);

private:
    struct TPendingName {
        const TKindFile* file;
        const TFileRow* row;
        int column;
        QString id;
        bool isNew;
    };

    const TFuzzKind* kindOf(int kind) const { return FuzzKindOf(FKinds, kind); }
    QString nameOf(int kind, const TFuzzRecord& r) const
    {
        const TFuzzKind* k = kindOf(kind);
        return k && !k->ownNameField().isEmpty() ? r.cell(k->ownNameField()) : QString();
    }
    int nameLength(int kind) const
    {
        const TFuzzKind* k = kindOf(kind);
        const TFuzzField* f = k ? k->field(k->ownNameField()) : nullptr;
        return f ? f->maxLength : 0;
    }
    const TFuzzRecord* beforeRecord(int kind, const QString& id) const
    {
        const TFuzzTable* t = FBefore.table(kind);
        return t ? t->find(id) : nullptr;
    }
    TFuzzRecord* afterRecord(int kind, const QString& id)
    {
        TFuzzTable* t = FOut.after.table(kind);
        return t ? t->find(id) : nullptr;
    }
    // The record of `kind` whose name (as it now stands, or as it stood
    // before the run) is `name`; empty when none.
    QString named(int kind, const QString& name, bool formerToo = true) const
    {
        const QString key = NameKey(name, nameLength(kind));
        if (key.isEmpty())
            return QString();
        const auto it = FNames.find(kind);
        if (it == FNames.end())
            return QString();
        for (auto r = it->second.begin(); r != it->second.end(); ++r)
            if (!FGone.count({kind, r->first}) && NameKey(r->second, nameLength(kind)) == key)
                return r->first;
        if (formerToo)
            if (const TFuzzTable* t = FBefore.table(kind))
                for (const TFuzzRecord& r : t->records)
                    if (!FGone.count({kind, r.id}) && NameKey(nameOf(kind, r), nameLength(kind)) == key)
                        return r.id;
        return QString();
    }
    // Another record than `self` bearing `name` among the kinds whose names
    // must differ from one another: circuits; distributions and supplies.
    bool nameTaken(int kind, const QString& self, const QString& name) const { return takenBy(kind, self, name) >= 0; }

    // The kind of the other record bearing `name`, -1 when none.
    int takenBy(int kind, const QString& self, const QString& name) const
    {
        const std::vector<int> together = kind == 4 ? std::vector<int>{4} : std::vector<int>{1, 2, 3};
        const int length = nameLength(kind);
        for (int k : together) {
            const auto it = FNames.find(k);
            if (it == FNames.end())
                continue;
            for (auto r = it->second.begin(); r != it->second.end(); ++r)
                if (!(k == kind && r->first == self) && !FGone.count({k, r->first}) &&
                    NameKey(r->second, std::max(length, nameLength(k))) ==
                        NameKey(name, std::max(length, nameLength(k))))
                    return k;
        }
        return -1;
    }
    // A field of a record as it stood before the run (a new record's: empty).
    QString current(int kind, const QString& id, const QString& field) const
    {
        const TFuzzRecord* r = beforeRecord(kind, id);
        return r ? r->cell(field) : QString();
    }

    void matchKind(const TKindFile& file);
    void takeNames();
    void deleteUnnamed(const std::vector<TKindFile>& files);
    void renamed(int kind, const QString& id, const QString& name, int line);
    // A row refused once every name is taken: what it renamed is undone.
    void refuseRow(int kind, int line, const QString& why);
    void apply();
    struct TRename {
        int kind;
        QString id, from, to;
        int line = 0;
    };
    std::vector<TRename> FRenames;

    const std::vector<TFuzzKind>& FKinds;
    const TFuzzState& FBefore;
    bool FCreation, FDeletion;
    TExpectation FOut;
    // The names of the records as the rows leave them, by kind and identifier.
    std::map<int, std::map<QString, QString>> FNames;
    // The records the rows name (kept from the deletion of the unmatched).
    std::set<std::pair<int, QString>> FNamedByRow;
    // The kinds whose unmatched records are not deleted (a row that could not be read).
    std::set<int> FNoDeletion;
    std::set<std::pair<int, QString>> FGone;
    std::vector<TPendingName> FPending;
    int FCreated = 0;
    // The rows a model without associated circuits leaves out.
    std::set<std::pair<int, int>> FLeftOutRows;
};

inline void TOracle::renamed(int kind, const QString& id, const QString& name, int line)
{
    FRenames.push_back({kind, id, FNames[kind][id], name.trimmed(), line});
    FNames[kind][id] = name.trimmed();
}

inline void TOracle::matchKind(const TKindFile& file)
{
    const TFuzzKind& kind = *file.kind;
    const int k = kind.kind;
    const QString keyField = kind.keyField(), own = kind.ownNameField();
    const int keyColumn = keyField.isEmpty() ? -1 : file.column(keyField);
    const bool single = k == 0 || k == 6;
    // Matched by identifier when the first row gives one.
    const bool byGuid =
        keyColumn >= 0 && !file.rows.empty() && !file.rows.front().cells.value(keyColumn).trimmed().isEmpty();
    std::set<QString> claimed;
    const QStringList keyParts = KeyParts(k);
    const auto cellOf = [&](const TFileRow& row, const QString& field) {
        const int c = file.column(field);
        return c < 0 ? QString() : row.cells.value(c);
    };
    for (const TFileRow& row : file.rows) {
        TRowAsk ask;
        ask.kind = k;
        ask.line = row.line;
        if (std::all_of(row.cells.begin(), row.cells.end(), [](const QString& c) { return c.trimmed().isEmpty(); }))
            continue;
        bool keyUnreadable = row.broken;
        const QStringList keys = QStringList(keyParts) << keyField;
        for (const QString& part : keys)
            if (!part.isEmpty() && file.column(part) >= 0 && row.unreadable.count(file.column(part)))
                keyUnreadable = true;
        if (keyUnreadable) {
            ask.verdict = TVerdict::Refuse;
            ask.why = row.broken ? QStringLiteral("the row does not hold the title's columns")
                                 : QStringLiteral("its key cannot be read");
            // The record the row names by what it gives whole (its identifier,
            // else its reference) is kept from the deletion; a row that names
            // none may name any record: the kind deletes nothing.
            QString kept;
            const auto readable = [&](const QString& field) {
                return file.column(field) >= 0 && !row.unreadable.count(file.column(field));
            };
            if (!row.broken && byGuid && readable(keyField) && !cellOf(row, keyField).trimmed().isEmpty())
                if (const TFuzzTable* t = FBefore.table(k))
                    for (const TFuzzRecord& r : t->records)
                        if (r.cell(keyField).trimmed().toUpper() == cellOf(row, keyField).trimmed().toUpper())
                            kept = r.id;
            if (kept.isEmpty() && !row.broken && !keyParts.isEmpty() &&
                std::all_of(keyParts.begin(), keyParts.end(), readable))
                if (const TFuzzTable* t = FBefore.table(k))
                    for (const TFuzzRecord& r : t->records)
                        if (kept.isEmpty() && std::all_of(keyParts.begin(), keyParts.end(), [&](const QString& part) {
                                const TFuzzField* f = kind.field(part);
                                return NameKey(cellOf(row, part), f ? f->maxLength : 0) ==
                                       NameKey(r.cell(part), f ? f->maxLength : 0);
                            }))
                            kept = r.id;
            if (kept.isEmpty())
                FNoDeletion.insert(k);
            else
                FNamedByRow.insert({k, kept});
            FOut.rows.push_back(ask);
            continue;
        }
        // The record the row names; found by its reference or otherwise.
        QString target;
        bool byReference = false;
        if (single) {
            const TFuzzTable* t = FBefore.table(k);
            target = t && !t->records.empty() ? t->records.front().id : QString();
        } else {
            const QString guid = keyColumn >= 0 ? row.cells.value(keyColumn).trimmed().toUpper() : QString();
            if (byGuid && !guid.isEmpty())
                if (const TFuzzTable* t = FBefore.table(k))
                    for (const TFuzzRecord& r : t->records)
                        if (r.cell(keyField).trimmed().toUpper() == guid)
                            target = r.id;
            // A supply row is the project's supply of its kind, whatever its reference.
            const QString typeGen = k == 1 ? cellOf(row, QStringLiteral("TypeGen")).trimmed() : QString();
            if (target.isEmpty() && !typeGen.isEmpty())
                target = beforeRecord(k, QStringLiteral("TYPEGEN ") + typeGen) ? QStringLiteral("TYPEGEN ") + typeGen
                                                                               : QString();
            // By reference, also for a row whose identifier names no record.
            else if (target.isEmpty()) {
                // By reference, as the records stood before the run.
                if (const TFuzzTable* t = FBefore.table(k))
                    for (const TFuzzRecord& r : t->records) {
                        bool all = !keyParts.isEmpty();
                        for (const QString& part : keyParts) {
                            const TFuzzField* f = kind.field(part);
                            all = all && file.column(part) >= 0 &&
                                  NameKey(cellOf(row, part), f ? f->maxLength : 0) ==
                                      NameKey(r.cell(part), f ? f->maxLength : 0);
                        }
                        if (all && target.isEmpty()) {
                            target = r.id;
                            byReference = true;
                        }
                    }
            }
            // A board fed by the normal supply is its main board, under any
            // name; a circuit that feeds a distribution is that one's feeder.
            if (target.isEmpty() && k == 2 && !named(1, cellOf(row, QStringLiteral("CircAmontN"))).isEmpty())
                if (const TFuzzTable* t = FBefore.table(2))
                    for (const TFuzzRecord& r : t->records)
                        if (target.isEmpty() && named(1, r.cell(QStringLiteral("CircAmontN"))) ==
                                                    named(1, cellOf(row, QStringLiteral("CircAmontN"))))
                            target = r.id;
            const int receiver = cellOf(row, QStringLiteral("TypRecepteur")).trimmed().toInt();
            if (target.isEmpty() && k == 4 && (receiver == 6 || receiver == 7 || receiver == 9) &&
                !cellOf(row, QStringLiteral("RepAval")).trimmed().isEmpty())
                if (const TFuzzTable* t = FBefore.table(4))
                    for (const TFuzzRecord& r : t->records)
                        if (target.isEmpty() && !named(2, r.cell(QStringLiteral("RepAval"))).isEmpty() &&
                            named(2, r.cell(QStringLiteral("RepAval"))) ==
                                named(2, cellOf(row, QStringLiteral("RepAval"))))
                            target = r.id;
        }
        // A circuit row that names no record by its key but bears the mark of
        // a circuit of the project is refused, and names that circuit (kept
        // from the deletion of the unmatched).
        if (target.isEmpty() && k == 4)
            if (const QString other = named(4, cellOf(row, QStringLiteral("RepCir")).trimmed(), false);
                !other.isEmpty()) {
                ask.verdict = TVerdict::Refuse;
                ask.why = QStringLiteral("its mark is another circuit's");
                FNamedByRow.insert({4, other});
                FOut.rows.push_back(ask);
                continue;
            }
        if (target.isEmpty()) {
            // A row that names no record makes one, with "Création": a
            // circuit on a distribution of the project, a route between two
            // places, a UPS on a board; a board, a busbar trunking or a
            // backup supply, which need a feeder, may be refused by the end check.
            bool makes = false, mayMake = false;
            QString id = QStringLiteral("NEW%1").arg(FCreated + 1);
            if (FCreation)
                switch (k) {
                case 4:
                    makes = !named(2, cellOf(row, QStringLiteral("TabAmont"))).isEmpty() &&
                            !cellOf(row, QStringLiteral("RepCir")).trimmed().isEmpty();
                    break;
                case 5:
                    makes = !cellOf(row, QStringLiteral("Tenant")).trimmed().isEmpty() &&
                            !cellOf(row, QStringLiteral("Aboutissant")).trimmed().isEmpty();
                    break;
                case 7: {
                    QString board;
                    const QString guid = cellOf(row, QStringLiteral("GUIDTab")).trimmed().toUpper();
                    if (!guid.isEmpty() && beforeRecord(2, guid))
                        board = guid;
                    else if (guid.isEmpty())
                        board = named(2, cellOf(row, QStringLiteral("RepTab")));
                    makes = !board.isEmpty();
                    id = board;
                    break;
                }
                default: mayMake = k == 1 || k == 2 || k == 3; break;
                }
            if (!makes && !mayMake) {
                ask.verdict = TVerdict::Refuse;
                ask.why = QStringLiteral("it names no record of the project");
                FOut.rows.push_back(ask);
                continue;
            }
            if (mayMake) {
                ask.verdict = TVerdict::Either;
                ask.why = QStringLiteral("a new record that needs a feeder");
                FOut.wholeMay = true;
                FOut.wholeWhy << ask.why;
            }
            ++FCreated;
            target = id;
            ask.isNew = true;
        }
        ask.id = target;
        if (claimed.count(target)) {
            ask.verdict = TVerdict::Refuse;
            ask.why = QStringLiteral("its record was taken by an earlier row");
            FOut.rows.push_back(ask);
            continue;
        }
        // A circuit's mark is none of another circuit's, whatever its board.
        if (k == 4) {
            const QString typed = cellOf(row, QStringLiteral("RepCir")).trimmed();
            const QString mark = !typed.isEmpty() ? typed : FNames[4][target];
            if (nameTaken(4, target, mark)) {
                ask.verdict = TVerdict::Refuse;
                ask.why = QStringLiteral("its mark '%1' is another circuit's").arg(mark);
                FNamedByRow.insert({4, target});
                if (const QString other = named(4, mark, false); !other.isEmpty())
                    FNamedByRow.insert({4, other});
                FOut.rows.push_back(ask);
                continue;
            }
        }
        // A name another row of the run takes away from its record: this row
        // may have it or not, as that row is taken or refused.
        if ((k == 1 || k == 2 || k == 3 || k == 4) && !own.isEmpty() && file.column(own) >= 0 &&
            !cellOf(row, own).trimmed().isEmpty() && !nameTaken(k, target, cellOf(row, own)))
            for (const TRename& rn : FRenames)
                if (rn.id != target && NameKey(rn.from, nameLength(k)) == NameKey(cellOf(row, own), nameLength(k))) {
                    ask.verdict = TVerdict::Either;
                    ask.orWhole = true;
                    FOut.wholeMay = true;
                    FOut.wholeWhy << QStringLiteral("a name another row frees");
                }
        // A distribution's or a supply's new name is none of another's: the
        // cell is refused, the record keeping its name.
        const bool nameRefused =
            (k == 1 || k == 2 || k == 3) && !own.isEmpty() && file.column(own) >= 0 &&
            !cellOf(row, own).trimmed().isEmpty() &&
            NameKey(cellOf(row, own), nameLength(k)) != NameKey(FNames[k][target], nameLength(k)) &&
            nameTaken(k, target, cellOf(row, own));
        claimed.insert(target);
        FNamedByRow.insert({k, target});
        FOut.rows.push_back(ask);
        const TFuzzRecord* was = beforeRecord(k, target);
        // Each cell of the row.
        for (int c = 0; c < file.fields.size() && c < row.cells.size(); ++c) {
            const TFuzzField* f = kind.field(file.fields[c]);
            if (!f || f->domain == TDomain::Key)
                continue;
            TCellAsk cell;
            cell.kind = k;
            cell.line = row.line;
            cell.field = f->name;
            cell.id = target;
            cell.written = row.cells[c];
            const QString before = was ? was->cell(f->name) : QString();
            if (row.unreadable.count(c)) {
                cell.verdict = TVerdict::Refuse;
                cell.value = before;
                cell.why = QStringLiteral("its cell cannot be read");
                FOut.cells.push_back(cell);
                continue;
            }
            // The record's own text, as the export writes it, changes nothing
            // (a board's mode against feeders the row changes aside).
            const bool feedersChanged = k == 2 && f->name == QLatin1String("ModeTab") && !ask.isNew &&
                                        ((file.column(QStringLiteral("CircAmontN")) >= 0 &&
                                          cellOf(row, QStringLiteral("CircAmontN")).trimmed().isEmpty() !=
                                              current(2, target, QStringLiteral("CircAmontN")).trimmed().isEmpty()) ||
                                         (file.column(QStringLiteral("CircAmontS")) >= 0 &&
                                          cellOf(row, QStringLiteral("CircAmontS")).trimmed().isEmpty() !=
                                              current(2, target, QStringLiteral("CircAmontS")).trimmed().isEmpty()));
            if (!ask.isNew && cell.written == before && !feedersChanged)
                continue;
            // A new record keeps the project's default where the row says nothing.
            if (ask.isNew && cell.written.trimmed().isEmpty())
                continue;
            switch (f->domain) {
            case TDomain::Fixed:
                cell.verdict = TVerdict::Either;
                cell.value = cell.written;
                cell.why = QStringLiteral("a value the test does not judge");
                break;
            case TDomain::OwnName:
                if (nameRefused) {
                    cell.verdict = TVerdict::Refuse;
                    cell.why =
                        QStringLiteral("'%1' is another distribution's or supply's name").arg(cell.written.trimmed());
                } else if (cell.written.trimmed().isEmpty()) {
                    cell.verdict = TVerdict::Refuse;
                    cell.why = QStringLiteral("a record's reference is never emptied");
                } else if (f->maxLength > 0 && cell.written.trimmed().size() > f->maxLength) {
                    cell.verdict = TVerdict::Refuse;
                    cell.why = QStringLiteral("longer than its %1 characters").arg(f->maxLength);
                } else if (f->maxLength > 0 && f->upperAtOpening &&
                           cell.written.trimmed().toUpper().size() > f->maxLength) {
                    // The opening would cut it: the record would not keep the name it was given.
                    cell.verdict = TVerdict::Refuse;
                    cell.why = QStringLiteral("longer than its %1 characters once upper-cased, as the opening holds it")
                                   .arg(f->maxLength);
                } else if (ask.isNew ||
                           NameKey(cell.written, f->maxLength) != NameKey(FNames[k][target], f->maxLength) ||
                           cell.written.trimmed() != FNames[k][target]) {
                    cell.value = cell.written.trimmed();
                    if (ask.isNew) {
                        FNames[k][target] = cell.value;
                    } else if (!byReference) {
                        renamed(k, target, cell.value, row.line);
                    } else {
                        // Matched by its reference: another spelling of it, kept or taken.
                        cell.verdict = TVerdict::Either;
                    }
                } else {
                    continue;
                }
                break;
            case TDomain::Name: FPending.push_back({&file, &row, c, target, ask.isNew}); continue;
            default: {
                const TCellReading reading = ReadCell(*f, cell.written);
                cell.verdict = reading.reads ? TVerdict::Take : TVerdict::Refuse;
                cell.value = reading.reads ? reading.value : before;
                cell.limited = reading.limited;
                cell.why = reading.why;
                // A circuit's supply mode is one its distribution allows.
                if (reading.reads && k == 4 && f->name == QLatin1String("ModeCir")) {
                    const QString board = named(2, ask.isNew ? cellOf(row, QStringLiteral("TabAmont"))
                                                             : current(4, target, QStringLiteral("TabAmont")));
                    const int mode = current(2, board, QStringLiteral("ModeTab")).toInt();
                    const int asked = reading.value.toInt();
                    if ((mode == 1 && asked != 1) || (mode == 3 && asked != 3)) {
                        cell.verdict = TVerdict::Refuse;
                        cell.why =
                            QStringLiteral("its distribution (mode %1) does not allow mode %2").arg(mode).arg(asked);
                    }
                }
                // A board's mode is the one its feeders give it.
                if (reading.reads && k == 2 && f->name == QLatin1String("ModeTab")) {
                    // The feeders the row leaves it (a feeder the row changes may be refused: then either).
                    const auto feeder = [&](const QString& field) {
                        return file.column(field) >= 0 ? cellOf(row, field) : current(2, target, field);
                    };
                    const bool normal = !feeder(QStringLiteral("CircAmontN")).trimmed().isEmpty();
                    const bool backup = !feeder(QStringLiteral("CircAmontS")).trimmed().isEmpty();
                    const int given = normal && backup ? 2 : backup ? 3 : 1;
                    if (reading.value.toInt() != given) {
                        cell.verdict = feedersChanged ? TVerdict::Either : TVerdict::Refuse;
                        cell.why = QStringLiteral("its feeders give it mode %1").arg(given);
                    } else if (feedersChanged) {
                        cell.verdict = TVerdict::Either;
                    }
                }
                // A receiver kind keeps the circuit on its side: an
                // associated circuit, a circuit; one that feeds a
                // distribution or none is left to the end check.
                if (reading.reads && k == 4 && f->name == QLatin1String("TypRecepteur") && !ask.isNew) {
                    const int was = before.toInt(), asked = reading.value.toInt();
                    const auto feeds = [](int r) { return r == 6 || r == 7 || r == 9; };
                    if ((was >= 1 && was <= 10) != (asked >= 1 && asked <= 10)) {
                        cell.verdict = TVerdict::Refuse;
                        cell.why = QStringLiteral("receiver kind %1 is on the other side of %2").arg(asked).arg(was);
                        // A model without associated circuits leaves out the row of one.
                        if (asked == 11 && cellOf(row, QStringLiteral("Style")).trimmed().isEmpty())
                            FLeftOutRows.insert({k, row.line});
                    }
                    // A circuit made a feeder names the distribution it feeds, a
                    // busbar circuit the busbar it makes (in its row, else its own).
                    const auto given = [&](const QString& field) {
                        return (file.column(field) >= 0 ? cellOf(row, field) : current(4, target, field)).trimmed();
                    };
                    if (cell.verdict != TVerdict::Refuse && feeds(asked) && !feeds(was) &&
                        given(QStringLiteral("RepAval")).isEmpty()) {
                        cell.verdict = TVerdict::Refuse;
                        cell.why = QStringLiteral("a feeder of no distribution");
                    }
                    if (cell.verdict != TVerdict::Refuse && asked == 10 && was != 10 &&
                        given(QStringLiteral("JdBAval")).isEmpty()) {
                        cell.verdict = TVerdict::Refuse;
                        cell.why = QStringLiteral("a busbar circuit without its busbar");
                    }
                    // One that is no more a busbar circuit makes no busbar.
                    if ((was == 10) != (asked == 10))
                        FOut.free.insert({k, target, QStringLiteral("JdBAval")});
                    if (cell.verdict != TVerdict::Refuse && (feeds(was) || feeds(asked))) {
                        cell.verdict = TVerdict::Either;
                        FOut.wholeMay = true;
                        FOut.wholeWhy << QStringLiteral("a circuit that fed a distribution or none changes its kind");
                    }
                }
            }
            }
            FOut.cells.push_back(cell);
            // A new record whose reference is refused is not made.
            if (ask.isNew && f->domain == TDomain::OwnName && cell.verdict == TVerdict::Refuse) {
                FOut.rows.back().verdict = TVerdict::Refuse;
                FOut.rows.back().why = QStringLiteral("a new record whose reference is refused");
            }
        }
    }
}

inline void TOracle::takeNames()
{
    // The boards the rows give their circuits first, then the distributions
    // fed, then the other names.
    std::stable_sort(FPending.begin(), FPending.end(), [](const TPendingName& a, const TPendingName& b) {
        const auto rank = [](const TPendingName& p) {
            const QString& f = p.file->fields[p.column];
            return f == QLatin1String("TabAmont") ? 0 : f == QLatin1String("RepAval") ? 1 : 2;
        };
        return rank(a) < rank(b);
    });
    for (const TPendingName& p : FPending) {
        const TFuzzField& f = *p.file->kind->field(p.file->fields[p.column]);
        const int k = p.file->kind->kind;
        TCellAsk cell;
        cell.kind = k;
        cell.line = p.row->line;
        cell.field = f.name;
        cell.id = p.id;
        cell.written = p.row->cells[p.column];
        const QString now = current(k, p.id, f.name);
        const QString typed = cell.written.trimmed();
        const auto refuse = [&](const QString& why) {
            cell.verdict = TVerdict::Refuse;
            cell.value = now;
            cell.why = why;
        };
        const auto either = [&](const QString& why) {
            cell.verdict = TVerdict::Either;
            cell.why = why;
            FOut.wholeMay = true;
            FOut.wholeWhy << why;
        };
        switch (f.named) {
        case TNamed::Distribution: {
            QString dist = named(2, typed);
            int distKind = 2;
            if (dist.isEmpty() && !(dist = named(3, typed)).isEmpty())
                distKind = 3;
            if (typed.isEmpty()) {
                if (f.name == QLatin1String("TabAmont") || !now.trimmed().isEmpty())
                    refuse(QStringLiteral("an emptied distribution"));
                else
                    continue;
                break;
            }
            if (dist.isEmpty()) {
                refuse(QStringLiteral("'%1' names no distribution").arg(typed));
                break;
            }
            cell.value = FNames[distKind][dist];
            const QString was = named(2, now).isEmpty() ? named(3, now) : named(2, now);
            if (dist == was) {
                cell.verdict = TVerdict::Take;
                break;
            }
            if (f.name == QLatin1String("RepAval")) {
                const int receiver = current(4, p.id, QStringLiteral("TypRecepteur")).toInt();
                if (receiver != 6 && receiver != 7 && receiver != 9)
                    refuse(QStringLiteral("a circuit that feeds no distribution feeds '%1'").arg(typed));
                else
                    either(QStringLiteral("a feeder feeds another distribution"));
                break;
            }
            // A circuit moved: never under the distribution it feeds, nor below it.
            const QString fed = named(2, current(4, p.id, QStringLiteral("RepAval")));
            bool below = false;
            for (QString d = dist; !d.isEmpty() && !below;) {
                below = d == fed;
                QString up;
                if (const TFuzzTable* t = FBefore.table(4))
                    for (const TFuzzRecord& r : t->records)
                        if (!FGone.count({4, r.id}) && !r.cell(QStringLiteral("RepAval")).trimmed().isEmpty() &&
                            named(2, r.cell(QStringLiteral("RepAval"))) == d)
                            up = named(2, r.cell(QStringLiteral("TabAmont")));
                d = up == d ? QString() : up;
            }
            if (below)
                refuse(QStringLiteral("it would put the circuit under the distribution it feeds"));
            else
                cell.verdict = TVerdict::Take;
            break;
        }
        case TNamed::Busbar:
            if (typed.isEmpty())
                cell.value = QString();
            else
                refuse(QStringLiteral("the project has no busbar '%1'").arg(typed));
            break;
        case TNamed::Feeder: {
            QString feeder = named(4, typed);
            int feederKind = 4;
            if (feeder.isEmpty() && !(feeder = named(1, typed)).isEmpty())
                feederKind = 1;
            const QString was = named(4, now).isEmpty() ? named(1, now) : named(4, now);
            if (typed.isEmpty() && now.trimmed().isEmpty())
                continue;
            // A name longer than its field is no name the field can hold: the cell is refused.
            if (f.maxLength > 0 && typed.size() > f.maxLength) {
                refuse(QStringLiteral("longer than its %1 characters").arg(f.maxLength));
                break;
            }
            // A distribution's normal feeder is never emptied: the checks refuse its row.
            if (typed.isEmpty() && f.name != QLatin1String("CircAmontS")) {
                refuse(QStringLiteral("its feeder emptied"));
                refuseRow(k, cell.line, cell.why);
                break;
            }
            if (!feeder.isEmpty() && feeder == was) {
                cell.value = FNames[feederKind][feeder];
                cell.verdict = TVerdict::Take;
            } else if (feeder.isEmpty() && !typed.isEmpty()) {
                // The checks refuse a distribution whose feeder is none: its row.
                refuse(QStringLiteral("'%1' names no circuit or supply").arg(typed));
                refuseRow(k, cell.line, cell.why);
            } else {
                cell.value = feeder.isEmpty() ? QString() : FNames[feederKind][feeder];
                either(QStringLiteral("a distribution given another feeder"));
            }
            break;
        }
        case TNamed::Board: {
            const QString board = named(2, typed);
            if (board.isEmpty())
                refuse(QStringLiteral("'%1' names no board").arg(typed));
            else
                cell.value = FNames[2][board];
            break;
        }
        default: cell.value = typed; break;
        }
        FOut.cells.push_back(cell);
    }
}

inline void TOracle::deleteUnnamed(const std::vector<TKindFile>& files)
{
    if (!FDeletion)
        return;
    std::set<std::pair<int, QString>> gone;
    for (const TKindFile& file : files) {
        const int k = file.kind->kind;
        if ((k != 2 && k != 3 && k != 4) || FNoDeletion.count(k) || file.unread)
            continue;
        if (const TFuzzTable* t = FBefore.table(k))
            for (const TFuzzRecord& r : t->records)
                if (!FNamedByRow.count({k, r.id}))
                    gone.insert({k, r.id});
    }
    // What a deletion takes with it: a distribution its circuits and feeder,
    // a circuit the distribution it feeds.
    for (bool grew = true; grew;) {
        grew = false;
        const TFuzzTable* circuits = FBefore.table(4);
        for (const auto& [k, id] : std::set<std::pair<int, QString>>(gone)) {
            if (!circuits)
                break;
            for (const TFuzzRecord& c : circuits->records) {
                const bool on = (k == 2 || k == 3) && named(k, c.cell(QStringLiteral("TabAmont"))) == id;
                const bool feeds = (k == 2 || k == 3) && named(k, c.cell(QStringLiteral("RepAval"))) == id;
                if ((on || feeds) && gone.insert({4, c.id}).second)
                    grew = true;
                if (k == 4 && c.id == id)
                    for (int d : {2, 3}) {
                        const QString fed = named(d, c.cell(QStringLiteral("RepAval")));
                        if (!fed.isEmpty() && gone.insert({d, fed}).second)
                            grew = true;
                    }
            }
        }
    }
    bool conflict = false;
    for (const auto& g : gone)
        conflict = conflict || FNamedByRow.count(g) > 0;
    for (const auto& g : gone) {
        (conflict ? FOut.mayDelete : FOut.deleted).insert(g);
        FGone.insert(g);
    }
    if (conflict) {
        FOut.wholeMay = true;
        FOut.wholeWhy << QStringLiteral("a deletion would take a record a row names");
    }
}

inline void TOracle::refuseRow(int kind, int line, const QString& why)
{
    for (TRowAsk& r : FOut.rows)
        if (r.kind == kind && r.line == line && r.verdict == TVerdict::Take) {
            r.verdict = TVerdict::Refuse;
            r.why = why;
            for (auto it = FRenames.rbegin(); it != FRenames.rend(); ++it)
                if (it->kind == kind && it->id == r.id && !it->from.isNull()) {
                    FNames[kind][r.id] = it->from;
                    it->from = QString();
                    it->to = QString();
                }
        }
}

inline void TOracle::apply()
{
    const auto rowOf = [&](int kind, int line) -> const TRowAsk* {
        for (const TRowAsk& r : FOut.rows)
            if (r.kind == kind && r.line == line)
                return &r;
        return nullptr;
    };
    // The new records.
    for (const TRowAsk& r : FOut.rows)
        if (r.isNew && r.verdict != TVerdict::Refuse) {
            TFuzzRecord made;
            made.id = r.id;
            FOut.after.table(r.kind)->records.push_back(made);
            FOut.changed.insert({r.kind, r.id});
            if (r.verdict == TVerdict::Either)
                FOut.mayDelete.insert({r.kind, r.id});
        }
    // The names of other records follow a record renamed.
    for (const TRename& rn : FRenames) {
        // Another spelling of the same name leaves the names of others as they are.
        if (rn.to.isEmpty() || rn.from.trimmed().isEmpty() ||
            NameKey(rn.from, nameLength(rn.kind)) == NameKey(rn.to, nameLength(rn.kind)))
            continue;
        const TRowAsk* renaming = rowOf(rn.kind, rn.line);
        const bool sure = renaming && renaming->verdict == TVerdict::Take;
        // A supply whose main board takes another name is calculated again:
        // what it works out is its own to give.
        if (rn.kind == 2 && renaming && renaming->verdict != TVerdict::Refuse)
            for (const char* feeder : {"CircAmontN", "CircAmontS"})
                if (const QString supply = named(1, current(2, rn.id, QLatin1String(feeder))); !supply.isEmpty())
                    FOut.changed.insert({1, supply});
        for (const TFuzzKind& k : FKinds)
            if (TFuzzTable* t = FOut.after.table(k.kind))
                for (TFuzzRecord& r : t->records)
                    for (const TFuzzField& f : k.fields) {
                        const bool namesIt = f.domain == TDomain::Name &&
                                             ((f.named == TNamed::Distribution && (rn.kind == 2 || rn.kind == 3)) ||
                                              (f.named == TNamed::Feeder && (rn.kind == 4 || rn.kind == 1)) ||
                                              (f.named == TNamed::Board && rn.kind == 2));
                        if (namesIt && r.cells.contains(f.name) &&
                            NameKey(r.cell(f.name), f.maxLength) == NameKey(rn.from, f.maxLength)) {
                            if (sure)
                                r.cells[f.name] = rn.to;
                            else
                                FOut.free.insert({k.kind, r.id, f.name});
                        }
                    }
    }
    // The cells the rows give.
    for (TCellAsk& c : FOut.cells) {
        const TRowAsk* row = rowOf(c.kind, c.line);
        if (c.verdict == TVerdict::Refuse || !row || row->verdict == TVerdict::Refuse)
            continue;
        if (TFuzzRecord* r = afterRecord(c.kind, c.id)) {
            r->cells[c.field] = c.value;
            FOut.changed.insert({c.kind, c.id});
        }
    }
}

inline TExpectation TOracle::Work(const std::vector<TKindFile>& files)
{
    // In the order the import reads the kinds.
    static const int order[] = {0, 1, 2, 7, 3, 4, 5, 6};
    for (int k : order)
        for (const TKindFile& f : files)
            if (f.kind->kind == k && !f.unread)
                matchKind(f);
    for (const auto& [kind, line] : FLeftOutRows)
        refuseRow(kind, line, QStringLiteral("the model leaves out an associated circuit's row"));
    takeNames();
    deleteUnnamed(files);
    apply();
    for (const auto& g : FOut.deleted)
        if (TFuzzTable* t = FOut.after.table(g.first))
            t->records.erase(std::remove_if(t->records.begin(), t->records.end(),
                                            [&](const TFuzzRecord& r) { return r.id == g.second; }),
                             t->records.end());
    return FOut;
}

} // namespace fer::test::fuzz
