#pragma once
// The rules of the supply dialog that need neither a window nor a project:
// what a nature shows, the defaults an incomplete record takes on opening,
// whether OK may close, the power list, the LV voltage typed, the derived HV
// currents and fuse ratings, the factors of the link. The dialog and its
// model (source_form_model.h) call them; the tests drive them directly.
#include "records/rec_source.h"
#include "records/rec_tab.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace fer::genform {

// ---- natures and standards
// Natures given by their currents or impedances and the DC battery: no link to size.
bool EstNatureAmont(uint8_t nature);
// The standard codes of group A (1-80, 200-220).
bool EstGroupeA(int codeNorme);
// The HV data apply: a transformer under a standard of group B.
bool HTApplicable(uint8_t nature, int codeNorme);
// The standards whose safety supply page "Critique/Sécurité" applies.
bool NormeAvecSourceVitale(int codeNorme);
// The current NF C 15-100 texts (harmonic rates, the guide's methods).
bool EstNormeC15100Actuelle(int codeNorme);
// The Ik reference is one of the guide's editions (transient data of a generator).
bool EstReferenceC15500(const QString& refIk);

// The conventional touch-voltage limit (code 1 50 V, 2 25 V, 3 120 V, 4 60 V)
// a supply of `nature` shows: its own when the nature offers it (a battery,
// nature 8, the DC limits 120 V and 60 V, any other nature 50 V and 25 V),
// else the nature's first (an unset limit, 0, among them).
uint8_t ULMaxiDeLaSource(uint8_t ulMaxi, uint8_t nature);

// The pages of the dialog, in their order, by component name.
inline const QStringList& NomsPages()
{
    static const QStringList k{QStringLiteral("TSReseauHT"),    QStringLiteral("TSSource"),
                               QStringLiteral("TSImpedances"),  QStringLiteral("TSVital"),
                               QStringLiteral("TSPertesJoule"), QStringLiteral("TSTabAval")};
    return k;
}
QString LibellePage(const QString& nom);
// Whether a page of the dialog is shown. `champsActifs` is false for a
// monitored-power connection, whose editors are all fixed.
bool PageVisible(const QString& nom, uint8_t nature, int codeNorme, bool champsActifs);

// ---- value lists: masks of hidden values (bit v hides value v)
using TMasque = uint64_t;
constexpr TMasque Bit(int v) { return TMasque(1) << v; }
// The natures offered.
struct TNaturesPermises {
    bool projetAvecCircuits = false;
    int protTabN = 0;            // the main board's normal device kind
    bool secours = false;        // the backup supply
    bool c15100France = true;    // the standard is the French NF C 15-100
    bool batterieAutorisee = true;
};
TMasque MasqueNature(TContenu contenu, uint8_t nature, uint8_t oldNature, const TNaturesPermises& p);
// The characteristics modes of a transformer or generator.
TMasque MasqueCaractSource(uint8_t nature, int codeNorme, uint8_t couplage);
// The cable modes of the link.
TMasque MasqueCabMode(uint8_t nature, bool familleTorsade, bool cenelec, TContenu contenu);
// The cable mode kept when its value is hidden: 2 becomes 1, another 4.
uint8_t CabModePermis(TMasque masque, uint8_t cabMode);
// The value itself when it is offered, else the first offered in [bas, haut].
uint8_t PremiereValeurPermise(TMasque masque, uint8_t valeur, int bas, int haut);

// ---- opening
// The defaults an incomplete record takes when the dialog is filled: the
// complementary and symmetry factors, the sizing ratio, the motor
// contribution, the generator's transient time and the power factor.
// Returns whether the motor contribution is shown as "0 kVA".
bool DefautsEnregistrementIncomplet(TRecSource& s, bool nouvelle, const QString& refIk);

// ---- closing
// Whether OK may close the dialog, with the message to show when it may not.
// `puissanceTexte` is the power editor's text; `impedancesCompletes` the
// forced impedances of a source given by R and X.
struct TFermeture {
    bool permise = true;
    QString message;
};
TFermeture ControleFermeture(uint8_t nature, const QString& puissanceTexte, bool impedancesCompletes);

// ---- powers
struct TListePuissances {
    std::vector<int> puissances; // kVA, in list order
    int PUisN = -1;              // the power proposed for the record
};
// The catalogue's powers (kVA) of the machines that suit the record, in
// table order: transformers without duplicates, generators as they come;
// the fixed list when the record is not in catalogue mode or none is found.
TListePuissances BuildListePTransfo(uint8_t nature, uint8_t caractSource, int16_t pSource,
                                    const std::vector<int>& puissancesCatalogue);
