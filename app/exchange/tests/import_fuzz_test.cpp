// The import by model fed the shipped sample's own export of its boards and
// circuits, as a text file and as a workbook, with one to three cells
// damaged in each case: another record's name, letter case and Unicode case,
// spaces, every control character in every place, line ends, quotes, the
// separator, workbook escapes and cells, numbers and codes that do not read,
// texts at and over their field's length; over every column of both files,
// imported in the window and as a project's opening imports. Each run holds:
//   - the project holds against itself as before (held again here, apart
//     from the import's own check);
//   - a cell no line refuses is taken as the file wrote it, read by its
//     field's rule; a refused cell, a refused row, a file not read leave
//     what they name as it was, and a cell no field takes is refused; so
//     a run that says nothing took every row as written;
//   - a run refused whole leaves the project as it was, its export the same
//     bytes;
//   - every line names its row and field, its file or its record;
//   - the records no row changed are stored as they were; one undo gives
//     the project back.
// The cases come from a fixed seed; a failing case prints its seed and its
// number, and FERLAN_IMPORT_FUZZ_CASE=<number> runs that case alone.
#include "exchange/exchange_kinds.h"
#include "exchange/export_by_model.h"
#include "exchange/import_by_model.h"
#include "exchange/import_project_check.h"
#include "exchange/record_names.h"
#include "controls/record_dataset.h"
#include "import_fuzz_cases.h"
#include "import_fuzz_cells.h"
#include "import_fuzz_files.h"
#include "import_fuzz_oracle.h"
#include "import_kinds_fixture.h"
#include "platform/testing/test_files.h"
#include "projectwindow/project_exchange.h"

#include <QFile>
#include <QSet>
#include <QVector>
#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace fer;
using namespace fer::test;
using namespace fer::test::fuzz;

namespace {

constexpr std::uint32_t kSeed = 7340033;

std::vector<TColumn> BoardColumns()
{
    return {
        {QStringLiteral("GUID"), TRule::Id},          {QStringLiteral("RepTab"), TRule::OwnName},
        {QStringLiteral("CircAmontN"), TRule::Feeder}, {QStringLiteral("CircAmontS"), TRule::Feeder},
        {QStringLiteral("ModeTab"), TRule::BoardMode, 1, 3}, {QStringLiteral("DesiTab"), TRule::Text},
    };
}

std::vector<TColumn> CircuitColumns()
{
    return {
        {QStringLiteral("GUID"), TRule::Id},
        {QStringLiteral("TabAmont"), TRule::Board},
        {QStringLiteral("RepCir"), TRule::OwnName},
        {QStringLiteral("Consommation"), TRule::Power},
        {QStringLiteral("Longueur"), TRule::Number},
        {QStringLiteral("JdbAmont"), TRule::Busbar},
        {QStringLiteral("TypRecepteur"), TRule::Code, 1, 12},
        {QStringLiteral("ProtCalibre"), TRule::Number},
        {QStringLiteral("RepAval"), TRule::Board},
        {QStringLiteral("JdBAval"), TRule::Busbar},
        {QStringLiteral("ModeCir"), TRule::Code, 1, 3},
        {QStringLiteral("zDesiCir"), TRule::Text},
        {QStringLiteral("CosPhi"), TRule::Number},
        {QStringLiteral("Verrou"), TRule::Boolean},
        {QStringLiteral("NBCPH"), TRule::Number},
    };
}

// The storage of each column's field: a text's length, a number's precision.
void CompleteColumns(std::vector<TColumn>& columns, const QString& code)
{
    TJvKprFerDataset* ds = ExchangeKindDataset(code);
    for (TColumn& c : columns) {
        const platform::TField* f = ds ? ds->FindField(c.field) : nullptr;
        if (!f)
            continue;
        using platform::TFieldType;
        switch (f->DataType()) {
        case TFieldType::ftString:
        case TFieldType::ftWideString: c.maxLength = f->Size(); break;
        case TFieldType::ftFloat:
        case TFieldType::ftSingle: c.single = true; break;
        default: break;
        }
    }
}

struct ImportFuzz : ImportKinds {
    std::vector<TColumn> columns[2];
    QStringList fields[2];
    QString textModel, bookModel;
    // The same, deleting the records their files do not name.
    QString textDeleting, bookDeleting;
    // The project as the cases start from it.
    QList<QStringList> baseText[2], baseBook[2];
    QByteArray baseExport[2];
    QMap<QString, QByteArray> baseStored;
    TNames names;

