#pragma once
// A new project fed as a board or busbar trunking of the current project is:
// the distributions that can stand as its supplies, the upstream data seen
// at the chosen ones (TSourceBase), and the pair of supplies with the source
// nature and the calculation options the new project takes
// (TSourcesNouvelleAffaire). The new project's supplies are made from them
// by CreateSourceApartirDe.
#include "records/opt_calcul.h"
#include "records/recup_don_tab.h"

#include <QString>
#include <memory>

namespace fer {

class TProjectDocument;
class TSource;

class TSourceBase {
public:
    explicit TSourceBase(TProjectDocument& doc);

    // The boards then the busbar trunkings calculated on their normal side
    // with no UPS upstream, by reference, separated by CR.
    static QString ListeTabsForSource(TProjectDocument& doc);
    // The distribution chosen: its upstream data read (the project's current
    // upstream record then holds it).
    void SetCurTab(const QString& value);

    TProjectDocument& CurDoc;
    QString FTabsForSource;
    QString FTabForSource;
    TRecupDonTab DonTabForSource{};
    bool FSecoursDisponible = false;
    bool FFusionNormalSecours = false;
    bool FDonTabOk = false;

private:
    void LitDonTabForSource();
};

class TSourcesNouvelleAffaire {
public:
    explicit TSourcesNouvelleAffaire(TProjectDocument& doc);

    // Each supply fed both ways whose merge was asked for is merged into one side.
    void CreationAffaire();

    TProjectDocument& CurDoc;
    std::unique_ptr<TSourceBase> SourceNormale;
    std::unique_ptr<TSourceBase> SourceSecours;
    TOptCalcul OptCalc{};
    uint8_t NewAffNatSource = 3;
};

// A supply of a new project made from the entries: its nature and standard,
// its main board (the backup's own "TGBTS" when the two distributions
// differ), the pasted upstream data, then closed and written. False for a
// backup without data (the new project then has no backup supply).
bool CreateSourceApartirDe(TSource& source, bool normale, const TSourcesNouvelleAffaire& entrees);

} // namespace fer
