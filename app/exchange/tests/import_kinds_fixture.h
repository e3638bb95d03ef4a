/*
 * Runs exchange models on the shipped sample project and shows what they did to it. A test asks
 * for a model, exports with it, reads the file as rows, changes cells, writes the rows back and
 * imports; the record readers and the log helpers then give the outcome. The kind number ties the
 * steps together, because both the model and the path helper derive the file's name from it. SetUp
 * has to install the layout host and the printed forms before a model is run, and TearDown lets go
 * of the models before the data module they were built on.
 */
#pragma once
// The fixture of the import by model tests on the shipped sample: CSV models
// "Essai ..." of the kinds and fields asked, run from the import/export
// dialog (0 export, 1 import), the kinds' files read and written as rows,
// the project's records read back, and one kind's round trip.
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "document/source_data.h"
#include "exchange/exchange_history.h"
#include "exchange/forms/import_form.h"
#include "exchange/impexp_models.h"
#include "folios/exchange_printed_text.h"
#include "platform/rtl/cp1252.h"
#include "platform/testing/zipped_texts.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/project_exchange.h"
#include "projectwindow/project_layout_import.h"
#include "projectwindow/project_undo.h"
#include "services/folders.h"
#include "sample_window_fixture.h"
#include "shipped_data_module.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace fer::test {

