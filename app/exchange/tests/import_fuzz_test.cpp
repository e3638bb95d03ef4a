// The import by model fed files drawn from the program's own lists: every
// record kind the models' table offers an import, every field the model's
// dialog offers each kind, with and without "Création" and "Suppression",
// as a text file and as a workbook, in the window and as a project's
// opening imports it, starting from the shipped sample. The files are the
// project's own rows in a random order, with other values (taken and
// refused ones), renames, names of other records, rows left out and new
// rows, and cells damaged as their format allows or does not (import_fuzz_cases.h).
//
// The oracle is the test's own (import_fuzz_oracle.h): what each row asks,
// worked from the files and the project before the run by the rules the
// import's guide states. Each run holds:
//   - a row or a cell the oracle takes is taken, as written, and no line
//     refuses it; one it refuses is refused at its row (and field), the
//     record keeping what it had; so a run that says nothing took every row
//     as written;
//   - a run ends with problems (listed in the window's end box, the batch's
//     status other than 0 at the opening) exactly when it refused, brought
//     back or did not keep something;
//   - a run refused whole is one the rules allow to be, and leaves the
//     project as it was;
//   - the records no row changed are as they were, the deleted ones gone;
//   - the project the save writes opens again without a repair, holds what
//     the run left (its references upper-cased as every opening does), and
//     its record dump is the run's.
// The cases come from a fixed seed and run in four parts side by side; the
// cases' drawing as a whole takes every kind and every field offered (held
// by the first part). A failing case prints its seed, its number and what it
// drew, and FERLAN_IMPORT_FUZZ_CASE=<number> runs that case alone
// (FERLAN_IMPORT_FUZZ_CASES=<count> runs more, each part its share).
#include "compare/export_rec.h"
#include "exchange/export_by_model.h"
#include "exchange/import_by_model.h"
#include "import_fuzz_cases.h"
#include "import_fuzz_said.h"
#include "import_kinds_fixture.h"
#include "platform/testing/test_files.h"
#include "projectwindow/project_exchange.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <set>

using namespace fer;
using namespace fer::test;
using namespace fer::test::fuzz;

namespace {

constexpr std::uint32_t kSeed = 7340033;
// The cases drawn; under the sanitizers every case runs several times
// slower, so that a share of them is run there.
constexpr int kAllCases = 200;
#if defined(__SANITIZE_ADDRESS__)
constexpr int kCases = 48;
#else
constexpr int kCases = kAllCases;
#endif
// The cases run in parts of their own, side by side (each a test), the
// part p running the cases of numbers p * kCases / kParts and on.
constexpr int kParts = 4;

struct ImportFuzz : ImportKinds, ::testing::WithParamInterface<int> {
    std::vector<TFuzzKind> kinds;
    // The shipped models' field lists, by kind.
    std::vector<std::pair<int, QStringList>> shipped;
    TFuzzState base;

    void SetUp() override
    {
        ImportKinds::SetUp();
        kinds = FuzzKinds(*models, QStringLiteral("FRA"));
        for (const TImpExpModel& m : models->List())
            for (const TFuzzKind& k : kinds)
                if (m.Kinds[size_t(k.kind)])
                    if (const QStringList fields = models->Fields(m.ID, k.code); !fields.isEmpty())
                        shipped.push_back({k.kind, fields});
        TProjectExchange project(Doc());
        base = ReadFuzzState(project, kinds);
    }

