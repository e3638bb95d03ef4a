#pragma once
// What the commit of a circuit asks of the editing logic: the services are set
// by the editing subsystem; an unset one does nothing.
#include "records/shared_enums.h"

#include <QString>
#include <bitset>
#include <functional>
#include <vector>

class QMenu;

namespace fer {

class TCirArray;
struct TRecCir;
struct TRecKan;
struct TRecTab;
union TTRec;

struct TEditServices {
    // Re-derives the associated circuits of circuit number `no` from its record.
    std::function<void(int no)> UpdateChildAss;
    // Adapts the conductors of a new or changed circuit to its upstream: its
    // phases, earthing system, LV/LV transformer with no busbar between, PEN.
    std::function<void(TRecCir& polCir, TPhase phAm, uint8_t regNe, bool trBTBTAm, bool penAm)> AffectPolNwCir;
    // The phases and PEN flag of the busbar fed by circuit number `jdbAm`.
    std::function<void(int jdbAm, TPhase& phAm, bool& penAm)> AffectPolCirAvalJdB;
    // Checks and updates the distribution fed by the circuit.
    std::function<void(TRecCir& rec, TTRec& oldAval, TTRec& aval)> ControleDistribAval;
    // The distribution fed by the circuit being edited takes over its cable content.
    std::function<void()> AffectCabContenu;
    // Marks the distributions below for recalculation; a warning text, or empty.
    std::function<QString(const QString& tab, const QString& aval, bool force, uint8_t modeCir)> DistribARecalc;
    // Refreshes the tree modes below a distribution.
    std::function<void(const QString& dist, const QString& jdbAmont, const QString& repCir, uint8_t modeCir,
                       const QString& jdbAval)>
        MaJModeArbo;
    // Recomputes the design current of a circuit from its consumption.
    std::function<void(TRecCir& rec)> SetIB;
    // The phases a circuit of the current distribution takes from its supply
    // for its cable content (its `DataHors.RepPh`).
    std::function<void(TRecCir& rec)> AffectPolarite;
    // Propagates a change of a board's network type to its circuits and the boards below.
    std::function<void(TRecTab& rec, const TRecTab& previous)> TabMajTypeReseau;
    // Offers the distribution's diversity factor to the circuits under its busbars.
    std::function<void(const TTRec& rec)> ApplykFoist2Jdb;
    // The allowed current of a busbar trunking, from the circuit that feeds it.
    std::function<void(TRecKan& rec, const TRecCir& feeder)> AffecterIAutoriseKan;
    // Deletes the distribution at 1-based `index` of the board list (types 6, 9,
    // 26, 28) or of the busbar-trunking list (7, 27) with what hangs on it.
    std::function<bool(int index, uint8_t typeDistrib, bool forceDel)> EffaceTab;
    // The supply mode of a distribution and of what it feeds becomes `mode`.
    std::function<void(const QString& distrib, uint8_t mode)> MaJModeDist;
    // Whether the circuit may hang on distribution `newAmont` (busbar
    // `newJdb`); a refusal is shown when `informe`.
    std::function<bool(const TRecCir& rec, const QString& newAmont, const QString& newJdb, bool informe, bool isNewCir)>
        AcceptAmont;
    // The receiver kind of a circuit style.
    std::function<uint8_t(const QString& style)> Style2TypRecepteur;

    // ---- what the quick-entry sheet asks of the editing logic
    // Commits a circuit entered on row `row` of the sheet (negative: outside
    // the distribution's rows), with its checks and consequences.
    std::function<void(TRecCir rec, int row, bool verifierTabKan, bool controleIB)> EcritCirSais;
    // Inserts the circuits of `records` after circuit `posit` of the current
    // distribution (0: after its last); the number of circuits inserted.
    std::function<int(TCirArray& records, int posit)> InsertCirAt;
    // Replaces the circuit at `kPos` of `records` by one of style `style`,
    // taking over the values of `setB`; false when refused.
    std::function<bool(TCirArray& records, int& kPos, const std::bitset<256>& setB, const QString& style, bool bNew,
                       bool bStyle)>
        ChangeStyleCir;
    // Makes circuit `no` ready for editing (above 0 a stored circuit; 0 a new
    // circuit, item `kPosCir` of `records`; below 0 a new circuit typed on row
    // -no of the quick-entry grid); the prepared record goes back into
    // `records` at `kPosCir`. False when it could not be read or the
    // distribution it feeds is missing.
    std::function<bool(int no, TCirArray& records, int& kPosCir)> PrepSaisCir;
    // The style of the editing bar's selector.
    std::function<QString()> GetSelectorStyle;
    // The project window selects the circuit of row `row` of the active view.
    std::function<void(int row, int flag)> AffectSelectorCir;
    // Whether the row's receiver kind may change to `kind` (an error code in `erreur`).
    std::function<bool(uint8_t kind, uint8_t mode, const TRecCir& rec, uint8_t& erreur)> ChgtReceptPossible;
    // The network type of a circuit's supply (1 when not in a utility domain).
    std::function<uint8_t(const TRecCir& rec)> TypeReseauAlimCir;
    // The circuits of a view's selection calculated (entry 0 the count, then
    // their global numbers); unset: nothing.
    std::function<void(const std::vector<int32_t>& circuits)> CalculerCircuits;
    // The new-circuit button reads "Nouveau circuit" (`isNew`) or "Remplacer
    // circuit", and replaces the selected circuits in the second case.
    std::function<void(bool isNew)> BtnNewCaption;
    // The circuit band shows a selection's style, consumption and length;
    // `mixed` flags the values its rows do not share (2 style, 4 consumption,
    // 8 length).
    std::function<void(const QString& style, const QString& consumption, const QString& length, int mixed)>
        InitializeBandeau;
    // Whether records pasted or dropped may enter the current distribution
    // under the project's supply (a monitored-power connection's style
    // filter); unset: they may.
    std::function<bool(const TCirArray& records)> CircuitsAutorises;
    // The project window fills a view's new-circuit menu (entries whose data is
    // the style's 0-based index, each running the view's handler); unset: the
    // menu is left as it is.
    std::function<void(QMenu& menuItem, const std::function<void(int tag)>& menuItemClick)> ComposeNouveauCircuit;
    // A typical block's records adjusted to the project before a view inserts
    // them; unset: inserted as read.
    std::function<void(TCirArray& block)> UpdateBlocCirBeforePaste;
};

} // namespace fer
