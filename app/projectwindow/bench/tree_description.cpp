/*
 * Composes the INI text from nothing but the number of finals. The boards are numbered from 0, the
 * main board, and their parents follow by arithmetic, so no tree is stored. The loads are summed
 * up the tree before a feeder is written, because its consumption depends on all that hangs below
 * its board.
 */
#include "tree_description.h"

#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <vector>

namespace fer::bench {

QString TreeDescription(int finals)
{
    QString text;
    QTextStream out(&text);
    out << "[Source]\nRepere=SOURCE\nPSource=630\nUTransfo=400\nUnQ=20000\nUkr=4\nPkr=6.5\nPccHT=500\nCouplage=1\n"
           "NatureAlim=2\nSchema=3\nNameNorme=C1510002\nFrequence=1\nCaractSource=4\nPccHTMin=125\nLongueur=10\n"
           "NbConducteurs=2\nSection=240\nPose=F\nCable=XLPE-1KV\n\n"
        << "[Projet]\nAffaire=Tree" << finals << "\nNoAffaire=TREE-" << finals << "\n\n"
        << "[Defaults]\nCable=XLPE-1KV\nMetal=1\nCabMode=1\nPose=C\nKT=1\nKexP=1\nCosPhi=0.85\nCriteria=1\n"
           "VerifIcu=1\n\n";
    const int boards = std::max(1, finals / 10);
    // For 1,000 finals there are 100 boards and second is 10: boards 1 to 10 hang from the main
    // board, board 11 from 1, board 20 from 10 and board 21 from 1 again. With a single board
    // second is 0, but parent is then never called, as its loops start at board 1.
    const int second = boards > 1 ? std::max(1, int(std::ceil(std::sqrt(double(boards - 1))))) : 0;
    const auto parent = [&](int b) { return b <= second ? 0 : 1 + (b - second - 1) % second; };
    const auto name = [](int b) { return b == 0 ? QStringLiteral("TGBT") : QStringLiteral("TD%1").arg(b); };
    for (int b = 0; b < boards; ++b)
        out << "[Board." << name(b) << "]\nFeeder=" << (b == 0 ? QStringLiteral("SOURCE") : QStringLiteral("F%1").arg(b))
            << "\nVoltage=400\nContenu=2\n";
    const double kw = 500.0 / finals;
    // What each board draws: its finals and the boards it feeds. A feeder
    // is declared for what its board draws and a twentieth more in reserve, so
    // that no board is fed by less than it draws.
    std::vector<double> load(size_t(boards), 0.0);
    for (int i = 1; i <= finals; ++i)
        load[size_t((i - 1) % boards)] += kw;
    // Runs downwards because a parent has a lower number than its boards: each load is complete
    // before it is passed up. With 1,000 finals board 1 has 5 kW of its own and 9 boards of 5 kW,
    // hence 50 kW and a feeder of 52.5 kW.
    for (int b = boards - 1; b >= 1; --b)
        if (parent(b) != 0)
            load[size_t(parent(b))] += load[size_t(b)];
    for (int b = 1; b < boards; ++b)
        out << "[Circuit.F" << b << "]\nBoard=" << name(parent(b)) << "\nType=6\nDesignation=Depart " << name(b)
            << "\nConsommation=" << QString::number(1.05 * load[size_t(b)], 'g', 4) << "kW\nLength=" << 20 + b % 30
            << "\nContenu=2\nProtBase=1\n";
    for (int i = 1; i <= finals; ++i) {
        const int b = (i - 1) % boards;
        out << "[Circuit.C" << i << "]\nBoard=" << name(b) << '\n'
            << (b == 0 ? "Catalogue=DiziModulaires25kA.dmi\n" : "") << "Type=5\nDesignation=Charge " << i
            << "\nConsommation=" << QString::number(kw, 'g', 4) << "kW\nLength=" << 10 + (i * 7) % 60
            << "\nContenu=2\nProtBase=2\n";
    }
    out.flush();
    return text;
}

} // namespace fer::bench
