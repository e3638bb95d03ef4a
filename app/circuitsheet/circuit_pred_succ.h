#pragma once
// Moving the circuit sheet to the previous or the next circuit of the work
// view it was opened from, without closing it: the pending edit validated
// and written back, the other circuit prepared and loaded, each circuit in
// its own undo step. The work view decides which circuit comes next. No widget.
#include <QString>

#include <cstdint>
#include <functional>

namespace fer {

class TCirFormModel;

// The two move buttons: enabled and their hints.
struct TPredSuccState {
    bool Pred = false;
    bool Succ = false;
    QString PredHint = QStringLiteral("Circuit précédent:");
    QString SuccHint = QStringLiteral("Circuit suivant:");
};

class TCirPredSucc {
public:
    explicit TCirPredSucc(TCirFormModel& model);

    // The work view the sheet was opened from (its messages 1390 to 1392);
    // by default the document's active view.
    std::function<intptr_t(uint32_t msg, intptr_t wParam, intptr_t lParam)> SendView;
    // The sheet was opened from a work view (not from a dialog or a diagram tool).
    bool FromWorkView = true;
    // The synoptic is shown in place of the work views (none: never).
    std::function<bool()> SynoptiqueActif;
    // Run before the circuit is written back (the docked forms complete the
    // distribution the circuit feeds).
    std::function<void()> BeforeWriteBack;

    // The buttons for the circuit marked `mark`.
    TPredSuccState UpdatePredSucc(const QString& mark) const;

    enum class TResult {
        Moved,       // the other circuit is on the sheet
        Stayed,      // no other circuit could be prepared: the same circuit, written back
        WriteFailed, // writing the circuit back failed: nothing moved, the edits kept
        Ignored,     // a move was running, or the sheet is not loaded
    };
    // Moves to the next (`next`) or previous circuit. A write-back failure
    // leaves its message in `error`.
    TResult BtnPredSuccClick(bool next, QString& error);
    bool Actif() const { return FPredSuccActif; }

private:
    intptr_t Send(uint32_t msg, intptr_t wParam, intptr_t lParam) const;
    // Step 3 and the hand-back of step 5.3: false when the write failed.
    bool EcritCircuit(QString& error);
    // Step 5.5: the next circuit the work view gives that the document
    // prepares; true with the document's circuit on screen set to it.
    bool ChercheCircuit(bool next, const QString& mark);

    TCirFormModel& FModel;
    bool FPredSuccActif = false;
    intptr_t FFallback = 0;
};

} // namespace fer