    void SetUp() override
    {
        ImportKinds::SetUp();
        columns[0] = BoardColumns();
        columns[1] = CircuitColumns();
        CompleteColumns(columns[0], QStringLiteral("TAB"));
        CompleteColumns(columns[1], QStringLiteral("CI"));
        for (int f = 0; f < 2; ++f)
            for (const TColumn& c : columns[f])
                fields[f] << c.field;
        textModel = fuzzModel(QStringLiteral("Fuzz texte"), 1, false);
        bookModel = fuzzModel(QStringLiteral("Fuzz classeur"), 2, false);
        textDeleting = fuzzModel(QStringLiteral("Fuzz texte S"), 1, true);
        bookDeleting = fuzzModel(QStringLiteral("Fuzz classeur S"), 2, true);
    }
    QString fuzzModel(const QString& name, int type, bool deleting)
    {
        const std::optional<int> id = models->Create(name);
        EXPECT_TRUE(id);
        std::optional<TImpExpModel> m = models->Model(id.value_or(0));
        EXPECT_TRUE(m);
        if (!m)
            return name;
        m->tTypFic = type;
        m->tExport = 2;
        m->ExpTitre = true;
        m->ExpListes = 2;
        m->Suppression = deleting;
        m->Kinds[2] = m->Kinds[4] = true;
        m->FileNames[2] = QStringLiteral("T_TAB");
        m->FileNames[4] = QStringLiteral("T_CI");
        models->SetFields(*id, QStringLiteral("TAB"), fields[0]);
        models->SetFields(*id, QStringLiteral("CI"), fields[1]);
        models->Save(*m);
        return name;
    }
    QString path(int file, bool workbook)
    {
        return dir.filePath(QStringLiteral("T_%1.%2").arg(file == 0 ? QStringLiteral("TAB") : QStringLiteral("CI"),
                                                          workbook ? QStringLiteral("XLSX") : QStringLiteral("CSV")));
    }
    void exportWith(const QString& name)
    {
        TProjectExchange project(Doc());
        project.BeginLog(QStringLiteral("Exportation effectuée le : %s"));
        TExportByModel exporter(project, *models, QStringLiteral("FRA"));
        exporter.ShowMessage = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        exporter.Execute(*models->ModelNamed(name), false);
        project.EndLog();
    }
    // The project's boards and circuits as the workbook export gives them.
    void exported(QList<QStringList> rows[2])
    {
        exportWith(bookModel);
        for (int f = 0; f < 2; ++f)
            rows[f] = BookRows(platform::test_support::FileBytes(path(f, true)));
    }
    void exportedText(QByteArray bytes[2])
    {
        exportWith(textModel);
        for (int f = 0; f < 2; ++f)
            bytes[f] = platform::test_support::FileBytes(path(f, false));
    }
    // Each circuit and board as the project stores it, by identifier.
    QMap<QString, QByteArray> stored()
    {
        QMap<QString, QByteArray> out;
        for (int i = 1; i <= Doc().Circuits().Count(); ++i) {
            TRecCir r{};
            Doc().LitCir(i, r);
            out.insert(r.CirEx.GUID.text().toUpper(), QByteArray(reinterpret_cast<const char*>(&r), sizeof r));
        }
        for (int i = 1; i <= Doc().Tableaux().Count(); ++i) {
            TRecTab t{};
            Doc().LitTab(i, t);
            out.insert(t.TabEx.GUID.text().toUpper(), QByteArray(reinterpret_cast<const char*>(&t), sizeof t));
        }
        return out;
    }
    void takeBase()
    {
        exportWith(textModel);
        for (int f = 0; f < 2; ++f) {
            baseExport[f] = platform::test_support::FileBytes(path(f, false));
            baseText[f] = CsvRows(platform::fromCp1252(baseExport[f]));
        }
        exported(baseBook);
        baseStored = stored();
        for (int f = 0; f < 2; ++f)
            for (int r = 1; r < baseBook[f].size(); ++r) {
                names.ids[f] << baseBook[f][r].value(0);
                (f == 0 ? names.boards : names.circuits) << baseBook[f][r].value(f == 0 ? 1 : 2);
            }
        for (const QString& s : ProjectRecordsOf(Doc()).Supplies)
            names.supplies << s;
    }

