#pragma once
// The cases of the import fuzz test, drawn from a fixed seed and the case's
// number so that a case comes back alone: the model (one to three kinds of
// those the models' table offers, each with a share of its offered fields
// in a random order, or a shipped model's list; with or without "Création"
// and "Suppression"), the file type and where it runs, and the files: the
// project's own rows in a random order, then cells given other values (ones
// their field takes and ones it must refuse), records renamed (names at
// their field's full length, of letters whose upper case is longer or
// shorter, names another record bears under the project's rule), names of
// other records written otherwise or naming none, rows left out of a model
// that deletes, rows of new records, and a text file's or a workbook's
// cells damaged as their format allows or does not.
#include "import_fuzz_cells.h"
#include "import_fuzz_files.h"
#include "import_fuzz_oracle.h"
#include "import_fuzz_values.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace fer::test::fuzz {

// A text with its control characters written "\\uHHHH".
inline QString Shown(const QString& text)
{
    QString out;
    for (const QChar c : text)
        out += c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)
                   ? QStringLiteral("\\u%1").arg(Hex4(c.unicode()))
                   : QString(c);
    return out;
}

// One kind's file of a case: what the oracle reads, and how it is written.
struct TCaseFile {
    TKindFile file;
    TFuzzFile written;
    // The workbook is one its format does not allow (refused whole).
    QString bookRefusal;
};

struct TFuzzCase {
    std::uint32_t seed = 0;
    int number = 0;
    bool workbook = false;
    bool atOpening = false;
    bool creation = false;
    bool deletion = false;
    int encoding = kCp1252;
    bool sharedTexts = false;
    std::vector<TCaseFile> files;
    // What was drawn, said when the case fails.
    QStringList notes;
    QString describe() const
    {
        QString s = QStringLiteral("seed %1, case %2 (FERLAN_IMPORT_FUZZ_CASE=%2): %3, %4%5%6")
                        .arg(seed)
                        .arg(number)
                        .arg(workbook ? QStringLiteral("workbook") +
                                            (sharedTexts ? QStringLiteral(" (shared texts)") : QString())
                                      : QStringLiteral("text file (encoding %1)").arg(encoding))
                        .arg(atOpening ? QStringLiteral("at the opening") : QStringLiteral("in the window"))
                        .arg(creation ? QStringLiteral(", Création") : QString())
                        .arg(deletion ? QStringLiteral(", Suppression") : QString());
        for (const TCaseFile& f : files)
            s += QStringLiteral("\n  %1: %2").arg(f.file.kind->code, f.file.fields.join(QLatin1Char(';')));
        for (const QString& n : notes)
            s += QStringLiteral("\n  - ") + n;
        return s;
    }
};

// The rule a damage of the earlier families reads a field by.
inline TColumn DamageColumn(const TFuzzField& f)
{
    TColumn c;
    c.field = f.name;
    c.maxLength = f.maxLength;
    switch (f.domain) {
    case TDomain::Key: c.rule = TRule::Id; break;
    case TDomain::OwnName: c.rule = TRule::OwnName; break;
    case TDomain::Name:
        c.rule = f.named == TNamed::Feeder ? TRule::Feeder : f.named == TNamed::Busbar ? TRule::Busbar : TRule::Board;
        break;
    case TDomain::Power: c.rule = TRule::Power; break;
    case TDomain::Integer: c.rule = TRule::Number; break;
    case TDomain::Float:
        c.rule = TRule::Number;
        c.single = true;
        break;
    case TDomain::Code:
        c.rule = TRule::Code;
        c.first = f.firstCode;
        c.last = f.firstCode + f.codes - 1;
        break;
    case TDomain::Boolean: c.rule = TRule::Boolean; break;
    default: c.rule = TRule::Text; break;
    }
    return c;
}