struct ImportKinds : SampleWindowTest {
    std::unique_ptr<TShippedDataModule> module;
    // Built on the translation database of `module`, so it has to go first. TearDown does that,
    // and declaring it after `module` gives the same order when the fixture is simply destroyed.
    std::unique_ptr<TImpExpModels> models;
    // The shipped manufacturer files, until the guard returned goes.
    struct TRepBaseRestore {
        QString base;
        ~TRepBaseRestore() { Folders().SetRepBase(base); }
    };
    // The caller must keep the result in a local for as long as it needs these files: the
    // destructor puts the old folder back, so a discarded result would undo the change at once.
    static TRepBaseRestore ShippedManufacturerFiles()
    {
        TRepBaseRestore restore{Folders().RepBase()};
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"));
        return restore;
    }
    void SetUp() override
    {
        SampleWindowTest::SetUp();
        module = std::make_unique<TShippedDataModule>(QStringLiteral("FRA"));
        models = std::make_unique<TImpExpModels>(module->module.TranslateDataBase, QStringLiteral("FRA"));
        // A message from the models marks the running test as failed but does not stop it.
        models->Report = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        InstallLayoutImportHost();
        // The printed forms of the fields, as the program installs them.
        InstallExchangePrintedText();
    }
    void TearDown() override
    {
        ExchangePrintedText = {};
        models.reset();
        module.reset();
        SampleWindowTest::TearDown();
    }
    // A CSV model "Essai <codes>" exchanging the kinds with their fields, export and import.
    QString model(const std::vector<std::pair<int, QStringList>>& kinds, bool creation = false, bool deletion = false)
    {
        // The name spells out the whole request, so the same arguments lead to the same model:
        // kind 4 with GUID and RepCir and creation allowed gives "Essai 4:GUID,RepCir C".
        QString name = QStringLiteral("Essai");
        for (const auto& k : kinds)
            name += QLatin1Char(' ') + QString::number(k.first) + QLatin1Char(':') + k.second.join(QLatin1Char(','));
        if (creation)
            name += QStringLiteral(" C");
        if (deletion)
            name += QStringLiteral(" S");
        // An existing model comes back as it was last saved, including a file type or another
        // option a test has changed on it since.
        if (models->ModelNamed(name))
            return name;
        const std::optional<int> id = models->Create(name);
        EXPECT_TRUE(id);
        std::optional<TImpExpModel> m = models->Model(*id);
        EXPECT_TRUE(m);
        m->tTypFic = 1;
        m->tExport = 2;
        // The exported file starts with a row of field names. roundTrip compares it with the
        // fields asked, and the tests start at row 1 to skip it.
        m->ExpTitre = true;
        m->ExpListes = 2;
        m->Creation = creation;
        m->Suppression = deletion;
        // Indexed by the kind, 0 to 7. file() holds the same table, and the two must stay alike or
        // a test would read another file than the one the model writes.
        static const char* const codes[] = {"ETD", "GEN", "TAB", "KAN", "CI", "CHE", "PAR", "ASI"};
        for (const auto& k : kinds) {
            m->Kinds[size_t(k.first)] = true;
            m->FileNames[size_t(k.first)] = QStringLiteral("T_%1").arg(QLatin1String(codes[k.first]));
            models->SetFields(*id, QLatin1String(codes[k.first]), k.second);
        }
        // `m` is a copy of the model, so what was set on it above counts from here on. The field
        // lists went in separately, through the model's id.
        models->Save(*m);
        return name;
    }
    QString file(int kind)
    {
        static const char* const codes[] = {"ETD", "GEN", "TAB", "KAN", "CI", "CHE", "PAR", "ASI"};
        return dir.filePath(QStringLiteral("T_%1.CSV").arg(QLatin1String(codes[kind])));
    }
    // Runs the model: 0 export, 1 import.
    void run(const QString& name, int operation)
    {
        RunExchangeModel(Doc(), name, operation);
    }
    QList<QStringList> read(const QString& path)
    {
        QFile f(path);
        QList<QStringList> rows;
        if (!f.open(QIODevice::ReadOnly))
            return rows;
        // Blank lines are dropped, so row i is line i + 1 of the file as long as it has none. A
        // file that cannot be opened gives no rows, hence the size checks in the callers.
        const QStringList lines = platform::fromCp1252(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // Empty cells are kept, so a column number is the field's place in the model's list.
        for (const QString& l : lines)
            rows << l.split(QLatin1Char(';'));
        return rows;
    }
    void write(const QString& path, const QList<QStringList>& rows)
    {
        QFile f(path);
        // A fatal assertion leaves this helper only; the calling test goes on after it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QStringList lines;
        for (const QStringList& r : rows)
            lines << r.join(QLatin1Char(';'));
        f.write(platform::toCp1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    // The rows as the first sheet "Feuil1" of a workbook, every cell an
    // inline text (a control character as its character reference).
    void workbook(const QString& path, const QList<QStringList>& rows)
    {
        QString sheet;
        for (int r = 0; r < rows.size(); ++r) {
            sheet += QStringLiteral("<row r=\"%1\">").arg(r + 1);
            for (int c = 0; c < rows[r].size(); ++c) {
                QString text;
                // Escaped one character at a time, since XML text cannot hold most control
                // characters as they are: U+0001 becomes a hexadecimal character reference, an
                // ampersand its entity.
                for (const QChar ch : rows[r][c])
                    text += ch.unicode() < 0x20 || (ch.unicode() >= 0x7F && ch.unicode() < 0xA0)
                                ? QStringLiteral("&#x%1;").arg(ch.unicode(), 0, 16)
                                : QString(ch).toHtmlEscaped();
                // One letter names the column, so a row can have at most 26 cells; the third cell
                // of the second row is C2. The text is filled in last, so a percent sign followed
                // by a digit in it is not taken for a place marker.
                sheet += QStringLiteral("<c r=\"%1%2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">%3</t></is></c>")
                             .arg(QChar('A' + c))
                             .arg(r + 1)
                             .arg(text);
            }
            sheet += QStringLiteral("</row>");
        }
        zipped(path, {{QStringLiteral("[Content_Types].xml"), QStringLiteral("<?xml version=\"1.0\"?><Types/>")},
                      {QStringLiteral("xl/workbook.xml"), QStringLiteral("<?xml version=\"1.0\"?><workbook><sheets><sheet "
                                                                         "name=\"Feuil1\"/></sheets></workbook>")},
                      {QStringLiteral("xl/worksheets/sheet1.xml"),
                       QStringLiteral("<?xml version=\"1.0\"?><worksheet><sheetData>%1</sheetData></worksheet>").arg(sheet)}});
    }
    // A zip archive (a workbook) of the entries and their texts.
    void zipped(const QString& path, const std::vector<std::pair<QString, QString>>& entries)
    {
        ASSERT_TRUE(platform::test_support::WriteZipOfTexts(path, entries));
    }

    // The model's file as CSV (1) or as a workbook (2).
    void fileType(const QString& name, int type)
    {
        std::optional<TImpExpModel> m = models->ModelNamed(name);
        ASSERT_TRUE(m);
        m->tTypFic = type;
        models->Save(*m);
    }
    void writeAs(int type, const QList<QStringList>& rows, int kind = 4)
    {
        // The workbook takes the CSV file's stem, T_CI.XLSX for kind 4. The model must be set to
        // the same type through fileType.
        if (type == 2)
            workbook(QString(file(kind)).replace(QStringLiteral(".CSV"), QStringLiteral(".XLSX")), rows);
        else
            write(file(kind), rows);
    }
    // The line of the report that begins with "Ligne <line> : " and holds every
    // fragment; empty when none.
    QString lineSaying(int line, const QStringList& fragments)
    {
        const QString start = QStringLiteral("Ligne %1 : ").arg(line);
        for (const QString& l : Doc().LogDial()->Lines()) {
            if (!l.contains(start))
                continue;
            bool all = true;
            for (const QString& f : fragments)
                all = all && l.contains(f);
            if (all)
                return l;
        }
        return QString();
    }
    bool saysLine(int line) { return log().contains(QStringLiteral("Ligne %1 : ").arg(line)); }
    void undo() { Doc().FProjectUndo->Journal().Undo(1); }
    QString log() { return Doc().LogDial()->Lines().join(QLatin1Char('\n')); }

    TRecTab board(const QString& ref)
    {
        // Item numbers start at 1. An unknown reference gives a record of zeros, so a test that
        // needs the board to be absent asks NoItem instead.
        TRecTab t{};
        const int i = Doc().Tableaux().NoItem(ref);
        if (i > 0)
            Doc().LitTab(i, t);
        return t;
    }
    TRecCir circuit(const QString& ref)
    {
        TRecCir c{};
        Doc().LitCir(ref, c);
        return c;
    }
    template <typename R>
    bool listRecord(uint8_t tRec, const std::function<bool(const R&)>& take, R& out)
    {
        // R must be the record type that tRec stands for, as nothing here checks the pair. `out`
        // is left alone when no record suits.
        TRecordStore store(Doc());
        TAfrListItems* list = store.ListOfRecType(tRec);
        for (int i = 1; list && i <= list->Count(); ++i) {
            R r{};
            if (store.ReadRecord(*list, i, &r) && take(r)) {
                out = r;
                return true;
            }
        }
        return false;
    }
    int count(uint8_t tRec)
    {
        TRecordStore store(Doc());
        TAfrListItems* list = store.ListOfRecType(tRec);
        // -1 tells a missing list from an empty one.
        return list ? list->Count() : -1;
    }

    // One kind's round trip: the export's cell of column `column` in the row
    // whose column `keyColumn` holds `key` (the first data row when empty) set
    // to `value`, imported: `get` reads `value`; one undo: the old value.
    struct Trip {
        const char* what;
        int kind;
        QStringList fields;
        int keyColumn;
        const char* key;
        int column;
        // Both the text put in the cell and the text `get` must give afterwards, so it has to be
        // in the form `get` prints, such as "0,85" with its comma.
        const char* value;
        std::function<QString(ImportKinds&)> get;
    };
    void roundTrip(const Trip& t)
    {
        SCOPED_TRACE(t.what);
        const QString name = model({{t.kind, t.fields}});
        run(name, 0);
        QList<QStringList> rows = read(file(t.kind));
        ASSERT_GE(rows.size(), 2) << "nothing exported";
        EXPECT_EQ(rows[0], t.fields);
        int row = 1;
        if (*t.key)
            while (row < rows.size() && rows[row].value(t.keyColumn) != QLatin1String(t.key))
                ++row;
        ASSERT_LT(row, rows.size()) << "no row " << t.key;
        const QString before = t.get(*this);
        // If the project already held the value, an import that did nothing would pass.
        ASSERT_NE(before, QLatin1String(t.value));
        rows[row][t.column] = QString::fromUtf8(t.value);
        write(file(t.kind), rows);
        // Counted after the export, so that the one entry more expected below is the import's.
        const size_t entries = TGestionExchangeHistory::Of(&Doc()).Entries().size();
        run(name, 1);
        EXPECT_EQ(t.get(*this), QString::fromUtf8(t.value));
        EXPECT_TRUE(log().contains(QStringLiteral("Eléments importés dans les")));
        std::vector<TExchangeHistory> journal = TGestionExchangeHistory::Of(&Doc()).Entries();
        ASSERT_EQ(journal.size(), entries + 1);
        EXPECT_EQ(journal.back().IOType, TIOType::ioImportText);
        undo();
        EXPECT_EQ(t.get(*this), before);
        // Undoing keeps the import's entry in the history and marks it as cancelled.
        EXPECT_TRUE(TGestionExchangeHistory::Of(&Doc()).Entries().back().IOCanceled);
    }
};

} // namespace fer::test
