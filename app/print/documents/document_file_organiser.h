#pragma once
// One side of the document file organiser, without widgets: a configuration
// database (.fbt) with its folio folder, the document models it lists, the
// description of one model, and the copy of a model to another side (its
// rows, names, parameters and folio files), its deletion and its renaming.
// Every value goes into the SQL as a bound value; a file already in the
// destination's folio folder is never overwritten. A side changed since it
// was opened is compacted when it closes.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

namespace platform {
class SqlConnection;
}

namespace fer {

// What the organiser takes from the main window.
struct TOrganiserSettings {
    // The languages the lists are read in: the documents' first, then the program's.
    QString DocLanguage = QStringLiteral("FRA");
    QString UiLanguage = QStringLiteral("FRA");
    // The stored model types the lists hide (comma list of numbers).
    QString HiddenTypes = QStringLiteral("13");
    // The program's configuration folder and folio folder.
    QString RepCfg, RepFolios;
};

// A row of a side's document query.
struct TOrganiserRow {
    int IDDocument = 0;
    QString Name;
    int ACDCDoc = 0;
    int ModelType = 0;
    QString CodeTabAssoc;
    int Orientation = 0;
    QString FolioName;
    int Position = 0;
    bool VerouOrvo = false;
};

// The "Description" box of a model.
struct TModelDescription {
    QString Type, Orientation, Folio;
    bool DetailsEnabled = false;
};

// The kind names of the organiser's lists (indexed by the stored model type).
const QStringList& OrganiserKindNames();
// Whether "Détails..." shows something for a kind code.
bool OrganiserHasDetails(int kind);
// The longest name a renamed model keeps.
inline constexpr int kMaxOrganiserName = 50;

class TFbtFile {
public:
    // The source side opens the program's configuration file (the settings'
    // RepCfg + "Pravelo.fbt"); the destination side starts without a file.
    TFbtFile(bool source, const TOrganiserSettings& settings);
    ~TFbtFile();
    TFbtFile(const TFbtFile&) = delete;
    TFbtFile& operator=(const TFbtFile&) = delete;

    // Asks for the folio folder of a configuration outside the program's
    // (the folder given, changed when one was chosen); none: kept.
    std::function<bool(QString& folder)> BrowseFolioFolder;
    // Shows a failure; answers a question (none: every question answered No).
    std::function<void(const QString& message)> ShowMessage;
    std::function<bool(const QString& question)> Confirm;
    // Runs before and after the compaction of a changed side: whatever holds
    // a connection on the file closes it first and opens it again afterwards.
    std::function<void(const QString& file)> ReleaseConnections, RestoreConnections;

    // The side's configuration file: a new one is opened (an empty name closes).
    void SetFichierFbt(const QString& fileName);
    const QString& Fichier() const { return FFichier; }
    const QString& RepCfg() const { return FRepCfg; }
    const QString& RepFolios() const { return FRepFolios; }
    // The "*.fbt" files of the side's folder (its list), and the one shown.
    const QStringList& FileList() const { return m_fileList; }
    QString ListedFile() const;
    bool IsOpen() const { return bBNFermer; }
    bool Modified() const { return FModified; }

    // Reads the document query again.
    void Refresh();
    const QVector<TOrganiserRow>& Rows() const { return m_rows; }
    // Describes model `index` and keeps its folio file and background drawings
    // (InfFile, MetaFileName); empty boxes without a file or a model.
    TModelDescription Describe(int index);
    const QString& InfFile() const { return m_infFile; }
    const QStringList& MetaFileName() const { return m_metaFiles; }

    // Copies model `index` into `dest`, with its names in every language of
    // the destination, its parameters and its folio files; the destination's
    // new model id, 0 on failure.
    int CopyDocument(int index, TFbtFile& dest);
    // Deletes model `index` (asked again when a dossier uses it); true when deleted.
    bool DeleteDocument(int index);
    // The model's label in the document language; false when not exactly one.
    bool ReadLabel(int index, QString& label);
    // Renames model `index` (first 50 characters); true when it changed.
    bool Rename(int index, const QString& name);
    // Closes the side: a changed file is compacted, the hooks around it.
    void Close();

    platform::SqlConnection* Connection() { return m_db.get(); }

private:
    void openFile();
    void closeConnection();
    void error(const QString& message) const;
    bool hasColumn(const QString& table, const QString& column);
    bool copyParameters(int kind, int sourceId, int newId, TFbtFile& dest);
    void copyFolioFiles(TFbtFile& dest);
    QString readTitle(const QString& file) const;

    bool m_source;
    TOrganiserSettings m_settings;
    bool bBNFermer = false;
    QString FFichier, FRepCfg, FRepFolios;
    QStringList m_fileList;
    std::unique_ptr<platform::SqlConnection> m_db;
    QVector<TOrganiserRow> m_rows;
    QString m_infFile;
    QStringList m_metaFiles;
    bool FModified = false;
};

} // namespace fer
