/*
 * Fills model records for printing from the configuration database, where a model is a Document
 * row, a label per language and a settings row whose table depends on its kind. The loading,
 * searching and listing functions lead to ReadDocumentModel, which reads the row, then the
 * settings of its kind, then the title, and last the project's own settings. The database holds
 * stored model types while the records carry kind codes, so a type is converted at each crossing.
 * Reads go through openProgramDatabase, which uses the thread's read scope when there is one.
 * StoreColumnWidths and DeleteDocElements are the functions here that write.
 */
#include "print/documents/document_model.h"
#include "print/documents/logfont_blob.h"
#include "print/documents/table_document_kinds.h"

#include "catalogues/field_numbers.h"
#include "catalogues/print_module.h"
#include "catalogues/record_dataset_module.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/message_dialogs.h"
#include "platform/rtl/ini_file.h"
#include "platform/sql/sql_connection.h"
#include "services/folders.h"
#include "services/main_window_services.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

namespace fer {

namespace {

Q_LOGGING_CATEGORY(lcModels, "ferlan.documentmodels")

QString& databaseOverride()
{
    // Built at the first call, so it can be used before the other globals of the program are
    // initialised. Empty means no override.
    static QString name;
    return name;
}

// The low ten bits of a Windows language id hold the primary language, so the regional part is
// ignored: 0x0409 and 0x0809 both give 0x09, hence ENG. French, 0x040C, has no case of its own and
// takes the default like every other language.
QString defaultLanguageExt(int lcid)
{
    switch (lcid & 0x3ff) {
    case 0x09:
        return QStringLiteral("ENG");
    case 0x07:
        return QStringLiteral("DEU");
    case 0x0a:
        return QStringLiteral("ESP");
    case 0x10:
        return QStringLiteral("ITA");
    default:
        return QStringLiteral("FRA");
    }
}

// The first dataset whose signature matches, whatever the case, decides; later ones with the same
// signature are not asked. 0 means that no dataset matched, and the column reader takes a number
// below 1 as not found.
int defaultFieldNumber(const QString& signature, const QString& fieldName)
{
    for (TJvKprFerDataset* ds : PrintModuleRecordDatasets())
        if (ds->Signature.compare(signature, Qt::CaseInsensitive) == 0)
            return FieldNameToChpNum(fieldName, *ds);
    return 0;
}

void showError(const QString& message) { ShowMessageEx(message); }

// Without a print module the language goes into the queries as it was given.
QString transposed(const QString& language)
{
    TPrintModule1* module = PrintModule1();
    return module ? module->TransposeLanguage(language) : language;
}

// The fallback stands for a column the table lacks and for a NULL alike, so that tables with fewer
// columns can still be read. A text that is no number gives 0, not the fallback.
int intOf(const platform::SqlRecordset& rs, const char* column, int fallback = 0)
{
    const QString name = QString::fromLatin1(column);
    if (!rs.hasField(name) || rs.isNull(name))
        return fallback;
    return rs.value(name).toInt();
}

// Any number other than 0 counts as true, -1 included.
bool boolOf(const platform::SqlRecordset& rs, const char* column, bool fallback = false)
{
    return intOf(rs, column, fallback ? 1 : 0) != 0;
}

QByteArray blobOf(const platform::SqlRecordset& rs, const char* column)
{
    const QString name = QString::fromLatin1(column);
    if (!rs.hasField(name) || rs.isNull(name))
        return QByteArray();
    return rs.value(name).toByteArray();
}

// A negative maxLength means no cut; 0 would give an empty text.
QString textOf(const platform::SqlRecordset& rs, const char* column, int maxLength = -1)
{
    const QString name = QString::fromLatin1(column);
    if (!rs.hasField(name) || rs.isNull(name))
        return QString();
    const QString s = rs.value(name).toString();
    return maxLength >= 0 ? s.left(maxLength) : s;
}

// Item `index` (0-based) of a comma list; empty beyond the list.
QString commaItem(const QString& list, int index)
{
    const QStringList items = list.split(QLatin1Char(','));
    return index >= 0 && index < items.size() ? items[index].trimmed() : QString();
}

// Params is copied out before the reset and put back after it, because assigning a fresh record
// would wipe it.
void clearDocModel(TModeleDoc& model)
{
    const TDocParam params = model.Params;
    model = TModeleDoc{};
    // The table parameters are kept: the caller may have put them there.
    model.Params = params;
    // Both callers set -1 straight afterwards, their mark for a model not found.
    model.IdxModel = 0;
}

// Needs ModelType, as a kind code, and the whole Signature to be set already. The settings row
// comes first because it decides which signature the columns are looked up with. A model without a
// settings row still gets its columns, with the parameters the record already had.
void readTableParams(platform::SqlConnection& c, TModeleDoc& model, int idDocument)
{
    const int category = ModelTypeToCategory(model.ModelType);
    QString paramTable, fieldTable;
    GetDocParamTables(category, paramTable, fieldTable);
    if (paramTable.isEmpty())
        return;
    platform::SqlRecordset p = c.select(
        QStringLiteral("SELECT * FROM %1 WHERE IDDoc=?").arg(platform::QuoteIdentifier(paramTable)), {idDocument});
    // A reference into the record: the values the caller left there serve as fallbacks for the
    // three line types below. The other fields fall back to 0 or false, ShowColHeaders to true.
    TDocParam& d = model.Params;
    if (!p.isEmpty()) {
        d.TypBord = uint8_t(intOf(p, "TypBord", d.TypBord));
        d.TypVLine = uint8_t(intOf(p, "TypVLine", d.TypVLine));
        d.TypHLine = uint8_t(intOf(p, "TypHLine", d.TypHLine));
        d.ClBord = uint32_t(intOf(p, "ClBord"));
        d.ClVLine = uint32_t(intOf(p, "ClVLine"));
        d.ClHLine = uint32_t(intOf(p, "ClHLine"));
        d.Selection = uint8_t(intOf(p, "Selection"));
        d.ShowColHeaders = boolOf(p, "ShowColHeaders", true);
        d.ShowRowHeaders = boolOf(p, "ShowRowHeaders");
        d.HCentre = boolOf(p, "HCentre");
        d.VCentre = boolOf(p, "VCentre");
        d.PagesByCols = boolOf(p, "PagesByCols");
        d.bStretchToFit = boolOf(p, "bStretchToFit");
        d.SeparateurTable = uint8_t(intOf(p, "SeparateurTable"));
        d.ChpSeparateur = uint8_t(intOf(p, "ChpSeparateur"));
        d.TitreTable = boolOf(p, "TitreTable");
        d.UserRowHeader = boolOf(p, "UserRowHeader");
        d.FontCellsColor = uint32_t(intOf(p, "FontCellsColor"));
        d.FontHeaderColor = uint32_t(intOf(p, "FontHeaderColor"));
        // The fonts: LOGFONTW blobs. One that cannot be read leaves its font
        // unset (the printer's default), and the header its colour too.
        if (const auto header = LogFontFromBlob(blobOf(p, "FontHeader"))) {
            d.FontHeaderName = header->FaceName;
            d.FontHeaderSize = LogFontPoints(*header);
            // LOGFONT weights run from 0 to 1000: 400 is normal and 700 bold, so the limit of 600
            // makes semi-bold print as bold.
            d.FontHeaderBold = header->Weight >= 600;
        } else {
            d.FontHeaderColor = 0;
        }
        if (const auto cells = LogFontFromBlob(blobOf(p, "FontCells"))) {
            d.FontCellsName = cells->FaceName;
            d.FontCellsSize = LogFontPoints(*cells);
            d.FontCellsBold = cells->Weight >= 600;
        }
        d.TypeNomenclature = uint8_t(intOf(p, "TypeNomenclature"));
        d.TypeChemin = uint8_t(intOf(p, "TypeCheminement"));
        d.TypePrix = uint8_t(intOf(p, "TypePrix"));
        d.TypeCumul = uint8_t(intOf(p, "TypeCumul"));
        model.TypeChemin = d.TypeChemin;
    }
    // For these three kinds the signature read from the database is a comma list, and the type
    // stored with the parameters picks one item by position: with "NC,NP,NK" and type 2 it becomes
    // "NK". A type beyond the list leaves it empty. This must come before the columns, which copy
    // the result.
    if (model.ModelType == 13)
        model.Signature = commaItem(model.Signature, d.TypeNomenclature);
    else if (model.ModelType == 14)
        model.Signature = commaItem(model.Signature, d.TypePrix);
    else if (model.ModelType == 17)
        model.Signature = commaItem(model.Signature, d.TypeChemin);
    if (fieldTable.isEmpty())
        return;
    // The columns have no position of their own in this query: the rowid gives their order, so
    // rows have to be inserted in the order in which they print.
    platform::SqlRecordset f = c.select(QStringLiteral("SELECT GlobalFieldName, ColWidth FROM %1 WHERE IDDoc=? "
                                                       "ORDER BY rowid")
                                            .arg(platform::QuoteIdentifier(fieldTable)),
                                        {idDocument});
    if (f.isEmpty())
        return;
    const int rows = f.rowCount();
    if (rows > kMaxChamps && DocModelLog)
        DocModelLog(QStringLiteral("Modèle %1 : %2 colonnes, les %3 premières sont imprimées")
                        .arg(idDocument)
                        .arg(rows)
                        .arg(kMaxChamps));
    const int count = std::min(rows, kMaxChamps);
    // Entry 0 holds only the count and the columns start at entry 1: three rows give LstChp[0].No
    // = 3 and entries 1 to 3. The array therefore needs kMaxChamps + 1 entries.
    model.LstChp[0].No = count;
    const QString signature = model.Signature.left(4);
    for (int n = 1; n <= count; ++n, f.next()) {
        TUnChamp& e = model.LstChp[n];
        e.TableSig = signature;
        e.GlobalName = textOf(f, "GlobalFieldName", 50);
        // Without a lookup hook the number is 0, which sends a CI or GEN column through the second
        // lookup as well.
        e.No = DocModelFieldNumber ? DocModelFieldNumber(e.TableSig, e.GlobalName) : 0;
        e.WidthCol = int16_t(intOf(f, "ColWidth"));
        if (e.No < 1 && (e.TableSig.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0 ||
                         e.TableSig.compare(QLatin1String("GEN"), Qt::CaseInsensitive) == 0)) {
            // A circuit column that only the compliance part holds, a supply
            // column of its HV network.
            const bool circuit = e.TableSig.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0;
            // Only this column changes table; the model's signature stays. Whatever the second
            // lookup returns is kept, even a number below 1.
            e.TableSig = circuit ? QStringLiteral("CONF") : QStringLiteral("SHT");
            e.No = DocModelFieldNumber ? DocModelFieldNumber(e.TableSig, e.GlobalName) : 0;
        }
    }
}

// The file settings of a model in a dossier; false when the table holds none.
bool readFileParams(platform::SqlConnection& c, TModeleDoc& model, int idDocument, int idDossier)
{
    // The row is found by model and dossier together, so the same model can have another file in
    // each dossier. The functions that search or list by kind pass dossier 0.
    platform::SqlRecordset p =
        c.select(QStringLiteral("SELECT * FROM ParamFichier WHERE IDDoc=? AND IDDossier=?"), {idDocument, idDossier});
    if (p.isEmpty())
        return false;
    // A column the table lacks (a project's table holds fewer) keeps what the record has.
    const auto has = [&p](const char* column) { return p.hasField(QString::fromLatin1(column)); };
    // The test is on the column and not on its value: a column that is present but NULL still
    // overwrites the record, with false, 0 or an empty text.
    if (has("AllwaysImpPgFichier"))
        model.AllwaysImpPg = boolOf(p, "AllwaysImpPgFichier");
    if (has("RevisionIndex"))
        model.RevisionIndex = textOf(p, "RevisionIndex", 4);
    if (has("CheminFic") || has("NomFic")) {
        QString path = textOf(p, "CheminFic");
        // A separator is added only where the folder lacks one: "C:\docs" and "a.txt" give
        // "C:\docs/a.txt". An empty folder gets none, otherwise a bare file name would turn into a
        // path from the root.
        if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
            path += QLatin1Char('/');
        model.Fichier = (path + textOf(p, "NomFic")).left(260);
    }
    if (has("Scale"))
        model.Scale = int16_t(intOf(p, "Scale"));
    if (has("wfFlags"))
        model.wfFlags = int16_t(intOf(p, "wfFlags"));
    if (has("NomGenerique"))
        model.NomGenerique = textOf(p, "NomGenerique", 260);
    if (has("Extension"))
        model.Extension = textOf(p, "Extension", 10);
    if (has("NomGeneriqueAppExterne"))
        model.NomGeneriqueAppExterne = textOf(p, "NomGeneriqueAppExterne", 260);
    if (has("ExtensionAppExterne"))
        model.ExtensionAppExterne = textOf(p, "ExtensionAppExterne", 10);
    if (has("DefiniAfr"))
        model.DefiniAfr = boolOf(p, "DefiniAfr");
    // Other kinds keep their TypeFav even when the table has the column.
    if (model.ModelType == 26 && has("TypeFav"))
        model.TypeFav = uint8_t(intOf(p, "TypeFav"));
    return true;
}

// The same six codes have category 2 in ModelTypeToCategory and reach readFileParams in
// readKindSettings. A new external-file kind has to be added in all three places.
bool isExternalFileKind(int kind)
{
    switch (kind) {
    case 11:
    case 12:
    case 26:
    case 27:
    case 28:
    case 29: return true;
    default: return false;
    }
}

// A project's own settings of an external-file model in a dossier replace the
// program's; its title then comes from the project's titles (NameDoc), the
// model's own when the project names none. False when the project has none.
bool readProjectFileParams(const TProjectDocument& doc, TModeleDoc& model, int idDocument, int idDossier,
                           const QString& langue)
{
    // The project's connection is only borrowed: it is neither opened nor closed here.
    platform::SqlConnection* cfg = doc.DB_CFG;
    if (!cfg || !cfg->isOpen() || !cfg->tableExists(QStringLiteral("ParamFichier")))
        return false;
    // Runs over a record that already holds the program's settings, so columns missing from the
    // project's table keep the program's values. Without a row for this model and dossier nothing
    // changes, and the project's title is not looked up either.
    if (!readFileParams(*cfg, model, idDocument, idDossier))
        return false;
    if (cfg->tableExists(QStringLiteral("NameDoc"))) {
        platform::SqlRecordset t = cfg->select(
            QStringLiteral("SELECT DisplayLabel FROM NameDoc WHERE IDDoc=? AND Langue=?"), {idDocument, langue});
        if (!t.isEmpty() && !textOf(t, "DisplayLabel").isEmpty())
            model.TitreDocument = textOf(t, "DisplayLabel");
    }
    return true;
}

void readKindSettings(platform::SqlConnection& c, TModeleDoc& model, int idDocument, int idDossier)
{
    // Kinds composed as tables are finished here and never reach the switch. For the others, a
    // missing settings row leaves the fields as the cleared record had them.
    if (IsTableCompositionKind(model.ModelType)) {
        readTableParams(c, model, idDocument);
        return;
    }
    switch (model.ModelType) {
    case 9: {
        platform::SqlRecordset p = c.select(QStringLiteral("SELECT * FROM ParamUnifGen WHERE IDDoc=?"), {idDocument});
        if (!p.isEmpty()) {
            model.HrzCenter = boolOf(p, "HrzCenter");
            model.VrtCenter = boolOf(p, "VrtCenter");
            model.EchelleImp = uint8_t(intOf(p, "EchelleImp"));
            model.Grille = boolOf(p, "Grille");
            model.Etiquettes = boolOf(p, "Etiquettes");
            model.DistParPage = boolOf(p, "DistribPage");
            model.ArboComplete = boolOf(p, "Complet");
            model.CircTerminaux = boolOf(p, "CirsTerminaux");
            // A missing or NULL UnifType means type 1; the other numbers of this row fall back to
            // 0.
            model.TypUGen = uint8_t(intOf(p, "UnifType", 1));
            model.RemplaceSymbRecepteur = boolOf(p, "RemplaceSymbRecepteur");
        }
        break;
    }
    case 10: {
        platform::SqlRecordset p = c.select(QStringLiteral("SELECT * FROM ParamUnifTab WHERE IDDoc=?"), {idDocument});
        if (!p.isEmpty()) {
            model.ImpTableauVide = boolOf(p, "ImpTableauVide");
            model.RemplaceSymbRecepteur = boolOf(p, "RemplaceSymbRecepteur");
            model.UnifShowSymbText = boolOf(p, "UnifShowSymbText");
            model.DisplayRefMarks = boolOf(p, "DisplayRefMarks");
            model.DisplayPhases = boolOf(p, "DisplayPhases");
            model.DisplayNbPoles = boolOf(p, "DisplayNbPoles");
            model.DisplayOtherInfo = boolOf(p, "DisplayOtherInfo");
            model.DisplayAuxiliaries = uint8_t(intOf(p, "DisplayAuxiliaries"));
            model.DrawContacts = uint8_t(intOf(p, "DrawContacts"));
        }
        break;
    }
    case 21:
    case 23:
    case 32: {
        platform::SqlRecordset p =
            c.select(QStringLiteral("SELECT * FROM ParamCourbesSel WHERE IDDoc=?"), {idDocument});
        if (!p.isEmpty())
            model.ImpCourbeVide = boolOf(p, "ImpCourbeVide");
        break;
    }
    case 11:
    case 12:
    case 26:
    case 27:
    case 28:
    case 29:
        // The result is not needed: without a row for this dossier the file fields stay as they
        // were cleared. This is the only branch that uses the dossier.
        readFileParams(c, model, idDocument, idDossier);
        break;
    default:
        break;
    }
}

// The outermost read scope alive on this thread, not owned. One pointer per thread keeps a shared
// connection from being used by two threads.
thread_local TDocumentModelReadScope* t_readScope = nullptr;

// The read-only connection of a read on the program database: the read
// scope's shared one, else `own`, opened here; none when the file is missing.
platform::SqlConnection* openProgramDatabase(platform::SqlConnection& own)
{
    const QString file = DocumentModelDatabase();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return nullptr;
    // The pointer returned may be `own` itself, so the caller has to keep `own` alive as long as
    // it uses the result. With a read scope, `own` stays closed.
    platform::SqlConnection* shared = TDocumentModelReadScope::Shared();
    platform::SqlConnection& c = shared ? *shared : own;
    // Within a read scope this is the usual way out after the first read. When the database name
    // has changed in the meantime, the connection is closed and opened again on the new file.
    if (c.isOpen() && c.databaseName() == file)
        return &c;
    c.close();
    c.setDatabaseName(file);
    // Set before the opening, so that reads cannot change the configuration.
    c.setMode(platform::TConnectMode::cmRead);
    c.open();
    return &c;
}

} // namespace

// The hooks below can be replaced or emptied: each call in this code tests its hook first. An
// empty language hook gives FRA, an empty field hook the number 0, and the message hooks then stay
// silent.
std::function<QString(int)> DocModelLanguageExt = defaultLanguageExt;
std::function<int(const QString&, const QString&)> DocModelFieldNumber = defaultFieldNumber;
std::function<void(const QString&)> DocModelShowError = showError;
// Asks for the module at each call, so a change of the current language takes effect at the next
// read.
std::function<QString()> DocModelFallbackLanguage = [] {
    TPrintModule1* module = PrintModule1();
    return module ? module->FCurrentLanguage : QStringLiteral("FRA");
};
std::function<void(const QString&)> DocModelLog = [](const QString& message) {
    qCWarning(lcModels).noquote() << message;
};

// Codes are the stored type plus one, with 18 to 20 left out: 16 gives 17, 17 gives 21 and 32
// gives 36. The argument is not range-checked.
int KindCodeOfModelType(int modelType)
{
    const int k = modelType + 1;
    return k > 17 ? k + 3 : k;
}

// The inverse of KindCodeOfModelType: 17 gives 16, 21 gives 17 and 36 gives 32. Codes 18 to 20 and
// everything outside 1 to 36 give -1, which callers must test before putting the result into a
// query.
int ModelTypeOfKindCode(int kind)
{
    if (kind >= 1 && kind <= 17)
        return kind - 1;
    if (kind >= 21 && kind <= 36)
        return kind - 4;
    return -1;
}

// Takes a kind code, not a stored type. The result selects the tables in GetDocParamTables, and -1
// means that the kind has none. Codes 13 and 17 share category 0 with the plain tables, so
// categories 3 and 5 are never returned here.
int ModelTypeToCategory(int kind)
{
    switch (kind) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 13:
    case 15:
    case 17:
    case 18:
    case 19:
    case 20:
    case 25:
    case 31:
    case 34:
        return 0;
    case 9:
        return 1;
    case 10:
        return 6;
    case 11:
    case 12:
    case 26:
    case 27:
    case 28:
    case 29:
        return 2;
    case 14:
        return 4;
    default:
        return -1;
    }
}

