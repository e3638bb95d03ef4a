#pragma once
// The document models of the program database (table Document, named per
// language in NameEntity, with their settings in one parameter table per
// family and their printed columns in one field table), read into the
// in-memory record TModeleDoc that the print run hands to the folio printer
// of the model's kind; and the dossiers (Dossiers, ElemDossier), ordered
// lists of models.
#include "platform/rtl/ini_read_scope.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class SqlConnection;
}

namespace fer {

class TProjectDocument;

// The table parameters of a table document.
struct TDocParam {
    uint8_t TypBord = 7, TypVLine = 6, TypHLine = 6;
    uint32_t ClBord = 0, ClVLine = 0, ClHLine = 0;
    uint8_t Selection = 0;
    bool ShowColHeaders = true, ShowRowHeaders = false, HCentre = false, VCentre = false, PagesByCols = false,
         bStretchToFit = false;
    // The fonts of the header row and of the cells: a family and a height in
    // points; an empty family is no font (the printer's default is taken).
    QString FontHeaderName, FontCellsName;
    double FontHeaderSize = 0, FontCellsSize = 0;
    bool FontHeaderBold = false, FontCellsBold = false;
    uint8_t SeparateurTable = 0, ChpSeparateur = 0;
    bool TitreTable = false, UserRowHeader = false;
    uint32_t FontHeaderColor = 0, FontCellsColor = 0;
    uint8_t TypeNomenclature = 0, TypeChemin = 0, TypePrix = 0, TypeCumul = 0;
};

// One printed column: its table, its field name and number there, its width.
struct TUnChamp {
    QString TableSig; // at most 4 characters
    QString GlobalName;
    int32_t No = 0;
    int16_t WidthCol = 0;
    uint8_t NoPageHoriz = 0;
};

// Entry 0 holds in its No the number of columns; the columns are entries 1 to 255.
inline constexpr int kMaxChamps = 255;
using TLstChamps = std::array<TUnChamp, kMaxChamps + 1>;

struct TModeleDoc {
    // Entete: the name in the print language, the folio template, the orientation.
    QString NomDoc;
    QString NomFdFolio;
    bool ModePortrait = true;
    int32_t IdxModel = -1;
    QString Signature;
    QString TitreDocument;
    uint8_t ACDCDoc = 0;
    // The kind code (the stored model type + 1, + 3 more above 17).
    uint8_t ModelType = 0;
    bool VerouOrvo = false;
    TDocParam Params;
    TLstChamps LstChp{};
    // The general diagram's settings.
    bool HrzCenter = false, VrtCenter = false;
    uint8_t EchelleImp = 0;
    bool Grille = false, Etiquettes = false;
    uint8_t TypUGen = 1;
    bool DistParPage = false;
    bool ArboComplete = false;
    bool CircTerminaux = false;
    bool RemplaceSymbRecepteur = false;
    // The distribution a general diagram starts from (one page per distribution).
    QString FirstDistrib;
    // The board diagram's settings.
    bool ImpTableauVide = false, UnifShowSymbText = false, DisplayRefMarks = false, DisplayPhases = false,
         DisplayNbPoles = false, DisplayOtherInfo = false;
    uint8_t DisplayAuxiliaries = 0, DrawContacts = 0;
    // The curve documents' setting.
    bool ImpCourbeVide = false;
    // The cable routes' kind.
    uint8_t TypeChemin = 0;
    // The attached file of a file-based document.
    QString Fichier, NomGenerique, Extension, NomGeneriqueAppExterne, ExtensionAppExterne, RevisionIndex;
    int16_t wfFlags = 0, Scale = 0;
    bool AllwaysImpPg = false, DefiniAfr = false;
    uint8_t TypeFav = 0;
    // A text's font (a LOGFONTW of 92 bytes, empty for none) and colour.
    QByteArray LogFont;
    uint32_t FontColor = 0;
    // The terminal-block drawings' template and options.
    QString PT_template;
    bool PT_addautoTj = false, PT_multiple = false, PT_array = false, PT_addCircuitSeparator = false,
         PT_addCircuitOnApp = false;
    int ColumnCount() const { return LstChp[0].No; }
};

// ---- kinds, categories and tables

// The kind code of a stored model type: t + 1, three more above 17.
int KindCodeOfModelType(int modelType);
// The stored model type of a kind code (-1 for 18 to 20 and codes out of range).
int ModelTypeOfKindCode(int kind);
// 0 tables, 1 general diagram, 2 external file, 4 price, 6 board diagram, -1 none.
int ModelTypeToCategory(int kind);
// The parameter and field tables of a category; both left as they are for an
// unknown category, the field table for categories without one.
void GetDocParamTables(int category, QString& paramTable, QString& fieldTable);
// The record signature(s) of a kind ("NC,NP,..." lists for 13, 14, 17).
QString ModelTypeToSignature(int kind);
// The display names of the 33 stored model types, in their order.
const QStringList& ModelTypeNames();

// ---- lists

// What the model lists hide, from the main window's settings.
struct TModelListSettings {
    bool SelectiviteVisible = true;
    bool CoordinationVisible = true;
    bool ArcFlashActif = true;
    bool PertesJouleActif = true;
};
// The stored model types that the lists hide, comma-separated ("13" at least).
QString GetModelTypesList(const TModelListSettings& settings);
// The AC/DC types that fit a project: "0,1,2" without one, "0,2" for a DC
// supply (nature 8), "0,1" otherwise.
QString GetDocModelTypes(const TProjectDocument* doc);

// ---- reading

// The program database the models are read from: the central data module's,
// else the configuration folder's Pravelo.fbt; a test may name another.
QString DocumentModelDatabase();
void SetDocumentModelDatabase(const QString& fileName);
// While one lives, the model reads of its thread on the program database share
// one read-only connection, opened at the first read, instead of opening one
// for every read. Each read still finds the file as DocumentModelDatabase()
// names it then (missing: nothing read); a file named anew is opened anew.
// Scopes nest: the outermost one holds the connection.
class TDocumentModelReadScope {
public:
    TDocumentModelReadScope();
    ~TDocumentModelReadScope();
    TDocumentModelReadScope(const TDocumentModelReadScope&) = delete;
    TDocumentModelReadScope& operator=(const TDocumentModelReadScope&) = delete;
    // The connection of the outermost living scope; none outside one.
    static platform::SqlConnection* Shared();

private:
    std::unique_ptr<platform::SqlConnection> m_connection;
    // The templates read more than once during the reads are parsed once.
    platform::TIniReadScope m_templates;
};
// Whether the program database is there and holds the models' table; never raises.
bool DocumentModelTablePresent();
// The three-letter code of a locale number (the main window installs its own).
extern std::function<QString(int languageId)> DocModelLanguageExt;
// The language whose names are read when a model has none in the print
// language (the program's by default; none: no third try).
extern std::function<QString()> DocModelFallbackLanguage;
// How the field numbers of the printed columns are found (the data module's
// record datasets by default): 0 or less when the table has no such field.
extern std::function<int(const QString& signature, const QString& fieldName)> DocModelFieldNumber;
// Where database errors go (the program's message box by default).
extern std::function<void(const QString& message)> DocModelShowError;
// A field list longer than a model holds: each model cut tells it here.
extern std::function<void(const QString& message)> DocModelLog;

// Reads model `idDocument` in a language code; IdxModel stays -1 when the
// model has no name in that language. Unless `skipProjectSettings`, the
// project's own settings of an external-file model in that dossier (its
// configuration database's ParamFichier) replace the program's, titled by the
// project's NameDoc when it names the model.
void ReadDocumentModel(const TProjectDocument* doc, int idDocument, const QString& language, bool skipProjectSettings,
                       int idDossier, TModeleDoc& model);
// Reads model `modelId` in the language of a locale number (then of its
// code's first two letters, then of the program's language); false, with
// IdxModel -1, when there is none.
bool LoadDocModelLang(int modelId, int languageId, TModeleDoc& model, int dossierId = 0, bool programOnly = false);
// The first model (by position) of a kind code; false when none.
bool ReadFirstDocModelOfType(int kind, int languageId, TModeleDoc& model);
// The program's first model of a special kind (1 the cover page, 2 the
// list of folios) in a language; false, with IdxModel -1, when there is none.
bool LoadSpecialDocModel(int kind, int languageId, TModeleDoc& model);
// Whether a model's folio template (in the program's folios folder)
// declares a source table: "#TABSRC" of its section GENERAL true, or "O" in
// any case.
bool FolioDeclaresSourceTable(const QString& folioName);
// The first model (by position) of a kind code in a language; for kind 8
// with `excludeSourceTables`, the first whose template declares no source
// table (the last read when all do). False, the model cleared, when none.
bool FindDocModelOfType(const TProjectDocument* doc, bool skipProjectSettings, int kind, TModeleDoc& model,
                        bool excludeSourceTables, const QString& language);
// Every model of a kind code in position order, each read in the language
// (kind 8 with `excludeSourceTables`: those declaring a source table left
// out). Empty without the program database; errors are shown.
QVector<TModeleDoc> GetListModelesDoc(const TProjectDocument* doc, bool skipProjectSettings, int kind,
                                      bool excludeSourceTables, const QString& language);
// The models of a dossier, in their order; a dossier that does not exist
// (0: none chosen yet) gives the first dossier by position.
QVector<int> DossierModelIds(int dossierId);
// The dossier printed for a dossier id: itself when it exists, else the first
// by position; 0 when the database holds none.
int DossierToPrint(int dossierId);
// The name of a dossier in a language code; empty when none.
QString DossierName(int dossierId, const QString& language);
// A printed column's width as the table printer ended with it.
struct TColumnWidth {
    QString globalName;
    int width = 0;
    bool forced = false;
};
// Keeps a table model's column widths in its field table: each stored row of
// a column is rewritten when its width is NULL, when an automatic column has
// a width, or when a forced column's width changed (automatic columns store
// 0). Rows are never added. False, the error logged, when the database
// refuses.
bool StoreColumnWidths(int idDoc, int kind, const QVector<TColumnWidth>& columns);
// Deletes a model's settings of a category (its parameter row, its columns);
// false, the error shown, when the database refuses.
bool DeleteDocElements(platform::SqlConnection& connection, int category, int idDoc);

} // namespace fer
