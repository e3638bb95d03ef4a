#pragma once
// The circuit sheet ("Fiche circuit") without widgets: the working copy of one
// circuit, the handlers of its fields, the calculation on the spot, the lock,
// the compliance sheet and the validation. The dialog binds its editors to it.
#include "circuitsheet/compliance_sheet.h"
#include "document/auto_names.h"
#include "protection/pole_arrangements.h"
#include "records/rec_cir.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace fer {

class TProjectDocument;

class TCirFormModel {
public:
    explicit TCirFormModel(TProjectDocument& doc);

    // Loads circuit `rec` (number `no` of the project's circuit list, 0 a new
    // circuit); `interne` when the sheet moves to another circuit itself.
    void FirstInit(const TRecCir& rec, int no, bool interne);

    TProjectDocument& CurDoc;
    TRecCir RecCir{};      // the working copy every handler reads and writes
    TRecCir FCirInitial{}; // the record as it was loaded
    bool FInitialized = false;
    bool FModified = false;
    bool FIsTabAmontModified = false;
    bool FIsNewCir = false;
    bool FForcerEnregistrement = false; // the load itself changed the record
    // The circuit's consumption class gave other circuits of its class new
    // simultaneity factors, which the commit writes.
    bool FCoeffSimultaneiteChanged = false;
    int FNumeroCir = 0;
    QString FOriginalRepCir;
    // The conductor contents before the contents editor's last edit.
    TContenu OldCabContenu = TContenu::tcNeant;
    // The record as the circuit's move to another upstream left it, taken
    // back when the sheet handles the move's queued refresh (FMajAmontPoste).
    TRecCir RecForPost{};
    bool FMajAmontPoste = false;
    // The pole arrangements the circuit allows, best first (UpdatePolesPossibles).
    TPoleList FLstPolesPossible{};

    // ---- field handlers (user edits; nothing happens while not initialised)
    // The field `name` of the working copy was changed by `edit`: the sheet
    // becomes modified and, unless the field needs no recalculation, the
    // circuit is to recalculate.
    void EditField(const QString& name, const std::function<void(TRecCir&)>& edit);
    // The length and the first receiver's distance typed; `messages` receives
    // the warnings to show (a length shorter than the cable's route or its
    // vital section, a loop's first receiver beyond its half). A length of 0
    // leaves no cable mark (its number freed); a cable of a circuit that had
    // none takes the project's mark.
    void SetLongueur(int metres, QStringList* messages = nullptr);
    void SetDist1erRecep(int metres, QStringList* messages = nullptr);
    // The consumption typed: a number without sign or exponent, then its unit
    // ("2,2 kW", "16 A"), or nothing. Another text is refused: the record
    // keeps its consumption (false); RefusConsommation gives the message
    // (empty for a text taken).
    bool SetConsommation(const QString& text);
    static QString RefusConsommation(const QString& text);
    void SetDesignation(const QString& text);
    void SetDUmax(double percent);
    // The warning to show when the circuit's voltage-drop limit, checked, is
    // above the standard's for its kind and supply (empty: none).
    QString AvertissementDUmax() const;
    void SetCosPhi(double cosPhi);
    void SetModified(bool value);
    // The conductor counts typed (phase, neutral, PE): the cable becomes forced
    // and the counts are coupled (MajSections).
    enum class TCompte { Phase, Neutre, PE };
    void SetNombreConducteurs(TCompte which, int value);
    // The six forcing flags of counts and sections.
    void SetForcageCable(bool value);
    // Couples the conductor counts after `which` was edited (with `forcer`
    // the cable's counts and sections become forced).
    void MajSections(TCompte which, bool forcer);
    // A section or count editor left (phase, neutral or PE): with two
    // conductors a pole the counts typed are coupled now; the PE count of a
    // PEN cable is its neutral count too.
    void dxSPhNormeExit(TCompte which);
    // True when an edit of the field needs no recalculation.
    static bool IsChampSansRecalcul(const QString& name);
    // The list of cable solutions: `choisir` offers it on the working copy;
    // a cable taken marks the circuit to recalculate. False when the circuit is
    // locked or read-only, or nothing was taken.
    bool ListeCables(const std::function<bool(TRecCir&)>& choisir);
    void EstARecalculer();
    void UpdateEtatCir();

    // ---- calculation
    bool CalculerEnabled() const; // the "Calculer" button
    void VerifCirCalcule();
    // "Calculer" (also F8); false when nothing was calculated.
    bool BtnCalculClick();
    // A refused calculation's message ("Calcul impossible ..."), shown by the caller.
    QString FMessageCalcul;
    // The board fed keeps a UPS whose data are incomplete: the user is led to
    // them (the calculation still ran).
    bool FAsiAvalIncomplete = false;
    // The busbar trunking fed has no length: nothing was calculated and the
    // user is taken to that length.
    bool FLongueurKanNulle = false;
    // Whether the board fed may still carry its UPS, and whether that UPS's
    // data are complete.
    void VerifAsiAval();
    // The docked forms of the distribution fed (none without a window): an
    // incomplete LV/LV transformer completed before the calculation, the
    // calculated distribution given to its form after it.
    std::function<void()> OnVerifTrAval;
    std::function<void()> OnTransfertAval;

    // ---- lock, title, compliance
    void BtnVerrouClick();
    bool Verrouille() const { return RecCir.DataSais.Verrou; }
    QString LongStyleCaption() const;
    QString ShortStyleCaption() const;
    bool IsCompConformiteVisible() const;
    const TConformiForm& Conformite() const { return FConformite; }
    void RemplirConformite();

    // ---- validation: the record read back, the sheet no longer initialised.
    void BtnOKClick();
    // Cancel: the project's cable-mark register is given back as it was when
    // the circuit was loaded (the sheet frees and takes cable marks as they
    // are typed: a mark, a length of 0, a cable again).
    void RestaureRegistreRepCable();

    // Keys of the sheet: on a locked circuit every key but Enter and Escape is
    // swallowed; F8 calculates. True when the key was handled here.
    bool FormShortCut(int key);

private:
    // The first receiver's distance after the length (`longueurSaisie`) or the
    // distance was typed; `egauxAvant`: both were equal before.
    static void DistancePremierRecepteur(TRecCir& r, bool egauxAvant, bool longueurSaisie,
                                         const std::function<void(const QString&)>& dire);
    void PrepareCalcul();
    void CalculCircuit();

    TConformiForm FConformite;
    // The project's cable-mark register and its copy taken by FirstInit.
    TAutoName* FRegistreRepCable = nullptr;
    std::optional<TAutoName> FRegistreRepCableInitial;
};

} // namespace fer