// Only the names that exist are assigned: an unknown category leaves both strings alone, and
// categories 1, 2 and 6 leave fieldTable alone. Callers must therefore pass empty strings and test
// them afterwards.
void GetDocParamTables(int category, QString& paramTable, QString& fieldTable)
{
    switch (category) {
    case 0:
        paramTable = QStringLiteral("ParamTableur");
        fieldTable = QStringLiteral("ChampsTableur");
        break;
    case 1:
        paramTable = QStringLiteral("ParamUnifGen");
        break;
    case 2:
        paramTable = QStringLiteral("ParamFichier");
        break;
    case 3:
        paramTable = QStringLiteral("ParamNomenclature");
        fieldTable = QStringLiteral("ChampsNomenclature");
        break;
    case 4:
        paramTable = QStringLiteral("ParamPrix");
        fieldTable = QStringLiteral("ChampsPrix");
        break;
    case 5:
        paramTable = QStringLiteral("ParamChemin");
        fieldTable = QStringLiteral("ChampsChemin");
        break;
    case 6:
        paramTable = QStringLiteral("ParamUnifTab");
        break;
    default:
        break;
    }
}

// Takes a kind code. In the lists of 13, 14 and 17 the position matters, because commaItem picks
// by index: in the list of 13, item 6 is "NA", and removing the repeated "NC" before it would
// shift it to 5.
QString ModelTypeToSignature(int kind)
{
    switch (kind) {
    case 3:
        return QStringLiteral("GEN");
    case 4:
        return QStringLiteral("CI");
    case 5:
    case 6:
        return QStringLiteral("TAB");
    case 7:
        return QStringLiteral("KAN");
    case 13:
        return QStringLiteral("NC,NP,NK,NR,NN,NC,NA,NC");
    case 14:
        return QStringLiteral("PC,PA,PP,PK,PR,PN");
    case 15:
        return QStringLiteral("BP");
    case 17:
        return QStringLiteral("CHE,CHC,CHI");
    case 25:
        return QStringLiteral("XCH");
    case 31:
        return QStringLiteral("ASI");
    case 34:
    case 35:
        return QStringLiteral("AFS");
    default:
        return QString();
    }
}

