#pragma once
// What "Transférer l'affaire" hands over: the saved project and the files it
// depends on, grouped as the window's tree shows them, each ticked or not;
// the names they take in the archive for each of the three layouts; the
// transfer report; the archive itself. No widget here: the window binds to it.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace fer {

// The kinds of entry, as their pictures show them.
enum class TTransferKind { Root = 0, Project = 1, File = 2, Images = 3, Schemas = 4, Forms = 5, UserImages = 6,
                           UserFiles = 7 };

// The groups a file belongs to (each with its own base folder in the layout
// that keeps the files' folders).
enum class TTransferGroup { Project, Schemas, Forms, UserImages, Logos, Annexes, FolioFiles, UserFiles };

// The layouts of the archive, in the window's order.
enum class TTransferLayout { OneFolder = 0, KeepFolders = 1, FullTree = 2 };
QString LayoutCaption(TTransferLayout layout);

// What the project depends on, as the project window knows it.
struct TTransferSources {
    QString projectFile;       // the saved project (absolute)
    QStringList boardImages;   // the board-diagram pictures (absolute paths)
    QString schemasFolder;     // the maker's standard diagrams folder (trailing separator)
    QString formsFolder;       // the shapes folder (trailing separator)
    QString stampsFolder;      // the logos and stamps folder (trailing separator)
    QStringList logos;         // the three logo names (in the stamps folder), in order
    QString sitePlan;          // the fourth logo, a full path
    QString stampPicture;      // the stamp picture's name (in the stamps folder), empty when the stamp is a text
    QStringList annexDocuments; // folder + name of the annex print documents
    QStringList folioFiles;    // the folio-mode attachments (absolute paths)
};

struct TTransferEntry {
    QString text;          // the tree's text: a file name or a full path
    QString path;          // the file (absolute)
    TTransferKind kind = TTransferKind::File;
    TTransferGroup group = TTransferGroup::Project;
    int link = 0;          // the same number in the tree and the table
    bool ticked = true;
};

// One group heading of the tree (no tick box), with its entries' links.
struct TTransferNode {
    QString caption;
    TTransferKind kind = TTransferKind::Root;
    int parent = -1;       // index of the parent node, -1 for the root
    std::vector<int> links;
};

class TTransferModel {
public:
    // Lists the project's files (only the existing ones), every one ticked.
    void ListeFichiers(const TTransferSources& sources);

    const std::vector<TTransferEntry>& Entries() const { return m_entries; }
    const std::vector<TTransferNode>& Nodes() const { return m_nodes; }
    const TTransferEntry* Entry(int link) const;
    int FileCount() const;
    // "Inclut %d fichier(s)".
    QString CountText() const;
    // Ticks or unticks a file (both views share the state); false for an unknown link.
    bool SetTicked(int link, bool ticked);
    // "Ajouter un fichier...": false (and `message` set) when the table already
    // holds the same path, whatever its letter case.
    bool AddUserFile(const QString& path, QString* message = nullptr);

    // The ticked files and the names they take in the archive, in the order
    // they are added (a later one of the same name replaces the earlier one).
    std::vector<std::pair<QString, QString>> ArchiveNames(TTransferLayout layout) const;
    // The report: the remarks framed by its heading lines (the date in the
    // user's format), then each archived file's full path.
    static QString ReportText(const QString& remarks, const QDateTime& when,
                              const std::vector<std::pair<QString, QString>>& names);
    // Writes the archive of the ticked files (with "Transfert.txt" at its root
    // when `report` is given); false with `error` when a file cannot be read.
    bool WriteArchive(const QString& archive, TTransferLayout layout, bool withReport, const QString& remarks,
                      const QDateTime& when, QString* error = nullptr) const;
    // The archive's proposed name: the project's name, "-", the layout's
    // caption whose final "." becomes the extension's (".zip").
    QString ProposedArchiveName(TTransferLayout layout) const;
    const QString& ProjectFile() const { return m_projectFile; }

private:
    int addNode(const QString& caption, TTransferKind kind, int parent);
    int addFile(int node, const QString& text, const QString& path, TTransferKind kind, TTransferGroup group);

    std::vector<TTransferEntry> m_entries;
    std::vector<TTransferNode> m_nodes;
    QString m_projectFile;
    QString m_schemasFolder, m_stampsFolder;
    int m_userNode = -1;
    int m_nextLink = 1;
};

} // namespace fer
