#pragma once
// The program's central data module: the connections to the program's own
// databases (field labels, cables, admissible currents, standard receivers,
// consumption classes, UPS catalogues), the validity check of the program
// database, and the labels and pick lists of the record fields in every
// language. One instance lives for the whole run (PrintModule1).
#include "catalogues/field_labels.h"
#include "helpers/fer_exceptions.h"
#include "platform/sql/sql_connection.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class TField;
}

namespace fer {

class TJvKprFerDataset;

// A program database that is missing, unreadable or not of this program.
class EOpenFer : public EFerError {
public:
    using EFerError::EFerError;
};

// The product name the program database is checked against, and its version.
inline constexpr const char* kFbtProduct = "PRAVELO";
inline constexpr int kFbtVersion = 13;

// What the data module takes from the main window when it sets up its
// connections. Folders end with a separator.
struct TDataModuleFolders {
    bool mainWindow = false;   // a main window with its folder list exists
    QString repCFG;            // configuration folder
    QString repBase;           // catalogue folder
    QString startupCFG;        // configuration folder found at start-up
    bool mdbExclusive = false; // the program's databases are opened exclusively
};

// What the pick lists of printing and exchanges read of a project.
struct TChargeListeProject {
    int NatSource = 0;      // nature code of the project's normal supply
    int PoseBuriedKind = 0; // buried kind of the project's current installation method
};

class TPrintModule1 {
public:
    TPrintModule1();
    ~TPrintModule1();
    TPrintModule1(const TPrintModule1&) = delete;
    TPrintModule1& operator=(const TPrintModule1&) = delete;

    // ---- Databases ----
    QString FerlanDatabaseName, CableDataBaseName, SecReelIntAdmiDatabaseName, PuiStdDatabaseName, ClConsoDataBaseName,
        ASIDataBaseName;
    bool ClosingWindow = false;
    platform::SqlConnection TranslateDataBase, CableDatabase, SecReelIntAdmiDatabase, PuisStdDataBase,
        ClasseConsoDataBase, ASIDatabase;

    // The folders the set-up routines read; the main window gives them.
    TDataModuleFolders Folders;
    // The information box of the program; tests replace it.
    std::function<void(const QString&)> ShowInformation;

    // Opens every database in order, checks the program database, sets the
    // languages up and fills the pick lists of the record datasets. Raises
    // EOpenFer or the database error of the first database that fails.
    void OpenDataBase();
    // Stores the positions of the often-used fields of the record datasets
    // (circuits, compliance, sources ...) for the display formatters.
    static void CacheFieldIndexes();
    void InitTranslateDataBase();
    void OpenTranslateDataBase();
    void InitCableDataBase();
    void InitSecReelIntAdmiDatabase();
    void InitPuisStdDataBase();
    void OpenPuisStdDataBase();
    void InitClConsoDataBase();
    void OpenClConsoDataBase();
    void InitASIDataBase();
    void OpenASIDataBase();
    // Closes every connection and forgets the labels read.
    void CloseAll();

    bool HasLanguagesTable();
    // The open program database has the check row of this product and version.
    bool IsFBTValide();
    // The same on any program database file; never raises, never creates a file.
    static bool IsFBTValide(const QString& dbName);
    // The UPS catalogue names, each followed by CR.
    QString ListeCataloguesASI();

    // ---- Languages ----
    // The program's language code and the code the field lists use for it.
    QString FCurrentLanguage = QStringLiteral("FRA");
    QString FCurrentLanguageShort = QStringLiteral("FRA");
    // Set by the main window while it prints, by the exchange forms while an
    // import or export runs (with its forced language).
    bool InPrinting = false;
    bool InImportExport = false;
    QString FLangueExport;
    // The language of a running print's folio printer (empty: none).
    QString PrinterLanguage;
    bool LanguagesTable() const { return m_labels ? m_labels->LanguagesTable() : false; }

