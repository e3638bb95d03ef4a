/*
 * Moves the backup supply to another board, with ChangeTabSecours making the change.
 * RattacheSecours handles a selected backup-only feeder and hands any other selection to
 * RattacheSecoursGen, which starts from the backup source; both run their tests before the chooser
 * names a target, and can stop there as a silent check. The direct connection takes two calls:
 * RattacheSecoursDirect records the edited board in FRecFer.NumTabS and asks the user, then
 * RaccTabNaSDirect connects it to NumTabN. The second call acts only if NumTabN and
 * bRaccordTabNenNS have been set as well.
 */
#include "editing/backup_redirect.h"

#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/backup_supply.h"
#include "editing/current_distrib_ops.h"
#include "helpers/message_dialogs.h"
#include "platform/window_messages.h"
#include "records/rec_cir.h"

#include <optional>

namespace fer {

namespace {

const QString kStep = QStringLiteral("Re direction du secours");
const QString kCannot = QStringLiteral("\r\nImpossible de modifier le raccordement du secours.");

void Warn(TProjectDocument& doc, const QString& text, TMsgDlgType type = mtWarning)
{
    MessageDlgEx(text, type, btn(mbOK), 0, doc.HostWidget());
}

// Empty when the project has no backup supply or no backup source object.
QString BackupName(TProjectDocument& doc)
{
    const TSourceData* s = doc.SecoursExiste() ? doc.SourceSecours() : nullptr;
    return s ? s->FData.Repere.text() : QString();
}

// The backup source looks its board up again after any redirection.
struct TBackupBoardReset {
    TProjectDocument& doc;
    // Runs on every return made after the guard is declared, refusals and silent checks included.
    ~TBackupBoardReset()
    {
        if (TSourceData* s = doc.SourceSecours())
            s->FNumTableau = 0;
    }
};

// A board's index item, none out of the list.
const TIdx* BoardItem(TProjectDocument& doc, int no)
{
    // Board numbers start at 1. Lookup results can be passed in directly, since a number outside
    // the list gives a null item.
    return no >= 1 && no <= doc.Tableaux().Count() ? doc.Tableaux().GetIdx(no) : nullptr;
}

bool Confirm(TProjectDocument& doc, const QString& board)
{
    return MessageDlgEx(QStringLiteral("Raccorder le tableau %1 au réseau secours ?").arg(board), mtConfirmation,
                        mbYes | mbNo, 0, doc.HostWidget()) == mrYes;
}

void MustBeCalculated(TProjectDocument& doc, const QString& board)
{
    Warn(doc, QStringLiteral("Le tableau %1 doit être calculé pour effectuer le raccordement du secours").arg(board));
}

} // namespace

// True means the redirection is allowed, not that the supply moved: cancelling the choice also
// returns true.
bool RattacheSecoursGen(TProjectDocument& doc, bool forControl, const TBackupBoardChooser& choose)
{
    TSourceData* backup = doc.SourceSecours();
    // The lock is tested only for the real command, not for a silent check.
    if (!forControl && backup && backup->FData.Verrou) {
        Warn(doc, QStringLiteral("La source %1 est verrouillée.").arg(backup->FData.Repere.text()) + kCannot);
        return false;
    }
    // A silent check leaves the optional empty and so opens no undo step.
    std::optional<TEditStep> step;
    if (!forControl)
        step.emplace(doc, kStep);
    // Declared after the step, so it is destroyed first and the board number is reset before the
    // step closes.
    const TBackupBoardReset reset{doc};
    TListTableaux& boards = doc.Tableaux();
    const QString backupName = BackupName(doc);
    const QString b = backupName.isEmpty() ? QString() : doc.TabSuivCir(backupName);
    int count = 0, last = 0;
    // Each search resumes just after the board found, so no board is counted twice; a result of 0
    // or less ends the loop. The last number found is the only one when the count is 1.
    for (int s = ChercheTabSecSepare(doc, 1); s > 0; s = ChercheTabSecSepare(doc, s + 1)) {
        ++count;
        last = s;
    }
    if (count > 1) {
        if (!forControl)
            Warn(doc,
                 QStringLiteral("Impossible de rediriger le secours.\rPlusieurs tableaux sont alimentés en N et S "
                                "séparés.\rRecherchez les circuits secours alimentant ces tableaux et redirigez "
                                "ceux-ci. (C110)"),
                 mtInformation);
        return false;
    }
    if (count == 1) {
        const QString amontS = boards.GetIdx(last)->Distrib.AmontS.text();
        // The single separately fed board may be redirected from here only if its backup upstream
        // is the source itself or the board the source feeds. Otherwise another circuit feeds it,
        // and the message names that circuit.
        if (!SameRef(amontS, b) && !SameRef(amontS, backupName)) {
            if (!forControl)
                Warn(doc, QStringLiteral("Impossible de rediriger le secours sur le circuit sélectionné.\rRechercher "
                                         "le circuit : \"%1\" (C111)")
                              .arg(amontS));
            return false;
        }
    } else if (!b.isEmpty()) {
        // With no separately fed board, one circuit on the source's board is enough to refuse. The
        // onlyFeeders flag merely selects the message: a single circuit of a type other than 6
        // switches from C112 to C107.
        TListCircuits& circuits = doc.Circuits();
        bool any = false, onlyFeeders = true;
        for (int i = 1; i <= circuits.Count(); ++i) {
            const TIdx* c = circuits.GetIdx(i);
            if (!SameRef(c->Cir.TabAmont.text(), b))
                continue;
            any = true;
            onlyFeeders = onlyFeeders && c->Recept == 6;
        }
        if (any) {
            if (!forControl)
                Warn(doc, onlyFeeders
                              ? QStringLiteral("Impossible, le tableau \"%1\" comporte des circuits. (C112)").arg(b)
                              : QStringLiteral("Effacer auparavant les circuits issus de la distribution aval (C107)"));
            return false;
        }
    }
    if (forControl)
        return true;
    const int bNo = boards.NoItem(b);
    const TIdx* bItem = BoardItem(doc, bNo);
    // A backup-only board offers its own name again; in the other cases a new board is proposed as
    // TGBTS.
    const QString proposed = bItem && bItem->Distrib.ModeSecTab == 3 ? b : QStringLiteral("TGBTS");
    // Without a chooser the choice stays at number 0, so nothing moves. Choosing the present board
    // changes nothing either.
    const TBackupBoardChoice chosen = choose ? choose(b, proposed) : TBackupBoardChoice{};
    if (chosen.no > 0 && chosen.no != bNo)
        ChangeTabSecours(doc, b, chosen.no, chosen.ref);
    return true;
}

bool RattacheSecours(TProjectDocument& doc, bool forControl, const TBackupBoardChooser& choose)
{
    if (doc.ModifInterdite())
        return false;
    const auto selected = int(doc.SendDocActive(platform::WM_CURRENT_CIRCUIT, 0, 0));
    TRecCir feeder{};
    // The range test comes before the read, and the read before the feeder's fields are looked at.
    // A failed read therefore counts as no backup feeder.
    const bool isBackupFeeder = selected >= 1 && selected <= 32766 && doc.LitCir(selected, feeder) &&
                                (feeder.DataSais.TypRecepteur == 6 || feeder.DataSais.TypRecepteur == 9) &&
                                feeder.DataSais.ModeCir == 3;
    if (!isBackupFeeder)
        return forControl ? false : RattacheSecoursGen(doc, false, choose);
    const QString rep = feeder.DataSais.RepCir.text();
    if (!forControl && feeder.DataSais.Verrou) {
        Warn(doc, QStringLiteral("Le circuit %1 est verrouillé.").arg(rep) + kCannot);
        return false;
    }
    std::optional<TEditStep> step;
    if (!forControl)
        step.emplace(doc, kStep);
    const TBackupBoardReset reset{doc};
    TListTableaux& boards = doc.Tableaux();
    const QString fed = feeder.CtrlX2.RepAval.text();
    const TIdx* fedItem = BoardItem(doc, boards.NoItem(fed));
    // Circuits on the fed board block the move unless that board is in mode 2, supplied on both
    // sides. A fed board missing from the list skips the test.
    if (fedItem && fedItem->Distrib.ModeSecTab != 2 && !doc.Circuits().TabIsVide(fed, false, 0)) {
        if (!forControl)
            Warn(doc, QStringLiteral("Effacer auparavant les circuits issus de la distribution aval (C107)"));
        return false;
    }
    if (forControl)
        return true;
    // The board this feeder feeds in backup, and the name a new board would take.
    const int backupBoard = boards.NoTabSuivCirMode(rep, false);
    QString proposed;
    if (const TIdx* item = BoardItem(doc, backupBoard)) {
        // A backup-only board keeps its name as the proposal. A board in mode 2 gets a fresh name
        // built from the feeder's reference and made unique in the board list; in other cases the
        // proposal stays empty.
        if (item->Distrib.ModeSecTab == 3) {
            proposed = item->Repere.text();
        } else if (item->Distrib.ModeSecTab == 2) {
            proposed = doc.Circuits().NommerDistribution(rep, 6);
            boards.SetUniqueName(proposed, false);
        }
    }
    const TBackupBoardChoice chosen = choose ? choose(fed, proposed) : TBackupBoardChoice{};
    if (chosen.no > 0 && chosen.no != backupBoard)
        ChangeTabSecours(doc, fed, chosen.no, chosen.ref);
    return true;
}

// Callers must go by the result, not by tabNARac: a refusal after the board was found returns 1
// but leaves its number there.
uint8_t RattacheSecoursDirect(TProjectDocument& doc, const QString& oldRep, QString& nwRep, int16_t usTabARac,
                              TContenu polTabARac, uint8_t neuTabARac, int& tabNARac, bool tabOk)
{
    uint8_t result = 1;
    tabNARac = 0;
    if (!doc.SecoursExiste())
        return result;
    TRecFer& fer = doc.FRecFer;
    // Stored before the tests, so NumTabS holds the edited board even when the request is then
    // refused.
    fer.NumTabS = fer.NumTabSel;
    const TIdx* edited = BoardItem(doc, fer.NumTabS);
    if (!edited)
        return result;
    TListTableaux& boards = doc.Tableaux();
    // An edited board that is not backup-only needs just the user's agreement; the emptiness, loop
    // and calculation tests below do not apply to it.
    if (edited->Distrib.ModeSecTab != 3) {
        if (Confirm(doc, nwRep)) {
            tabNARac = boards.NoItem(nwRep);
            result = 2;
        } else {
            nwRep = oldRep;
        }
        return result;
    }
    if (!doc.Circuits().TabIsVide(oldRep, true, 0)) {
        Warn(doc, QStringLiteral("Raccordement impossible: Le tableau %1 comporte des circuits en aval").arg(oldRep));
        nwRep = oldRep;
        return result;
    }
    tabNARac = ChercheTabNRaccordable(doc, nwRep, neuTabARac, polTabARac, usTabARac);
    // Only a board found in the list and different from the edited one goes on. The loop test and
    // the calculation test come before the question, so the user is asked only about a connection
    // that passed both.
    if (tabNARac > 0 && tabNARac != fer.NumTabS) {
        if (!VerifBouclage(doc, fer.NumTabS, tabNARac)) {
            Warn(doc, QStringLiteral("Impossible, risques de bouclage (C113)"));
            nwRep = oldRep;
        } else if (!tabOk) {
            MustBeCalculated(doc, oldRep);
            nwRep = oldRep;
        } else if (Confirm(doc, nwRep)) {
            result = 2;
        } else {
            nwRep = oldRep;
        }
    } else if (tabNARac == -1) {
        MustBeCalculated(doc, nwRep);
    }
    return result;
}

// The old board is passed on by its reference, the new one by its number. If the old number is no
// longer in the list, no connection is made.
void RaccTabNaSDirect(TProjectDocument& doc)
{
    TRecFer& fer = doc.FRecFer;
    if (fer.bRaccordTabNenNS && fer.NumTabS > 0 && fer.NumTabN > 0)
        if (const TIdx* old = BoardItem(doc, fer.NumTabS))
            ChangeTabSecours(doc, old->Repere.text(), fer.NumTabN);
    // Cleared whether or not a connection was made, so a second call cannot repeat it.
    fer.NumTabS = fer.NumTabN = 0;
    fer.bRaccordTabNenNS = false;
}

} // namespace fer
