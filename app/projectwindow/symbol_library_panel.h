#pragma once
// The panel of the project tree's library node: the project's symbol library
// as a grid in the work area, its menu (updates from the program's standard
// library, the pictures exported, printed, edited in the drawing editor) and
// the edits written back to the project's library database.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QMenu;
class QWidget;

namespace platform {
class SqlConnection;
}

namespace fer {

class TCustomFSpread8;
class TMDIChild;
struct TImageEditLaunch;

class TSymbolLibraryPanel : public QObject {
    Q_OBJECT
public:
    // The panel of the project window's library grid, made on first use
    // (none without the grid).
    static TSymbolLibraryPanel* Of(TMDIChild& doc);

    TSymbolLibraryPanel(TMDIChild& doc, TCustomFSpread8& grid);

    // The grid takes the whole of `clientPanel` and is filled.
    void ShowSpreadBiblio(QWidget& clientPanel);
    // The library node is left: a pending edit is written, the grid hidden.
    void Leave();
    // Fills the grid from the project's library.
    void LoadSpreadBiblio();
    // The grid shows the library again when it is shown.
    void UpdateBiblio();
    bool Loading() const { return FLoadBib; }

    // The grid's menu, in its order.
    QMenu* Menu() const { return m_menu; }

    // The menu's commands on the active row.
    void Importerunsymbole1Click();
    void ImporterSymbolesClick();
    void ImportBibClick();
    void SaveSymbolesBib();
    void EditGraphClick();
    void Proprits2Click();
    void EditBibAfrClick();
    void Imprimer1Click();
    void SpreadBiblioRechercher();

    // The rows sorted on a column by the user (a click on its title);
    // "Annuler le tri" brings the library's order back.
    void SortOnColumn(int col, bool ascending);
    void ActResetColSort();
    bool ResetSortEnabled() const;

    // The standard library's file (the configuration folder's "Pravelo.bib").
    QString StandardLibraryFile() const;

    // Whether the library node is the selected one (set by the tree); the
    // grid's visibility stands in without it.
    std::function<bool()> NodeShown;
    // The folder the pictures go to; empty when cancelled.
    std::function<QString(const QString& title, const QString& start)> ChooseFolder;
    // Runs the drawing editor and returns once it ended.
    std::function<void(const TImageEditLaunch& launch)> RunEditor;

private:
    void exitCell(int col, int row);
    void leaveRow();
    void colWidthChange(int col1, int col2);
    void drawItem(int col, int row, intptr_t dc, const class QRect& rect);
    void buildMenu();
    void showSortIndicator();
    void updateMenu();
    QString activeId() const;
    // The project's library read again and every view of it refreshed.
    void reloadLibrary();
    void refreshSymbolTools();
    QStringList cableContents() const;
    // Runs `work` on the project's library and the standard one, both open;
    // false (the reason shown) when either cannot be opened.
    bool withLibraries(
        const std::function<void(platform::SqlConnection& project, platform::SqlConnection& standard)>& work);

    TMDIChild& m_doc;
    TCustomFSpread8& m_grid;
    QMenu* m_menu = nullptr;
    bool FLoadBib = false;
    int m_sortCol = 0;
    QStringList m_cableContents;
};

} // namespace fer
