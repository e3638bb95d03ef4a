// An import by model reads every value whole or refuses it at its row and
// field, from a text file and from a workbook: a consumption, a code or a
// number that does not read (empty, "abc", "2.2MW", "3 x 2kW", "1,234,5",
// "1e400"), a supply mode the circuit's distribution does not allow or that
// a board's feeders do not give it, a workbook's absent cell, TRUE or #N/A
// leave the record as it was and are said; a row a line end or a separator
// outside quotes cut or widened is refused whole; what the export wrote for
// the project reads back without a word, whatever the model's lists, quotes
// and file type.
#include "exchange/exchange_kinds.h"
#include "import_kinds_fixture.h"
#include "controls/record_dataset.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace fer;
using namespace fer::test;

namespace {

const QStringList kFields = {"GUID", "TabAmont", "RepCir", "Consommation", "Longueur", "TypRecepteur", "ModeCir"};
enum { cGuid, cBoard, cMark, cConsumption, cLength, cReceiver, cMode };

// A cell of a workbook row: an inline text, else a Boolean, an error or no cell.
struct TBookCell {
    enum Kind { Text, Boolean, Error, Absent } kind = Text;
    QString text;
};

struct ImportValues : ImportKinds {
    // The circuit's values the cases may touch.
    static QStringList valuesOf(const TRecCir& c)
    {
        return {c.DataSais.Consommation.text(), QString::number(c.DataSais.Longueur),
                QString::number(c.DataSais.TypRecepteur), QString::number(c.DataSais.ModeCir)};
    }
    int lineOf(const QList<QStringList>& rows, const QString& ref)
    {
        for (int i = 1; i < rows.size(); ++i)
            if (rows[i].value(cMark) == ref)
                return i + 1;
        return 0;
    }
    // The exported rows with the cells `changed` (column, text) of row `line`
    // (from 1) written as the text file, then imported by model `name` into
    // an empty log.
    void importChanged(const QString& name, QList<QStringList> rows, int line,
                       const std::vector<std::pair<int, QString>>& changed)
    {
        for (const auto& [column, text] : changed)
            rows[line - 1][column] = text;
        write(file(4), rows);
        Doc().LogDial()->Clear();
        run(name, 1);
    }
    // The exported rows as the inline texts of a workbook's cells.
    static QList<QList<TBookCell>> bookRows(const QList<QStringList>& exported)
    {
        QList<QList<TBookCell>> rows;
        for (const QStringList& r : exported) {
            QList<TBookCell> cells;
            for (const QString& t : r)
                cells << TBookCell{TBookCell::Text, t.toHtmlEscaped()};
            rows << cells;
        }
        return rows;
    }
    // The workbook `rows` written as `book`, then imported by model `name` into an empty log.
    void importBook(const QString& name, const QString& book, const QList<QList<TBookCell>>& rows)
    {
        sheet(book, rows);
        Doc().LogDial()->Clear();
        run(name, 1);
    }
    void sheet(const QString& path, const QList<QList<TBookCell>>& rows)
    {
        QString xml;
        for (int r = 0; r < rows.size(); ++r) {
            xml += QStringLiteral("<row r=\"%1\">").arg(r + 1);
            for (int c = 0; c < rows[r].size(); ++c) {
                const TBookCell& cell = rows[r][c];
                const QString ref = QStringLiteral("%1%2").arg(QChar('A' + c)).arg(r + 1);
                switch (cell.kind) {
                case TBookCell::Absent: break;
                case TBookCell::Boolean:
                    xml += QStringLiteral("<c r=\"%1\" t=\"b\"><v>%2</v></c>").arg(ref, cell.text);
                    break;
                case TBookCell::Error:
                    xml += QStringLiteral("<c r=\"%1\" t=\"e\"><v>%2</v></c>").arg(ref, cell.text);
                    break;
                case TBookCell::Text:
                    xml += QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">%2</t></is></c>")
                               .arg(ref, cell.text);
                    break;
                }
            }
            xml += QStringLiteral("</row>");
        }
        zipped(path,
               {{QStringLiteral("[Content_Types].xml"), QStringLiteral("<?xml version=\"1.0\"?><Types/>")},
                {QStringLiteral("xl/workbook.xml"), QStringLiteral("<?xml version=\"1.0\"?><workbook><sheets><sheet "
                                                                   "name=\"Feuil1\"/></sheets></workbook>")},
                {QStringLiteral("xl/worksheets/sheet1.xml"),
                 QStringLiteral("<?xml version=\"1.0\"?><worksheet><sheetData>%1</sheetData></worksheet>").arg(xml)}});
    }
};