    QString fileName(const TCaseFile& f, bool workbook) const
    {
        return dir.filePath(QStringLiteral("F_%1.%2").arg(f.file.kind->code,
                                                          workbook ? QStringLiteral("XLSX") : QStringLiteral("CSV")));
    }
    // The case's model, made anew.
    QString makeModel(const TFuzzCase& c)
    {
        const QString name = QStringLiteral("Fuzz %1").arg(c.number);
        const std::optional<int> id = models->Create(name);
        EXPECT_TRUE(id);
        std::optional<TImpExpModel> m = models->Model(id.value_or(0));
        EXPECT_TRUE(m);
        if (!m)
            return name;
        m->tTypFic = c.workbook ? 2 : 1;
        m->tExport = 1;
        m->ExpTitre = true;
        m->ExpListes = 2;
        m->Creation = c.creation;
        m->Suppression = c.deletion;
        for (const TCaseFile& f : c.files) {
            m->Kinds[size_t(f.file.kind->kind)] = true;
            m->FileNames[size_t(f.file.kind->kind)] = QStringLiteral("F_") + f.file.kind->code;
            models->SetFields(*id, f.file.kind->code, f.file.fields);
        }
        models->Save(*m);
        return name;
    }
    void writeFiles(TFuzzCase& c)
    {
        std::mt19937 rng(kSeed ^ std::uint32_t(c.number));
        for (TCaseFile& f : c.files) {
            f.written.rows = {f.file.fields};
            for (const TFileRow& r : f.file.rows)
                f.written.rows << r.cells;
            f.written.numbers.clear();
            for (const QString& name : f.file.fields) {
                const TFuzzField* field = f.file.kind->field(name);
                f.written.numbers.push_back(field &&
                                            (field->domain == TDomain::Integer || field->domain == TDomain::Float ||
                                             field->domain == TDomain::Code));
            }
            QFile::remove(fileName(f, !c.workbook));
            if (!c.workbook) {
                ASSERT_TRUE(
                    platform::test_support::WriteFileBytes(fileName(f, false), CsvBytes(f.written, c.encoding)));
                continue;
            }
            TBookParts parts = BookParts(f.written, rng, c.sharedTexts);
            // A workbook its format does not allow.
            if (f.bookRefusal == QLatin1String("two rows of one number"))
                parts.sheet.replace(QStringLiteral("<row r=\"3\">"), QStringLiteral("<row r=\"2\">"));
            else if (f.bookRefusal == QLatin1String("rows out of order"))
                parts.sheet.replace(QStringLiteral("<row r=\"3\">"), QStringLiteral("<row r=\"1048575\">"));
            else if (f.bookRefusal == QLatin1String("a declared entity"))
                parts.sheet.replace(
                    QStringLiteral("<worksheet "),
                    QStringLiteral("<!DOCTYPE x [<!ENTITY ext SYSTEM \"file:///nonexistent/e.txt\">]><worksheet "));
            std::vector<std::pair<QString, QString>> entries = {
                {QStringLiteral("[Content_Types].xml"), QStringLiteral("<?xml version=\"1.0\"?><Types/>")},
                {QStringLiteral("xl/workbook.xml"),
                 QStringLiteral(
                     "<?xml version=\"1.0\"?><workbook><sheets><sheet name=\"Feuil1\"/></sheets></workbook>")},
                {QStringLiteral("xl/worksheets/sheet1.xml"), parts.sheet}};
            if (!parts.shared.isEmpty())
                entries.push_back({QStringLiteral("xl/sharedStrings.xml"), parts.shared});
            zipped(fileName(f, true), entries);
        }
    }
    // Runs the case's model: in the window from its dialog, or as a
    // project's opening runs it. The log's lines of the run.
    // Whether the run ended with problems: the window's end box lists what
    // it refused or left aside; the opening's run hands them to the batch,
    // whose status they make other than 0.
    bool endedWithProblems = false;
    QStringList import(const QString& model, bool atOpening)
    {
        Doc().LogDial()->Clear();
        endedWithProblems = false;
        if (!atOpening) {
            shown.clear();
            run(model, 1);
            for (const QString& box : shown)
                if (box.startsWith(QStringLiteral("Importation terminée")))
                    endedWithProblems = box.contains(QStringLiteral("Refusé ou laissé de côté"));
        } else {
            QStringList problems;
            const TDocState state = Doc().DocState();
            Doc().SetDocState(tsInitialize);
            ImportExportAveugle(Doc(), model, kAveugleAuto, nullptr, false, &problems);
            Doc().SetDocState(state);
            endedWithProblems = !problems.isEmpty();
        }
        return Doc().LogDial()->Lines();
    }
    // The record dump of a project, without its references (compared apart).
    static QStringList Dump(TMDIChild& doc, const QString& as)
    {
        TExportRec rec;
        rec.FCurDoc = &doc;
        rec.WriteDump(as, QStringLiteral(".Tst"));
        const QString file = QString(as).replace(QStringLiteral(".afr"), QStringLiteral(".Tst"));
        QStringList out;
        static const QStringList references = {"RepCir",    "TabAmont",     "JdbAmont",  "RepAval",    "JdBAval",
                                               "RepRecept", "RepereCable",  "RepTab",    "CircAmontN", "CircAmontS",
                                               "RepKan",    "CircAmontKan", "ASI_Repere"};
        for (const QString& line :
             platform::fromCp1252(platform::test_support::FileBytes(file)).split(QStringLiteral("\r\n"))) {
            const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
            if (!references.contains(key))
                out << line;
        }
        if (const QString keep = qEnvironmentVariable("FERLAN_IMPORT_FUZZ_KEEP"); !keep.isEmpty()) {
            QFile::remove(keep + QLatin1Char('/') + QFileInfo(file).fileName());
            QFile::copy(file, keep + QLatin1Char('/') + QFileInfo(file).fileName());
        }
        QFile::remove(file);
        return out;
    }
    // The sample opened again in its window.
    void reopen()
    {
        w.reset();
        QFile::remove(dir.filePath(QStringLiteral("Exemple.afr")));
        QFile::remove(dir.filePath(QStringLiteral("Relu.afr")));
        w = std::make_unique<TProjectWindow>();
        ASSERT_TRUE(w->Open(CopySample(dir)));
        w->show();
    }
    QStringList runCase(TFuzzCase& c);
    // What the cases drew and met, said at the end.
    struct TCoverage {
        std::set<QString> fields;
        int cases = 0, wholeRefused = 0, rowsTaken = 0, rowsRefused = 0, cellsTaken = 0, cellsRefused = 0, made = 0,
            deleted = 0, booksRefused = 0;
    } covered;
};

// The record of `after` that stands for the expected `want`: by identifier,
// a new one by its reference.
const TFuzzRecord* Found(const TFuzzTable& after, const TFuzzKind& kind, const TFuzzRecord& want)
{
    if (!want.id.startsWith(QLatin1String("NEW")))
        return after.find(want.id);
    // A route by its two ends.
    QStringList keys = kind.kind == 5 ? QStringList{QStringLiteral("Tenant"), QStringLiteral("Aboutissant")}
                                      : QStringList{kind.ownNameField()};
    keys.removeAll(QString());
    if (keys.isEmpty())
        return nullptr;
    for (const TFuzzRecord& r : after.records) {
        bool same = true;
        for (const QString& key : keys) {
            const TFuzzField* f = kind.field(key);
            same = same && want.cells.contains(key) &&
                   NameKey(r.cell(key), f ? f->maxLength : 0) == NameKey(want.cell(key), f ? f->maxLength : 0);
        }
        if (same)
            return &r;
    }
    return nullptr;
}

QStringList ImportFuzz::runCase(TFuzzCase& c)
{
    QStringList failures;
    const auto fail = [&failures](const QString& why) { failures << why; };
    const QString model = makeModel(c);
    writeFiles(c);
    if (const QString keep = qEnvironmentVariable("FERLAN_IMPORT_FUZZ_KEEP"); !keep.isEmpty())
        for (const TCaseFile& f : c.files) {
            const QString name = QFileInfo(fileName(f, c.workbook)).fileName();
            QFile::remove(keep + QLatin1Char('/') + name);
            QFile::copy(fileName(f, c.workbook), keep + QLatin1Char('/') + name);
        }
    const QStringList lines = import(model, c.atOpening);
    std::vector<TSaidFile> placed;
    for (const TCaseFile& f : c.files) {
        TSaidFile s;
        s.kind = f.file.kind->kind;
        s.name = QFileInfo(fileName(f, c.workbook)).fileName();
        s.fields = f.file.fields;
        s.keys = KeyParts(f.file.kind->kind);
        for (const TFileRow& r : f.file.rows)
            s.rows.push_back({r.line, r.cells});
        placed.push_back(s);
    }
    const TSaid said = ReadSaid(lines, placed);
    // A run that ends without a problem (status 0) took every row as written;
    // one that refused, brought back or did not keep a value ends with them.
    const bool saidAny = said.refusedWhole || !said.rows.empty() || !said.cells.empty() || !said.maybeRows.empty() ||
                         !said.maybeCells.empty() || !said.notKept.empty() || !said.limited.empty() ||
                         !said.filesNotRead.empty();
    if (!endedWithProblems && saidAny)
        fail(c.atOpening ? QStringLiteral("the run at the opening ends without a problem (status 0), yet it refused "
                                          "or did not keep what a row asked")
                         : QStringLiteral("the window's end box lists nothing refused, yet the run refused or did not "
                                          "keep what a row asked"));
    if (endedWithProblems && !saidAny)
        fail(QStringLiteral("the run ends with problems, yet its report refuses nothing"));
    // What the rows ask; a file whose damage may keep it from being read,
    // and that was not, asks nothing.
    std::vector<TKindFile> files;
    for (const TCaseFile& f : c.files) {
        files.push_back(f.file);
        if (!f.bookRefusal.isEmpty()) {
            if (!said.filesNotRead.count(f.file.kind->kind))
                fail(QStringLiteral("the %1 workbook (%2) is read, yet its format does not allow it")
                         .arg(f.file.kind->code, f.bookRefusal));
            continue;
        }
        if (said.filesNotRead.count(f.file.kind->kind)) {
            if (!f.file.mayFail && !f.file.rows.empty())
                fail(QStringLiteral("the %1 file is not read, yet nothing in it keeps it from being read")
                         .arg(f.file.kind->code));
            files.back().unread = true;
        }
    }
    TOracle oracle(kinds, base, c.creation, c.deletion);
    const TExpectation want = oracle.Work(files);
    ++covered.cases;
    covered.wholeRefused += said.refusedWhole ? 1 : 0;
    covered.deleted += int(want.deleted.size());
    for (const TCaseFile& f : c.files) {
        covered.booksRefused += f.bookRefusal.isEmpty() ? 0 : 1;
        for (const QString& field : f.file.fields)
            covered.fields.insert(f.file.kind->code + QLatin1Char('.') + field.toUpper());
    }
    for (const TRowAsk& r : want.rows) {
        (r.verdict == TVerdict::Refuse ? covered.rowsRefused : covered.rowsTaken) += 1;
        covered.made += r.isNew && r.verdict != TVerdict::Refuse ? 1 : 0;
    }
    for (const TCellAsk& a : want.cells)
        (a.verdict == TVerdict::Refuse ? covered.cellsRefused : covered.cellsTaken) += 1;
    // A row a damage cuts or widens shifts the lines after it (the file's only change).
    std::map<int, int> brokenFrom;
    for (const TCaseFile& f : c.files)
        for (const TFileRow& r : f.file.rows)
            if (r.broken && !brokenFrom.count(f.file.kind->kind))
                brokenFrom[f.file.kind->kind] = r.line;
    const auto shifted = [&](int kind, int line) { return brokenFrom.count(kind) && line >= brokenFrom[kind]; };
    for (const QString& p : said.unplaced)
        if (p.startsWith(QStringLiteral("Ligne"))) {
            // A line past a row cut in two is of the file that holds the cut row.
            const int line = p.section(QLatin1Char(' '), 1, 1).toInt();
            if (!std::any_of(brokenFrom.begin(), brokenFrom.end(), [&](const auto& b) { return line >= b.second; }))
                fail(QStringLiteral("a line this test cannot place: ") + p);
        }

    // The project as the run left it, before the save (which works out its
    // balance again), then saved and opened again by the opening's reader.
    TProjectExchange imported(Doc());
    const TFuzzState importedState = ReadFuzzState(imported, kinds);
    std::unique_ptr<TMDIChild> again;
    try {
        again = SavedAndReadAgain();
    } catch (const std::exception& e) {
        fail(QStringLiteral("the saved project cannot be opened again: ") + QString::fromUtf8(e.what()));
    }
    if (!again) {
        if (!failures.isEmpty())
            failures << QStringLiteral("the run said:\n    ") + lines.join(QStringLiteral("\n    "));
        return failures;
    }
    QStringList runDump = Dump(Doc(), dir.filePath(QStringLiteral("Courant.afr")));
    if (!again->RecordRepairs().isEmpty() || !again->RecordLosses().isEmpty())
        fail(QStringLiteral("the saved project is repaired as it is opened: ") +
             (again->RecordRepairs() + again->RecordLosses()).join(QStringLiteral("; ")));
    if (again->OpeningTreeDamaged())
        fail(QStringLiteral("the saved project opens with a damaged tree: ") +
             again->ListeAvertissement.join(QStringLiteral("; ")));
    QStringList savedDump = Dump(*again, dir.filePath(QStringLiteral("Relu.afr")));
    if (savedDump != runDump) {
        for (qsizetype i = 0; i < std::max(savedDump.size(), runDump.size()); ++i)
            if (savedDump.value(i) != runDump.value(i)) {
                fail(QStringLiteral("the saved project's dump is not the run's: line %1 '%2', the run's '%3'")
                         .arg(i + 1)
                         .arg(savedDump.value(i), runDump.value(i)));
                break;
            }
    }
    TProjectExchange reopened(*again);
    const TFuzzState after = ReadFuzzState(reopened, kinds);
    // The references as the run left them, before the opening upper-cased them.
    TProjectExchange live(Doc());
    const TFuzzState run = ReadFuzzState(live, kinds);

    if (said.refusedWhole && !want.wholeMay &&
        std::none_of(want.rows.begin(), want.rows.end(), [](const TRowAsk& r) { return r.orWhole; }))
        fail(QStringLiteral("the run is refused whole, yet no rule asks it"));
    const bool whole = said.refusedWhole;

    // The rows.
    std::set<std::pair<int, int>> rowsAsked;
    for (const TRowAsk& r : want.rows) {
        rowsAsked.insert({r.kind, r.line});
        const bool refused = said.rowRefused(r.kind, r.line) || said.filesNotRead.count(r.kind);
        const bool maybe = said.rowMaybeRefused(r.kind, r.line);
        if (whole)
            continue;
        if (r.verdict == TVerdict::Take && refused && !shifted(r.kind, r.line))
            fail(QStringLiteral("%1 line %2 is refused, yet it is a row the project takes")
                     .arg(ExchangeKindCode(r.kind))
                     .arg(r.line));
        if (r.verdict == TVerdict::Refuse && !refused && !maybe)
            fail(QStringLiteral("%1 line %2 is not refused, yet %3")
                     .arg(ExchangeKindCode(r.kind))
                     .arg(r.line)
                     .arg(r.why));
    }
    for (const auto& [kind, line] : said.rows)
        if (!rowsAsked.count({kind, line}) && !shifted(kind, line))
            fail(QStringLiteral("%1 line %2 is refused, yet the file has no such row")
                     .arg(ExchangeKindCode(kind))
                     .arg(line));
    // The cells.
    std::set<std::tuple<int, int, QString>> cellsAsked;
    for (const TCellAsk& a : want.cells) {
        cellsAsked.insert({a.kind, a.line, a.field.toUpper()});
        const TFuzzKind* kind = FuzzKindOf(kinds, a.kind);
        const TFuzzField* f = kind ? kind->field(a.field) : nullptr;
        const bool rowRefused = said.rowRefused(a.kind, a.line) || said.filesNotRead.count(a.kind);
        const bool refused = rowRefused || said.cellRefused(a.kind, a.line, a.field);
        const bool notKept = said.notKept.count({a.kind, a.line, a.field.toUpper()}) > 0;
        const bool maybe = notKept || said.rowMaybeRefused(a.kind, a.line) || said.cellMaybeRefused(a.kind, a.line, a.field);
        const QString where = QStringLiteral("%1 line %2 field %3 '%4'")
                                  .arg(ExchangeKindCode(a.kind))
                                  .arg(a.line)
                                  .arg(a.field, Shown(a.written));
        if (whole || !f)
            continue;
        if (a.verdict == TVerdict::Take && refused && !rowRefused)
            fail(where + QStringLiteral(": refused, yet the field takes it (as '%1')").arg(Shown(a.value)));
        if (a.verdict == TVerdict::Refuse && !refused && !maybe)
            fail(where + QStringLiteral(": not refused, yet %1").arg(a.why));
        if (a.limited != (said.limited.count({a.kind, a.line, a.field.toUpper()}) > 0) && !refused)
            fail(where + (a.limited ? QStringLiteral(": brought back to its limit, and not said")
                                    : QStringLiteral(": said brought back to its limit")));
    }
    const auto rowRefusedByOracle = [&](int kind, int line) {
        return std::any_of(want.rows.begin(), want.rows.end(), [&](const TRowAsk& r) {
            return r.kind == kind && r.line == line && r.verdict == TVerdict::Refuse;
        });
    };
    for (const auto& [kind, line, field] : said.cells)
        if (!cellsAsked.count({kind, line, field}) && !said.rowRefused(kind, line) && !rowRefusedByOracle(kind, line))
            fail(QStringLiteral("%1 line %2 field %3 is refused, yet the row gives the record's own value")
                     .arg(ExchangeKindCode(kind))
                     .arg(line)
                     .arg(field));

    // The records, after the run and in the saved project. A field the save
    // works out again is held as the run left it; the saved project holds
    // what the save left.
    for (const TFuzzKind& k : kinds) {
        const TFuzzTable* expected = (whole ? base : want.after).table(k.kind);
        const TFuzzTable* was = base.table(k.kind);
        const TFuzzTable* ran = importedState.table(k.kind);
        const TFuzzTable* held = run.table(k.kind);
        const TFuzzTable* got = after.table(k.kind);
        if (!expected || !got || !held || !ran)
            continue;
        QStringList compared;
        for (const TCaseFile& f : c.files)
            if (f.file.kind == &k)
                compared = f.file.fields;
        for (const TFuzzField& f : k.fields)
            if ((f.domain == TDomain::Name || f.domain == TDomain::OwnName) && !compared.contains(f.name))
                compared << f.name;
        std::set<QString> matched;
        for (const TFuzzRecord& e : expected->records) {
            const TFuzzRecord* a = Found(*got, k, e);
            const TFuzzRecord* h = Found(*held, k, e);
            const TFuzzRecord* r = Found(*ran, k, e);
            const bool mayGo = want.mayDelete.count({k.kind, e.id}) > 0;
            if (!a || !h || !r) {
                if (!mayGo)
                    fail(QStringLiteral("%1 %2 is not in the saved project").arg(k.code, e.id));
                continue;
            }
            matched.insert(a->id);
            const TFuzzRecord* before = was ? was->find(e.id) : nullptr;
            // A record a row changed may see the fields it derives from them change.
            const bool changed = whole ? false : want.changed.count({k.kind, e.id}) > 0;
            for (const QString& field : compared) {
                const TFuzzField* f = k.field(field);
                // What the test does not judge (a date the write sets, bytes) is not compared.
                if (!f || f->domain == TDomain::Key || f->domain == TDomain::Fixed || !e.cells.contains(field) ||
                    want.free.count({k.kind, e.id, field}))
                    continue;
                const TCellAsk* ask = nullptr;
                for (const TCellAsk& c : want.cells)
                    if (c.kind == k.kind && c.id == e.id && c.field == field)
                        ask = &c;
                // A value the run says the project does not keep holds what the project works out.
                if (!whole && ask && said.notKept.count({ask->kind, ask->line, field.toUpper()}))
                    continue;
                // An own value of a record a row changed: what the record derives;
                // a mark the project keeps of its own: what the run sets.
                if (!ask && ((changed && f->domain != TDomain::Name && f->domain != TDomain::OwnName) ||
                             ProjectMark(k.code, field)))
                    continue;
                // A cell that may be refused or taken gives either.
                const bool either =
                    !whole && ask &&
                    (ask->verdict == TVerdict::Either ||
                     (ask->verdict == TVerdict::Take &&
                      (said.rowRefused(ask->kind, ask->line) || said.rowMaybeRefused(ask->kind, ask->line) ||
                       said.cellMaybeRefused(ask->kind, ask->line, ask->field))));
                const QString wanted = e.cell(field);
                const QString old = before ? before->cell(field) : QString();
                // The save works the field out again: as the run left it.
                const bool bySave = !Holds(*f, r->cell(field), h->cell(field), false);
                const QString& saved = bySave ? r->cell(field) : a->cell(field);
                const auto holds = [&](const QString& v) {
                    return Holds(*f, v, r->cell(field), false) && Holds(*f, v, saved, !bySave);
                };
                if (!holds(wanted) && !(either && before && holds(old)))
                    fail(QStringLiteral("%1 %2 field %3: the run leaves '%4' (saved '%5'), the rows ask '%6' (before "
                                        "'%7')%8")
                             .arg(k.code, e.id, field, Shown(r->cell(field)), Shown(a->cell(field)), Shown(wanted),
                                  Shown(old), ask ? QString() : QStringLiteral(", no row changing it")));
                // What the save left is what the saved project holds.
                if (!Holds(*f, h->cell(field), a->cell(field), true) && f->upperAtOpening == false &&
                    !Holds(*f, h->cell(field), a->cell(field), false))
                    fail(QStringLiteral("%1 %2 field %3: the save leaves '%4', the saved project holds '%5'")
                             .arg(k.code, e.id, field, Shown(h->cell(field)), Shown(a->cell(field))));
            }
        }
        for (const TFuzzRecord& r : got->records)
            if (!matched.count(r.id) && !std::any_of(want.mayDelete.begin(), want.mayDelete.end(), [&](const auto& g) {
                    return g.first == k.kind && g.second == r.id;
                }))
                fail(QStringLiteral("%1 %2 is in the saved project, yet no row made it or kept it").arg(k.code, r.id));
    }
    if (!failures.isEmpty())
        failures << QStringLiteral("the run said:\n    ") + lines.join(QStringLiteral("\n    "));
    return failures;
}

} // namespace