// Indexed by the stored type, from 0, and not by the kind code: "Nomenclature" is entry 12 while
// its kind code is 13. A name inserted in the middle would shift all those after it.
const QStringList& ModelTypeNames()
{
    static const QStringList names = QStringLiteral(
                                         "Page de garde\tListe des folios\tSources\tCircuits\tTableaux\tTransformateurs\t"
                                         "Canalisations préfabriquées\tFiches\tUnifilaire Général\tUnifilaire Tableau\t"
                                         "Fichier texte\tFichier image\tNomenclature\tPrix\tBilan de puissance\t"
                                         "Arbre des distributions\tCheminements\tSélectivité\tConformité\tCourbes I²t\t"
                                         "Fiche de fabrication armoire\tHistorique des échanges\tFace avant d'armoire\t"
                                         "Borniers\tSchéma de commande\tSchéma d'implantation\tSynoptique\tASI\t"
                                         "Sélectivité HT\tConformité HT\tEtude Arc Flash\tEtiquette AFS\tPertes Joule")
                                         .split(QLatin1Char('\t'));
    return names;
}

// Stored types again, not kind codes. 13 is always in the list and each feature switched off adds
// its own: with only ArcFlashActif false the result is "13,30,31".
QString GetModelTypesList(const TModelListSettings& s)
{
    QStringList codes{QStringLiteral("13")};
    if (!s.SelectiviteVisible)
        codes << QStringLiteral("17") << QStringLiteral("28");
    if (!s.CoordinationVisible)
        codes << QStringLiteral("19");
    if (!s.ArcFlashActif)
        codes << QStringLiteral("30") << QStringLiteral("31");
    if (!s.PertesJouleActif)
        codes << QStringLiteral("32");
    return codes.join(QLatin1Char(','));
}