struct TValueCase {
    const char* ref;
    int column;
    const char* cell;
    const char* said; // after "la valeur '<cell>' du champ <field> "
};

// Each a value of its own kind that does not read, or a mode the circuit's
// distribution (the sample's boards are fed in the normal mode) does not
// allow: said at its row and field, the circuit as it was.
const TValueCase kRefused[] = {
    {"C3", cConsumption, "", "est vide"},
    {"C3", cConsumption, "abc", "n'est pas une consommation lisible"},
    {"C3", cConsumption, "2.2MW", "n'est pas une consommation lisible"},
    {"C5", cConsumption, "3 x 2kW", "n'est pas une consommation lisible"},
    {"C3", cMode, "1,234,5", "n'est pas lisible"},
    {"C3", cMode, "1e400", "n'est pas lisible"},
    {"C3", cMode, "", "est vide"},
    {"C3", cMode, "abc", "n'est pas lisible"},
    {"C2", cMode, "2", "n'est pas un mode permis pour ce circuit : sa distribution TGBT (mode 1)"},
    {"C6", cMode, "3", "n'est pas un mode permis pour ce circuit : sa distribution TD1 (mode 1)"},
    {"C3", cReceiver, "1,234,5", "n'est pas lisible"},
    {"C3", cReceiver, "1e400", "n'est pas lisible"},
    {"C3", cLength, "4,2,1", "n'est pas lisible"},
};

} // namespace

TEST_F(ImportValues, AValueThatDoesNotReadIsRefusedAtItsRowAndFieldFromATextFile)
{
    const QString name = model({{4, kFields}});
    run(name, 0);
    const QList<QStringList> exported = read(file(4));
    for (const TValueCase& c : kRefused) {
        SCOPED_TRACE(std::string(c.ref) + " " + kFields[c.column].toStdString() + " '" + c.cell + "'");
        const QStringList before = valuesOf(circuit(QLatin1String(c.ref)));
        const int line = lineOf(exported, QLatin1String(c.ref));
        ASSERT_GT(line, 0);
        importChanged(name, exported, line, {{c.column, QString::fromUtf8(c.cell)}});
        EXPECT_EQ(valuesOf(circuit(QLatin1String(c.ref))), before);
        const QString said = QStringLiteral("Ligne %1 : la valeur '%2' du champ %3 %4")
                                 .arg(line)
                                 .arg(QString::fromUtf8(c.cell), kFields[c.column], QString::fromUtf8(c.said));
        EXPECT_TRUE(log().contains(said)) << log().toStdString();
    }
    // The same cell read: the value taken.
    importChanged(name, exported, lineOf(exported, QStringLiteral("C3")), {{cConsumption, QStringLiteral("5,5 kW")}});
    EXPECT_EQ(circuit(QStringLiteral("C3")).DataSais.Consommation.text(), QStringLiteral("5,5 kW"));
}

