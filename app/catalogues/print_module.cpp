/*
 * Connects to the program's databases, checks the program database and turns its label rows into
 * captions and pick lists for the record fields. OpenDataBase drives start-up: it opens the
 * databases, validates the program database, settles the language code and then fills the
 * datasets' lists, and each step relies on the ones before it. Label requests go through one
 * lazily built label reader over TranslateDataBase, which is dropped whenever that connection is
 * closed or pointed elsewhere through this module. The printing and import/export flags decide
 * which field list and which language a request uses. The free functions at the end reach the same
 * module through a global pointer and cope with its absence.
 */
#include "catalogues/print_module.h"

#include "catalogues/catalogue_databases.h"
#include "catalogues/record_dataset_module.h"
#include "controls/field_classes_ex.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "helpers/field_index_cache.h"
#include "helpers/message_dialogs.h"
#include "platform/rtl/format_settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <exception>
#include <typeinfo>

namespace fer {

namespace {
// Not owned: SetPrintModule1 stores the pointer and the module's destructor clears it.
TPrintModule1* g_module = nullptr;

// Gate passed before any label is looked up: a field whose type is not listed here keeps its pick
// list untouched, even if its class could hold one.
bool isPickListType(platform::TFieldType t)
{
    using platform::TFieldType;
    switch (t) {
    case TFieldType::ftString:
    case TFieldType::ftWideString:
    case TFieldType::ftBoolean:
    case TFieldType::ftFloat:
    case TFieldType::ftSingle:
    case TFieldType::ftSmallint:
    case TFieldType::ftWord:
    case TFieldType::ftShortint:
    case TFieldType::ftByte: return true;
    default: return false;
    }
}

// A subset of isPickListType. Fields of these types also receive an order list beside their texts,
// see initPickList.
bool isSmallIntegerType(platform::TFieldType t)
{
    using platform::TFieldType;
    return t == TFieldType::ftSmallint || t == TFieldType::ftWord || t == TFieldType::ftShortint ||
           t == TFieldType::ftByte;
}

// The pick-list side of a field. The field classes the record declarations
// make are tried first by their exact type, which costs far less than the
// cross-cast; any other class goes through dynamic_cast as before.
template <class... Known>
IPickListField* pickListSide(platform::TField& field)
{
    // typeid on a reference gives the object's dynamic type, so a class derived from one of the
    // known classes does not match and takes the dynamic_cast path.
    const std::type_info& type = typeid(field);
    IPickListField* found = nullptr;
    // The fold over || stops at the first matching class. The comma expression makes that branch
    // yield true after storing the pointer, so `known` tells a match apart from a class that still
    // needs the cross-cast.
    const bool known = ((type == typeid(Known) ? (found = static_cast<Known*>(&field), true) : false) || ...);
    return known ? found : dynamic_cast<IPickListField*>(&field);
}

IPickListField* pickListOf(platform::TField& field)
{
    return pickListSide<TFloatFieldEx, TByteFieldEx, TWideStringFieldEx, TBooleanFieldEx, TSmallintFieldEx,
                        TStringFieldEx, TWordFieldEx, TIntegerFieldEx>(field);
}

// Same two-stage search as pickListSide, with only two classes tried by exact type. Null when the
// field has no such side, which the caller must test.
IBaseZeroField* codesOf(platform::TField& field)
{
    const std::type_info& type = typeid(field);
    if (type == typeid(TByteFieldEx))
        return static_cast<TByteFieldEx*>(&field);
    if (type == typeid(TSmallintFieldEx))
        return static_cast<TSmallintFieldEx*>(&field);
    return dynamic_cast<IBaseZeroField*>(&field);
}

// Turns a dataset's signature into the table name its labels are stored under. "taba" gives "TAB";
// a signature without a special case comes back unchanged, its letter case included.
QString lookupTable(const QString& signature)
{
    if (signature.compare(QLatin1String("TABA"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("TAB");
    if (signature.compare(QLatin1String("KANA"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("KAN");
    return signature;
}
} // namespace

TPrintModule1* PrintModule1() { return g_module; }
// Takes no ownership; the caller keeps the module alive while it is registered.
void SetPrintModule1(TPrintModule1* module) { g_module = module; }

void OpenWithReadOnlyFallBack(platform::SqlConnection& connection)
{
    try {
        connection.open();
    } catch (const platform::EDatabaseError&) {
        // The connection is closed before its mode changes. The second open stands inside the
        // handler, so its own failure is not caught here and reaches the caller. After a
        // successful retry the connection stays in read mode until setUp gives it another one.
        connection.close();
        connection.setMode(platform::TConnectMode::cmRead);
        connection.open();
    }
}

TPrintModule1::TPrintModule1() : ShowInformation([](const QString& text) { ShowMessageEx(text); }) {}

TPrintModule1::~TPrintModule1()
{
    // Destroying a module that is not the registered one must leave the registered pointer alone.
    if (g_module == this)
        g_module = nullptr;
}

void TPrintModule1::CloseAll()
{
    // The cached labels go before the connection they read from is closed. The next call of
    // labels() builds a new reader.
    m_traductionsLES.reset();
    m_labels.reset();
    for (platform::SqlConnection* c : {&CableDatabase, &ASIDatabase, &PuisStdDataBase, &ClasseConsoDataBase,
                                       &SecReelIntAdmiDatabase, &TranslateDataBase})
        c->close();
}

// Points a connection at a file without opening it. `denyNone` wins over the exclusive setting:
// with mdbExclusive true, the mode is exclusive for denyNone false and shared for denyNone true.
// `name` receives the path, and the Open routines later read an empty name as "never set up".
void TPrintModule1::setUp(platform::SqlConnection& c, QString& name, const QString& file, bool denyNone)
{
    c.close();
    c.setMode(Folders.mdbExclusive && !denyNone ? platform::TConnectMode::cmShareExclusive
                                                : platform::TConnectMode::cmShareDenyNone);
    // A wrong path must fail on opening instead of leaving a new, empty database behind.
    c.setCreateIfMissing(false);
    name = file;
    c.setDatabaseName(file);
}

// Uses the configuration folder once the main window supplies one, and before that the folder
// found at start-up, which is opened shared whatever the exclusive setting.
void TPrintModule1::InitTranslateDataBase()
{
    if (Folders.mainWindow && !Folders.repCFG.isEmpty()) {
        setUp(TranslateDataBase, FerlanDatabaseName, Folders.repCFG + QStringLiteral("Pravelo.fbt"), false);
    } else {
        setUp(TranslateDataBase, FerlanDatabaseName, Folders.startupCFG + QStringLiteral("Pravelo.fbt"), true);
    }
    // Labels and translations read so far may come from another file, so both caches are dropped
    // and refilled on demand.
    m_labels.reset();
    m_traductionsLES.reset();
}

void TPrintModule1::OpenTranslateDataBase()
{
    InitTranslateDataBase();
    OpenWithReadOnlyFallBack(TranslateDataBase);
}

void TPrintModule1::InitCableDataBase()
{
    if (!Folders.mainWindow || Folders.repCFG.isEmpty())
        return;
    setUp(CableDatabase, CableDataBaseName, Folders.repCFG + QStringLiteral("Pravelo.cdb"), false);
    // A trial open: a database that cannot be opened raises here, during start-up. The connection
    // is then closed but stays configured, with the mode that worked, for later use.
    OpenWithReadOnlyFallBack(CableDatabase);
    CableDatabase.close();
}

// Follows the same pattern as InitCableDataBase: set up, trial open, close. Without a main window
// or configuration folder nothing is touched.
void TPrintModule1::InitSecReelIntAdmiDatabase()
{
    if (!Folders.mainWindow || Folders.repCFG.isEmpty())
        return;
    setUp(SecReelIntAdmiDatabase, SecReelIntAdmiDatabaseName, Folders.repCFG + QStringLiteral("Pravelo.mdp"), false);
    OpenWithReadOnlyFallBack(SecReelIntAdmiDatabase);
    SecReelIntAdmiDatabase.close();
}

// Sets up only; the opening is left to OpenPuisStdDataBase. Without a folder the name keeps its
// earlier value.
void TPrintModule1::InitPuisStdDataBase()
{
    if (Folders.mainWindow && !Folders.repCFG.isEmpty())
        setUp(PuisStdDataBase, PuiStdDatabaseName, Folders.repCFG + QStringLiteral("Pravelo.pui"), false);
}
void TPrintModule1::OpenPuisStdDataBase()
{
    InitPuisStdDataBase();
    // An empty name means no set-up has taken place, so the open is skipped without an error.
    if (!PuiStdDatabaseName.isEmpty())
        OpenWithReadOnlyFallBack(PuisStdDataBase);
}
void TPrintModule1::InitClConsoDataBase()
{
    if (Folders.mainWindow && !Folders.repCFG.isEmpty())
        setUp(ClasseConsoDataBase, ClConsoDataBaseName, Folders.repCFG + QStringLiteral("Pravelo.clc"), false);
}
void TPrintModule1::OpenClConsoDataBase()
{
    InitClConsoDataBase();
    if (!ClConsoDataBaseName.isEmpty())
        OpenWithReadOnlyFallBack(ClasseConsoDataBase);
}
void TPrintModule1::InitASIDataBase()
{
    // This database lives in the catalogue folder, so the test is on repBase and not on repCFG as
    // for the others.
    if (Folders.mainWindow && !Folders.repBase.isEmpty())
        setUp(ASIDatabase, ASIDataBaseName, Folders.repBase + QStringLiteral("Pravelo.ups"), false);
}
void TPrintModule1::OpenASIDataBase()
{
    InitASIDataBase();
    if (!ASIDataBaseName.isEmpty())
        OpenWithReadOnlyFallBack(ASIDatabase);
}

// A table without rows counts as no table. A database error is not caught here; initLanguages
// handles it.
bool TPrintModule1::HasLanguagesTable()
{
    return !TranslateDataBase
                .select(
                    QStringLiteral("SELECT DISTINCT KeyLanguage, Language FROM LanguagesTable ORDER BY KeyLanguage"))
                .isEmpty();
}

namespace {
// Product and version must stand in the same row: a row with "PRAVELO" and version 12 does not
// pass, since kFbtVersion is 13.
bool checkRow(platform::SqlConnection& c)
{
    return !c.select(QStringLiteral("SELECT 1 FROM DBInfos WHERE Produit = ? AND NumVersion = ?"),
                     {QString::fromLatin1(kFbtProduct), kFbtVersion})
                .isEmpty();
}
} // namespace

// A database error, for instance from a file that has no DBInfos table, counts as not valid
// instead of being raised.
bool TPrintModule1::IsFBTValide()
{
    try {
        return checkRow(TranslateDataBase);
    } catch (const platform::EDatabaseError&) {
        return false;
    }
}

bool TPrintModule1::IsFBTValide(const QString& dbName)
{
    try {
        // A local connection leaves TranslateDataBase and its cached labels undisturbed, and it
        // goes away with the scope.
        platform::SqlConnection c(dbName, platform::TConnectMode::cmShareDenyNone);
        c.setCreateIfMissing(false);
        OpenWithReadOnlyFallBack(c);
        return checkRow(c);
    } catch (const std::exception&) {
        return false;
    }
}

QString TPrintModule1::ListeCataloguesASI()
{
    platform::SqlRecordset rs = ASIDatabase.select(QStringLiteral("SELECT DISTINCT ASI_Catalogue FROM UPSTable"));
    QString result;
    // Two catalogues A and B give "A\rB\r"; an empty result set gives an empty string.
    for (; !rs.eof(); rs.next())
        result += rs.value(0).toString() + QLatin1Char('\r');
    return result;
}

void TPrintModule1::OpenDataBase()
{
    // Comes first because the users' list probe, the validity check and the languages below all
    // read this database. An exception at any step ends the sequence, leaving the connections
    // opened so far as they are.
    OpenTranslateDataBase();
    InitCableDataBase();
    // The catalogue objects read the same folder's cable, standard-receiver and class databases.
    if (Folders.mainWindow && !Folders.repCFG.isEmpty() && CatalogueDatabasesFolder() != Folders.repCFG)
        SetCatalogueDatabasesFolder(Folders.repCFG);
    InitSecReelIntAdmiDatabase();
    // The users' list must be readable before anything else reads labels.
    TranslateDataBase.select(
        QStringLiteral("SELECT TableName, FieldName, Label, PickList, Description "
                       "FROM FieldList_Users LIMIT 0"));
    OpenPuisStdDataBase();
    OpenClConsoDataBase();
    OpenASIDataBase();
    // Checked before languages and pick lists are set up, so that no dataset is filled from a
    // database of another product or version.
    if (!IsFBTValide())
        throw EOpenFer(QStringLiteral("Le fichier %1 n'est pas valide").arg(QStringLiteral("Pravelo.fbt")));
    // Must run before InitAllPickLists, whose argument FCurrentLanguageShort is settled here.
    initLanguages();
    CacheFieldIndexes();
    InitAllPickLists(FCurrentLanguageShort);
}

void TPrintModule1::CacheFieldIndexes()
{
    // Definitions and datasets are parallel lists: definition i names dataset i, so both must keep
    // the same order.
    const std::vector<TRecordDatasetDefinition>& definitions = RecordDatasetDefinitions();
    const std::vector<TJvKprFerDataset*>& datasets = PrintModuleRecordDatasets();
    InitFieldIndexes([&](const QString& name) -> platform::TDataSet* {
        // The loop ends with the shorter list. A name without a match gives null, and letter case
        // does not matter.
        for (size_t i = 0; i < definitions.size() && i < datasets.size(); ++i)
            if (name.compare(QLatin1String(definitions[i].name), Qt::CaseInsensitive) == 0)
                return datasets[i];
        return nullptr;
    });
}

// Settles the code under which the field lists store the program's language. The language table
// flag is set first, then the reader's current language is emptied while the code is worked out,
// and the result is given to it at the end.
void TPrintModule1::initLanguages()
{
    TFieldLabels& l = labels();
    try {
        l.SetLanguagesTable(HasLanguagesTable());
        l.SetCurrentLanguageShort(QString());
        FCurrentLanguageShort = l.TransposeLanguage(FCurrentLanguage);
        // A longer code is shortened when the users' list has rows under its first two letters:
        // "FRA" becomes "FR" if "FR" rows exist, otherwise it stays "FRA". LIMIT 1 makes this a
        // mere existence test.
        if (FCurrentLanguageShort.size() > 2 &&
            !TranslateDataBase
                 .select(QStringLiteral("SELECT 1 FROM FieldList_Users WHERE Language = ? LIMIT 1"),
                         {FCurrentLanguageShort.left(2)})
                 .isEmpty())
            FCurrentLanguageShort = FCurrentLanguageShort.left(2);
    } catch (const platform::EDatabaseError& e) {
        // A failure here does not stop start-up: the user is told, and the program's own language
        // code is used as it stands.
        ShowInformation(e.message());
        l.SetLanguagesTable(false);
        FCurrentLanguageShort = FCurrentLanguage;
    }
    // Reached on both paths, so the reader and FCurrentLanguageShort agree afterwards.
    l.SetCurrentLanguageShort(FCurrentLanguageShort);
}

// Builds the reader on first use. It takes over FCurrentLanguageShort only at that moment; a later
// change of the field must also be passed to SetCurrentLanguageShort, as initLanguages does.
TFieldLabels& TPrintModule1::labels()
{
    if (!m_labels) {
        m_labels = std::make_unique<TFieldLabels>(TranslateDataBase);
        m_labels->SetCurrentLanguageShort(FCurrentLanguageShort);
    }
    return *m_labels;
}

QString TPrintModule1::TransposeLanguage(const QString& language)
{
    try {
        return labels().TransposeLanguage(language);
    } catch (const platform::EDatabaseError&) {
        // When the labels cannot be read, the caller gets its own code back and can go on with it.
        return language;
    }
}

// An exchange takes precedence over a print. Its language is returned as set, even when empty, and
// LabelOfField answers an empty language with the bare field name.
QString TPrintModule1::CurrentLangue()
{
    if (InImportExport)
        return FLangueExport;
    // The printer's code is transposed to the one the field lists use; FLangueExport above is not.
    if (InPrinting && !PrinterLanguage.isEmpty())
        return TransposeLanguage(PrinterLanguage);
    return FCurrentLanguageShort;
}

QString TPrintModule1::LabelOfField(bool folioMode, const QString& table, bool langueFixe, const QString& language,
                                    const QString& fieldName)
{
    if (language.isEmpty())
        return fieldName;
    return usersList(folioMode) ? LabelOfFieldUSER(table, fieldName, langueFixe, language)
                                : LabelOfFieldOrvo(table, fieldName, langueFixe, language);
}

// Picks the list the way LabelOfField does, but has no shortcut for an empty language: the lookup
// receives it as it is.
QString TPrintModule1::ListOfField(bool folioMode, const QString& table, bool langueFixe, const QString& language,
                                   const QString& fieldName)
{
    return usersList(folioMode) ? ListOfFieldUSER(table, fieldName, langueFixe, language)
                                : ListOfFieldOrvo(table, fieldName, langueFixe, language);
}

QString TPrintModule1::LabelOfFieldOrvo(const QString& table, const QString& fieldName, bool langueFixe,
                                        const QString& language)
{
    return labels().Lookup(TFieldList::flOrvo, TFieldColumn::fcLabel, table, fieldName, langueFixe, language);
}
QString TPrintModule1::ListOfFieldOrvo(const QString& table, const QString& fieldName, bool langueFixe,
                                       const QString& language)
{
    return labels().Lookup(TFieldList::flOrvo, TFieldColumn::fcPickList, table, fieldName, langueFixe, language);
}
QString TPrintModule1::LabelOfFieldUSER(const QString& table, const QString& fieldName, bool langueFixe,
                                        const QString& language)
{
    return labels().Lookup(TFieldList::flUsers, TFieldColumn::fcLabel, table, fieldName, langueFixe, language);
}
QString TPrintModule1::ListOfFieldUSER(const QString& table, const QString& fieldName, bool langueFixe,
                                       const QString& language)
{
    return labels().Lookup(TFieldList::flUsers, TFieldColumn::fcPickList, table, fieldName, langueFixe, language);
}
// The order text sits in the description column and comes from the Orvo list, even while
// ListOfField takes its texts from the users' list during a print or an exchange.
QString TPrintModule1::OrdreOfList(const QString& table, const QString& fieldName, bool langueFixe,
                                   const QString& language)
{
    return labels().Lookup(TFieldList::flOrvo, TFieldColumn::fcDescription, table, fieldName, langueFixe, language);
}

std::optional<QStringList> TPrintModule1::LabelsOfFieldOrvo(const QString& table, const QString& fieldName)
{
    return labels().LabelsOfField(TFieldList::flOrvo, table, fieldName);
}
std::optional<QStringList> TPrintModule1::LabelsOfFieldUSER(const QString& table, const QString& fieldName)
{
    return labels().LabelsOfField(TFieldList::flUsers, table, fieldName);
}

// Read once, then kept. A field without labels is stored as an empty list, so it is not looked up
// again. The reference holds until CloseAll or InitTranslateDataBase drops the list.
const QStringList& TPrintModule1::GetTraductionsLES()
{
    if (!m_traductionsLES)
        m_traductionsLES = std::make_unique<QStringList>(
            LabelsOfFieldUSER(QStringLiteral("WRK"), QStringLiteral("LES")).value_or(QStringList()));
    return *m_traductionsLES;
}

void TPrintModule1::InitPickList(TJvKprFerDataset& table, int fieldIndex, bool langueFixe, const QString& langue,
                                 const QString& fieldName)
{
    // Also covers an exception from fetching the field or its table name; the field then simply
    // keeps the list it had.
    try {
        initPickList(table.Field(fieldIndex), lookupTable(table.Signature), langueFixe, langue, fieldName);
    } catch (const std::exception&) {}
}

// Shared worker of InitPickList and InitPickLists. Exceptions end here, so one failing field does
// not keep a caller's loop from reaching the next one.
void TPrintModule1::initPickList(platform::TField& field, const QString& tableName, bool langueFixe,
                                 const QString& langue, const QString& fieldName)
{
    try {
        if (!isPickListType(field.DataType()))
            return;
        IPickListField* pick = pickListOf(field);
        if (!pick)
            return;
        // Folio mode is passed as false, so only a running print or exchange leads to the users'
        // list.
        const QStringList lines = PickListLines(ListOfField(false, tableName, langueFixe, langue, fieldName));
        pick->SetPickList(lines);
        // The order only makes sense beside texts, so it is not read for an empty list. An empty
        // list is still set on the field above.
        if (isSmallIntegerType(field.DataType()) && !lines.isEmpty()) {
            if (IBaseZeroField* ordre = codesOf(field))
                ordre->SetOrdreList(PickListLines(OrdreOfList(tableName, fieldName, langueFixe, langue)));
        }
    } catch (const std::exception&) {}
}

void TPrintModule1::InitPickLists(TJvKprFerDataset& table, const QString& langue)
{
    try {
        const QString tableName = lookupTable(table.Signature);
        for (int i = 0; i < table.FieldCount(); ++i) {
            platform::TField& f = table.Field(i);
            // Checked here already, so that fields of other types cost no further call;
            // initPickList tests again for its other caller.
            if (isPickListType(f.DataType()))
                initPickList(f, tableName, true, langue, f.FieldName);
        }
    } catch (const std::exception&) {}
}

QString TPrintModule1::PickListsLanguage(const QString& langue)
{
    const TFieldList list = usersList(false) ? TFieldList::flUsers : TFieldList::flOrvo;
    try {
        TFieldLabels& l = labels();
        // Rows under the first two letters are enough, yet the code is returned unshortened: "ENG"
        // with only "EN" rows gives "ENG".
        if (l.HasRows(list, langue) || (langue.size() == 3 && l.HasRows(list, langue.left(2))))
            return langue;
    } catch (const platform::EDatabaseError&) {
        // Without a readable list nothing speaks against the requested language, so it is kept
        // instead of switching to French.
        return langue;
    }
    return QStringLiteral("FRA");
}

void TPrintModule1::InitAllPickLists(const QString& requested)
{
    // Resolved once, so all datasets of this run are read in the same language.
    const QString langue = PickListsLanguage(requested);
    const QString base = QCoreApplication::translate("PrintModule", "Initialisation de la base de données");
    TJvKprFerDataset *cirConf = nullptr, *ferCirs = nullptr, *ferGen = nullptr;
    int counter = 0;
    try {
        for (TJvKprFerDataset* ds : PrintModuleRecordDatasets()) {
            if (SplashStatus) {
                ++counter;
                // Adds one dot for every second dataset. The untranslated text has 36 characters,
                // so at the fifth dataset the width is 36 + 5 / 2 = 38 and two dots show. The
                // padding is deliberately too long and is cut to that width.
                const int width = int(base.size()) + counter / 2;
                QString text = base + QString(width, QLatin1Char('.'));
                SplashStatus(text.left(width));
            }
            InitPickLists(*ds, langue);
            // The first dataset of each signature is kept; later ones with the same signature do
            // not replace it.
            if (ds->Signature == QLatin1String("CONF") && !cirConf)
                cirConf = ds;
            else if (ds->Signature == QLatin1String("CI") && !ferCirs)
                ferCirs = ds;
            else if (ds->Signature == QLatin1String("GEN") && !ferGen)
                ferGen = ds;
        }
    } catch (const std::exception&) {}
    // Runs even after an exception in the loop, with the datasets found until then; SpecialInit
    // accepts null for those not reached. It must follow the loop because it alters lists filled
    // there.
    SpecialInit(cirConf, ferCirs, ferGen);
}

void TPrintModule1::SpecialInit(TJvKprFerDataset* cirConf, TJvKprFerDataset* ferCirs, TJvKprFerDataset* ferGen)
{
    (void)ferCirs;
    if (cirConf) {
        // A missing field gives null, and dynamic_cast of null is null again, so one test covers
        // both an absent field and one without a pick list.
        if (auto* pick = dynamic_cast<IPickListField*>(cirConf->FindField(QStringLiteral("TypeAppareil2")))) {
            TLstMask mask = 0;
            // Sets bit n for code n, from 0 to 21 without 19, which gives the mask 0x37FFFF.
            for (int code = 0; code <= 21; ++code)
                if (code != 19)
                    mask |= TLstMask(1) << code;
            pick->SetLstMask(mask);
        }
    }
    if (ferGen) {
        if (auto* pick = dynamic_cast<IPickListField*>(ferGen->FindField(QStringLiteral("CoefDes")))) {
            const QChar sep = platform::FormatSettings().DecimalSeparator;
            QStringList lines = pick->PickList();
            for (QString& line : lines) {
                // Replacing both characters makes the result independent of how the list was
                // written: with a comma as separator, "0.8" and "0,8" both end as "0,8". The
                // separator is the one in force now; a later change shows only after the lists are
                // filled again.
                line.replace(QLatin1Char('.'), sep);
                line.replace(QLatin1Char(','), sep);
            }
            pick->SetPickList(lines);
        }
    }
}

// Field names with a special case are tested first and bring their own table, so `table` counts
// only in the last line. Names are compared without regard to case.
QString TPrintModule1::ChargeListe(const TChargeListeProject* project, const QString& table, const QString& langue,
                                   const QString& fieldName)
{
    const auto is = [&](const char* name) { return fieldName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    const auto list = [&](const QString& t, const char* field) {
        return ListOfField(false, t, false, langue, QString::fromLatin1(field));
    };
    const QString wrk = QStringLiteral("WRK");
    // Without a project the nature is 0, which selects the lists for natures other than 8 below.
    const int nature = project ? project->NatSource : 0;
    // These three fields share one list. It is read in the export language, or the program's when
    // that is empty, and not in `langue`.
    if (is("ProtNeutre") || is("PolProtN") || is("PolProtS"))
        return ListOfField(false, wrk, false, FLangueExport.isEmpty() ? FCurrentLanguageShort : FLangueExport,
                           QStringLiteral("ProtNeutreDisj"));
    if (is("CabMode"))
        return list(wrk, nature == 8 ? "CabMode" : "CabModeCENELEC");
    if (is("SchemaDC"))
        return nature == 8 ? list(wrk, "SchemaDC") : list(QStringLiteral("GEN"), "Schema");
    if (is("Selectivite"))
        return list(wrk, "Selectivite");
    if (is("EspCabEnter") || is("EspacemtCir")) {
        // Kinds 1 and 3 take the work list; other kinds, and a missing project, take the circuits'
        // spacing list.
        const int buried = project ? project->PoseBuriedKind : 0;
        return buried == 1 || buried == 3 ? list(wrk, "EspCabEnter") : list(QStringLiteral("CI"), "EspacemtCir");
    }
    // Without the callback this field falls through to the ordinary lookup.
    if (is("ClasseConso") && ClassesConsoList)
        return ClassesConsoList();
    return ListOfField(false, table, false, langue, fieldName);
}

std::optional<QByteArray> TPrintModule1::LoadMetafile(const QString& imageName)
{
    // The state on entry decides whether to close at the end, so a connection already in use by
    // others stays open.
    const bool wasOpen = TranslateDataBase.isOpen();
    std::optional<QByteArray> result;
    try {
        if (!wasOpen)
            OpenWithReadOnlyFallBack(TranslateDataBase);
        platform::SqlRecordset rs = TranslateDataBase.select(
            QStringLiteral("SELECT IMG FROM Metafiles_TABLE WHERE ImageName = ? LIMIT 1"), {imageName});
        if (!rs.isEmpty() && !rs.value(0).toByteArray().isEmpty())
            result = rs.value(0).toByteArray();
    } catch (...) {
        // Restores the closed state before passing the exception on, including when the open
        // itself failed.
        if (!wasOpen)
            TranslateDataBase.close();
        throw;
    }
    if (!wasOpen)
        TranslateDataBase.close();
    return result;
}

QString LabelOfDicField(const QString& fieldName)
{
    TPrintModule1* module = PrintModule1();
    if (!module)
        return {};
    // Uses CurrentLangue, so the caption follows a running print or exchange. No exception is
    // caught here, unlike in the two functions below.
    return module->LabelOfField(false, QStringLiteral("DIC"), false, module->CurrentLangue(), fieldName);
}

QStringList OrvoPickList(const QString& table, const QString& field)
{
    TPrintModule1* module = PrintModule1();
    if (!module)
        return {};
    try {
        // Asks the Orvo list directly in the program's language, so the entries do not change
        // while a print or exchange is running.
        return PickListLines(module->ListOfFieldOrvo(table, field, false, module->FCurrentLanguageShort));
    } catch (const std::exception&) {
        return {};
    }
}

QString OrvoFieldLabel(const QString& table, const QString& field)
{
    TPrintModule1* module = PrintModule1();
    if (!module)
        return {};
    try {
        // Reads the same list and language as OrvoPickList, so caption and entries match.
        return module->LabelOfFieldOrvo(table, field, false, module->FCurrentLanguageShort);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace fer
