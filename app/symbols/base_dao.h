#pragma once
// The symbol-line builder: turns a circuit's protection, devices, cable
// content and receiver into its line of ten symbols (BuildCir), and back:
// the symbol clicks that edit a line and the circuit data that follow from
// it (protection base, second device, overload relay, receiver attributes).
// One builder per project and one for the program; the project's builder asks
// what it needs of the project through its host.
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"
#include "symbols/protection_tables.h"
#include "symbols/symbols.h"

#include <QString>
#include <cstdint>
#include <set>

namespace fer {

class TStyleDef;
class TSymbolLineHost;

// The kind of board whose incoming column a click edits.
enum class TNatTableau : uint8_t { nDivisionnaire, nTgbtn, nTgbts };

// The protection table's block for a base and option, with the number of devices.
struct TProtBlockChoice {
    bool agreed = false; // the block given agreed with the protection
    uint8_t K = 0;       // number of devices of the resulting block
};

class TBaseDAO {
public:
    TBaseDAO() = default;
    TBaseDAO(TSymbolLineHost* parent, TSymboles* bib) : Parent(parent), Fm_Bib(bib) {}
    // The main window's builder (one for the program).
    static TBaseDAO& Main();

    TSymbolLineHost* Parent = nullptr; // the project window's services, none without a project
    bool TraiteSymbArr = false;        // the last click handled was on an incoming column
    TSymboles* Fm_Bib = nullptr;       // the symbol library of every lookup (not owned)
    TStyleDef* FStyleGbl = nullptr;    // the style definitions of the project
    QString FRepCfg;                   // the folder of the protection tables (empty: the program's)
    bool FSurArrivee = false;          // a board's incoming line is being handled
    bool FIsDisjAbonne = false;        // its incoming device is the utility's subscriber breaker
    TTRec* PRecAval = nullptr;         // while a style's model circuit is built: the board it feeds
    // The turn position of the busbar connection recorded when the style
    // definitions last built a style's line (used without a project).
    int LastPosition = 0;

    void SetBibliot(TSymboles* bib) { Fm_Bib = bib; }
    const TSymboles& Bib() const;

    // ---- the line
    // Rebuilds rec's line from its data; true when it changed (or had to be rebuilt).
    bool BuildCir(TRecCir& dcir, bool bIsTab, QString& symbolesRetires, bool forStyle);
    // The busbar-connection line (receiver kind 12); false for any other kind.
    bool TraitConnexionJdb(TRecCir& dcir, bool bIsTab);

    // ---- positions in a line (0 when none)
    int GetPosCir(const TSymbolLine& line) const;
    uint8_t FindIdxObjet(uint8_t typO, const TSymbolLine& line, uint8_t limiteCompl) const;
    // Bottom-most cell of function f, kind k, complement c with all bits of t (-1: any).
    uint8_t FindIdxObjet(int afnc, int agenre, int acaract, int acont, const TSymbolLine& line) const;
    uint8_t FindIdxObjetEx(uint8_t typO, const std::set<uint8_t>& genresAdmis, const TSymbolLine& line,
                           uint8_t limiteCompl) const;
    uint8_t FindIdxObjetRecepteur(const TSymbolLine& line) const;
    // Topmost cell whose symbol has the function (any complement).
    uint8_t TopmostOfFunction(int fnc, const TSymbolLine& line) const;

    // ---- the protection block
    uint8_t GetProt3Line(TProt3& prot3, const TSymbolLine& line, uint8_t aProtB = 0, uint8_t aProtUC = 0) const;
    uint8_t GetProt3LineApp2(TProt3& prot3, const TSymbolLine& line, uint8_t aProtB = 0, uint8_t aProtUC = 0) const;
    uint8_t GetNbProts(const TSymbolLine& line) const;
    // The symbol of a code (Idc_Vrt for code 1 and for a missing symbol).
    uint8_t CodeToSymbol(uint8_t code) const;
    // The '.ptc' block of a base and option (codes; all 1 when none).
    TProt3 TableBlock(uint8_t protBase, uint8_t protUC, bool* found = nullptr) const;
    // The protection choice: block (codes) checked against base and option;
    // when it disagrees it becomes the table's block; with convert, ids.
    TProtBlockChoice ProtectionChoice(uint8_t protBase, uint8_t protUC, TProt3& block, bool convert) const;
    // The agreement test of a block of codes with a base and option.
    bool AgreementTest(uint8_t protBase, uint8_t protUC, TProt3 block) const;

    // ---- the second device
    uint8_t Appareil2ExisteManu(uint8_t protBase, const TSymbolLine& line) const;
    uint8_t GetTypeAppareil2(uint8_t protBase, const TSymbolLine& line, uint8_t posApp2) const;
    bool IsAppareil2Requis(const TRecCir& rec) const;

    // ---- symbol clicks
    bool DoClickSymb(uint8_t idS, uint16_t posCol, int col, int row, TTRec& rec, bool bIsTab, bool bIsDoc,
                     bool& isModif);
    bool DoClickSymbArr(uint8_t idS, uint16_t posCol, int col, int row, TTRec& rec, bool& isModif,
                        TNatTableau& natTableau);
    // Whether N may replace the cell's symbol; unless checkOnly the cell takes it.
    bool PlaceSymbol(TSymbolLine& line, int cell, const TSymbole& n, bool checkOnly, bool freeColumn, bool forced);

    // ---- reverse mappings
    bool AttributsSymbole2AttributsCir(const TSymbole& symb, TRecCir& rec);
    bool AttributsCir2Symbole(TRecCir& rec);
    void Appareil1FromSchema(TRecCir& rec, const TProt3* prot3 = nullptr);
    void DoAppareil1(TRecCir& rec, const TProt3* prot3 = nullptr);
    void DoAppareil2(TRecCir& rec, bool appareil2Present, uint8_t posSymb);
    uint8_t AjouterSymbApp2(TRecCir& rec, uint8_t& posSymb);
    uint8_t SupprimerSymbApp2(TRecCir& rec, uint8_t posSymb);
    void DoAppareil3(TRecCir& rec, const TProt3* prot3 = nullptr);
    uint8_t ReplaceSymbolProt(uint8_t oldProtBase, uint8_t oldProtUC, TRecCir& rec);
    void SetProtTab(TProt3& prot3, const TSymbolLine& line, uint8_t protTab, uint8_t protUC);
    void SetProtTabN(TProt3& prot3, const TSymbolLine& line, const TRecTab& dist);
    void SetProtTabS(TProt3& prot3, const TSymbolLine& line, const TRecTab& dist);
    void SetProtTabNS(TProt3& prot3, const TSymbolLine& line, const TRecTab& dist);

private:
    struct TPile;
    const TSymbole& symb(uint8_t id) const { return Bib().GetSymb(id); }
    uint8_t S(int f, int k, int c, int t) const { return Bib().SearchID16(f, k, c, t); }
    QString tableFile(const char* extension) const;
    uint8_t fillerOf(const TSymbolLine& line) const;
    void compact(TSymbolLine& line, int keep, QString& retires, int startAfter) const;
    void subBusbarLine(TRecCir& dcir, TSymbolLine& line, int niveau, bool bIsTab, QString& retires, bool isNew);
    bool ncoRejects(uint8_t protBase, uint8_t protUC, const TProt3& sorted) const;
    bool clickLineLimits(const TSymbolLine& line) const;
    void insertBefore(TSymbolLine& line, int cell, uint8_t id) const;
    bool subscriberRule() const;
};

} // namespace fer