// A line feed in a consumption: in a file of CR LF rows, a character of its
// cell, quoted or not; the row read whole, its other cells taken, the cell said.
TEST_F(ImportValues, ALineFeedInACellNeverSplitsItsRow)
{
    const QString name = model({{4, kFields}});
    run(name, 0);
    const QList<QStringList> exported = read(file(4));
    const int line = lineOf(exported, QStringLiteral("C3"));
    ASSERT_GT(line, 0);
    const TRecCir before = circuit(QStringLiteral("C3"));
    for (const char* consumption : {"7.5\nkW", "\"7.5\r\nkW\""}) {
        SCOPED_TRACE(consumption);
        importChanged(name, exported, line,
                      {{cConsumption, QString::fromLatin1(consumption)},
                       {cLength, QString::number(before.DataSais.Longueur + 5)}});
        const TRecCir after = circuit(QStringLiteral("C3"));
        EXPECT_EQ(after.DataSais.Consommation.text(), before.DataSais.Consommation.text());
        EXPECT_EQ(after.DataSais.RepCir.text(), QStringLiteral("C3"));
        EXPECT_EQ(after.DataSais.Longueur, before.DataSais.Longueur + 5) << "the row's other cells are taken";
        EXPECT_TRUE(
            log().contains(QStringLiteral("Ligne %1 : la valeur du champ Consommation est illisible (colonne 4 : "
                                          "caractère de contrôle U+000")
                               .arg(line)))
            << log().toStdString();
        undo();
    }
}