class TCaseMaker {
public:
    TCaseMaker(const std::vector<TFuzzKind>& kinds, const TFuzzState& before, std::uint32_t seed,
               const std::vector<std::pair<int, QStringList>>& shippedLists)
        : FKinds(kinds), FBefore(before), FSeed(seed), FShipped(shippedLists)
    {
        for (const TFuzzTable& t : before.tables)
            for (const TFuzzRecord& r : t.records) {
                const TFuzzKind* k = kindOf(t.kind);
                if (!k || k->ownNameField().isEmpty())
                    continue;
                const QString name = r.cell(k->ownNameField());
                (t.kind == 4 ? FNames.circuits : t.kind == 1 ? FNames.supplies : FNames.boards) << name;
            }
        for (const TFuzzTable& t : before.tables)
            if (t.kind == 2 || t.kind == 4)
                for (const TFuzzRecord& r : t.records)
                    FNames.ids[t.kind == 2 ? 0 : 1] << r.id;
    }

    TFuzzCase Make(int n);

private:
    const TFuzzKind* kindOf(int kind) const { return FuzzKindOf(FKinds, kind); }
    QStringList fieldsFor(const TFuzzKind& k, int n, std::mt19937& rng, TFuzzCase& c);
    void mutate(TFuzzCase& c, TCaseFile& f, std::mt19937& rng);
    void rename(TFuzzCase& c, TCaseFile& f, std::mt19937& rng);
    void renameNames(TFuzzCase& c, TCaseFile& f, std::mt19937& rng);
    void leaveOut(TFuzzCase& c, TCaseFile& f, std::mt19937& rng);
    void addNew(TFuzzCase& c, TCaseFile& f, std::mt19937& rng);
    void damage(TFuzzCase& c, TCaseFile& f, std::mt19937& rng);

    const std::vector<TFuzzKind>& FKinds;
    const TFuzzState& FBefore;
    std::uint32_t FSeed;
    std::vector<std::pair<int, QStringList>> FShipped;
    TNames FNames;
};

// The kind's fields of case `n`: its identifier and reference most of the
// time, then a share of its other fields taken in turn over the cases (so
// that every field comes), in a random order; now and then a shipped
// model's list of the kind.
inline QStringList TCaseMaker::fieldsFor(const TFuzzKind& k, int n, std::mt19937& rng, TFuzzCase& c)
{
    // A kind beside the case's first now and then takes a shipped model's
    // list (the first's turns go through every field).
    const bool leads = c.files.empty();
    for (const auto& [kind, list] : FShipped)
        if (kind == k.kind && !leads && Below(rng, 4) == 0) {
            c.notes << QStringLiteral("%1: a shipped model's fields").arg(k.code);
            return list;
        }
    QStringList fields;
    const QString key = k.keyField(), own = k.ownNameField();
    if (!key.isEmpty() && Below(rng, 8) != 0)
        fields << key;
    if (!own.isEmpty() && Below(rng, 5) != 0)
        fields << own;
    if (k.kind == 4) {
        if (Below(rng, 3) != 0)
            fields << QStringLiteral("TabAmont");
        if (Below(rng, 3) != 0)
            fields << QStringLiteral("TypRecepteur");
    }
    // A window of the kind's fields that moves on with the kind's turns (the
    // cases it leads, one in as many as there are kinds), so that the cases
    // draw every field in turn; a kind beside the first draws from half way.
    const int count = int(k.fields.size());
    const int base = std::clamp(count / 20 + 1, 6, 30);
    const int share = std::min(count, base + Below(rng, 4));
    const std::uint32_t turn = std::uint32_t(n) / std::uint32_t(FKinds.size());
    const int start = int((turn * std::uint32_t(base) + (leads ? 0u : std::uint32_t(count / 2))) % std::uint32_t(count));
    for (int i = 0; i < share; ++i) {
        const QString name = k.fields[size_t((start + i) % count)].name;
        // A field another kind of the case has is left to it: a report's line
        // names its field, not its file.
        const bool elsewhere = std::any_of(c.files.begin(), c.files.end(), [&](const TCaseFile& f) {
            return f.file.fields.contains(name, Qt::CaseInsensitive);
        });
        if (!fields.contains(name, Qt::CaseInsensitive) && !elsewhere)
            fields << name;
    }
    // The model's columns in a random order.
    std::shuffle(fields.begin(), fields.end(), rng);
    return fields;
}

