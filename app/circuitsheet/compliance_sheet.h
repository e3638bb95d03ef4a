#pragma once
// The compliance sheet of a circuit ("Conformité"), without widgets: every
// criterion the calculation verified as a left value, "≥" and a right value
// with its verdict, grouped in categories, and the non-compliant criteria
// gathered a second time as the defects. Display only: nothing is edited.
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace fer {

class TProjectDocument;

// Verdict images of the main window's status list; kNoVerdict shows none.
enum TConformiImage : int { imNonConforme = 0, imConforme = 1, imNonApplicable = 2, kNoVerdict = -1 };

struct TConformiRow {
    QString Name;          // the row's name ("dxAllDuMax")
    bool Criterion = false; // two values and "≥"; else one value under its caption
    QString Caption;       // single rows
    QString LeftCaption, RightCaption;
    QString LeftText, RightText; // criterion rows
    QString Text;                // single rows
    int Image = kNoVerdict;
    bool Visible = true;
};

struct TConformiCategory {
    QString Name, Caption;
    bool Visible = true, Expanded = true;
    std::vector<TConformiRow> Rows;
};

class TConformiForm {
public:
    TConformiForm();

    // Fills the sheet for `rec` (the circuit being edited), `aval` (the
    // distribution it feeds) and the project window.
    void FirstInit(const TRecCir& rec, const TTRec& aval, TProjectDocument& doc);

    bool Initialized() const { return FInitialized; }
    // The three grids are hidden while the circuit is not calculated.
    bool GridsVisible() const { return FGridsVisible; }
    bool DefautsVisible() const { return !FDefauts.empty(); }
    const QString& Panel1Caption() const { return FPanel1; }
    const QString& Panel3Caption() const { return FPanel3; }
    const std::vector<TConformiCategory>& Categories() const { return FCategories; }
    const std::vector<TConformiRow>& Defauts() const { return FDefauts; }
    const TConformiRow* Row(const QString& name) const;
    const TConformiCategory* Category(const QString& name) const;

private:
    TConformiRow& R(const QString& name);
    TConformiCategory& C(const QString& name);
    void Build();
    void ResetRows();
    void AjouteDefaut(const TConformiRow& row);
    void RetireDefaut(const QString& name);
    void Verdict(TConformiRow& row, bool ok, std::initializer_list<double> values = {});
    void EvalueProtection();
    void EvalueUnipolaire();
    void EvalueSurcharges();
    void EvalueChuteTension();
    void EvalueContactsIndirects();
    void EvalueCourtsCircuits();
    void EvalueCanalisation();
    void RegleCourantContinu();
    void VisibiliteFinale();
    void TextesSimples();
    QString Pick(const char* table, const char* field, int code) const;

    TRecCir Data{};
    TTRec DataAval{};
    TProjectDocument* FCurDoc = nullptr;
    bool FInitialized = false, FGridsVisible = false;
    bool FDC = false, FHasCable = false, FKan = false;
    QString FPanel1, FPanel3;
    std::vector<TConformiCategory> FCategories;
    std::vector<TConformiRow> FDefauts;
};

} // namespace fer