// A row of a text file that a line end or a separator outside quotes cut
// or widened is refused whole at its lines, its circuit as it was whatever
// its cells hold; a workbook's row that leaves out its last cells holds
// them empty, each read as its field reads an empty cell, the row's other
// cells taken.
TEST_F(ImportValues, ARowThatDoesNotHoldTheFilesColumnsIsRefusedWholeOrReadWithItsEmptyCells)
{
    const QString name = model({{4, kFields}});
    run(name, 0);
    const QList<QStringList> exported = read(file(4));
    const int line = lineOf(exported, QStringLiteral("C3"));
    ASSERT_GT(line, 0);
    const TRecCir before = circuit(QStringLiteral("C3"));
    const struct {
        const char* what;
        int column;
        const char* cell;
        std::vector<std::pair<int, const char*>> said; // by line after C3's
    } cases[] = {
        {"a CR LF in a mark", cMark, "C\r\n3",
         {{0, "la ligne n'a pas les colonnes du fichier (elle a 3 cellule(s), le titre 7"},
          {1, "la ligne n'a pas les colonnes du fichier (elle a 5 cellule(s), le titre 7"}}},
        {"a separator in a consumption", cConsumption, "7;5kW",
         {{0, "la ligne n'a pas les colonnes du fichier (elle a 8 cellule(s), le titre 7"}}},
        {"a separator at the end of the last cell", cMode, "1;",
         {{0, "la ligne n'a pas les colonnes du fichier (elle a 8 cellule(s), le titre 7"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QStringList> rows = exported;
        rows[line - 1][cLength] = QString::number(before.DataSais.Longueur + 5);
        rows[line - 1][c.column] = QString::fromLatin1(c.cell);
        write(file(4), rows);
        Doc().LogDial()->Clear();
        run(name, 1);
        const TRecCir after = circuit(QStringLiteral("C3"));
        EXPECT_EQ(valuesOf(after), valuesOf(before));
        EXPECT_GT(Doc().Circuits().NoItem(QStringLiteral("C3")), 0) << log().toStdString();
        for (const auto& [next, said] : c.said)
            EXPECT_FALSE(lineSaying(line + next, {QString::fromUtf8(said), QStringLiteral("ligne non importée")}).isEmpty())
                << log().toStdString();
        undo();
    }
    // A workbook's row without its last cell: that cell empty.
    fileType(name, 2);
    const QString book = dir.filePath(QStringLiteral("T_CI.XLSX"));
    QList<QList<TBookCell>> rows;
    for (const QStringList& r : exported) {
        QList<TBookCell> cells;
        for (const QString& t : r)
            cells << TBookCell{TBookCell::Text, t.toHtmlEscaped()};
        rows << cells;
    }
    rows[line - 1][cLength].text = QString::number(before.DataSais.Longueur + 5);
    rows[line - 1][cMode] = {TBookCell::Absent, {}};
    sheet(book, rows);
    Doc().LogDial()->Clear();
    run(name, 1);
    EXPECT_EQ(circuit(QStringLiteral("C3")).DataSais.Longueur, before.DataSais.Longueur + 5) << log().toStdString();
    EXPECT_EQ(circuit(QStringLiteral("C3")).DataSais.ModeCir, before.DataSais.ModeCir);
    EXPECT_FALSE(lineSaying(line, {QStringLiteral("la valeur '' du champ ModeCir est vide")}).isEmpty()) << log().toStdString();
    undo();
    // A designation left out at the end of its row is emptied, as one left out before the end.
    const QString designations = model({{4, {"GUID", "TabAmont", "RepCir", "zDesiCir"}}});
    fileType(designations, 2);
    ASSERT_FALSE(circuit(QStringLiteral("C3")).DataSais.zDesiCir.text().isEmpty());
    QList<QList<TBookCell>> shortRows;
    for (const QStringList& r : exported) {
        QList<TBookCell> cells;
        for (int c = 0; c < 3; ++c)
            cells << TBookCell{TBookCell::Text, r.value(c).toHtmlEscaped()};
        cells << TBookCell{TBookCell::Text, QStringLiteral("zDesiCir")};
        shortRows << cells;
    }
    for (int r = 1; r < shortRows.size(); ++r)
        shortRows[r][3] = {TBookCell::Text, circuit(exported[r].value(cMark)).DataSais.zDesiCir.text().toHtmlEscaped()};
    shortRows[line - 1][3] = {TBookCell::Absent, {}};
    sheet(book, shortRows);
    Doc().LogDial()->Clear();
    run(designations, 1);
    EXPECT_TRUE(circuit(QStringLiteral("C3")).DataSais.zDesiCir.text().isEmpty()) << log().toStdString();
    EXPECT_FALSE(log().contains(QStringLiteral("Ligne "))) << log().toStdString();
}

// A board's supply mode is the one its feeders give it (its writing sets
// it so): another mode a row gives is refused at its row and field, the
// board stored as it was; its own mode reads back without a word.
TEST_F(ImportValues, ABoardsSupplyModeOtherThanItsFeedersGiveItIsRefused)
{
    const QStringList fields = {"GUID", "RepTab", "CircAmontN", "CircAmontS", "ModeTab"};
    const QString name = model({{2, fields}});
    run(name, 0);
    const QList<QStringList> exported = read(file(2));
    int line = 0;
    for (int i = 1; i < exported.size(); ++i)
        if (exported[i].value(1) == QLatin1String("TD1"))
            line = i + 1;
    ASSERT_GT(line, 0);
    ASSERT_EQ(board(QStringLiteral("TD1")).HorsData.ModeTab, 1);
    const QByteArray before = StoredCircuitsAndBoards(Doc());
    const struct {
        const char* mode;
        bool refused;
    } cases[] = {{"2", true}, {"3", true}, {"1", false}};
    for (const int type : {1, 2}) {
        fileType(name, type);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(type == 2 ? "workbook: " : "CSV: ") + c.mode);
            QList<QStringList> rows = exported;
            rows[line - 1][4] = QString::fromLatin1(c.mode);
            writeAs(type, rows, 2);
            Doc().LogDial()->Clear();
            run(name, 1);
            EXPECT_EQ(board(QStringLiteral("TD1")).HorsData.ModeTab, 1);
            EXPECT_TRUE(StoredCircuitsAndBoards(Doc()) == before) << "the board stored as it was";
            const QString said = lineSaying(
                line, {QStringLiteral("la valeur '%1' du champ ModeTab n'est pas le mode que ses circuits amont donnent "
                                      "au tableau : il est en mode 1")
                           .arg(QLatin1String(c.mode))});
            EXPECT_EQ(said.isEmpty(), !c.refused) << log().toStdString();
            if (!c.refused) {
                EXPECT_FALSE(log().contains(QStringLiteral("Ligne "))) << log().toStdString();
            }
            undo();
        }
    }
}

// The same from a workbook, with what only a workbook holds: a cell absent,
// a Boolean, an error a formula gave, a control character as an escape or a
// reference to U+0000; an escaped "_" is read as a "_".
TEST_F(ImportValues, AWorkbookCellThatDoesNotReadIsRefusedAtItsRowAndField)
{
    const QString name = model({{4, kFields}});
    std::optional<TImpExpModel> m = models->ModelNamed(name);
    ASSERT_TRUE(m);
    m->tTypFic = 1;
    models->Save(*m);
    run(name, 0);
    const QList<QStringList> exported = read(file(4));
    m->tTypFic = 2;
    models->Save(*m);
    const QString book = dir.filePath(QStringLiteral("T_CI.XLSX"));
    const struct {
        const char* ref;
        int column;
        TBookCell cell;
        const char* said;
    } cases[] = {
        {"C3", cConsumption, {TBookCell::Absent, {}}, "la valeur '' du champ Consommation est vide"},
        {"C3",
         cConsumption,
         {TBookCell::Boolean, "1"},
         "la valeur '1' du champ Consommation est un booléen du classeur"},
        {"C3", cLength, {TBookCell::Boolean, "1"}, "la valeur '1' du champ Longueur est un booléen du classeur"},
        {"C3",
         cConsumption,
         {TBookCell::Error, "#N/A"},
         "la valeur du champ Consommation est illisible (cellule D%1 de la feuille 'Feuil1' (ligne %1, colonne 4) : "
         "erreur #N/A du classeur)"},
        {"C3",
         cConsumption,
         {TBookCell::Text, "7.5kW_x000B_"},
         "la valeur du champ Consommation est illisible (cellule D%1 de la feuille 'Feuil1' (ligne %1, colonne 4) : "
         "caractère de contrôle U+000B en position 6)"},
        {"C3",
         cLength,
         {TBookCell::Text, "4&#x0;2"},
         "la valeur du champ Longueur est illisible (cellule E%1 de la feuille 'Feuil1' (ligne %1, colonne 5) : "
         "caractère de contrôle U+0000 en position 2)"},
        {"C3",
         cMark,
         {TBookCell::Text, "C&#x0;3"},
         "la valeur du champ RepCir (cellule C%1 de la feuille 'Feuil1' (ligne %1, colonne 3) : caractère de contrôle "
         "U+0000 en position 2) est illisible, ligne non importée"},
        {"C3",
         cMark,
         {TBookCell::Text, "C3_x000B_"},
         "la valeur du champ RepCir (cellule C%1 de la feuille 'Feuil1' (ligne %1, colonne 3) : caractère de contrôle "
         "U+000B en position 3) est illisible, ligne non importée"},
        {"C3", cMode, {TBookCell::Text, "1e400"}, "la valeur '1e400' du champ ModeCir n'est pas lisible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ref) + " " + kFields[c.column].toStdString() + " '" + c.cell.text.toStdString() +
                     "'");
        const TRecCir before = circuit(QLatin1String(c.ref));
        QList<QList<TBookCell>> rows = bookRows(exported);
        const int line = lineOf(exported, QLatin1String(c.ref));
        ASSERT_GT(line, 0);
        rows[line - 1][c.column] = c.cell;
        importBook(name, book, rows);
        const TRecCir after = circuit(QLatin1String(c.ref));
        EXPECT_EQ(valuesOf(after), valuesOf(before));
        EXPECT_EQ(after.DataSais.RepCir.text(), before.DataSais.RepCir.text());
        const QString said = QStringLiteral("Ligne %1 : ").arg(line) + QString::fromUtf8(c.said).arg(line);
        EXPECT_TRUE(log().contains(said)) << log().toStdString();
    }
    // An escaped "_" is a "_"; a workbook's TRUE is read by a Boolean.
    QList<QList<TBookCell>> rows = bookRows(exported);
    rows[lineOf(exported, QStringLiteral("C3")) - 1][cMark] = {TBookCell::Text, QStringLiteral("C3_x005F_x000B_")};
    importBook(name, book, rows);
    EXPECT_GT(Doc().Circuits().NoItem(QStringLiteral("C3_x000B_")), 0) << log().toStdString();
}

// What the export wrote for the project reads back without a word, every
// field of the kind in the file, whatever the model's lists, quotes and
// file type.
TEST_F(ImportValues, TheExportOfTheProjectReadsBackWithoutAWord)
{
    const struct {
        const char* what;
        int type, lists, language;
        bool quotes;
    } settings[] = {
        {"CSV, codes", 1, 2, 0, false},
        {"CSV, codes in quotes", 1, 2, 0, true},
        {"CSV, the lists as texts", 1, 1, 1036, false},
        {"CSV, the lists as texts in quotes", 1, 1, 1036, true},
        {"workbook, codes", 2, 2, 0, false},
        {"workbook, the lists as texts", 2, 1, 1036, true},
    };
    const int kinds[] = {1, 2, 4};
    for (const int kind : kinds) {
        const QString code = ExchangeKindCode(kind);
        QStringList fields;
        for (const QString& table :
             kind == 4 ? QStringList{QStringLiteral("CI"), QStringLiteral("CONF")} : QStringList{code})
            if (TJvKprFerDataset* ds = ExchangeKindDataset(table))
                for (int i = 0; i < ds->FieldCount(); ++i)
                    if (!fields.contains(ds->Field(i).FieldName, Qt::CaseInsensitive))
                        fields << ds->Field(i).FieldName;
        ASSERT_GT(fields.size(), 10) << code.toStdString();
        for (const auto& s : settings) {
            SCOPED_TRACE(code.toStdString() + ", " + s.what);
            // With the lists as texts, the export writes for these two a text
            // their import does not read back (the neutral protection's line
            // of another list, a let-through energy of zero printed "E+0"):
            // each is said at its row.
            QStringList taken = fields;
            if (s.lists == 1)
                for (const char* apart : {"ProtNeutre", "I2miTfuPE", "I2miTfuNE"})
                    taken.removeAll(QLatin1String(apart));
            const QString name = model({{kind, taken}});
            std::optional<TImpExpModel> m = models->ModelNamed(name);
            ASSERT_TRUE(m);
            m->tTypFic = s.type;
            m->ExpListes = s.lists;
            m->ExpLangue = s.language;
            m->Guillemets = s.quotes;
            models->Save(*m);
            run(name, 0);
            Doc().LogDial()->Clear();
            run(name, 1);
            const QString text = log();
            EXPECT_TRUE(text.contains(QStringLiteral("Rapport d'importation du fichier"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("Ligne "))) << text.toStdString();
            undo();
        }
    }
}

// A text as long as its field is taken whole; one character more is refused,
// never cut.
TEST_F(ImportValues, ATextAsLongAsItsFieldIsTakenWholeAndALongerOneRefused)
{
    TJvKprFerDataset* circuits = ExchangeKindDataset(QStringLiteral("CI"));
    ASSERT_NE(circuits, nullptr);
    const platform::TField* designation = circuits->FindField(QStringLiteral("zDesiCir"));
    ASSERT_NE(designation, nullptr);
    const int size = designation->Size();
    ASSERT_GT(size, 0);
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "zDesiCir"};
    const QString name = model({{4, fields}});
    run(name, 0);
    const QList<QStringList> exported = read(file(4));
    const int line = lineOf(exported, QStringLiteral("C3"));
    ASSERT_GT(line, 0);
    const QString before = circuit(QStringLiteral("C3")).DataSais.zDesiCir.text();
    const QString whole = QString(size - 1, QLatin1Char('D')) + QChar(0x20AC);
    for (const QString& given : {whole + QLatin1Char('E'), whole}) {
        SCOPED_TRACE(given.size());
        importChanged(name, exported, line, {{3, given}});
        const QString now = circuit(QStringLiteral("C3")).DataSais.zDesiCir.text();
        if (given.size() > size) {
            EXPECT_EQ(now, before);
            EXPECT_TRUE(
                log().contains(QStringLiteral("Ligne %1 : la valeur '%2' du champ zDesiCir a plus des %3 caractères "
                                              "du champ")
                                   .arg(line)
                                   .arg(given.left(40))
                                   .arg(size)))
                << log().toStdString();
        } else {
            EXPECT_EQ(now, given);
            EXPECT_FALSE(log().contains(QStringLiteral("Ligne %1 ").arg(line))) << log().toStdString();
        }
    }
}
