#pragma once
// The gateway to an HV design project: its version checked, its
// configurations, the HV equipment feeding transformers and the HV/LV
// transformers with their LV boards as a tree, and the data of the chosen
// transformer gathered into one record for the supply. The project's tables
// come through a table source, whatever reads the project's database.
#include "records/rec_source.h"
#include "records/selectivite_ht.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <memory>

namespace fer {

// The rows of the tables of an HV project, each row by column name.
class THVTableSource {
public:
    virtual ~THVTableSource() = default;
    // The rows of `table` (empty when the table is missing).
    virtual QVector<QVariantMap> Rows(const QString& table) const = 0;
};

// What reads an HV project file; none installed: no project can be opened.
// On failure it returns null with the reason in `erreur`.
using TOuvreAffaireHT = std::function<std::unique_ptr<THVTableSource>(const QString& fichier, QString& erreur)>;
extern TOuvreAffaireHT OuvreAffaireHT;

// The record handed to the supply dialog.
struct TMyRecHT {
    QString Repere;
    QString Parent;
    uint8_t Tag = 0;
    uint8_t TypeNode = 0;
    // The row's background: white, or the grey or silver of its group of
    // transformers feeding one board (a node that cannot be imported is
    // drawn silver whatever it holds).
    QColor Color = Qt::white;
    TRecSelectiviteHT RecSelectHT{};
    int16_t UTransfo = 0;
    double PccHTMax = 0, PccHTMin = 0;
    float UccOuXd = 0;
    int16_t PSource = 0;
    uint8_t NbSourceMax = 0;
    uint8_t CouplageTr = 0;
    uint8_t Schema = 0;
    float RnTns = 0, XnTns = 0;
    TContenu NatureAlim = TContenu::tcNeant;
    bool IsTnsImpedant = false;
    int32_t UnQ = 0;
    float Pkrt = 0;
    int16_t UVideTransfo = 0;
    uint8_t Frequence = 0;
    int16_t TFoncHTMax = 0;
    QString Catalogue;
    uint8_t TechnoTransfo = 0;
};

// A node of the tree: a configuration or an HV equipment (TypeNode 0), a
// transformer (1, with its record) or an LV board (2).
struct TNoeudHT {
    QString Repere, Parent;
    uint8_t Tag = 1;
    uint8_t TypeNode = 0;
    // The row's background: white, or the grey or silver of its group of
    // transformers feeding one board (a node that cannot be imported is
    // drawn silver whatever it holds).
    QColor Color = Qt::white;
    QString Config;          // the configuration's code
    QStringList Colonnes;    // the texts of the tree's columns
    int ParentIndex = -1;    // index of the parent node, -1 for a configuration
    QVector<int> Enfants;
    TMyRecHT Rec;              // a transformer's
    QString CableRepere;     // the transformer's feeding link
};

// The background a row of the tree is drawn on.
QColor CouleurFondHT(const TNoeudHT& n);
QColor GrisHT();
QColor ArgentHT();

// "2.10" is a later version than "2.8": versions compare number by number.
int CompareVersions(const QString& a, const QString& b);
// The project can be imported: its version is 2.8 or later.
bool VerifVersionHT(const THVTableSource& source);

// Frequency of the project (Hz) to the supply's code: 50 → 1, 60 → 2, else 0.
uint8_t CodeFrequenceHT(int hz);
// Name of the project's HV cable standard code (empty for an unknown code).
QString NormeHTDuCode(int code);

class THVGateway {
public:
    explicit THVGateway(const THVTableSource& source) : FSource(source) {}

    // Builds the tree; every transformer record starts as a copy of
    // `modele`. The transformer of substation `posteSel` under configuration
    // `configSel` (a previous import) is the one chosen; else -1.
    void ChargerArbre(const TMyRecHT& modele, const QString& configSel = {}, const QString& posteSel = {});
    const QVector<TNoeudHT>& Noeuds() const { return FNoeuds; }
    int NoeudChoisi() const { return FChoisi; }
    // OK applies to a transformer or board node that can be imported.
    bool Importable(int noeud) const;
    // The record of the chosen transformer (a board node stands for its
    // transformer) completed from the project's results; false when the
    // node cannot be imported. `erreurs` gets the results that could not be read.
    bool RecupDataAffaireHT(int noeud, TMyRecHT& rec, QStringList* erreurs = nullptr) const;
    // The subject of the journal entry: configuration, node text, power.
    QString ObjetHistorique(int noeud) const;

private:
    int Ajoute(TNoeudHT n);
    // The transformer's feeding link; returns its protection's identifier.
    QString GetCableData(TNoeudHT& t) const;
    void GetProtData(TNoeudHT& t, const QString& idProt) const;
    QString GetUserName(const QString& repere) const;
    void VerifTransfoParallele2();
    // Transformers feeding one board share a colour; the next group of the
    // equipment takes the other one (grey after silver, silver after grey).
    void ColoreNoeuds();
    // The LV board a transformer node feeds (its first child), empty when none.
    QString TgbtDe(int transfo) const;
    QVector<QVariantMap> Ou(const QString& table, const QString& colonne, const QVariant& valeur) const;

    const THVTableSource& FSource;
    QVector<TNoeudHT> FNoeuds;
    int FChoisi = -1;
};

} // namespace fer
