#pragma once
// The import/export models of the program's configuration database: table
// ModeleImportExport (one row per model: its kinds and their file names, its
// file type, operation and formatting options), their names by language in
// NameEntity (TypeEntity 4) and their ordered field lists in
// ElemImportExport (one row per column of one kind's file).
//
// Every change runs as one list of statements in one transaction; a
// statement that fails is reported (`Report`) and the others still run.
// Names and every other value go to the database bound, never inside the
// statement's text. Positions stay 1..n without gaps in list order.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace platform {
class SqlConnection;
}

namespace fer {

struct TImpExpModel {
    int ID = 0;
    int Position = 0;
    QString Name; // in the data language
    int tTypFic = 0; // 0 .TXT, 1 .CSV, 2 spreadsheet, 3 .HTML, 4 .XML
    int tExport = 0; // 0 export, 1 import, 2 both
    // Kinds ticked and their file base names, by kind index (exchange_kinds.h).
    std::array<bool, 10> Kinds{};
    std::array<QString, 10> FileNames;
    bool CircAsso = false;
    bool Creation = false;
    bool Suppression = false;
    int ExpFichier = 0;
    int ExpListes = 2; // 1 lists as their texts, otherwise as codes
    int ExpLangue = 0; // locale id of the labels; below 1: the program's language
    bool ExpTitre = true;
    bool Guillemets = false;
    int Separateur = 0; // .TXT: 0 tab, 1 ",", 2 ";", 3 SChar
    QString SChar;
    bool VerouOrvo = false;
    bool ParDefaut = false;
    bool P99 = false;

    bool ListsAsTexts() const { return ExpListes == 1; }
    // Index of the lock image beside the name: 0 locked, 2 otherwise.
    int VerrouOrvoListe() const { return VerouOrvo ? 0 : 2; }
};

// ".TXT", ".CSV", ".XLSX" (spreadsheet workbooks), ".HTML", ".XML" for the file types 0 to 4; empty otherwise.
QString ImpExpFileTypeExt(int tTypFic);
// The file's column separator: ";" for CSV whatever the model says, else by Separateur.
QString ImpExpColumnSeparator(const TImpExpModel& model);

class TImpExpModels {
public:
    // `dataLanguage`: the three-letter language the names are shown in.
    TImpExpModels(platform::SqlConnection& db, QString dataLanguage);

    // The configuration database the models are in.
    platform::SqlConnection& Connection() { return FDb; }

    // Reports a failing statement (the message box of the program by default).
    std::function<void(const QString&)> Report;

    // Every model that has a name in the data language, by Position.
    std::vector<TImpExpModel> List();
    std::optional<TImpExpModel> Model(int id);
    // The first model whose name is exactly `name`.
    std::optional<TImpExpModel> ModelNamed(const QString& name);
    // Creates a model last in the list with `name` in every language known to
    // NameEntity; its ID, none when it could not be created.
    std::optional<int> Create(const QString& name);
    // Deletes the model at `rank` (0-based in List order) with its names and
    // fields; returns the rank to focus next, -1 when none remains.
    int Delete(int id, int rank);
    // Renames in the data language only.
    void Rename(int id, const QString& name);
    // Moves the model at `position` (1-based) up or down by n places; false when it cannot move.
    bool MoveUp(int position, int n = 1);
    bool MoveDown(int position, int n = 1);
    // Writes the model's settings (not its name, ID or position).
    void Save(const TImpExpModel& model);

    // The model's field names of a kind, by Position.
    QStringList Fields(int id, const QString& code);
    // Replaces the model's fields of a kind.
    void SetFields(int id, const QString& code, const QStringList& fields);
    // When the model has no field of the kind: inserts the kind's defaults that
    // `fieldName` knows (it returns the dataset's spelling, empty for none).
    // The number of rows inserted.
    int AddDefaultFields(int id, const QString& code, const std::function<QString(const QString&)>& fieldName);

private:
    bool run(const QList<std::pair<QString, QVariantList>>& statements);
    platform::SqlConnection& FDb;
    QString FLanguage;
};

} // namespace fer