// Other values in a share of the rows' cells: most of them ones their field
// takes, the others ones it must refuse.
inline void TCaseMaker::mutate(TFuzzCase& c, TCaseFile& f, std::mt19937& rng)
{
    const TFuzzKind& k = *f.file.kind;
    std::vector<int> columns;
    for (int col = 0; col < f.file.fields.size(); ++col)
        if (const TFuzzField* field = k.field(f.file.fields[col]);
            field && field->domain != TDomain::Key && field->domain != TDomain::OwnName &&
            field->domain != TDomain::Name && field->domain != TDomain::Fixed)
            columns.push_back(col);
    if (columns.empty())
        return;
    for (TFileRow& row : f.file.rows) {
        if (Below(rng, 3) != 0)
            continue;
        for (int m = 1 + Below(rng, 2); m > 0; --m) {
            const int col = columns[size_t(Below(rng, int(columns.size())))];
            const TFuzzField& field = *k.field(f.file.fields[col]);
            const TDrawn d = DrawValue(rng, field, row.cells[col], Below(rng, 4) != 0);
            row.cells[col] = d.text;
            c.notes << QStringLiteral("%1 line %2 %3: %4 '%5'")
                           .arg(k.code)
                           .arg(row.line)
                           .arg(field.name, d.what, Shown(d.text));
        }
    }
}

// Records renamed through their identifier: a new name, often at the
// field's full length and of letters the upper case changes; the name of
// another record, as it is or otherwise written; a name one under the
// opening's upper case and cut with another's; an empty one.
inline void TCaseMaker::rename(TFuzzCase& c, TCaseFile& f, std::mt19937& rng)
{
    const TFuzzKind& k = *f.file.kind;
    const int col = f.file.column(k.ownNameField());
    if (col < 0 || f.file.column(k.keyField()) < 0 || f.file.rows.empty())
        return;
    const TFuzzField& field = *k.field(k.ownNameField());
    const int length = field.maxLength > 0 ? field.maxLength : 25;
    QString twin;
    for (int m = 1 + Below(rng, 2); m > 0; --m) {
        TFileRow& row = f.file.rows[size_t(Below(rng, int(f.file.rows.size())))];
        QString name;
        QString what;
        switch (Below(rng, 8)) {
        case 0:
        case 1:
        case 2:
            name = DrawName(rng, DrawLength(rng, length));
            what = QStringLiteral("a new name of %1 characters").arg(name.size());
            break;
        case 3: {
            // A name of another record of the project, written otherwise.
            const QStringList& others = k.kind == 4 ? FNames.circuits : k.kind == 1 ? FNames.supplies : FNames.boards;
            name = PickName(rng, Below(rng, 3) == 0 ? FNames.supplies + FNames.boards : others);
            name = Below(rng, 2) ? name.toLower() : QLatin1Char(' ') + name;
            what = QStringLiteral("another record's name");
            break;
        }
        case 4: {
            // Two names the opening makes one: "...ß" and "...SS" cut to the field.
            const QString stem = DrawName(rng, length - 1, false).toUpper();
            name = twin.isEmpty() ? stem + QString::fromUtf8("ß") : twin;
            twin = stem + QStringLiteral("S");
            what = QStringLiteral("a name the opening upper-cases and cuts");
            break;
        }
        case 5: {
            const TNamePair& p = kNamePairs[Below(rng, int(std::size(kNamePairs)))];
            name = QString::fromUtf8(twin.isEmpty() ? p.first : p.second);
            twin = QString::fromUtf8(p.second);
            what = QStringLiteral("one of a pair of names the upper case may make one");
            break;
        }
        case 6:
            name = Below(rng, 2) ? QString() : QStringLiteral("  ");
            what = QStringLiteral("an empty name");
            break;
        default:
            name = DrawName(rng, length + 1 + Below(rng, 3));
            what = QStringLiteral("a name longer than its %1 characters").arg(length);
        }
        row.cells[col] = name;
        c.notes << QStringLiteral("%1 line %2 renamed: %3 '%4'").arg(k.code).arg(row.line).arg(what, Shown(name));
    }
}

