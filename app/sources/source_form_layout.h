#pragma once
// The layout of the supply dialog by the supply's nature, characteristics,
// link, conductors and standard, worked out without a window: which editors
// are shown and enabled, and the captions and hints that change. The dialog
// applies it to its editors by their names; the record rules that go with a
// layout (values a nature forces) are applied on the record beside it.
#include "records/selectivite_ht.h"
#include "records/rec_source.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace fer::genform {

// What the project and the dialog tell the layout beyond the records.
struct TContexteMiseEnPage {
    int codeNorme = 0;
    QString refIk;                // the standard's Ik reference
    bool cenelec = true;          // a CENELEC standard
    bool marine = false;          // a marine standard
    bool awg = false;             // the cable catalogue is in AWG
    bool fireSafety = false;      // the project shows fire-safety data
    bool calcSpoParTab = false;   // the substation conductor calculated per board
    bool normale = true;          // the normal supply
    bool boxHT = false;           // the HV box program is offered
    // The HV/LV selectivity curves and the import of an HV design project:
    // each offered when the main window's setting is on and the program has
    // the dialog behind its button (neither has one on this platform yet).
    bool selectiviteHTBT = false;
    bool importHT = false;
    uint8_t oldNatSource = 0;     // the nature before the current change
    bool raccordVisible = false;  // the backup's board choice is shown
    bool presenceReseauTerre = false; // the project declares an earth network
    bool tnImpedAutorise = false; // the standard allows an impedance-earthed TN neutral
    bool tauxHarmo = false;       // the standard's IEC rules of the third-harmonic rate
    // The box "PE jointif" of a cable link by the calculation guide's rules:
    // shown, enabled, and the value it takes when the user cannot set it.
    bool peJointifVisible = false;
    bool peJointifEnabled = false;
    bool peJointifValeur = false;
};

// The panel "Divers": the earth resistance RA of a TT transformer or
// generator; the impedance-earthed TN-S neutral where RA is not asked.
struct TEtatDivers {
    bool ra = false;
    bool tnsVisible = false;
    bool tnsEnabled = false;
};
TEtatDivers EtatDivers(const TRecSource& s, const TContexteMiseEnPage& c);

// The dialog's rows of several editors under one label: each is shown as
// the layout shows the editor or the label named `regle`.
struct TRangee {
    const char* rangee;
    const char* regle;
};
const std::vector<TRangee>& RangeesMiseEnPage();

// What the import of an HV design project locks while the supply stays
// linked to it: these editors, and every editor of these panels.
const QStringList& EditeursVerrouImportHT();
const QStringList& PanneauxVerrouImportHT();

// The twelve editors of the impedances upstream of the main board, and the
// caption of impedance i by the supply's poles (a battery's "Pôles +/-" and
// "Pôle PE"), its PEN and its earth network ("Phase-RT").
const char* const* NomsImpedances();
QString LibelleImpedance(int i, const TRecSource& s);

struct TEtatEditeur {
    bool visible = false;
    bool enabled = true;
};

class TMiseEnPage {
public:
    // Editors by component name; one never named is shown and enabled.
    void Montre(const QString& nom, bool visible) { FEtats[nom].visible = visible; }
    // Enabling or disabling an editor leaves it shown unless it is hidden.
    void Active(const QString& nom, bool enabled)
    {
        auto it = FEtats.find(nom);
        if (it == FEtats.end())
            it = FEtats.insert(nom, TEtatEditeur{true, enabled});
        it->enabled = enabled;
    }
    void Libelle(const QString& nom, const QString& texte) { FLibelles[nom] = texte; }
    void Bulle(const QString& nom, const QString& texte) { FBulles[nom] = texte; }

    bool Visible(const QString& nom) const;
    bool Enabled(const QString& nom) const;
    bool Connu(const QString& nom) const { return FEtats.contains(nom); }
    QString LibelleDe(const QString& nom) const { return FLibelles.value(nom); }
    QString BulleDe(const QString& nom) const { return FBulles.value(nom); }
    const QHash<QString, TEtatEditeur>& Etats() const { return FEtats; }
    const QHash<QString, QString>& Libelles() const { return FLibelles; }
    const QHash<QString, QString>& Bulles() const { return FBulles; }

private:
    QHash<QString, TEtatEditeur> FEtats;
    QHash<QString, QString> FLibelles;
    QHash<QString, QString> FBulles;
};

// The whole layout of the pages "Source", "Réseau HT" and "Complément".
TMiseEnPage MiseEnPageSource(const TRecSource& s, const TRecSelectiviteHT& h, const TContexteMiseEnPage& c);

// The supply's earth network applies: the project declares one, the nature
// is 1 to 4 or 8 and the earthing system is not TT.
bool ReseauTerreApplicable(bool presence, uint8_t nature, uint8_t schema);

// The values a layout forces on the record: the frequency of a nature, the
// HV times, the coupling, the zero-sequence voltage, the neutral's forcing,
// the link of natures without one, the origin voltage drop, fire safety, the
// HV cable's codes, the forcing of a monitored-power connection. Returns
// whether something changed.
bool ReglesMiseEnPage(TRecSource& s, TRecSelectiviteHT& h, const TContexteMiseEnPage& c, uint8_t frequenceNorme);

} // namespace fer::genform
