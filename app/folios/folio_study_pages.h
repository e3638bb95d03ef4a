#pragma once
// The study folios, printed through the template's fields only: the
// enclosure information of each board (one folio a board), and the selected
// rows of the arc-flash study, a fixed number of rows a folio.
#include "folios/folio_screen_pages.h"
#include "records/arc_flash.h"

#include <vector>

namespace fer {

class TProjectDocument;

// The display formats of the arc-flash energy and distances with the
// project's units ("0.00 J/cm²", "0 mm"); an older unit label is replaced.
void MajUnitesArcFlash(const TProjectDocument* doc);

class TPrintInfoArm : public TPrintEcran {
    Q_OBJECT
public:
    TPrintInfoArm(QObject* owner, const TModeleDoc& model);
    // One folio a board of the distributions to print (a busbar trunking has
    // none), raised to the most recent index of the board's incoming circuits.
    void GetPageCount() override;
    void GetFolios(QVector<TLFolio>& list, int& index) override;

private:
    void beforePage(int page);
};

class TPrintEAF : public TPrintEcran {
    Q_OBJECT
public:
    TPrintEAF(QObject* owner, const TModeleDoc& model);
    ~TPrintEAF() override;
    // The selected rows, "@NbCirc" a folio (none without it).
    void GetPageCount() override;
    void GetFolios(QVector<TLFolio>& list, int& index) override;
    // The board whose rows print: the dossier's distribution, the board the
    // circuit of a one-page print feeds, or every board (empty).
    QString BoardFilter() const;
    // The study's rows the folios print, in their order.
    std::vector<TRecArcFlash> FRows;

private:
    void beforePage(int page);
    int select();
};

} // namespace fer
