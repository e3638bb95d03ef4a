#include "circuitsheet/distribution_page_rules.h"

namespace fer {

uint8_t PrepareTabAval(const TRecCir& cir, TRecTab& board)
{
    const uint8_t mode = cir.DataSais.ModeCir;
    if (mode != 3) {
        board.TabData.PtTab = cir.DataSais.PtRecepteur;
        board.TabData.CircAmontN = cir.DataSais.RepCir;
        if (mode == 2)
            board.TabData.CircAmontS = cir.DataSais.RepCir;
    }
    if (mode == 3)
        return 3;
    if (!board.TabData.CircAmontS.isEmpty())
        return 2;
    return mode;
}

bool PrepareKanAval(const TRecCir& cir, TRecKan& kan, const QString& kanFile, const QString& kasFile)
{
    TKanData& k = kan.KanData;
    k.CircAmontKan = cir.DataSais.RepCir;
    // An unset kind is the first one before the file is chosen by kind: the
    // trunking's catalogue file then matches the kind it gets.
    if (k.TypDistrKan == 0)
        k.TypDistrKan = 1;
    if (k.FicConstKan.text().trimmed().isEmpty())
        k.FicConstKan.setText(k.TypDistrKan >= 1 && k.TypDistrKan <= 4 ? kanFile : kasFile);
    if (k.KTKan == 0)
        k.KTKan = 1;
    if (k.PoseKan == 0)
        k.PoseKan = 1;
    if (k.ContenuKan == TContenu::tcNeant)
        k.ContenuKan = cir.DataSais.CabContenu;
    if (k.KNKan == 0)
        k.KNKan = k.PoseKan == 1 ? 1.0f : 0.8f;
    return k.LongKan > 0;
}

void PrepareTrAval(bool init, const TRecCir& cir, TRecTab& transfo, float minPower, uint8_t neutre)
{
    if (init) {
        transfo.TabData.RepTab = cir.DataSais.RepCir;
        if (transfo.TypeTransfo != 2) {
            transfo.BilanData.PTrBT = minPower;
            transfo.BilanData.UccTrBT = transfo.TypeTransfo != 0 ? 2.0f : 5.0f;
        }
        transfo.TabData.TabNeutre = neutre;
    }
    transfo.TabData.CircAmontN = cir.DataSais.RepCir;
    transfo.TabData.PtTab = cir.DataSais.PtRecepteur;
    if (cir.DataSais.ModeCir == 2)
        transfo.TabData.CircAmontS = transfo.TabData.CircAmontN;
}

bool TrAvalIncomplet(const TRecCir& cir, const TRecTab& transfo)
{
    return cir.DataSais.TypRecepteur == 9 && (transfo.TabData.U0Tab == 0 || transfo.TabData.UsTab == 0);
}

uint8_t ModeTabAmont(const TRecTab& board)
{
    const bool n = !board.TabData.CircAmontN.text().trimmed().isEmpty();
    const bool s = !board.TabData.CircAmontS.text().trimmed().isEmpty();
    if (n && s)
        return 2;
    if (n)
        return 1;
    return 3;
}

QString FeederOfTabAmont(const TRecTab& board, uint8_t mode)
{
    return (mode == 3 ? board.TabData.CircAmontS : board.TabData.CircAmontN).text().trimmed();
}

} // namespace fer
