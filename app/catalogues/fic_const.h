#pragma once
// The catalogue file service: the usable manufacturers' catalogue files of the
// catalogue and configuration folders, one plain list (bare file names) and one
// detailed list (display name and header of each file) per catalogue kind,
// their sorting, the list serving a protection kind, and whether a chosen file
// is still the right one.
#include "catalogues/catalogue_header.h"
#include "catalogues/tkr_query.h"
#include "platform/rtl/date_time.h"

#include <QString>
#include <set>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

namespace fer {

struct TNameCons;
class TFicConst;

inline constexpr int kFicConstListCount = 37;

enum class TSortKind { skNone, skFileName, skConstruc, skDateMaj, skAnnneCat };

// One file of a detailed list.
struct THeaderFicConst {
    QString FileName; // bare file name
    platform::TDateTime FileCreation = 0;
    platform::TDateTime FileLastWrite = 0;
    int NbElements = 0; // −1 when the file's size is not whole records
    TEnTeteDis Header;  // empty for a kind without header
};

// A detailed list: display names, each with the file's record.
class TStringListConst {
public:
    explicit TStringListConst(const TFicConst* owner);

    int Count() const { return int(FItems.size()); }
    const QString& Strings(int index) const { return FItems.at(size_t(index)).Text; }
    const THeaderFicConst* Objects(int index) const { return FItems.at(size_t(index)).Record.get(); }
    // The first entry whose display name equals Text, letter case ignored; −1 when none.
    int IndexOf(const QString& text) const;
    void Add(const QString& text, std::unique_ptr<THeaderFicConst> record);
    void Clear() { FItems.clear(); }
    // Sorts by the list's sort kind (with header) or by the display names.
    void Sort();

    // Look-ups by bare file name, letter case ignored.
    int ShortNameIndexOf(const QString& shortName) const;
    const THeaderFicConst* HeaderOfShortName(const QString& shortName) const;
    QString PaysOf(const QString& shortName) const;
    QString CatalogueOf(const QString& shortName) const;
    int NbElementsOf(const QString& shortName) const;

    const TFicConst* FOwner;
    TSortKind FSortKind;
    bool FAvecEntete = false;
    QString Extension;
    std::uint8_t FTypeProt = 0;
    std::uint8_t FIconIndex = 0;
    QString FDesignation;

private:
    struct Item {
        QString Text;
        std::unique_ptr<THeaderFicConst> Record;
    };
    std::vector<Item> FItems;
};

using TListeFichiers = std::array<std::unique_ptr<TStringListConst>, kFicConstListCount>;

class TFicConst {
public:
    // An empty service: no folder, no file.
    TFicConst();
    // Scans the folders (each ending with its path delimiter) and sorts the
    // lists by title. With the costing-tool link on, a query object is made
    // (the given one, else one that is never connected).
    TFicConst(QString baseFolder, QString cfgFolder, bool lienTKR = false, std::unique_ptr<TTKRQuery> tkr = {});
    ~TFicConst();
    TFicConst(const TFicConst&) = delete;
    TFicConst& operator=(const TFicConst&) = delete;

    void SetFolders(const QString& baseFolder, const QString& cfgFolder);
    const QString& BaseFolder() const { return FBaseFolder; }
    const QString& CfgFolder() const { return FCfgFolder; }
    // The costing-tool link as the main window's settings give it now.
    void SetLienTKR(bool on) { FLienTKR = on; }
    bool LienTKR() const { return FLienTKR; }

    // Rebuilds the manufacturer list and every list from the folders; does not
    // sort. A file that cannot be read (the manufacturer list, a charging-point
    // database) is left out and reported: the texts come back and stay in
    // LastErrors() until the next run.
    QStringList Update();
    const QStringList& LastErrors() const { return FErrors; }

    TSortKind SortKind() const { return FSortKind; }
    void SetSortKind(TSortKind value);
    void TriConstructeur(int liste, TSortKind sortType);

    // The plain list of a slot (empty outside 0 to 36).
    const QStringList& GetFilesOfType(int index) const;
    // The detailed list of a slot; none when the kind never had a file.
    const TStringListConst* GetFilesOfTypeEx(int index) const;
    const TListeFichiers& ListeFichiersEx() const { return FListeFichiersEx; }
    const TListNameConst& ListNameConst() const { return FListNameConst; }

    static int IndexOfProt(std::uint8_t protBase, bool isTab) { return fer::IndexOfProt(protBase, isTab); }
    // Position of FileName in the detailed list of slot TypProtIndex. A slot of
    // 0 or below is taken as the first one whose extension text holds the
    // file's extension (letter case ignored) and given back; −1 when not found.
    int IndexOf(int& typProtIndex, const QString& fileName) const;
    // The display name of the first entry of Liste whose file is FileName.
    static QString ConstructOf(const TStringListConst* liste, const QString& fileName);

    // Whether the file may be offered: a binary catalogue holds records, and a
    // file with a header kind has this program's header of its kind's version.
    bool AccepterFichier(const TEnTeteDis& header, const QString& nameConst, const QString& path,
                         const QString& fileName) const;
    // Removes from List the files of Path that AccepterFichier refuses.
    void ExcludeFicConst(const QString& path, QStringList& list);
    // Fills a detailed list from a plain list; answers whether the kind has a header.
    bool LongFileNames(const QStringList& listIn, TStringListConst& listOut, const QString& path);

    // The catalogue with display name ATitre in slot AIndexProt is the newest
    // edition of its manufacturer.
    bool IstLastDateOfFile(const QString& aTitre, const QString& aFicConst, std::uint8_t aIndexProt, bool isTab);
    // The costing tool's verdict: 0 compatible, 1 incompatible, 2 undecided.
    int IsCompatibleTKR(const QString& aTitre, const QString& aFicConst, std::uint8_t aIndexProt,
                        std::uint8_t aProtBase);
    bool FicConstOk(const QString& aTitre, const QString& aFicConst, std::uint8_t aIndexProt, std::uint8_t protBase);

    // Checks the project's chosen files against its country with the
    // configuration folder's "Countries.ini".
    bool FiltreFichiersPays(const TNameCons& nameCons, const QString& pays, QStringList& unfit) const;

private:
    void ResortAll();
    void Report(const QString& text);
    // The header and record count of a charging-point database; raises on a
    // database that cannot be read.
    static void ReadIrve(const QString& fullName, TEnTeteDis& header, int& count);

    std::array<QStringList, kFicConstListCount> FListeFichiers;
    TListeFichiers FListeFichiersEx;
    TSortKind FSortKind = TSortKind::skNone;
    TListNameConst FListNameConst;
    std::unique_ptr<TTKRQuery> TKRQ;
    QString FBaseFolder;
    QString FCfgFolder;
    bool FLienTKR = false;
    QStringList FErrors;
};

// The protection kinds 1 to 20 that have a catalogue kind but no installed
// catalogue file (none: every such kind).
std::set<int> GetProtMasqueFromDat(const TFicConst* files);

// The project's chosen files against the project country: one line per file
// whose country does not fit (manufacturer, edition, tab, " (file)=country");
// true when all fit. Countries is the opened "Countries.ini" or none.
bool FiltreFichiersPays(const TListeFichiers& lists, const TNameCons& nameCons, const QString& pays, QStringList& unfit,
                        const platform::TIniFile* countries);

} // namespace fer