QString GetDocModelTypes(const TProjectDocument* doc)
{
    if (!doc)
        return QStringLiteral("0,1,2");
    const TSourceData* source = doc->SourceNormale();
    // A project without a normal source counts as not DC and gets "0,1".
    const bool dc = source && source->FData.NatSource == 8;
    return dc ? QStringLiteral("0,2") : QStringLiteral("0,1");
}

// Worked out again at each call: the override wins, then the print module's database, then the
// configuration folder. An empty result means no database, and the readers then return without a
// message.
QString DocumentModelDatabase()
{
    if (!databaseOverride().isEmpty())
        return databaseOverride();
    if (TPrintModule1* module = PrintModule1(); module && !module->FerlanDatabaseName.isEmpty())
        return module->FerlanDatabaseName;
    const QString cfg = Folders().RepCFG();
    // No separator is added, so the folder has to end with one.
    return cfg.isEmpty() ? QString() : cfg + QStringLiteral("Pravelo.fbt");
}

// An empty name removes the override. A shared connection that is already open follows at its next
// read, when openProgramDatabase compares the names.
void SetDocumentModelDatabase(const QString& fileName) { databaseOverride() = fileName; }

// Only the outermost scope of a thread creates a connection, still closed: the first read opens
// it. A nested scope holds none, and its reads go on using the outer one's.
TDocumentModelReadScope::TDocumentModelReadScope()
{
    if (!t_readScope) {
        m_connection = std::make_unique<platform::SqlConnection>();
        t_readScope = this;
    }
}