TEST_P(ImportFuzz, EveryRowIsTakenAsItsFileAsksOrRefusedWhereTheRulesRefuseIt)
{
    const auto restore = ShippedManufacturerFiles();
    ASSERT_FALSE(kinds.empty());
    ASSERT_NE(base.table(4), nullptr);
    ASSERT_EQ(base.table(4)->records.size(), 7u) << "the sample's seven circuits";
    TCaseMaker maker(kinds, base, kSeed, shipped);
    const QByteArray only = qgetenv("FERLAN_IMPORT_FUZZ_CASE");
    const int count = qEnvironmentVariableIsSet("FERLAN_IMPORT_FUZZ_CASES")
                          ? qEnvironmentVariableIntValue("FERLAN_IMPORT_FUZZ_CASES")
                          : kCases;
    // The cases of every part draw every kind and every field offered (the
    // drawing alone, without running them: all the cases, also where only a
    // share of them runs).
    if (!qEnvironmentVariableIsSet("FERLAN_IMPORT_FUZZ_CASES") && only.isEmpty() && GetParam() == 0) {
        std::set<QString> drawn;
        for (int n = 0; n < kAllCases; ++n)
            for (const TCaseFile& f : maker.Make(n).files)
                for (const QString& field : f.file.fields)
                    drawn.insert(f.file.kind->code + QLatin1Char('.') + field.toUpper());
        QStringList never;
        for (const TFuzzKind& k : kinds)
            for (const TFuzzField& f : k.fields)
                if (!drawn.count(k.code + QLatin1Char('.') + f.name.toUpper()))
                    never << k.code + QLatin1Char('.') + f.name;
        EXPECT_TRUE(never.isEmpty()) << "fields offered that no case draws: " << never.join(' ').toStdString();
    }
    const int first = only.isEmpty() ? GetParam() * count / kParts : 0;
    const int end = only.isEmpty() ? (GetParam() + 1) * count / kParts : (GetParam() == 0 ? count : 0);
    int failed = 0;
    for (int n = first; n < end; ++n) {
        if (!only.isEmpty() && n != only.toInt())
            continue;
        TFuzzCase c = maker.Make(n);
        const QStringList failures = runCase(c);
        reopen();
        if (failures.isEmpty())
            continue;
        ADD_FAILURE() << c.describe().toStdString() << "\n" << failures.join(QLatin1Char('\n')).toStdString();
        if (++failed >= 10 && !qEnvironmentVariableIsSet("FERLAN_IMPORT_FUZZ_ALL"))
            break;
    }
    int offered = 0;
    for (const TFuzzKind& k : kinds)
        offered += int(k.fields.size());
    std::printf(
        "%d cases over %d kinds: %zu of the %d fields offered drawn; rows taken %d, refused %d; cells changed "
        "%d, refused %d; records made %d, deleted %d; runs refused whole %d; workbooks refused %d\n",
        covered.cases, int(kinds.size()), covered.fields.size(), offered, covered.rowsTaken, covered.rowsRefused,
        covered.cellsTaken, covered.cellsRefused, covered.made, covered.deleted, covered.wholeRefused,
        covered.booksRefused);
}

INSTANTIATE_TEST_SUITE_P(Part, ImportFuzz, ::testing::Range(0, kParts));
