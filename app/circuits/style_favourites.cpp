// The favourite styles: the ten receiver styles, then the user styles of the
// favourites table (of the project's configuration database, else of the
// program's field-label database) that the style file still holds.
#include "catalogues/print_module.h"
#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

namespace fer {

namespace {

const QString kFavourites = QStringLiteral("StylesFavoris");
const QString kSelect = QStringLiteral("SELECT * FROM StylesFavoris ORDER BY [Position];");

// Copies the program's favourites table into the project's configuration database.
void CopyFavourites(platform::SqlConnection& program, const QString& projectDb)
{
    // The project's file goes in as a bound value, the table by its fixed name.
    program.attach(projectDb, QStringLiteral("prj"), false);
    try {
        program.execute(QStringLiteral("CREATE TABLE prj.StylesFavoris AS SELECT * FROM main.StylesFavoris;"));
    } catch (...) {
        program.detach(QStringLiteral("prj"));
        throw;
    }
    program.detach(QStringLiteral("prj"));
}

} // namespace

std::function<platform::SqlConnection*()> TStyleDef::FavouritesDatabase;

void TStyleDef::SetStylesFavoris()
{
    FStylesFavoris.clear();
    FHaveStylesFavoris = true;
    try {
        platform::SqlConnection* program = FavouritesDatabase ? FavouritesDatabase() : nullptr;
        if (!program && PrintModule1())
            program = &PrintModule1()->TranslateDataBase;
        platform::SqlConnection* source = program;
        if (FCurDoc && FCurDoc->DB_CFG) {
            source = FCurDoc->DB_CFG;
            if (!source->tableExists(kFavourites)) {
                if (!program)
                    throw EFerError(QStringLiteral("StylesFavoris"));
                CopyFavourites(*program, source->databaseName());
            }
        }
        if (!source)
            throw EFerError(QStringLiteral("StylesFavoris"));
        platform::SqlRecordset rs = source->select(kSelect);
        QString list = ReceiverStyleNames(false) + QLatin1Char('\t');
        const QString perso = StylesPerso();
        for (; !rs.eof(); rs.next()) {
            const QString name = rs.asString(QStringLiteral("StyleName"));
            if (StName2NoAbs(name, perso, true) > 0)
                list += name + QLatin1Char('\t');
        }
        FStylesFavoris = fer::BuiltInStyleName(11, false) + QLatin1Char('\t') + list;
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()));
    }
}

void TStyleDef::ResetStylesFavoris()
{
    FStylesFavoris.clear();
    FHaveStylesFavoris = false;
}

const QString& TStyleDef::StylesFavoris()
{
    if (!FHaveStylesFavoris)
        SetStylesFavoris();
    return FStylesFavoris;
}

} // namespace fer