// The pointer is cleared before the member connection is destroyed, so Shared never returns a dead
// one. A nested scope leaves it alone. A scope has to end on the thread that created it.
TDocumentModelReadScope::~TDocumentModelReadScope()
{
    if (t_readScope == this)
        t_readScope = nullptr;
}

platform::SqlConnection* TDocumentModelReadScope::Shared()
{
    return t_readScope ? t_readScope->m_connection.get() : nullptr;
}

// A database that is missing or cannot be opened counts as one without the table, and no message
// is shown.
bool DocumentModelTablePresent()
{
    try {
        platform::SqlConnection own;
        platform::SqlConnection* db = openProgramDatabase(own);
        return db && db->tableExists(QStringLiteral("Document"));
    } catch (const std::exception&) {
        return false;
    }
}

// The outcome is in IdxModel: -1 when there is no database or no row, or when an error came before
// the row was read. An error later on keeps the id and the fields filled so far, so a valid id
// does not prove that the settings were read.
void ReadDocumentModel(const TProjectDocument* doc, int idDocument, const QString& language,
                       bool skipProjectSettings, int idDossier, TModeleDoc& model)
{
    // 1. The code of the label tables; the record cleared.
    const QString langue = transposed(language);
    clearDocModel(model);
    model.IdxModel = -1;
    try {
        // 2. A private read-only connection.
        platform::SqlConnection own;
        platform::SqlConnection* db = openProgramDatabase(own);
        if (!db)
            return;
        platform::SqlConnection& c = *db;
        // 3. The model's row in that language.
        platform::SqlRecordset rs = c.select(
            QStringLiteral("SELECT D.IDDocument, N.DisplayLabel AS Name, D.ACDCDoc, D.ModelType, D.CodeTabAssoc, "
                           "D.Orientation, D.FolioName, D.Position, D.VerouOrvo FROM Document AS D INNER JOIN "
                           "NameEntity AS N ON D.IDDocument=N.IDEntity WHERE N.TypeEntity=? AND N.Langue=? AND "
                           "D.IDDocument=? AND D.ACDCDoc IN (0,1,2) ORDER BY D.Position"),
            {2, langue, idDocument});
        // The inner join needs a label in this language, so a model that merely lacks one looks
        // like a missing model. LoadDocModelLang relies on this to try another language.
        if (rs.isEmpty())
            return;
        // 4. The model's own columns.
        model.IdxModel = intOf(rs, "IDDocument");
        model.NomDoc = textOf(rs, "Name", 50);
        model.NomFdFolio = textOf(rs, "FolioName", 50);
        model.ModePortrait = intOf(rs, "Orientation") == 0;
        model.ACDCDoc = uint8_t(intOf(rs, "ACDCDoc"));
        // From here on the record carries the kind code: stored 12 becomes 13. It must be set
        // before the settings are read, since their tables are chosen by it.
        model.ModelType = uint8_t(KindCodeOfModelType(intOf(rs, "ModelType")));
        // For kinds 13, 14 and 17 this is still the whole comma list; readTableParams reduces it
        // to one item.
        model.Signature = textOf(rs, "CodeTabAssoc");
        model.VerouOrvo = boolOf(rs, "VerouOrvo");
        // 5. The settings of its kind.
        readKindSettings(c, model, idDocument, idDossier);
        // 6. The title in that language.
        platform::SqlRecordset t =
            c.select(QStringLiteral("SELECT DisplayLabel FROM NameEntity WHERE TypeEntity=? AND IDEntity=? AND Langue=?"),
                     {2, idDocument, langue});
        // Read before the project's settings, whose title replaces this one when the project names
        // one.
        if (!t.isEmpty())
            model.TitreDocument = textOf(t, "DisplayLabel");
        // The project's own settings of an external-file model, with its title.
        if (doc && !skipProjectSettings && isExternalFileKind(model.ModelType))
            readProjectFileParams(*doc, model, idDocument, idDossier, langue);
    } catch (const std::exception& e) {
        // 7. The record keeps what was read.
        if (DocModelShowError)
            DocModelShowError(QString::fromUtf8(e.what()));
    }
}