// Names of other records: the one named written otherwise (letter case,
// spaces), one no record bears, a circuit moved to another board.
inline void TCaseMaker::renameNames(TFuzzCase& c, TCaseFile& f, std::mt19937& rng)
{
    const TFuzzKind& k = *f.file.kind;
    std::vector<int> columns;
    for (int col = 0; col < f.file.fields.size(); ++col)
        if (const TFuzzField* field = k.field(f.file.fields[col]); field && field->domain == TDomain::Name)
            columns.push_back(col);
    if (columns.empty() || f.file.rows.empty())
        return;
    for (int m = 1 + Below(rng, 2); m > 0; --m) {
        const int col = columns[size_t(Below(rng, int(columns.size())))];
        const TFuzzField& field = *k.field(f.file.fields[col]);
        TFileRow& row = f.file.rows[size_t(Below(rng, int(f.file.rows.size())))];
        QString& cell = row.cells[col];
        QString what;
        switch (Below(rng, 5)) {
        case 0:
            cell = cell.toLower();
            what = QStringLiteral("in lower case");
            break;
        case 1:
            cell = QStringLiteral(" ") + cell + QStringLiteral(" ");
            what = QStringLiteral("with spaces around");
            break;
        case 2:
            cell = QStringLiteral("TD9");
            what = QStringLiteral("naming no record");
            break;
        case 3:
            cell = field.named == TNamed::Feeder ? PickName(rng, FNames.circuits + FNames.supplies)
                                                 : PickName(rng, FNames.boards);
            what = QStringLiteral("naming another record");
            break;
        default: cell = QString(); what = QStringLiteral("emptied");
        }
        c.notes
            << QStringLiteral("%1 line %2 %3 %4: '%5'").arg(k.code).arg(row.line).arg(field.name, what, Shown(cell));
    }
}

// Rows left out of a model that deletes: a circuit, or a distribution.
inline void TCaseMaker::leaveOut(TFuzzCase& c, TCaseFile& f, std::mt19937& rng)
{
    const int kind = f.file.kind->kind;
    if ((kind != 2 && kind != 4) || f.file.rows.size() < 2)
        return;
    for (int m = 1 + Below(rng, 2); m > 0 && f.file.rows.size() > 1; --m) {
        const size_t at = size_t(Below(rng, int(f.file.rows.size())));
        c.notes << QStringLiteral("%1 record %2 left out")
                       .arg(f.file.kind->code, f.file.rows[at].cells.join(QLatin1Char(';')).left(60));
        f.file.rows.erase(f.file.rows.begin() + qsizetype(at));
    }
}

