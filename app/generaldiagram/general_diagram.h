#pragma once
// The general single-line diagram without its window: the project read into
// a tree of nodes (the supply shown, the main board, every circuit and the
// distributions they feed), the widths every subtree takes (plain or
// compressed layout), and the placement of the tree on the cells of a grid.
#include "generaldiagram/general_model.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

namespace fer {

class TProjectDocument;
class TBaseDAO;
class TGeneralLabels;
class TSymboles;
struct TIdx;

// The building was interrupted, or found nothing to draw.
class ECancelUpdateIndex : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class ECreateIndexUnifGen : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TGeneralDiagram {
public:
    explicit TGeneralDiagram(TProjectDocument& doc);
    ~TGeneralDiagram();

    TProjectDocument& Doc;
    TListCollCir CollCir;
    TListCirData CirData;
    std::vector<TCirEtiq> CirEtiq;
    TCir SourceN, SourceS;
    TCir* TabBase = nullptr;
    QString NomCirAmontTGBT, FNomCirAmontBase, PremierTableau;
    int NbSources = 0, NbSourcesN = 0, NbSourcesS = 0;
    // The supply shown: 0 normal, 1 backup.
    int View = 0;
    // The options of the build (the project's preferences, the main window's layout).
    bool Compressed = false, Labels = false, ArboComplete = true, CircTerminaux = true;
    // A batch run (printing): the build is never cancelled.
    bool BatchMode = true;
    bool FCancelUpdate = false;
    // The base distribution chosen (the base list's selection); empty: the supply's.
    QString BaseSelection;
    QStringList BaseList;
    int NbCirDraw = 0, FNbCirCalcule = 0, NiveauMax = 0, LargeurGrilleMax = 0;
    QString Distrib;
    // The project-library ids of the vertical line, the board busbar piece,
    // the board-to-circuit connection and the board departure.
    uint8_t idcVert = 0, IDC_Tableau = 0, IDC_ConnectTabCir = 0, IDC_DepartTableau = 0, IdcNul = 0;
    // What was said during the build (warnings and log lines).
    QStringList Messages;
    // The first row of the base board's incoming devices (6 plain, 7 compressed).
    int Rb() const { return Compressed ? 7 : 6; }
    int R5() const { return Compressed ? 7 : 5; }
    int S() const { return Labels ? 2 : 1; }
    int GridColumns = 0, GridRows = 0;

    TBaseDAO& Dao() const;
    const TSymboles& Bib() const;

    // ---- the whole build: the tree, its widths and its placement
    void UpdateUnifGen();
    void BuildCollCir();
    void MergeTabCirs();
    void CreateTree();
    void UpdateSources();
    void CalcLargeurs();
    void DessineTableauBase(const QString& nom, bool calculPosX);

    // ---- visibility of the nodes
    bool ModeInSource(uint8_t mode) const;
    bool IsBranchDrawn(const TCir* node) const;
    bool IsTerminal(const TCir* node) const;
    bool IsDrawn(const TCir* node) const;
    bool IsDistrib(const TCir* node) const;
    TCir* FirstDrawnFils(const TCir* node) const;
    TCir* LastDrawnFils(const TCir* node) const;

    // ---- widths
    void CalcLargTab(TCir* node, int level);
    int GetLargeurGauche(TCir* node);
    int GetLargeurDroite(TCir* node);

    // ---- labels
    // Composes the labels while the tree is placed with label columns; none: no labels.
    TGeneralLabels* Etiquettes = nullptr;
    // The label of a node (kind 2 or 8 a circuit, 6 its distribution, 7 a
    // supply) stored at (x, y) when it has a text; an existing label of that
    // cell takes the new text.
    void AddEtiq(const TCir* node, int x, int kind, int y);
    // The label of a cell; none when there is none.
    const TCirEtiq* EtiqAt(int x, int y) const;

    // ---- placement
    int FilterSymboles(const TSymbolLine& line, TSymbolLine& out) const;
    int SourceSymbol(int view, int& index) const;
    void PlaceCir(TCir* node, int x, bool calculPosX, int y);
    int PlaceSources(TCir* node, int x, bool center, int view, int rb);
    void PlaceRecepteur(TCir* node, int& x, int y);

private:
    void initSource(TCir& node, bool normal);
    void readCir(const TIdx& entry, int number, TCir& node, uint8_t recordKind);
    void addCir(const TIdx& entry, int number, uint8_t recordKind);
    void createTabLinks(TCir* node);
    void addCirFils(TCir* pere, TCir* fils);
    void fillBaseUGen();
    void cancelCheck();
    void warn(const QString& text);
    int calcLargeurGauche(TCir* node);
    int calcLargeurDroite(TCir* node);
    int calcLargeurGaucheCompress(TCir* node);
    int calcLargeurDroiteCompress(TCir* node);
    bool gapRule(const TCir* child, const TCir* prev) const;
    TCir* prevInSource(const TCir* node) const;
    int nbDrawnFils(const TCir* node) const;
    void rangeInSource(const TCir* node, int& n, int& first, int& last) const;
    TCir* nextDistrib(TCir* c) const;
    TCir* prevDistrib(TCir* c) const;
    void secondSupply(TCir* node, int& x, int r0, bool calculPosX);
    void upsSymbol(TCir* node, int x, int head);
    int maxCirs() const;
    // Nodes being widened or placed, to end a loop of boards (a branch that
    // leads back to itself) with a log line.
    QSet<const TCir*> m_walking;
};

} // namespace fer