// Up to three reads: the language's code, its first two letters, then the fallback language, for
// instance ENG, EN, FRA. The next one is tried only while IdxModel is -1, so a model that was
// found but read with an error is not read again.
bool LoadDocModelLang(int modelId, int languageId, TModeleDoc& model, int dossierId, bool programOnly)
{
    // Clears the table parameters too, which ReadDocumentModel on its own would keep.
    model = TModeleDoc{};
    const QString code = DocModelLanguageExt ? DocModelLanguageExt(languageId) : QStringLiteral("FRA");
    // The active project's own settings take part unless the program's alone are asked for.
    const TMainWindowServices* services = MainWindowServices();
    // Without a main window or an active project the pointer is null and only the program's
    // settings are read.
    const TProjectDocument* doc = services ? services->ActiveChild() : nullptr;
    ReadDocumentModel(doc, modelId, code, programOnly, dossierId, model);
    if (model.IdxModel == -1 && code.size() == 3)
        ReadDocumentModel(doc, modelId, code.left(2), programOnly, dossierId, model);
    // A language the models have no names in (a variant such as ENU): the
    // program's own names, so that the dossier still prints.
    if (model.IdxModel == -1 && DocModelFallbackLanguage) {
        const QString fallback = DocModelFallbackLanguage();
        // A language already tried is not queried a second time.
        if (!fallback.isEmpty() && fallback != code && fallback != code.left(2))
            ReadDocumentModel(doc, modelId, fallback, programOnly, dossierId, model);
    }
    return model.IdxModel > 0;
}

