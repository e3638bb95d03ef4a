#pragma once
// Where a circuit's protective device comes from, switched on the circuit
// sheet: chosen by the program at each calculation (0), picked by the user
// in the catalogue list (1), chosen in the maker's costing tool (2, not on
// this system: its item stays disabled) or described by hand outside any
// catalogue (3); the lock of the chosen device and the "Retardé uniquement"
// search criteria that send a choice back to automatic. No widget.
#include "protection/pole_arrangements.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace fer {

class TCirFormModel;
struct TRecCir;

class TCirProtectionModes {
public:
    explicit TCirProtectionModes(TCirFormModel& model);

    // The protection choice routine of the sheet for the mode just set (the
    // catalogue list for mode 1); none: the next calculation chooses.
    std::function<void()> ChoixProtection;
    // The out-of-catalogue dialog on the sheet's record: true when confirmed
    // (the record then holds the device entered). None: the shared dialog.
    std::function<bool(TRecCir& rec)> DialogueHorsCatalogue;

    // ---- the four modes of the menu
    void ChoixFerlan();
    void ChoixUtilisateur();
    void ChoixTechniqueTKR();
    void ChoixHorsCatalogue();
    // The choice button of the protection's description: a circuit without
    // protection goes out of catalogue, an automatic choice becomes the
    // user's, then that mode's choice runs (the mode before kept for a
    // choice that takes no device).
    void ChoixParBouton();
    // The costing tool's item: no costing tool is available here.
    static bool TKRDisponible() { return false; }

    // ---- the lock box "Verrouillage de la protection"
    void SetVerrou(bool checked);

    // ---- the boxes "Retardé uniquement" and "2 conducteurs en parallèle dans le câble"
    enum class TCritere { RetardCC, RetardDDR, DeuxConParPole };
    void SetCritere(TCritere which, bool checked);

    // ---- the panel's state (UpdateModeChoix)
    uint8_t Mode() const;
    bool VerrouVisible() const;
    bool BoutonModeActif() const;
    bool UtilisateurActif() const;
    bool RetardDDRVisible() const { return Mode() != 3; }
    // The tool button's caption and hint: those of the current mode's item.
    QString CaptionMode() const;
    QString HintMode() const;

    uint8_t FModeChoix = 0; // the mode before the last change
    // The pole arrangements the circuit allowed at the last choice, offered
    // by the out-of-catalogue entry.
    TPoleList FLstPolesPossible{};

private:
    bool Libre() const;
    void SetMode(uint8_t mode);
    void QuitteHorsCatalogue();
    void InitFicConstProtection();
    void SaisieHorsCatalogue();

    TCirFormModel& FModel;
};

} // namespace fer
