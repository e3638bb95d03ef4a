#pragma once
// The calculations of a project's cable routes, over the project document and
// without a window: the network check (every start point is the origin or the
// end of exactly one section; upstream links, coordinates and lengths), the
// loads of the circuits on the sections, the tray choice and the available
// widths, and the two result tables, cross-sections (the circuits through
// each section) and itineraries (the places each circuit passes, and its
// route length). The routes window owns one and shows its results.
#include "helpers/fer_exceptions.h"
#include "studies/routes/tray_table.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fer {

class TProjectDocument;
class TListChemins;
class TRouteEnds;
struct TRecChem;

// A section whose upstream chain comes back to itself.
class EChemBouclage : public EFerError {
public:
    using EFerError::EFerError;
};

// Result of the check of one section.
enum TVerifTroncon : int {
    vtCorrect = 0,
    vtTenantNonDefini = 1,  // its start point is neither the origin nor an end point
    vtAboutissantDouble = 2, // another section ends at the same point
    vtIllisible = 3,        // an end is empty or the record does not read
    vtInterrompu = 4        // the user stopped the run
};

// Side files of the routes window beside the project's working copy.
enum TFichierChem : int { fcVues = 1, fcCoupes = 2, fcItineraires = 3 };

class TRouteCalc {
public:
    explicit TRouteCalc(TProjectDocument& doc);

    // What is out of date: the network check and the loads, the tray choice,
    // the cross-sections, the itineraries.
    bool FRecalcArbre = true, FRecalcTable = true, FRecalcCoupes = true, FRecalcItine = true;
    // A calculation runs; the user asked it to stop (read between steps).
    bool InProgress = false;
    bool StopCalc = false;
    // The section that failed the last check.
    int FNumeroEnrErreur = 0;

    // The tray table (ChargeFicTbl).
    std::vector<TTrayType> Tbl;
    int NbTbl() const { return int(Tbl.size()); }

    // The rows of the two result tables, cell by cell.
    std::vector<QStringList> Coupes, Itineraires;

    // Called where the routes grid must show the records again, and between
    // steps of a long loop so that the user's stop key gets through.
    std::function<void()> OnRefreshList;
    std::function<void()> OnProcessEvents;
    // What the calculation asks (true: Yes) and tells; the routes window
    // answers with its message boxes. Unset, as in a batch, a question takes
    // its batch answer and goes to the calculation log with it, and a warning
    // goes to the log.
    std::function<bool(const QString&)> Ask;
    std::function<void(const QString&)> Warn;
    bool AskUser(const QString& question, bool batchAnswer);
    void WarnUser(const QString& text);

    // Every calculation out of date.
    void InvalideCalculs();
    // Checks section `index` (links it upstream, places its end point, gives
    // it its length) and writes it; with messages, codes 1 and 2 are shown too.
    int VerifTroncon(int index, bool withMessages);
    // Checks every section; the number of the last that failed, 0 when none.
    int VerifReseauChemins(int first);
    // Removes the sections that lack an end, then checks the network and
    // brings the loads and trays up to date; true when the network is correct.
    bool CalculArbre();
    bool MajCoupes();
    bool MajItineraires();
    // The cross-sections, then the itineraries when they were built.
    bool CalculsChemins();
    // With a stop asked, "Abandonner le calcul": Yes stops (true).
    bool DemandeArret();
    // Removes, from the last to the first, every section without both ends.
    void SupprimeLignesIncompletes();
    // A section other than `row` ends at `name`.
    bool AboutissantUtilise(const QString& name, int row) const;

    // The tray table of the project (or the named file of the catalogue folder).
    bool ChargeFicTbl(const QString& tblName = QString());
    bool CalculCharges();
    bool CalculTablettes();
    void CalculLargeursDispo();

    bool CalculCoupes();
    bool CalculItineraires();
    QString GetFileNameChem(int kind) const;
    bool EcritFichierChem(const std::vector<QStringList>& rows, int kind);
    bool LitFichierChem(std::vector<QStringList>& rows, int kind);

    // The project's route records.
    bool LitChem(int index, TRecChem& rec);
    bool EcritChem(int index, TRecChem& rec);

    TProjectDocument& Doc() const { return FDoc; }
    TListChemins& List() const;

    // Lets pending events run (the stop key among them).
    void ProcessEvents();

private:
    TProjectDocument& FDoc;
    // The look-ups and the end points already placed by a whole-network check.
    struct TCheckState;
    int VerifTronconAvec(int index, bool withMessages, TCheckState* state);
};

// The cells of a table's rows as the grid's clipboard text (tab between
// cells, CR LF after each row), and back.
QString RowsToClipText(const std::vector<QStringList>& rows);
std::vector<QStringList> ClipTextToRows(const QString& text);

} // namespace fer
