// Writes the symbol library Pravelo.bib (tables BIBLIOT and BIBLIOTSYS) and
// the protection tables PROTECT.PTC and PROTECT.NCO from the readable sources
// of data/symbols: each symbol's drawing (an SVG) is rendered as a metafile,
// its field codes named by field ("@CI {Cable}") written with the field's
// number, and stored with its id, GUID and meaning; the symbols are then read
// back by the program's own library to check the file.
#include "catalogues/field_numbers.h"
#include "controls/record_dataset_definitions.h"
#include "platform/sql/sql_connection.h"
#include "symbols/symbol_catalogue.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbols.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>

using namespace fer;

namespace {

int Fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

// "{Name}" after a table signature becomes the field's number in that table's dataset.
bool ResolveFieldNames(QByteArray& svg, QString& error)
{
    static const QRegularExpression code(QStringLiteral("@(CI|CONF) \\{([A-Za-z0-9_]+)\\}"));
    QString text = QString::fromUtf8(svg);
    QRegularExpressionMatch m;
    while ((m = code.match(text)).hasMatch()) {
        const QString dataset = m.captured(1) == QLatin1String("CI") ? QStringLiteral("FerCirs") : QStringLiteral("CirConf");
        const auto ds = CreateRecordDataset(dataset);
        const int number = ds ? FieldNameToChpNum(m.captured(2), *ds) : 0;
        if (number <= 0) {
            error = QStringLiteral("no field %1 in %2").arg(m.captured(2), dataset);
            return false;
        }
        text.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("@%1 %2").arg(m.captured(1)).arg(number));
    }
    svg = text.toUtf8();
    return true;
}

bool WriteTable(platform::SqlConnection& db, const QString& table, const std::vector<TSymbolCatalogueRow>& rows,
                const QString& svgDir, QString& error)
{
    db.execute(QStringLiteral("CREATE TABLE %1 (GUID TEXT, NAME TEXT, BMP BLOB, FUNC INTEGER, GENRE INTEGER, "
                              "CONTINUITE INTEGER, COMPLEMENT INTEGER, CODE TEXT, DATE_CREATION TEXT, "
                              "DATE_MODIF TEXT, COMMENT VARCHAR(50))")
                   .arg(table));
    // One fixed date: the library of a build does not change when nothing in its sources did.
    const QString date = QStringLiteral("2026-01-01T00:00:00.000");
    for (const TSymbolCatalogueRow& r : rows) {
        QFile f(QDir(svgDir).filePath(r.drawing));
        if (!f.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("%1: drawing %2 missing").arg(r.id).arg(r.drawing);
            return false;
        }
        QByteArray svg = f.readAll();
        if (!ResolveFieldNames(svg, error))
            return false;
        const QByteArray emf = RenderSvgSymbol(svg, error);
        if (!error.isEmpty())
            return false;
        db.execute(QStringLiteral("INSERT INTO %1 (GUID, NAME, BMP, FUNC, GENRE, CONTINUITE, COMPLEMENT, CODE, "
                                  "DATE_CREATION, DATE_MODIF, COMMENT) VALUES (?, ?, ?, ?, ?, ?, ?, '', ?, ?, ?)")
                       .arg(table),
                   {r.guid, QString::number(r.id), emf.isEmpty() ? QVariant() : QVariant(emf), r.function, r.kind,
                    r.continuity, r.complement, date, date, r.comment});
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return Fail(QStringLiteral("usage: make_symbol_library <data/symbols folder> <Config folder>"));
    const QDir source(QString::fromLocal8Bit(argv[1]));
    const QDir config(QString::fromLocal8Bit(argv[2]));
    QString error;
    const auto symbols = ReadSymbolCatalogue(source.filePath(QStringLiteral("symbols.csv")), error);
    if (!error.isEmpty())
        return Fail(error);
    const auto system = ReadSymbolCatalogue(source.filePath(QStringLiteral("system_symbols.csv")), error);
    if (!error.isEmpty())
        return Fail(error);
    const TProtectionSources protect = ReadProtectionSources(source.filePath(QStringLiteral("protect.csv")), error);
    if (!error.isEmpty())
        return Fail(error);

    const QString bib = config.filePath(QStringLiteral("Pravelo.bib"));
    QFile::remove(bib);
    {
        platform::SqlConnection db(bib);
        db.setCreateIfMissing(true);
        db.open();
        db.beginTransaction();
        const QString svgDir = source.filePath(QStringLiteral("svg"));
        if (!WriteTable(db, QStringLiteral("BIBLIOT"), symbols, svgDir, error) ||
            !WriteTable(db, QStringLiteral("BIBLIOTSYS"), system, svgDir, error)) {
            db.rollback();
            db.close();
            QFile::remove(bib);
            return Fail(error);
        }
        db.commit();
    }
    if (!WriteProtectionTable(config.filePath(QStringLiteral("PROTECT.PTC")), protect.ptc) ||
        !WriteProtectionTable(config.filePath(QStringLiteral("PROTECT.NCO")), protect.nco))
        return Fail(QStringLiteral("cannot write the protection tables"));

    // Read back by the library: every symbol is found by its id.
    platform::SqlConnection check(bib);
    TSymboles lib;
    lib.FDataBaseName = bib;
    lib.SetDataBase(&check);
    lib.Open();
    if (lib.Count() != int(symbols.size()))
        return Fail(QStringLiteral("Pravelo.bib: %1 symbols read back of %2").arg(lib.Count()).arg(symbols.size()));
    for (const TSymbolCatalogueRow& r : symbols)
        if (lib.GetSymb(uint8_t(r.id)).FGUID != r.guid)
            return Fail(QStringLiteral("Pravelo.bib: symbol %1 not read back").arg(r.id));
    return 0;
}