    struct TRun {
        QStringList problems;
        TImportAsks asks;
        bool threw = false;
    };
    TRun import(const TCase& c)
    {
        Doc().LogDial()->Clear();
        TRun out;
        std::optional<TImpExpModel> m = models->ModelNamed(c.deleting ? (c.workbook ? bookDeleting : textDeleting)
                                                                      : (c.workbook ? bookModel : textModel));
        if (!m)
            return out;
        TProjectExchange project(Doc());
        const TDocState state = Doc().DocState();
        if (c.atOpening)
            Doc().SetDocState(tsInitialize);
        project.BeginLog(QStringLiteral("Importation effectuée le : %s"));
        TImportByModel run(project, *models, QStringLiteral("FRA"));
        run.ShowMessage = [&out](const QString& m) { out.problems << m; };
        try {
            run.Execute(*m);
        } catch (const std::exception& e) {
            out.threw = true;
            out.problems << QString::fromUtf8(e.what());
        }
        Doc().SetDocState(state);
        out.problems << run.Problems;
        out.asks = run.Asks();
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
    // The saved projects read back so far, and at most.
    int readBacks = 0;
    static constexpr int kReadBacks = 4;

    void writeCase(const TCase& c);
    // The failures of one case; empty when it holds.
    QStringList runCase(const TCase& c);
};

void ImportFuzz::writeCase(const TCase& c)
{
    std::mt19937 rng(kSeed ^ std::uint32_t(c.number));
    for (int file = 0; file < 2; ++file) {
        TFuzzFile f;
        f.rows = c.workbook ? baseBook[file] : baseText[file];
        for (const TColumn& col : columns[file])
            f.numbers.push_back(col.rule == TRule::Number || col.rule == TRule::Code || col.rule == TRule::BoardMode);
        for (const TDamage& d : c.damages)
            if (d.file == file) {
                f.damaged[{d.row, d.column}] = d;
                f.rows[d.row + 1][d.column] = d.meant;
            }
        QFile::remove(path(file, !c.workbook));
        if (!c.workbook) {
            ASSERT_TRUE(platform::test_support::WriteFileBytes(path(file, false), CsvBytes(f, c.encoding)));
            continue;
        }
        const TBookParts parts = BookParts(f, rng, c.sharedTexts);
        std::vector<std::pair<QString, QString>> entries = {
            {QStringLiteral("[Content_Types].xml"), QStringLiteral("<?xml version=\"1.0\"?><Types/>")},
            {QStringLiteral("xl/workbook.xml"),
             QStringLiteral("<?xml version=\"1.0\"?><workbook><sheets><sheet name=\"Feuil1\"/></sheets></workbook>")},
            {QStringLiteral("xl/worksheets/sheet1.xml"), parts.sheet}};
        if (!parts.shared.isEmpty())
            entries.push_back({QStringLiteral("xl/sharedStrings.xml"), parts.shared});
        zipped(path(file, true), entries);
    }
}

QStringList ImportFuzz::runCase(const TCase& c)
{
    QStringList failures;
    const auto fail = [&failures](const QString& why) { failures << why; };
    writeCase(c);
    const TProjectRecords before = ProjectRecordsOf(Doc());
    const int steps = Doc().FProjectUndo->Journal().Count();
    const TRun run = import(c);
    if (run.threw)
        fail(QStringLiteral("the import threw: ") + run.problems.join(QLatin1Char('\n')));
    // The rule held again, whatever the import's own check said.
    const TProjectRecords after = ProjectRecordsOf(Doc());
    for (const TRecordBreak& b : CheckImportedProject(before, after, run.asks))
        fail(QStringLiteral("the project does not hold against itself: %1 %2 %3").arg(CheckedKindName(b.Kind), b.Name, b.Why));
    if (after.Records.size() != before.Records.size())
        fail(QStringLiteral("%1 records before the import, %2 after").arg(before.Records.size()).arg(after.Records.size()));

    const QString fileNames[2] = {QStringLiteral("T_TAB"), QStringLiteral("T_CI")};
    const TSaid said = ReadSaid(run.problems, fields, fileNames);
    for (const QString& p : said.unplaced)
        fail(QStringLiteral("a line that names no row, field, file or record: ") + p);
    QList<QStringList> now[2];
    exported(now);
    const QMap<QString, QByteArray> storedNow = stored();
    if (said.refusedWhole) {
        QByteArray bytes[2];
        exportedText(bytes);
        for (int f = 0; f < 2; ++f)
            if (bytes[f] != baseExport[f])
                fail(QStringLiteral("refused whole, yet the %1' export differs").arg(fileNames[f]));
        if (storedNow != baseStored)
            fail(QStringLiteral("refused whole, yet a record is stored otherwise"));
    }

    // The names of boards and circuits before and after, by identifier.
    QMap<QString, QString> nameBefore[2], nameAfter[2];
    QMap<QString, int> rowAfter[2];
    for (int f = 0; f < 2; ++f) {
        const int ref = f == 0 ? 1 : 2;
        for (int r = 1; r < baseBook[f].size(); ++r)
            nameBefore[f].insert(baseBook[f][r].value(0).toUpper(), baseBook[f][r].value(ref));
        for (int r = 1; r < now[f].size(); ++r) {
            nameAfter[f].insert(now[f][r].value(0).toUpper(), now[f][r].value(ref));
            rowAfter[f].insert(now[f][r].value(0).toUpper(), r);
        }
    }
    // A name as the record it names holds it after the run.
    const auto named = [&](TRule rule, const QString& text) {
        const QString t = text.trimmed();
        if (t.isEmpty() || rule == TRule::Busbar)
            return t;
        const int f = rule == TRule::Board ? 0 : 1;
        for (auto it = nameBefore[f].cbegin(); it != nameBefore[f].cend(); ++it)
            if (SameRecordName(it.value(), t))
                return nameAfter[f].value(it.key(), it.value());
        for (const QString& a : nameAfter[f])
            if (SameRecordName(a, t))
                return a;
        if (rule == TRule::Feeder)
            for (const QString& s : names.supplies)
                if (SameRecordName(s, t))
                    return s;
        return t;
    };

    for (int f = 0; f < 2; ++f) {
        const QList<QStringList>& base = c.workbook ? baseBook[f] : baseText[f];
        std::vector<const TDamage*> damages;
        for (const TDamage& d : c.damages)
            if (d.file == f)
                damages.push_back(&d);
        const bool broken = std::any_of(damages.begin(), damages.end(), [&](const TDamage* d) { return d->breaks && !c.workbook; });
        if (broken && run.problems.isEmpty())
            fail(QStringLiteral("a row that does not hold the model's columns, and nothing said"));
        // The cells each row means.
        QList<QStringList> meant = base;
        for (const TDamage* d : damages)
            meant[d->row + 1][d->column] = d->meant;
        // Each record's expected cells: by default as it was.
        QMap<QString, QStringList> expected;
        QMap<QString, int> claimedBy;
        // By record: the cells its row gives, and whether a line may have
        // refused that row (each cell then as the row gives it or as it was).
        QMap<QString, QVector<bool>> fromFile;
        QSet<QString> either;
        for (int r = 1; r < baseBook[f].size(); ++r)
            expected.insert(baseBook[f][r].value(0).toUpper(), baseBook[f][r]);
        const bool byGuid = !meant.value(1).value(0).trimmed().isEmpty();
        for (int r = 1; r < meant.size() && !broken && !said.refusedWhole; ++r) {
            const int line = r + 1;
            if (said.rowRefused(f, line))
                continue;
            const QStringList& row = meant[r];
            // The record the row names: by its identifier, else by its reference.
            QString target;
            const QString id = row.value(0).trimmed().toUpper();
            if (byGuid && !id.isEmpty() && expected.contains(id))
                target = id;
            for (int b = 1; target.isEmpty() && b < baseBook[f].size(); ++b) {
                const QStringList& was = baseBook[f][b];
                if (f == 0 ? SameRecordName(was.value(1), row.value(1))
                           : SameRecordName(was.value(2), row.value(2)) && SameRecordName(was.value(1), row.value(1)))
                    target = was.value(0).toUpper();
            }
            // A board fed by the normal supply is its main board, under any
            // name; a circuit feeding a distribution is that one's feeder.
            for (int b = 1; target.isEmpty() && b < baseBook[f].size(); ++b) {
                const QStringList& was = baseBook[f][b];
                const int receiver = row.value(6).trimmed().toInt();
                if (f == 0 && !names.supplies.isEmpty() && SameRecordName(row.value(2), names.supplies.first()) &&
                    SameRecordName(was.value(2), names.supplies.first()))
                    target = was.value(0).toUpper();
                if (f == 1 && (receiver == 6 || receiver == 7 || receiver == 9) && !row.value(8).trimmed().isEmpty() &&
                    SameRecordName(was.value(8), row.value(8)))
                    target = was.value(0).toUpper();
            }
            // A row a line may have refused may name none, or one named before.
            const bool maybe = said.rowsMaybeRefused.count({f, line}) > 0;
            if (maybe && (target.isEmpty() || claimedBy.contains(target)))
                continue;
            if (target.isEmpty()) {
                fail(QStringLiteral("%1 line %2 names no record, yet is not refused").arg(fileNames[f]).arg(line));
                continue;
            }
            if (claimedBy.contains(target)) {
                fail(QStringLiteral("%1 line %2 names the record of line %3 again, yet is not refused")
                         .arg(fileNames[f])
                         .arg(line)
                         .arg(claimedBy.value(target)));
                continue;
            }
            claimedBy.insert(target, line);
            if (maybe)
                either.insert(target);
            QStringList& cells = expected[target];
            QVector<bool>& given = fromFile[target];
            given.fill(false, int(columns[f].size()));
            for (int col = 1; col < int(columns[f].size()); ++col) {
                const QString& field = columns[f][size_t(col)].field;
                if (const auto l = said.limited.find({f, line, field.toUpper()}); l != said.limited.end()) {
                    cells[col] = l->second;
                } else if (!said.fieldRefused(f, line, field)) {
                    cells[col] = row.value(col);
                    given[col] = true;
                }
            }
        }
        // Every record reads as expected.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QStringList& was = baseBook[f][std::max(1, int(std::find_if(baseBook[f].begin(), baseBook[f].end(),
                                                                   [&](const QStringList& r) { return r.value(0).toUpper() == it.key(); }) -
                                                      baseBook[f].begin()))];
            if (!rowAfter[f].contains(it.key())) {
                fail(QStringLiteral("the record %1 of %2 is gone").arg(was.value(f == 0 ? 1 : 2), fileNames[f]));
                continue;
            }
            const QStringList& is = now[f][rowAfter[f].value(it.key())];
            for (int col = 1; col < int(columns[f].size()); ++col) {
                const TColumn& column = columns[f][size_t(col)];
                const QString want = it.value().value(col);
                const QString got = is.value(col);
                const bool given = fromFile.value(it.key()).value(col);
                const auto reads = [&](const QString& as, bool written) {
                    // A record's own reference is taken as written, or kept
                    // when the file names it as it is; a name of another
                    // record is taken as that record is named after the run,
                    // or kept as the field held it when that is the same
                    // name; a board's mode is the one its feeders give it.
                    switch (column.rule) {
                    case TRule::OwnName:
                        return got == as.trimmed() || (SameRecordName(as, was.value(col)) && got == was.value(col));
                    case TRule::Board:
                    case TRule::Feeder:
                    case TRule::Busbar:
                        return got == named(column.rule, as) ||
                               (SameRecordName(got, named(column.rule, as)) && got == was.value(col));
                    case TRule::BoardMode: {
                        const int mode = is.value(3).trimmed().isEmpty() ? 1 : is.value(2).trimmed().isEmpty() ? 3 : 2;
                        return got == QString::number(mode) && (!written || SameValue(column, as, got));
                    }
                    default: return written ? SameValue(column, as, got) : got == as || SameValue(column, as, got);
                    }
                };
                const bool same = reads(want, given) || (either.contains(it.key()) && reads(was.value(col), false));
                if (!same)
                    fail(QStringLiteral("%1 %2 field %3: the file means '%4', the project holds '%5' (before '%6')")
                             .arg(fileNames[f], was.value(f == 0 ? 1 : 2), column.field, Shown(want), Shown(got),
                                  Shown(was.value(col))));
            }
            // A record whose every cell reads as before is stored as before.
            if (is.mid(0, int(columns[f].size())) == was.mid(0, int(columns[f].size())) &&
                storedNow.value(it.key()) != baseStored.value(it.key()))
                fail(QStringLiteral("%1 %2 reads as before but is stored otherwise").arg(fileNames[f], was.value(f == 0 ? 1 : 2)));
        }
        // A cell no field takes is refused.
        for (const TDamage* d : damages) {
            const int line = d->row + 2;
            if (d->refuse && !broken && !said.refusedWhole && !said.fieldRefused(f, line, columns[f][size_t(d->column)].field) &&
                !said.rowsMaybeRefused.count({f, line}))
                fail(QStringLiteral("%1 line %2 field %3: '%4' is no value of the field, yet no line refuses it")
                         .arg(fileNames[f])
                         .arg(line)
                         .arg(columns[f][size_t(d->column)].field, Shown(d->meant)));
        }
    }

    // A project the batch would save (an import at the opening that said
    // nothing and changed something) reads back whole, without a repair.
    bool changed = false;
    for (int f = 0; f < 2; ++f)
        changed = changed || now[f] != baseBook[f];
    if (c.atOpening && run.problems.isEmpty() && changed && readBacks < kReadBacks) {
        ++readBacks;
        const std::unique_ptr<TMDIChild> again = SavedAndReadAgain();
        if (!again->RecordRepairs().isEmpty() || !again->RecordLosses().isEmpty())
            fail(QStringLiteral("the project saved after the import is repaired as it is read: ") +
                 (again->RecordRepairs() + again->RecordLosses()).join(QStringLiteral("; ")));
        if (again->OpeningTreeDamaged())
            fail(QStringLiteral("the project saved after the import has a damaged tree"));
        if (again->Circuits().Count() != Doc().Circuits().Count() || again->Tableaux().Count() != Doc().Tableaux().Count())
            fail(QStringLiteral("the project saved after the import reads back with other records"));
        // The save ended the undo steps: the sample again.
        reopen();
        if (stored() != baseStored)
            fail(QStringLiteral("the sample opened again is not the one the cases start from"));
        if (!failures.isEmpty())
            failures << QStringLiteral("the run said:\n    ") + run.problems.join(QStringLiteral("\n    "));
        return failures;
    }
    // One undo gives the project back.
    const int added = Doc().FProjectUndo->Journal().Count() - steps;
    if (added > 0)
        Doc().FProjectUndo->Journal().Undo(added);
    if (stored() != baseStored)
        fail(QStringLiteral("the undo does not give the project back"));
    if (!failures.isEmpty())
        failures << QStringLiteral("the run said:\n    ") + run.problems.join(QStringLiteral("\n    "));
    return failures;
}

} // namespace

TEST_F(ImportFuzz, EveryRowIsTakenAsWrittenOrRefusedAtItsRowAndFieldAndTheProjectHolds)
{
    const auto restore = ShippedManufacturerFiles();
    takeBase();
    ASSERT_EQ(baseBook[0].size(), 3) << "the sample's two boards";
    ASSERT_EQ(baseBook[1].size(), 8) << "the sample's seven circuits";
    ASSERT_EQ(baseText[1].size(), 8);
    const int count = CaseCount(columns);
    const QByteArray only = qgetenv("FERLAN_IMPORT_FUZZ_CASE");
    int failed = 0;
    for (int n = 0; n < count; ++n) {
        if (!only.isEmpty() && n != only.toInt())
            continue;
        const TCase c = MakeCase(n, kSeed, columns, baseText, baseBook, names);
        const QStringList failures = runCase(c);
        if (failures.isEmpty())
            continue;
        ADD_FAILURE() << c.describe(columns).toStdString() << "\n" << failures.join(QLatin1Char('\n')).toStdString();
        if (++failed >= 10)
            break;
        // A case that left the project otherwise: the next starts from the sample again.
        if (stored() != baseStored)
            break;
    }
}
