#pragma once
// The page "Données complémentaires" of the circuit sheet without widgets:
// its sections (main device, DC data, associated control device, cable,
// circuit and receiver, calculation criteria) as category and value rows,
// each row visible or not and enabled (editable, normal style) or disabled,
// as the circuit record and the project make them. The sheet shows them.
#include <QList>
#include <QString>
#include <QStringList>

#include "circuits/attributs_manager.h"

#include <array>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// How a row's value is drawn besides its enabled state: a required
// auxiliary that cannot be had (red, struck out), a fuse without derating
// (red), a catalogue that is not the maker's latest edition.
enum class TStyleRangee : std::uint8_t { Aucun, Rouge, RougeBarre, ConstructeurNonOk };

struct TCompRow {
    QString Name;
    QString Caption;
    QString Value;
    bool Visible = true;
    bool Enabled = true;
    bool Editable = false; // typed into on the page
    bool ReadOnly = false; // shown as enabled, never changed on the page
    bool Check = false;    // a box: Checked is its state
    bool Checked = false;
    QStringList Choices;   // an editable row chosen from these entries
    // A catalogue row: the kind whose catalogue files its button offers in
    // the choice dialog (0: no button), and the caption the dialog adds
    // (empty: the list's designation).
    int CatalogueKind = 0;
    QString CatalogueCaption;
    TStyleRangee Style = TStyleRangee::Aucun;
};

struct TCompCategory {
    QString Name;
    QString Caption;
    bool Visible = true;
    bool Enabled = true; // a disabled category disables its rows
    QList<TCompRow> Rows;
    const TCompRow* Row(const QString& name) const;
};

// What the attribute manager gives one attribute of a circuit: its caption,
// its values (code n is entry n) and whether it may be chosen.
struct TAttributSheet {
    QString Caption;
    QStringList List;
    bool Visible = false;
};
using TAttributsSheet = std::array<TAttributSheet, 3>;
// The three attributes of `rec` for its receiver kind and its values (the
// program's lists unless `labels` are given; no list: nothing known).
TAttributsSheet AttributsOf(const TRecCir& rec, const TAttributLabels& labels = ProgramAttributLabels());
// Under a DC battery supply the attributes have no meaning: hidden and 0.
bool AttributsSansObjet(const TProjectDocument& doc);

// A value row and a category of the complementary pages.
TCompRow Ligne(const char* name, const QString& caption, const QString& value, bool enabled = true);
TCompCategory Categorie(const char* name, const QString& caption);

class TDonneesComplementaires {
public:
    // The page refresh (InitDonneesComplementaires) for circuit `rec`.
    void Init(TProjectDocument& doc, const TRecCir& rec);

    const QList<TCompCategory>& Categories() const { return FCategories; }
    const TCompCategory* Category(const QString& name) const;
    const TCompRow* Row(const QString& name) const;
    // The grid takes no edit (a locked circuit).
    bool ReadOnly() const { return FReadOnly; }

private:
    // The styles of the rows that hold a value.
    void Styles(TProjectDocument& doc, const TRecCir& rec);
    void AppareilPrincipal(TProjectDocument& doc, const TRecCir& rec);
    void CourantContinu(TProjectDocument& doc, const TRecCir& rec);
    void Appareil2(TProjectDocument& doc, const TRecCir& rec);
    void RelaisTh(TProjectDocument& doc, const TRecCir& rec);
    void Cable(TProjectDocument& doc, const TRecCir& rec);
    void CaractCircuit(TProjectDocument& doc, const TRecCir& rec);
    void Bornes(TProjectDocument& doc, const TRecCir& rec);
    void BorneIRVE(TProjectDocument& doc, const TRecCir& rec);
    void ReseauTerre(TProjectDocument& doc, const TRecCir& rec);
    void CriteresCalcul(TProjectDocument& doc, const TRecCir& rec);

    QList<TCompCategory> FCategories;
    bool FReadOnly = false;
};

// The name a catalogue file of protection kind `protBase` is shown under
// (its manufacturer's, from the manufacturers' files); the file name itself
// when no list knows it.
QString NomCatalogue(TProjectDocument& doc, unsigned char protBase, const QString& fileName);

// An earth-network segment as the grid shows it: "length m x count x section".
QString TexteTroncon(short longueur, short nombre, float section);

} // namespace fer