    // ---- Labels and pick lists ----
    // FolioMode: the project window asking shows its board diagram in folio
    // mode. An empty Language gives FieldName.
    QString LabelOfField(bool folioMode, const QString& table, bool langueFixe, const QString& language,
                         const QString& fieldName);
    QString ListOfField(bool folioMode, const QString& table, bool langueFixe, const QString& language,
                        const QString& fieldName);
    QString LabelOfFieldOrvo(const QString& table, const QString& fieldName, bool langueFixe, const QString& language);
    QString ListOfFieldOrvo(const QString& table, const QString& fieldName, bool langueFixe, const QString& language);
    QString LabelOfFieldUSER(const QString& table, const QString& fieldName, bool langueFixe, const QString& language);
    QString ListOfFieldUSER(const QString& table, const QString& fieldName, bool langueFixe, const QString& language);
    QString OrdreOfList(const QString& table, const QString& fieldName, bool langueFixe, const QString& language);
    std::optional<QStringList> LabelsOfFieldOrvo(const QString& table, const QString& fieldName);
    std::optional<QStringList> LabelsOfFieldUSER(const QString& table, const QString& fieldName);
    const QStringList& GetTraductionsLES();
    QString TransposeLanguage(const QString& language);
    QString CurrentLangue();

    void InitPickList(TJvKprFerDataset& table, int fieldIndex, bool langueFixe, const QString& langue,
                      const QString& fieldName);
    void InitPickLists(TJvKprFerDataset& table, const QString& langue);
    // Every record dataset of the module; Progress gets the splash text.
    void InitAllPickLists(const QString& langue);
    // The language the record datasets' pick lists are read in: `langue`
    // when the field list holds rows of it (or of its first two letters),
    // else French, whose rows every field list ships.
    QString PickListsLanguage(const QString& langue);
    static void SpecialInit(TJvKprFerDataset* cirConf, TJvKprFerDataset* ferCirs, TJvKprFerDataset* ferGen);
    // Status texts of InitAllPickLists for the splash window.
    std::function<void(const QString&)> SplashStatus;
    // The pick list of a field for printing and exchanges, with the lists that
    // depend on the project (Project: none without a project window).
    QString ChargeListe(const TChargeListeProject* project, const QString& table, const QString& langue,
                        const QString& fieldName);
    // A picture of the pictures table by name: its bytes, none when the name is
    // unknown or its picture empty. The program database is opened for the
    // look-up when it was closed, and closed again.
    std::optional<QByteArray> LoadMetafile(const QString& imageName);
    // The consumption classes of the main window (short names); none: the field list's.
    std::function<QString()> ClassesConsoList;

private:
    bool usersList(bool folioMode) const { return InPrinting || InImportExport || folioMode; }
    TFieldLabels& labels();
    void setUp(platform::SqlConnection& c, QString& name, const QString& folder, bool fallBackShare);
    void initLanguages();
    // The pick list (and the codes' order) of one field of the table the labels call `tableName`.
    void initPickList(platform::TField& field, const QString& tableName, bool langueFixe, const QString& langue,
                      const QString& fieldName);

    std::unique_ptr<TFieldLabels> m_labels;
    std::unique_ptr<QStringList> m_traductionsLES;
};

// Opens Connection: as set, then read-only when that fails; the second
// failure raises.
void OpenWithReadOnlyFallBack(platform::SqlConnection& connection);

// The label of a dictionary text (table DIC) in the current language; empty
// without data module.
QString LabelOfDicField(const QString& fieldName);

// The pick list of field `field` of table `table` of the program's labels
// ("CI" circuits, "WRK" work lists, "GEN" supplies ...) in the program's
// language, one entry a line (code n is line n - 1); empty without data module
// or when the labels cannot be read.
QStringList OrvoPickList(const QString& table, const QString& field);

// The caption of that field, empty likewise.
QString OrvoFieldLabel(const QString& table, const QString& field);

// The program's data module; null before the program's entry makes it.
TPrintModule1* PrintModule1();
void SetPrintModule1(TPrintModule1* module);

} // namespace fer