// A row of a new record: for a circuit, another circuit's row under a new
// mark and no identifier, on a board of the project; for a route, two
// ends; for a UPS, a board of the project; for a board, a busbar trunking
// or a supply, a row of no record of the project.
inline void TCaseMaker::addNew(TFuzzCase& c, TCaseFile& f, std::mt19937& rng)
{
    const TFuzzKind& k = *f.file.kind;
    if (k.kind == 0 || k.kind == 6)
        return;
    // Drawn from a row of a record that feeds no distribution.
    std::vector<const TFileRow*> sources;
    for (const TFileRow& r : f.file.rows) {
        const TFuzzTable* t = FBefore.table(k.kind);
        const TFuzzRecord* was = t ? t->find(r.source) : nullptr;
        const int receiver = was ? was->cell(QStringLiteral("TypRecepteur")).toInt() : 0;
        if (receiver != 6 && receiver != 7 && receiver != 9)
            sources.push_back(&r);
    }
    TFileRow row;
    if (!sources.empty())
        row = *sources[size_t(Below(rng, int(sources.size())))];
    else
        for (int col = 0; col < f.file.fields.size(); ++col)
            row.cells << QString();
    for (int col = 0; col < f.file.fields.size(); ++col) {
        const TFuzzField* field = k.field(f.file.fields[col]);
        if (!field)
            continue;
        // What the test does not judge is left to the project's defaults,
        // and so is what the new record feeds or is fed by.
        if (field->domain == TDomain::Key || field->domain == TDomain::Fixed || field->domain == TDomain::Name ||
            field->name == QLatin1String("TypRecepteur"))
            row.cells[col] = QString();
    }
    const auto set = [&](const QString& field, const QString& value) {
        if (const int col = f.file.column(field); col >= 0)
            row.cells[col] = value;
    };
    QString what;
    switch (k.kind) {
    case 4: {
        const int mark = f.file.column(QStringLiteral("RepCir"));
        if (mark < 0)
            return;
        row.cells[mark] = DrawName(rng, DrawLength(rng, k.field(QStringLiteral("RepCir"))->maxLength));
        set(QStringLiteral("TabAmont"), PickName(rng, FNames.boards));
        what = QStringLiteral("a new circuit '%1'").arg(row.cells[mark]);
        break;
    }
    case 5:
        set(QStringLiteral("Tenant"), PickName(rng, FNames.boards));
        set(QStringLiteral("Aboutissant"),
            Below(rng, 2) ? DrawName(rng, 1 + Below(rng, 25)) : PickName(rng, FNames.boards));
        what = QStringLiteral("a new route");
        break;
    case 7: {
        const int board = Below(rng, int(FNames.boards.size()));
        set(QStringLiteral("GUIDTab"), FNames.ids[0].value(board));
        set(QStringLiteral("RepTab"), FNames.boards.value(board));
        what = QStringLiteral("a new UPS on %1").arg(FNames.boards.value(board));
        break;
    }
    default: {
        const QString own = k.ownNameField();
        if (!own.isEmpty())
            set(own, DrawName(rng, DrawLength(rng, k.field(own)->maxLength)));
        if (k.kind == 1)
            set(QStringLiteral("TypeGen"), QStringLiteral("2"));
        what = QStringLiteral("a new %1").arg(k.code);
    }
    }
    row.unreadable.clear();
    row.broken = false;
    f.file.rows.insert(f.file.rows.begin() + qsizetype(Below(rng, int(f.file.rows.size()) + 1)), row);
    c.notes << what;
}

// A cell damaged by one of the earlier families: letter case, spaces,
// control characters, line ends, quotes, separators, escapes, workbook cells.
inline void TCaseMaker::damage(TFuzzCase& c, TCaseFile& f, std::mt19937& rng)
{
    const TFuzzKind& k = *f.file.kind;
    if (f.file.rows.empty() || f.file.fields.isEmpty())
        return;
    const size_t at = size_t(Below(rng, int(f.file.rows.size())));
    TFileRow& row = f.file.rows[at];
    const int col = Below(rng, int(f.file.fields.size()));
    const TFuzzField* field = k.field(f.file.fields[col]);
    if (!field)
        return;
    // What the test does not judge is not damaged (an array's or a date's cell is its own).
    if (field->domain == TDomain::Fixed)
        return;
    const int family = Below(rng, kFamilyCount);
    TDamage d = Damage(family, rng, DamageColumn(*field), row.cells[col], FNames, k.kind == 2 ? 0 : 1, c.workbook);
    if (d.stray)
        return; // a value far away: a workbook of rows out of order is drawn apart
    d.row = int(at);
    d.column = col;
    row.cells[col] = d.meant;
    if (d.refuse)
        row.unreadable.insert(col);
    if (d.breaks && !c.workbook) {
        row.broken = true;
        f.file.mayFail = true;
    }
    f.written.damaged[{int(at), col}] = d;
    c.notes << QStringLiteral("%1 line %2 %3: %4 -> '%5'%6")
                   .arg(k.code)
                   .arg(row.line)
                   .arg(field->name, d.what, Shown(d.meant))
                   .arg(d.csv && !c.workbook   ? QStringLiteral(" written '%1'").arg(Shown(*d.csv))
                        : d.book && c.workbook ? QStringLiteral(" as <%1>").arg(Shown(d.book->text))
                                               : QString());
}

