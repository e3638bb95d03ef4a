#pragma once
// The passes of the project tree check over the record lists: the switch
// temperature option, missing and duplicated GUIDs, the circuit,
// distribution and associated-circuit index analyses (each in one of three
// modes: 0 analyse and correct plain field values, 1 repair, 2 delete the
// damaged items), the recovery board "[RECUP]" on which what lost its upstream
// is hung, and the free slots still in use. Every finding goes to the
// calculation log through the project's Warning. No pass runs events.
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <functional>

namespace fer {

class TMDIChild;
class TAfrListItems;
union TTRec;

// The name of the recovery board and of the circuit that feeds it.
QString RecoveryBoardName();

class TTreeRepair {
public:
    TTreeRepair(TMDIChild& doc, uint8_t bErase) : FDoc(doc), FErase(bErase) {}

    // The switch installation temperature of the options (index 0 or above
    // 253 becomes 3, i.e. 30 °C); the distributions are then checked too.
    void CheckIdxTempInter();
    // GUIDs created where missing, then duplicates renewed (CheckGUIDs).
    void CheckGUIDsAbsents();
    // The first of two items of a list sharing a GUID gets a new one; true when one changed.
    bool CheckGUIDs();
    bool AnalyseIndexCircuits();
    // `trunkings`: the busbar-trunking list, else the board list.
    bool AnalyseIndexDistributions(bool trunkings);
    bool AnalyseIndexCircuitsAsso();
    // Free slots that a record still occupies leave the free list; true when one did.
    bool CheckListeLibre();
    // Clears the image flag of circuit `no` (above 32767: associated circuit
    // no − 32767) when it names no image file; true when cleared.
    bool ControleImageCir(int no);
    // The distribution fed by circuit `repCir`: a board naming it upstream, else
    // a busbar trunking without upstream circuit or naming it.
    bool TrouveDistribAval(const QString& repCir, int& position, bool& isTab);
    // Creates the missing distribution that feeder circuit `no` names downstream.
    void CreateTabAvalForCir(int no, TTRec& dist);
    bool RepareAmontDistrib(int position, bool trunkings);
    void CreeTabRecup();
    void RattacheCirAmont(int no, QString& message);

    // Set by the tree check when both sources carry the same reference.
    bool FEcrasementSource = false;
    bool FControlerIdxTempInter = false;
    // Advances the check's progress over the distributions (one per distribution).
    std::function<void()> StepMain;

private:
    struct TUpstream {
        bool resolved = false;
        bool notFeeder = false; // the name is a circuit that feeds no distribution
    };
    TUpstream UpstreamTest(const QString& dist, const QString& name);
    bool CircuitPass(bool feeders, const QString& avalMessage, const QString& amontMessage);
    // A circuit feeding distribution `position` in `mode`: an existing one, or one created on "[RECUP]".
    QString ProvideUpstream(int position, bool trunkings, uint8_t mode);
    void Link(int position, bool trunkings, const QString& circuit, uint8_t mode);
    void Log(const QString& ref, const QString& msg, int type = 2);
    void Title(const QString& title);
    bool IsBoard(const QString& ref);
    bool IsTrunking(const QString& ref);
    bool IsSourceRef(const QString& ref) const;
    void RecreateParent(int assoIndex, const QString& parent);

    TMDIChild& FDoc;
    uint8_t FErase;
    qint64 FStepped = 0;
};

} // namespace fer