// Picks the id with the lowest position, then loads it by way of LoadDocModelLang with its
// language fallbacks. The choice ignores languages: when the first model cannot be loaded, the
// next of the same kind is not tried.
bool ReadFirstDocModelOfType(int kind, int languageId, TModeleDoc& model)
{
    model = TModeleDoc{};
    model.IdxModel = -1;
    const int stored = ModelTypeOfKindCode(kind);
    if (stored < 0)
        return false;
    try {
        platform::SqlConnection own;
        platform::SqlConnection* db = openProgramDatabase(own);
        if (!db)
            return false;
        platform::SqlConnection& c = *db;
        platform::SqlRecordset rs =
            c.select(QStringLiteral("SELECT IDDocument FROM Document WHERE ModelType=? ORDER BY Position"), {stored});
        if (rs.isEmpty())
            return false;
        const int id = intOf(rs, "IDDocument");
        // The id is already copied out, and the load opens a connection of its own, so this one
        // need not stay open meanwhile. A read scope's shared connection is not affected.
        own.close();
        return LoadDocModelLang(id, languageId, model);
    } catch (const std::exception& e) {
        if (DocModelShowError)
            DocModelShowError(QString::fromUtf8(e.what()));
        return false;
    }
}

bool FolioDeclaresSourceTable(const QString& folioName)
{
    if (folioName.isEmpty())
        return false;
    const QString file = QDir(Folders().RepFolios()).filePath(folioName);
    // A folio file that is not there declares nothing, so its model is not excluded.
    if (!QFileInfo(file).isFile())
        return false;
    const platform::TIniFile ini(file, false);
    const QString general = QStringLiteral("GENERAL");
    // Two spellings are accepted: a value ReadBool takes as true, or the letter O in either case
    // with spaces around it. A missing key gives false both ways.
    return ini.ReadBool(general, QStringLiteral("#TABSRC"), false) ||
           ini.ReadString(general, QStringLiteral("#TABSRC"), QString()).trimmed().compare(QLatin1String("O"),
                                                                                        Qt::CaseInsensitive) == 0;
}

namespace {

// The ids of the models of a kind code, in position order.
QVector<int> modelIdsOfKind(int kind)
{
    QVector<int> ids;
    const int stored = ModelTypeOfKindCode(kind);
    if (stored < 0)
        return ids;
    // The ids are gathered first and the connection ends with this function, before the callers
    // read the models one by one. Errors are not caught here but in the callers.
    platform::SqlConnection own;
    platform::SqlConnection* db = openProgramDatabase(own);
    if (!db)
        return ids;
    platform::SqlConnection& c = *db;
    platform::SqlRecordset rs = c.select(
        QStringLiteral("SELECT IDDocument FROM Document WHERE ModelType=? ORDER BY Position, IDDocument"), {stored});
    for (; !rs.eof(); rs.next())
        ids << intOf(rs, "IDDocument");
    return ids;
}

} // namespace

// Reads the models of the kind in position order into the same record until one is accepted; each
// read clears the one before, except for its table parameters.
bool FindDocModelOfType(const TProjectDocument* doc, bool skipProjectSettings, int kind, TModeleDoc& model,
                        bool excludeSourceTables, const QString& language)
{
    clearDocModel(model);
    model.IdxModel = -1;
    try {
        const QVector<int> ids = modelIdsOfKind(kind);
        for (int id : ids) {
            ReadDocumentModel(doc, id, language, skipProjectSettings, 0, model);
            // The folio file is opened only for kind 8 with the exclusion asked for. In every
            // other case the first id ends the loop, whether or not it could be read in this
            // language.
            if (!(kind == 8 && excludeSourceTables) || !FolioDeclaresSourceTable(model.NomFdFolio))
                break;
        }
        return !ids.isEmpty() && model.IdxModel >= 0;
    } catch (const std::exception& e) {
        if (DocModelShowError)
            DocModelShowError(QString::fromUtf8(e.what()));
        return false;
    }
}

QVector<TModeleDoc> GetListModelesDoc(const TProjectDocument* doc, bool skipProjectSettings, int kind,
                                      bool excludeSourceTables, const QString& language)
{
    QVector<TModeleDoc> list;
    try {
        for (int id : modelIdsOfKind(kind)) {
            // A fresh record for each model, so no table parameters pass from one to the next.
            TModeleDoc model;
            ReadDocumentModel(doc, id, language, skipProjectSettings, 0, model);
            if (kind == 8 && excludeSourceTables && FolioDeclaresSourceTable(model.NomFdFolio))
                continue;
            // A model without a name in this language is listed too, with IdxModel -1, because
            // this function tries no other language.
            list << model;
        }
    } catch (const std::exception& e) {
        if (DocModelShowError)
            DocModelShowError(QString::fromUtf8(e.what()));
    }
    // After an error the models gathered so far are still returned.
    return list;
}

bool LoadSpecialDocModel(int kind, int languageId, TModeleDoc& model)
{
    return ReadFirstDocModelOfType(kind, languageId, model);
}

// Returns the dossier asked for when it exists, otherwise the first by position; 0 when there is
// none or the read fails. An id of 0 or less therefore asks for the first one.
int DossierToPrint(int dossierId)
{
    try {
        platform::SqlConnection own;
        platform::SqlConnection* db = openProgramDatabase(own);
        if (!db)
            return 0;
        platform::SqlConnection& c = *db;
        if (dossierId > 0 && !c.select(QStringLiteral("SELECT ID FROM Dossiers WHERE ID=?"), {dossierId}).isEmpty())
            return dossierId;
        platform::SqlRecordset first = c.select(QStringLiteral("SELECT ID FROM Dossiers ORDER BY Position, ID"));
        return first.isEmpty() ? 0 : intOf(first, "ID");
    } catch (const std::exception& e) {
        if (DocModelShowError)
            DocModelShowError(QString::fromUtf8(e.what()));
        return 0;
    }
}

