/*
 * Judges imported rows by the names they refer to, looked up among the other imported rows and in
 * the project. CheckImportedData indexes the marking entries, then takes each kind present row by
 * row: CheckRowKey positions the datasets and returns the row's key, TChecker::check reads the
 * current row and gives a result, and the key finds the entry that receives it. The datasets'
 * current row is thus shared state, and the key must be asked for before the check.
 */
#include "exchange/import_checks.h"

#include "exchange/record_names.h"

#include "controls/record_dataset.h"
#include "platform/dataset/field.h"

#include <QHash>

namespace fer {

namespace {

// A missing dataset or field reads as empty text, so an absent column is checked like a blank
// cell.
QString cell(TJvKprFerDataset* ds, const QString& name)
{
    if (!ds)
        return QString();
    platform::TField* f = ds->FindField(name);
    return f ? f->AsString().trimmed() : QString();
}

// The first row of a merged dataset whose `field` names `value` (as
// record_names.h matches names), 0 when none; the dataset's current row stays.
int rowOf(TJvKprFerDataset* ds, const QString& field, const QString& value)
{
    // A blank reference is never looked up, so it cannot match a row whose own cell is blank.
    if (!ds || value.isEmpty())
        return 0;
    platform::TField* f = ds->FindField(field);
    if (!f)
        return 0;
    const int keep = ds->RecNo();
    int found = 0;
    for (int r = 1; r <= ds->RecordCount() && !found; ++r) {
        ds->SetRecNo(r);
        if (SameRecordName(f->AsString(), value))
            found = r;
    }
    if (keep >= 1)
        ds->SetRecNo(keep);
    return found;
}

// Presence alone counts: an imported row that is itself refused still answers for its name.
bool holds(TJvKprFerDataset* ds, const QString& field, const QString& value) { return rowOf(ds, field, value) > 0; }

struct TChecker {
    const TImportCheckData& d;

    TJvKprFerDataset* ds(int kind) const { return d.Datasets[size_t(kind)]; }
    // A lookup left unset answers no, and then only the imported rows can satisfy the reference.
    static bool call(const std::function<bool(const QString&)>& f, const QString& ref) { return f && f(ref); }

    int findSource(const QString& ref, bool normal) const
    {
        if (holds(ds(1), QStringLiteral("Repere"), ref))
            return 0;
        // An imported supply serves either side, but a project supply only its own: the backup
        // supply's name in a normal feeder does not match here. The test for an empty reference
        // keeps a blank from matching a supply without a name.
        const QString own = normal ? d.NormalSupply : d.BackupSupply;
        return !ref.isEmpty() && SameRecordName(ref, own) ? 0 : 2;
    }
    int findCircuit(const QString& ref) const
    {
        return holds(ds(4), QStringLiteral("RepCir"), ref) || call(d.ProjectCircuit, ref) ? 0 : 2;
    }
    int findBoard(const QString& ref) const
    {
        return holds(ds(2), QStringLiteral("RepTab"), ref) || call(d.ProjectBoard, ref) ? 0 : 2;
    }
    int findBusbar(const QString& ref) const
    {
        return holds(ds(3), QStringLiteral("RepKan"), ref) || call(d.ProjectBusbar, ref) ? 0 : 2;
    }
    // An upstream feeder of a board or busbar trunking: a supply, else a circuit.
    int upstreamFeeder(const QString& ref, bool normal, bool& fedBySource) const
    {
        // The supply is tried first, so a name borne by both a supply and a circuit counts as fed
        // by the supply. The flag is not cleared here; the caller must start it at false.
        if (findSource(ref, normal) == 0) {
            fedBySource = true;
            return 0;
        }
        return findCircuit(ref);
    }

