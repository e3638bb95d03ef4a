#pragma once
// The rules of the dialog "Nouveau circuit": the circuit's reference and the
// reference of what it feeds proposed from the naming registers (released at
// once: the dialog reserves nothing), the count of circuits to create, and
// the check that refuses references already used.
#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

class TMDIChild;

// What the new-circuit command passes in and gets back.
struct TNewCir {
    int32_t NumStyle = 0; // receiver kind of the style (6 board, 7 trunking, 9 transformer, 10 busbar)
    QString Style;
    QString RepereCir;  // empty when several circuits are created
    QString RepereAval; // the distribution or busbar fed, empty when none
    uint8_t nbCirs = 0; // 1 to 10 (0 on entry stands for 1)
};

class TNewCirModel {
public:
    // `kindOfStyle` gives a style's receiver kind.
    TNewCirModel(TMDIChild& doc, std::function<uint8_t(const QString& style)> kindOfStyle);

    // What the controls show and allow.
    QString RepCir, RepAval;
    int NbCir = 1;
    bool RepCirEnabled = true, RepAvalEnabled = false, NbCirReadOnly = false;
    int RepAvalMaxLength = 15;
    // The caption of the style chooser's focused item; empty when it has none.
    QString FocusedStyle;

    bool FStyleChoisi = false;
    int FNumBloc = 0;

    void FirstInit(TNewCir* data);
    // The controls read into a record / a record shown in them.
    void LitSaisie(TNewCir& out) const;
    void AfficheSaisie(const TNewCir& rec);
    // A new count typed or spun.
    void NbCirChange(int count);
    // A style (or block) clicked in the chooser.
    void StyleClick(const QString& style, int numBloc);
    // The check at OK: the message that refuses the close, empty when it may close.
    QString CloseCheck(int& helpContext);

    const TNewCir& Rec() const { return *FRec; }

private:
    static bool FeedsDistribution(int kind) { return kind == 6 || kind == 7 || kind == 9 || kind == 10; }
    void CountRule();
    void ProposeRepereAval();

    TMDIChild& FDoc;
    std::function<uint8_t(const QString&)> FKindOfStyle;
    TNewCir* FRec = nullptr;
    int FOldStyle = 0;
};

} // namespace fer
