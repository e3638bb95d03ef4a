#pragma once
// The screen-page folios: document models whose page is the folio template
// itself, its texts holding field codes of circuits, boards, busbar trunking
// and supplies. The printer decides how many folios there are and which
// records each shows: one given circuit (the circuit sheet), the circuits the
// user selected, the circuits of each distribution printed a fixed number a
// folio, or the supplies.
#include "folios/fer_printer_out_folio.h"
#include "records/rec_cir.h"

#include <QByteArray>
#include <QVector>

#include <cstddef>

namespace fer {

class TPrintEcran : public TFerPrinterOutFolio {
    Q_OBJECT
public:
    TPrintEcran(QObject* owner, const TModeleDoc& model);
    ~TPrintEcran() override;

    // One folio for FRecCirForPrint (the circuit sheet).
    bool FPrintEcran = false;
    TRecCir FRecCirForPrint{};

    bool FolioAvecCircuits = false, FolioAvecTableau = false, FolioAvecCanalisation = false;
    bool FolioAvecSource = false, FolioAvecSourceN = false, FolioAvecSourceS = false;
    bool FolioAvecConfHT = false, FolioAvecConfHTN = false, FolioAvecConfHTS = false;

    // The circuits placed, in page order (numbers in the project's circuit list).
    QVector<int> ListeCircuits;

    virtual bool IsCircuitPrinted(int) { return true; }

    void DoFolioLoaded() override;
    void GetPageCount() override;
    void GetFolios(QVector<TLFolio>& list, int& index) override;
    void DoBeforePage(int page);
    void DoAfterPage();

    // The picture of an image element of the template named by a field
    // reference: the red alert when the field's value is 1, the orange one
    // otherwise (both in the folio folder); false, the name kept, for a name
    // that is no reference or names no field.
    static bool AlertPicture(QString& image);

    // The page name of a folio with its circuit range ("TD1|C3..C4"), the
    // distribution alone when title and range pass 75 characters.
    static QString RangeText(const QString& title, const QString& distribution, const QString& first,
                             const QString& last);

private:
    void countCircuitFolios();
    // The circuits the user selected for the dossier, when the dossier's run
    // prints a selection; false (nothing counted) otherwise.
    bool countSelectionFolios();
    // Places circuit `n` of distribution `distribution`: `k` its place on the
    // folio (1 starts one); the range written into the page name when `close`.
    void placeCircuit(int n, const QString& distribution, int k, bool close);
    void countSupplyFolio();
    QString circuitReference(int column) const;
    bool showsNormal() const { return FolioAvecSourceN || FolioAvecConfHTN; }
    bool showsBackup() const;
    // Fills the one-record dataset of `signature` with `record` unless it
    // already holds it from the page before; held, it is closed before any
    // other printer's page.
    void fillOptions(const char* signature, const void* record, std::size_t size, QByteArray& kept);

    // The calculation options and the preferences as their datasets hold them between this printer's pages.
    struct TKeptOptions {
        QByteArray calc, pref;
        bool held = false;
    } m_kept;
};

} // namespace fer