    // The result and detail of the current row of `kind`.
    void check(int kind, int& result, int& detail, bool& fedBySource) const
    {
        // A case that finds its upstream cells blank breaks out and leaves this 1 in place.
        result = 1;
        detail = 0;
        fedBySource = false;
        TJvKprFerDataset* row = ds(kind);
        switch (kind) {
        case 0:
        case 6:
        case 7: result = 0; break;
        case 1: {
            QString key;
            // The row's own Repere is used only when its type is not 1 and the project has no
            // backup supply; otherwise the project's name for that side is the key.
            if (cell(row, QStringLiteral("TypeGen")) == QLatin1String("1"))
                key = d.NormalSupply;
            else if (d.BackupExists)
                key = d.BackupSupply;
            else
                key = cell(row, QStringLiteral("Repere"));
            QString board = d.FedBy ? d.FedBy(key) : QString();
            // When FedBy gives nothing, an imported board may still name the supply: if board row
            // 3 has the key in CircAmontS, its RepTab is the board to find. The board dataset
            // stays on row 3, and each board row is positioned again before its own check.
            if (board.isEmpty() && cell(row, QStringLiteral("TypeGen")) != QLatin1String("1"))
                if (const int b = rowOf(ds(2), QStringLiteral("CircAmontS"), key); b > 0) {
                    ds(2)->SetRecNo(b);
                    board = cell(ds(2), QStringLiteral("RepTab"));
                }
            if (!board.isEmpty())
                result = findBoard(board);
            else if (cell(row, QStringLiteral("TypeGen")) == QLatin1String("2"))
                result = 0;
            break;
        }
        case 2: {
            const QString n = cell(row, QStringLiteral("CircAmontN")), s = cell(row, QStringLiteral("CircAmontS"));
            if (n.isEmpty() && s.isEmpty())
                break;
            result = 0;
            // The first failure ends the check: an unknown CircAmontN gives result 2, detail 1 and
            // CircAmontS is not looked up; a known one followed by an unknown CircAmontS gives
            // result 2, detail 2. One blank feeder is accepted if the other is found.
            if (!n.isEmpty() && (result = upstreamFeeder(n, true, fedBySource)) != 0)
                detail = 1;
            if (!s.isEmpty() && result < 2) {
                bool bySource = false;
                if ((result = upstreamFeeder(s, false, bySource)) != 0)
                    detail = 2;
                fedBySource = fedBySource || bySource;
            }
            break;
        }
        case 3: {
            const QString up = cell(row, QStringLiteral("CircAmontKan"));
            if (!up.isEmpty() && (result = upstreamFeeder(up, true, fedBySource)) != 0)
                detail = 1;
            break;
        }
        case 4: {
            const QString tab = cell(row, QStringLiteral("TabAmont"));
            if (tab.isEmpty())
                break;
            result = findBoard(tab);
            // The trunking is tried only after the board fails, so the result stays 2 only when
            // neither bears the name.
            if (result != 0)
                result = findBusbar(tab);
            if (result != 0) {
                detail = 3;
                break;
            }
            // A blank or non-numeric type converts to 0, which gives result 4 below.
            const int type = cell(row, QStringLiteral("TypRecepteur")).toInt();
            const QString aval = cell(row, QStringLiteral("RepAval"));
            if (type == 0) {
                // Type 7 looks for a trunking, 6 and 9 for a board. A blank RepAval is no error
                // and leaves the row accepted.
                result = 4;
            } else if ((type == 6 || type == 7 || type == 9) && !aval.isEmpty()) {
                result = type == 7 ? findBusbar(aval) : findBoard(aval);
                if (result != 0)
                    detail = 4;
            }
            break;
        }
        case 5:
            // The two ends only have to be filled in; they are not looked up.
            if (!cell(row, QStringLiteral("Tenant")).isEmpty() && !cell(row, QStringLiteral("Aboutissant")).isEmpty())
                result = 0;
            break;
        default: break;
        }
    }
};

} // namespace

QString CheckRowKey(const TImportCheckData& data, int kind, int row1)
{
    TJvKprFerDataset* ds = kind >= 0 && kind < 8 ? data.Datasets[size_t(kind)] : nullptr;
    // Kinds 0 and 6 return before any positioning, and check reads no cell of their rows.
    if (!ds || kind == 0 || kind == 6)
        return QString();
    ds->SetRecNo(row1);
    // The companion dataset holds the circuits' identifiers and is paired with them by row number.
    TJvKprFerDataset* conf = kind == 4 ? data.CircuitsConf : nullptr;
    if (conf && conf->RecordCount() >= row1)
        conf->SetRecNo(row1);
    // An empty identifier falls through to the reference key, so rows of one kind may use both
    // sorts of key.
    if (data.ByGuid[size_t(kind)]) {
        const QString guid = kind == 7 ? cell(ds, QStringLiteral("GUIDTab"))
                                       : cell(kind == 4 ? conf : ds, QStringLiteral("GUID"));
        if (!guid.isEmpty())
            return guid;
    }
    switch (kind) {
    case 1: return cell(ds, QStringLiteral("Repere"));
    case 2:
    case 7: return cell(ds, QStringLiteral("RepTab"));
    case 3: return cell(ds, QStringLiteral("RepKan"));
    // The same order as the entries' keys, so that a row matched by
    // reference finds its entry.
    case 4: return cell(ds, QStringLiteral("RepCir")) + QLatin1Char(';') + cell(ds, QStringLiteral("TabAmont"));
    case 5: return cell(ds, QStringLiteral("Tenant")) + QLatin1Char(';') + cell(ds, QStringLiteral("Aboutissant"));
    default: return QString();
    }
}

int CheckImportedData(const TImportCheckData& data, TMarkList& marks)
{
    // The entries by kind and key, first entry kept.
    QHash<QString, int> index;
    // Each insert replaces the earlier value, so going backwards lets the lowest index win:
    // entries 2 and 5 with the same key leave 2.
    for (int i = int(marks.size()) - 1; i >= 0; --i) {
        const QString k = QString::number(marks[size_t(i)].TypeEntity) + QLatin1Char('|');
        index.insert(k + QStringLiteral("I|") + RecordIdKey(marks[size_t(i)].GUID), i);
        // A blank reference is indexed only for kinds 0 and 6, whose rows have an empty key as
        // well.
        if (!marks[size_t(i)].KeyRep.isEmpty() || marks[size_t(i)].TypeEntity == 0 || marks[size_t(i)].TypeEntity == 6)
            index.insert(k + QStringLiteral("N|") + RecordKeyOfText(marks[size_t(i)].KeyRep), i);
    }
    const TChecker checker{data};
    int accepted = 0;
    static const int order[] = {0, 1, 2, 7, 3, 4, 5, 6};
    for (int kind : order) {
        TJvKprFerDataset* ds = data.Datasets[size_t(kind)];
        if (!ds)
            continue;
        for (int r = 1; r <= ds->RecordCount(); ++r) {
            const QString key = CheckRowKey(data, kind, r);
            int result = 1, detail = 0;
            bool fedBySource = false;
            checker.check(kind, result, detail, fedBySource);
            // The row is counted even if no entry is found for it below.
            if (result == 0)
                ++accepted;
            // By its identifier, else by its reference key.
            const QString k = QString::number(kind) + QLatin1Char('|');
            int m = index.value(k + QStringLiteral("I|") + RecordIdKey(key), -1);
            if (m < 0)
                m = index.value(k + QStringLiteral("N|") + RecordKeyOfText(key), -1);
            if (m < 0)
                continue;
            TMajRepere& e = marks[size_t(m)];
            // A row fed by a supply is never deleted; like any other, it is
            // written only when it is accepted (a main board whose backup
            // feeder names nothing is refused at its row).
            if (fedBySource)
                e.ToDelete = false;
            // ATraiter can only be cleared here. If two rows share an entry, one refusal is enough
            // to clear it, while the result codes kept are those of the later row.
            e.ATraiter = e.ATraiter && result == 0;
            if (kind == 0 || kind == 6 || kind == 7)
                e.ToDelete = false;
            e.ResultImport = std::int16_t(result);
            e.ResultImportEx = std::uint8_t(detail);
        }
    }
    return accepted;
}

} // namespace fer
