#pragma once
// The walk up the network tree from a circuit towards its supply: through the
// busbars of its distribution, the distributions and the circuits that feed
// them, one question per walk (a circuit without PE, an RCD, the place where
// the supplies separate, a protection, a circuit on both supplies, the
// nearest overload protection with its settings). A distribution met twice on
// one pass is a loop of the network: the walk stops there with "Erreur dans
// la structure du réseau".
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

#include <QSet>
#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;

// The questions of a walk.
enum TCheckArbo : int {
    caCirSansPE = 1,
    caCirDDR = 2,
    caCirSepareNS = 3,
    caCirProtection = 4,
    caCirNormalSecours = 5,
    caCirProtSurcharge = 6,
};

// The message of a broken or looping network structure.
QString ErreurStructureReseau();

class TScanArbo {
public:
    TScanArbo(TProjectDocument& doc, const TRecCir& rec);

    // 1 found, 0 not found, -1 stopped. `combine` 1: a pass that gives 1 ends
    // the walk; 2: a pass that does not give 1 ends it; other: every pass
    // runs. A circuit fed by both supplies is walked normal first, then backup.
    int ScanUp(int check, int combine);

    TProjectDocument& FCurDoc;
    TRecCir FRec{};
    TTRec FDonDist{};
    QString FDistDep, FJdBDep, FDistAmont, FJdBAmont, FCirApp;
    bool FIsTransfoBTBT = false;
    bool FIsSource = false;
    uint8_t FCurMode = 1;
    uint8_t FModeCirApp = 1;
    int FCheckWhat = 0;
    int FNumCir = 0;
    int FTypeProt = 15;
    float FInTherm = 0, FInSur = 0, FInCC = 0;
    float FCalibreDeclasse = 0, FProtCalibre = 0;
    TTabOptions FTabOptions{};
    bool FIsProtVar = false;
    int16_t FTfDiffMax = 0;
    bool FIsProtIntercalASIS = true;

private:
    int Pass();
    int ScanJdB();
    int ScanDistrib();
    int ScanCirAlim();
    int TestCircuit(const TRecCir& rec, bool isSource, bool isTransfo) const;
    void MemoProtCir();
    bool BusbarsFirst() const;
    // The circuit of `dist` that feeds busbar `jdb`; 0 when none.
    int CirAlimJdb(const QString& dist, const QString& jdb) const;

    QSet<QString> FPath; // distributions met on the present pass
};

} // namespace fer
