#pragma once
// What the symbol-line builder and the symbol clicks ask of the project they
// work for: busbar levels, the circuit a busbar connection feeds, the board an
// LV/LV transformer feeds, the upstream earthing arrangement, the normal
// supply's kind, and, for clicks, the circuit sheet, the distribution form,
// the style reprise and the overload positions a circuit may not take. The
// project window installs an implementation; without one the builder works
// as for a line of no project (a style's model circuit).
#include <QString>
#include <cstdint>
#include <set>

namespace fer {

struct TRecCir;
struct TRecSource;
union TTRec;

class TSymbolLineHost {
public:
    virtual ~TSymbolLineHost() = default;

    // ---- the line builder
    // Number of busbar levels of a busbar path (0 without a busbar tree).
    virtual int NbNiveauJdb(const QString& jdbAmont) = 0;
    // The circuit of that mark in the circuit list; false when there is none.
    virtual bool LitCirByMark(const QString& mark, TRecCir& rec) = 0;
    // The board of that name (a board or LV/LV transformer record); false when none.
    virtual bool LitBoard(const QString& name, TTRec& rec) = 0;
    // The earthing arrangement of the upstream data (TCAmont.FSchemaA).
    virtual uint8_t SchemaAmont() = 0;
    // The kind of the normal supply (its NatSource).
    virtual uint8_t NatSourceNormale() = 0;
    // The neutral code of a board's (or busbar trunking's) record; 0 when none.
    virtual uint8_t NeutreDistribution(const QString& name) = 0;

    // ---- the symbol clicks
    // Corrects the circuit's overload position and gives the positions it may not take.
    virtual void PositionsThermiquesExclues(TRecCir& rec, std::set<uint8_t>& excluded) = 0;
    // The built-in style of a receiver kind (empty for none).
    virtual QString StyleStdOfKind(uint8_t kind) = 0;
    // Applies a style to the circuit, asking what to keep; false when the user
    // cancels or the reprise fails; keepsNothing tells that nothing of the style was taken.
    virtual bool RepriseStyle(const QString& style, TRecCir& rec, bool& keepsNothing) = 0;
    // Asks the question; true for Yes.
    virtual bool AskYesNo(const QString& question) = 0;
    // Opens the circuit sheet on the circuit; afterwards `rec` holds it as saved.
    virtual void EditCircuit(TRecCir& rec) = 0;
    // Writes a circuit back into the project.
    virtual void EcritCircuit(const TRecCir& rec) = 0;
    // Opens the current distribution's form on its protection page; true when
    // validated, `rec` then holds the distribution record read again.
    virtual bool EditDistribution(TTRec& rec) = 0;
    // The warning beep of a refused click.
    virtual void Beep() = 0;
    // The board is the main board of the normal (backup) supply.
    virtual bool TabIsTGBTN(const QString& board) = 0;
    virtual bool TabIsTGBTS(const QString& board) = 0;
    // The record of the normal or backup supply, read and written in place; none when absent.
    virtual TRecSource* SourceRecord(bool normale) = 0;
};

} // namespace fer
