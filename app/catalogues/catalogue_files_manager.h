#pragma once
// The rules of the "Base de données" window without its widgets: the thirty
// catalogue kinds, the tree of kinds and files, which kinds the standard in
// force leaves shown, the maintenance mode and the unlock of one entry by the
// access code, the protection of every entry, the lines shown for a kind or a
// file, and the flags read after the window closes.
#include "catalogues/catalogue_header.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace fer {

inline constexpr int kCatalogueKindCount = 30;

// One catalogue kind of the window.
struct TCatalogueKind {
    const char* Titre;      // the root node's text
    const char* Extensions; // ".dmi;.dmd"; empty for a database table
    bool CfgFolder;         // the configuration folder, else the catalogue folder
    int HeaderVersion;      // the current header version of its files
    int RecordSize;         // bytes per record
    bool Visible;           // listed outside the maintenance mode
    bool UserModule;        // its tree lists user files only
    bool DatabasePanel;     // a database table (kinds 0-3, 25) or a folder of databases (29)
};

const std::array<TCatalogueKind, kCatalogueKindCount>& CatalogueKinds();

// "*.dmi;*.dmd" for ".dmi;.dmd".
QString CatalogueKindMask(const QString& extensions);

// A node of the tree.
struct TMyRec {
    int Index = -1;    // the kind
    bool Lit = false;  // a file node
    bool Pass = true;  // protected (read-only)
    QString Typefic;   // the kind's extensions
    QString Repfic;    // the kind's folder, ending with '/'
    int SizeType = 0;  // the kind's record size
    bool ModuleP6 = false;
    QString Text;      // the kind's title or the file's name
};

struct TCatalogueKindNode {
    TMyRec Rec;
    std::vector<TMyRec> Files;
};

// What a selected file shows above its records.
struct TCatalogueFileInfo {
    bool Exists = false;
    int NbDB = 0;            // records; −1 when the size is not whole records
    bool HasHeader = false;  // a 166-byte header of this program was read
    TEnTeteDis Header;
    QString Date;            // "dd/MM/yyyy hh:mm"
};

class TFichiersDBModel {
public:
    // Folders end with '/'. A maintenance code that is empty never matches.
    TFichiersDBModel(QString baseFolder, QString cfgFolder, QString maintenanceCode);

    // The tree as the window builds it once: with `maintenance`, every kind
    // and every file; otherwise the kinds the standard leaves shown (`dcStandard`:
    // its frequency code is 0).
    void BuildKindsTree(bool maintenance, bool dcStandard);
    const std::vector<TCatalogueKindNode>& Nodes() const { return FNodes; }
    // The root of kind k, none when it is not listed.
    const TCatalogueKindNode* KindNode(int kind) const;
    // Lists again the files of a root (the folder may have changed).
    void FillKindNode(TCatalogueKindNode& node) const;
    TCatalogueKindNode* KindNodeToFill(int kind);
    // Kinds whose root does not open (the consumption classes).
    static bool CanExpand(int kind) { return kind != 1; }

    bool AllSpreadVisibles() const { return FAllSpreadVisibles; }
    // The code given matches the program's (letter case ignored).
    bool AccessCodeMatches(const QString& code) const;
    // Unlocks one entry when the code matches; false leaves it protected.
    bool Unlock(TMyRec& rec, const QString& code) const;

    // The lines of a file node.
    static TCatalogueFileInfo FileInfo(const TMyRec& file);
    // The tree's hint for a file node ("Fichier : ...").
    static QString FileHint(const TMyRec& file);
    // "Nombre de fichiers : %d" and "Dossier : %s" for a root.
    static QStringList KindLines(const TCatalogueKindNode& node);
    static QStringList FileLines(const TMyRec& file, const TCatalogueFileInfo& info);

    // Something was saved while the window was open: the main window rescans
    // the catalogue files after it closes.
    bool ModifGlobale() const { return FModifGlobale; }
    void SetModifGlobale(bool value) { FModifGlobale = value; }

private:
    QStringList ListKindFiles(int kind, bool userOnly) const;
    QString FolderOf(int kind) const;

    QString FBaseFolder, FCfgFolder, FMaintenanceCode;
    bool FAllSpreadVisibles = false;
    bool FModifGlobale = false;
    std::array<bool, kCatalogueKindCount> FVisible{};
    std::array<bool, kCatalogueKindCount> FProtec{};
    std::vector<TCatalogueKindNode> FNodes;
};

} // namespace fer