inline TFuzzCase TCaseMaker::Make(int n)
{
    std::mt19937 rng(FSeed + std::uint32_t(n) * 7919u);
    TFuzzCase c;
    c.seed = FSeed;
    c.number = n;
    c.workbook = n % 2 == 1;
    c.atOpening = (n / 2) % 2 == 1;
    c.creation = Below(rng, 3) == 0;
    c.deletion = Below(rng, 4) == 0;
    c.encoding = Below(rng, kEncodingCount);
    c.sharedTexts = Below(rng, 3) == 0;
    // The kinds: each in turn, with boards and circuits often beside it.
    std::vector<const TFuzzKind*> kinds = {&FKinds[size_t(n) % FKinds.size()]};
    for (int extra : {2, 4})
        if (const TFuzzKind* k = kindOf(extra);
            k && Below(rng, 2) == 0 && std::find(kinds.begin(), kinds.end(), k) == kinds.end())
            kinds.push_back(k);
    if (Below(rng, 5) == 0)
        if (const TFuzzKind* k = &FKinds[size_t(Below(rng, int(FKinds.size())))];
            std::find(kinds.begin(), kinds.end(), k) == kinds.end())
            kinds.push_back(k);
    for (const TFuzzKind* k : kinds) {
        TCaseFile f;
        f.file.kind = k;
        f.file.fields = fieldsFor(*k, n, rng, c);
        // The project's own rows, in a random order.
        std::vector<const TFuzzRecord*> records;
        if (const TFuzzTable* t = FBefore.table(k->kind))
            for (const TFuzzRecord& r : t->records)
                records.push_back(&r);
        std::shuffle(records.begin(), records.end(), rng);
        for (const TFuzzRecord* r : records) {
            TFileRow row;
            for (const QString& name : f.file.fields)
                row.cells << r->cell(name);
            row.source = r->id;
            f.file.rows.push_back(row);
        }
        if (c.deletion && Below(rng, 2) == 0)
            leaveOut(c, f, rng);
        if (Below(rng, 3) == 0)
            addNew(c, f, rng);
        for (size_t r = 0; r < f.file.rows.size(); ++r)
            f.file.rows[r].line = int(r) + 2;
        if (Below(rng, 4) == 0)
            damage(c, f, rng);
        // A row a damage cuts or widens shifts the lines after it: it is the file's only change.
        const bool broken =
            std::any_of(f.file.rows.begin(), f.file.rows.end(), [](const TFileRow& r) { return r.broken; });
        if (!broken && Below(rng, 2) == 0)
            mutate(c, f, rng);
        if (!broken && Below(rng, 3) == 0)
            rename(c, f, rng);
        if (!broken && Below(rng, 3) == 0)
            renameNames(c, f, rng);
        // A damaged cell another draw wrote over is that draw's.
        for (auto it = f.written.damaged.begin(); it != f.written.damaged.end();) {
            TFileRow& row = f.file.rows[size_t(it->first.first)];
            if (row.cells.value(it->first.second) != it->second.meant) {
                row.unreadable.erase(it->first.second);
                it = f.written.damaged.erase(it);
            } else {
                ++it;
            }
        }
        c.files.push_back(std::move(f));
    }
    // Now and then a workbook its format does not allow: refused whole, named.
    if (c.workbook && Below(rng, 8) == 0 && !c.files.empty()) {
        TCaseFile& f = c.files[size_t(Below(rng, int(c.files.size())))];
        if (f.file.rows.size() >= 2) {
            static const char* const kinds[] = {"two rows of one number", "rows out of order", "a declared entity"};
            f.bookRefusal = QLatin1String(kinds[f.file.rows.size() >= 3 ? Below(rng, 3) : 0]);
            f.file.unread = true;
            c.notes << QStringLiteral("%1: a workbook with %2").arg(f.file.kind->code, f.bookRefusal);
        }
    }
    return c;
}

} // namespace fer::test::fuzz
