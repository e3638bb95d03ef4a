#pragma once
// What the project's symbol-line builder and symbol clicks ask of the project
// window: busbar levels, circuits and boards by name, the upstream earthing
// arrangement, the supplies, the overload positions, and the dialogs.
#include "symbols/symbol_line_host.h"

namespace fer {

class TProjectDocument;

class TProjectSymbolLineServices : public TSymbolLineHost {
public:
    explicit TProjectSymbolLineServices(TProjectDocument& doc) : m_doc(doc) {}

    int NbNiveauJdb(const QString& jdbAmont) override;
    bool LitCirByMark(const QString& mark, TRecCir& rec) override;
    bool LitBoard(const QString& name, TTRec& rec) override;
    uint8_t SchemaAmont() override;
    uint8_t NatSourceNormale() override;
    uint8_t NeutreDistribution(const QString& name) override;
    void PositionsThermiquesExclues(TRecCir& rec, std::set<uint8_t>& excluded) override;
    QString StyleStdOfKind(uint8_t kind) override;
    // The change of receiver kind by a symbol waits for the style reprise of
    // the circuit sheet: it is refused.
    bool RepriseStyle(const QString& style, TRecCir& rec, bool& keepsNothing) override;
    bool AskYesNo(const QString& question) override;
    void EditCircuit(TRecCir& rec) override;
    void EcritCircuit(const TRecCir& rec) override;
    // The distribution form is not at hand: the click is refused.
    bool EditDistribution(TTRec& rec) override;
    void Beep() override;
    bool TabIsTGBTN(const QString& board) override;
    bool TabIsTGBTS(const QString& board) override;
    TRecSource* SourceRecord(bool normale) override;

private:
    TProjectDocument& m_doc;
};

} // namespace fer