QVector<int> DossierModelIds(int dossierId)
{
    QVector<int> ids;
    // An unknown dossier gives the models of the first dossier, not an empty list.
    const int id = DossierToPrint(dossierId);
    if (id <= 0)
        return ids;
    try {
        platform::SqlConnection own;
        platform::SqlConnection* db = openProgramDatabase(own);
        if (!db)
            return ids;
        platform::SqlConnection& c = *db;
        platform::SqlRecordset rs =
            c.select(QStringLiteral("SELECT IDDoc FROM ElemDossier WHERE ID=? ORDER BY Position, rowid"), {id});
        // A model listed several times is kept once, at its first place: 5, 7, 5 gives 5, 7.
        for (; !rs.eof(); rs.next())
            if (!ids.contains(intOf(rs, "IDDoc")))
                ids << intOf(rs, "IDDoc");
    } catch (const std::exception& e) {
        if (DocModelShowError)
            DocModelShowError(QString::fromUtf8(e.what()));
    }
    return ids;
}

QString DossierName(int dossierId, const QString& language)
{
    try {
        platform::SqlConnection own;
        platform::SqlConnection* db = openProgramDatabase(own);
        if (!db)
            return QString();
        platform::SqlConnection& c = *db;
        const QString langue = transposed(language);
        // The full code first, then its first two letters, as for the models but without the
        // fallback language. Dossier labels have entity type 1, model labels type 2.
        for (const QString& l : {langue, langue.left(2)}) {
            platform::SqlRecordset rs = c.select(
                QStringLiteral("SELECT DisplayLabel FROM NameEntity WHERE TypeEntity=1 AND IDEntity=? AND Langue=?"),
                {dossierId, l});
            if (!rs.isEmpty())
                return textOf(rs, "DisplayLabel");
        }
    } catch (const std::exception&) {
    }
    return QString();
}

// Brings the stored widths in line with the columns given, matched by name whatever the case. True
// also when there was nothing to change; false when the kind has no column table, the file is
// missing or the writing failed.
bool StoreColumnWidths(int idDoc, int kind, const QVector<TColumnWidth>& columns)
{
    QString paramTable, fieldTable;
    GetDocParamTables(ModelTypeToCategory(kind), paramTable, fieldTable);
    const QString file = DocumentModelDatabase();
    if (fieldTable.isEmpty() || idDoc < 0 || file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    try {
        // A connection of its own, since openProgramDatabase gives a read-only one.
        platform::SqlConnection c(file);
        c.open();
        const QString table = platform::QuoteIdentifier(fieldTable);
        platform::SqlRecordset rows =
            c.select(QStringLiteral("SELECT rowid AS R, GlobalFieldName, ColWidth FROM %1 WHERE IDDoc=?").arg(table),
                     {idDoc});
        if (rows.isEmpty())
            return true;
        // All the widths are committed together, after the last column.
        platform::SqlTransaction t(c);
        for (const TColumnWidth& col : columns) {
            // The search starts again from the first row for each column, because the previous one
            // left the cursor where it stopped.
            for (rows.first(); !rows.eof(); rows.next()) {
                if (textOf(rows, "GlobalFieldName").compare(col.globalName, Qt::CaseInsensitive) != 0)
                    continue;
                const bool isNull = rows.isNull(QStringLiteral("ColWidth"));
                const int stored = intOf(rows, "ColWidth");
                // A forced column stores its width and any other stores 0, and a row is written
                // only when that changes it. Forced at 120 over 100 writes 120, and over 120
                // writes nothing; not forced over 100 writes 0, and over 0 writes nothing. A NULL
                // is always replaced.
                if (isNull || (!col.forced && stored > 0) || (col.forced && stored != col.width))
                    c.execute(QStringLiteral("UPDATE %1 SET ColWidth=? WHERE rowid=?").arg(table),
                              {col.forced ? col.width : 0, intOf(rows, "R")});
                // Only the first row of that name is looked at, whether it was updated or not.
                break;
            }
        }
        t.commit();
        return true;
    } catch (const std::exception& e) {
        if (DocModelLog)
            DocModelLog(QStringLiteral("Largeurs de colonnes du modèle %1 non enregistrées : %2")
                            .arg(idDoc)
                            .arg(QString::fromUtf8(e.what())));
        return false;
    }
}

// Removes the settings and columns of a model; its Document row and its names are left to the
// caller. No transaction is started here, so the two deletions stand or fall together only inside
// one of the caller's.
bool DeleteDocElements(platform::SqlConnection& connection, int category, int idDoc)
{
    QString paramTable, fieldTable;
    GetDocParamTables(category, paramTable, fieldTable);
    // A category without tables has nothing to delete, which counts as success.
    if (paramTable.isEmpty())
        return true;
    try {
        // The condition is on the model alone, so for category 2 the file settings of every
        // dossier go at once.
        connection.execute(
            QStringLiteral("DELETE FROM %1 WHERE IDDoc=?").arg(platform::QuoteIdentifier(paramTable)), {idDoc});
        if (!fieldTable.isEmpty())
            connection.execute(
                QStringLiteral("DELETE FROM %1 WHERE IDDoc=?").arg(platform::QuoteIdentifier(fieldTable)), {idDoc});
        return true;
    } catch (const std::exception& e) {
        if (DocModelShowError)
            DocModelShowError(QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace fer