QString TexteListe(const std::vector<int>& valeurs);

// ---- voltages
// The LV voltage typed (trailing non-digits dropped): at least 12 V for a
// battery, 24 V otherwise.
int16_t TensionBTSaisie(const QString& texte, uint8_t nature);
// The warning of a voltage well below the lowest of the list (its first
// item over 1.1): the breaking devices' Icu and Icm are given for the
// list's voltages. Empty when none.
QString AvertissementIcuIcm(int16_t tension, const QStringList& liste);

// ---- HV network
// The path of a fuse characteristics file under the catalogue base: its
// base name only (a folder in the stored name is dropped), extension ".fsh".
QString CheminFichierFusHT(const QString& repBase, const QString& ficFusHT);
// The rating texts of a fuse file (curve records of 265 bytes, the rating
// the record's name, read within its 30 characters); none when the file is
// missing or holds no whole record.
QStringList LitCalibresFusHT(const QString& chemin);
// The first rating not below `ib`; 0 when none.
float PremierCalibreFusHT(const QStringList& calibres, float ib);
// An entered rating below `ib` replaced by the first that is not, searched
// from `depuis` (the list's current item; -1 for the first).
float ValideCalibreFusHT(float saisi, const QStringList& calibres, int depuis, float ib);

// ---- factors of the link
// The symmetry factor box (`dxCoefDes`, its values 2 and 1) or the
// oversizing box (`IbForce1`, the flag IBForce): the symmetry factor
// follows the box; `CoefDes` only ever holds 1 or 2.
void AppliqueFs(TRecSource& s, bool coche, bool surdimensionnement);
// The ambient temperatures (°C) a cable's temperature factor may stand for:
// the catalogue's range; without a top in the catalogue (0 or less), the
// insulation's admissible conductor temperature less 10 °C.
std::pair<int, int> BornesTemperatureAmbiante(int tempAmbMin, int tempAmbMax, int tempMaxAdm);
// The largest motor contribution (kVA) the source allows.
int ContributionMoteursMax(const TRecSource& s);

// ---- the protective conductor of the substation
// The HV protection times when the conductor's row is shown or hidden.
void TempsProtectionHT(TRecSource& s, bool rangeeVisible);

// The section of the conductor bonding the substation by its thermal stress.
struct TSpoContrainte {
    float section = 0;
    uint8_t nombre = 1;
    bool accepte = false;
};
struct TSpoDonnees {
    bool force = false;
    uint8_t nombre = 1;     // the forced count
    double ik = 0;          // fault current (A)
    double tMs = 0;         // operating time of the HV protection (ms)
    double k = 0;           // material factor
    double limiteAuto = 0;  // the standard's largest single-core section
    double limiteForce = 0; // the catalogue's largest real section
    float minimum = 0;      // the metal's least section
    std::function<double(double)> getSection; // the listed section not below
};
TSpoContrainte SectionSpoContrainte(const TSpoDonnees& d);

// ---- catalogue file names
// A catalogue file named by its base name only: a stored folder, a drive or
// ".." is dropped, so that no name reaches outside the catalogue folder.
QString NomFichierSimple(const QString& nom);

// ---- the standard's choice
// A list of standards (one a line, lines ending in CR LF) of more than ten
// line breaks is offered in the grid chooser, a shorter one as a plain list.
bool ChoixNormeEnGrille(const QString& liste);
// The harmonic class after a change of standard: under the current French
// codes "TH > 33 %" becomes "TH > 45 %" at a rate of 46 %; under any other
// standard the two upper classes fall back to the first.
void HarmoniquesDeLaNorme(int codeNorme, uint8_t& typeHarmoniq, uint8_t& tauxHarmo);

// ---- paste
// A copied set of upstream data can be pasted: the exchange file opens and
// holds at least one whole record.
bool DonneesCollables(const QString& fichier);

// ---- the backup supply's board
// The normal-side protection of a board changed: its catalogue file,
// forcing, internal reference, rating, overload and short-circuit settings,
// magnetic setting, time delays or residual setting.
bool ProtectionNormaleChangee(const TRecTab& avant, const TRecTab& apres);
// The board name of a list entry: the text before " (Nouveau tableau)".
QString NomTableauRaccord(const QString& entree, bool* nouveau = nullptr);

} // namespace fer::genform
