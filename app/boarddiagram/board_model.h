#pragma once
// The model behind a board diagram, without a window: the columns of the
// current distribution (its incoming lines, then its circuits and associated
// circuits in diagram order), how they are built from the project and kept
// up to date, the mapping from grid columns to project items, and the record
// datasets that the texts of the diagram read.
#include "boarddiagram/contact_drawings.h"
#include "boarddiagram/unif_cirs.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"
#include "symbols/base_dao.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace fer {

class TProjectDocument;
class TJvKprFerDataset;
class TListImageUnif;

// The record datasets that the texts of a diagram read; making them is
// costly, so a run over many boards hands them from diagram to diagram.
struct TDiagramDatasets {
    TDiagramDatasets();
    ~TDiagramDatasets();
    TDiagramDatasets(TDiagramDatasets&&) noexcept;
    TDiagramDatasets& operator=(TDiagramDatasets&&) noexcept;
    std::unique_ptr<TJvKprFerDataset> Cirs, CirConf, Tabs, Kans, Source, Pref;
    bool empty() const { return !Cirs; }
};

class TBoardDiagram {
public:
    explicit TBoardDiagram(TProjectDocument& doc);
    // A diagram whose texts read the datasets given (emptied first), or new ones when none are given.
    TBoardDiagram(TProjectDocument& doc, TDiagramDatasets datasets);
    ~TBoardDiagram();
    TBoardDiagram(const TBoardDiagram&) = delete;
    TBoardDiagram& operator=(const TBoardDiagram&) = delete;

    TProjectDocument& Doc;
    TUnifCirs SymbScr;
    int FNbIdxArr = 0;
    bool FUptoDate = false;
    uint16_t fgsMask[12] = {};
    // The diagram order of the distribution's circuits while the columns are built.
    std::vector<int32_t> TabTriJdb;
    int wTabTriJdb = 0;
    // The active grid column (1-based; 0 without an active cell), set by the view.
    int ActiveCol = 0;
    // The board diagram is the view shown (the incoming column of a board fed
    // by a circuit is coloured only then).
    bool ShownView = true;
    // The building first puts every circuit of the project in diagram order;
    // a run over many boards that did it once clears this for the others.
    bool SortProjectCircuits = true;
    // The diagram is built to be printed: the incoming columns are brought up
    // to date in the distribution's loaded record only, and no record of the
    // project is written, deleted or journaled.
    bool LeavesProject = false;
    // The record datasets of the texts: circuits (a row per column), their
    // compliance part, the distribution, the supplies (normal, backup) and the preferences.
    std::unique_ptr<TJvKprFerDataset> FerDSCirs, FerDSCirConf, FerDSTabs, FerDSKans, FerDSSource, FerDSPref;
    // The pictures of the distribution shown (the view's list, or the printer's); none: no pictures.
    TListImageUnif* ImageListUnif = nullptr;
    // The auxiliary contacts of the cell being drawn, as the contact
    // controller laid them out, to be drawn beside the cell.
    std::vector<TContactInsert> FImageContacteurs;
    bool FIsImageContactToDraw = false;

    // The datasets, taken away: the diagram has none until it is given others.
    TDiagramDatasets TakeDatasets();
    // Datasets given (emptied first; new ones when none are given), filled
    // for the diagram's distribution, the project's current one, as its
    // building fills them.
    void GiveDatasets(TDiagramDatasets datasets);
    bool HasDatasets() const { return FerDSCirs != nullptr; }

    // The builder and library of the project (the program's without them).
    TBaseDAO& Dao() const;
    const TSymboles& Bib() const;

    // ---- building
    // The current distribution's columns from the project; with buildUser the
    // circuit columns too. FUptoDate is set at the end.
    void BuildDonDist(bool buildUser);
    // Normalises the incoming columns of the current distribution (DonDist).
    void MajArrivees();
    // Completes an incoming line from the library's template for its kind.
    void BuildArriveeLine(uint8_t mode, uint8_t kind, uint8_t& flags, TSymbolLine& line, const TSymbolLine& model);
    // Fills `target` with every column of the distribution; the number of incoming columns.
    int BuildDistrib(const QString& name, TUnifCirs& target);
    int Tab2SymbScr(TUnifCirs& target, int numArrivee, bool withAsso);
    // Completes a circuit column (absolute column, 1-based) when first needed.
    void LoadCir(int absCol);
    void SetUnloadSymbScr();

    // ---- columns and items
    int GetAbsCol(int col) const { return col; }
    int GetRelCol(int col) const { return col; }
    // The item number of a grid column (0 beyond the last); the absolute column and whether it is incoming.
    void Col2Cir(int& num, int& nulRow, bool& isSchemArr) const;
    // The record of a grid column (0 the active one); 1 beyond the last possible column.
    int32_t GetCurrentCir(int num, TRecCir& rec);
    int32_t SetCurrentCir(int num, const TRecCir& rec);
    // The colour of a column from its state.
    uint32_t GetColColor(uint8_t state, uint8_t mode, int noCir);

    // ---- the page commands of a column (grid column, 1-based); false when
    // the column has no record. A page break and blank pages never stand
    // before the same column: setting one removes the other.
    // Toggles the page break before the column.
    bool TogglePageBreak(int col);
    // Whether blank pages stand before the column.
    bool HasBlankPages(int col);
    // Sets `count` blank pages (1-15) before a column that has none, or
    // removes those it has (count unused); a count of 0 on a column without
    // any changes nothing.
    bool ToggleBlankPages(int col, int count);

    // ---- from a project block to a column
    void DecodeDataUnif(TUserData& col, const TCirDataUnif& block, const TInsertImg& img) const;
    void UpdateColFromCir(TUserData& col, const TRecCir& rec) const;

private:
    bool currentIsTab() const;
    void rebuildSourceLines(TRecTab& tab, bool normal, int& position, int counted);
    void renumberIncomingAssociated(int fromColumn, int delta);
    void deleteIncomingAssociated(int fromColumn, int toColumn);
    int associatedSide(bool incoming, std::vector<uint16_t>& out) const;
    bool columnOrderLess(int a, int b) const;
    void fillDatasets(int previousRows);
    // Takes the datasets given (emptied), or makes new ones when none are given.
    void adoptDatasets(TDiagramDatasets datasets);
    void refreshDistributionDataset();
};

} // namespace fer
