#pragma once
// The composition of a table document ("Composition du tableau") without its
// widgets: the document's row of ParamTableur (made with the default fonts
// when the document has none), the columns chosen from the fields of its
// record kind (ChampsTableur), the options of the circuit tables, bills of
// materials, cost tables and cable-route documents, and their saving. Every
// value goes into the SQL bound.
#include "print/documents/field_categories.h"
#include "print/documents/table_composition_choices.h"
#include "print/documents/table_document_kinds.h"

#include <QVariant>
#include <QVariantMap>
#include <functional>

namespace platform {
class SqlConnection;
struct TLogFont;
} // namespace platform

namespace fer {

class TTableBorderEditor;
struct TDocParam;

struct TChosenField {
    QString name;
    QString label;
    QVariant colWidth; // the width kept for the column (null: none stored)
};

// The stored model type and record code of a document, and whether the maker
// supplied it locked; false when the document does not exist.
bool ReadDocumentKind(platform::SqlConnection& db, int idDocument, int& modelType, QString& codeTabAssoc,
                      bool* locked = nullptr);

class TTableComposition {
public:
    // `modele` the document's stored model type plus one (4 circuits, 13
    // bills, 14 costs, 17 cable routes ...).
    TTableComposition(platform::SqlConnection& db, int idDocument, int modele, const QString& codeTabAssoc,
                      const QString& language);

    // Opens the document's parameters and columns (a missing row is made at
    // once) and applies the rules of the dialog's showing; false, the error
    // shown, when the database refused.
    bool Open();
    std::function<void(const QString& message)> ShowError;

    int Modele() const { return m_modele; }
    int IdDocument() const { return m_id; }
    bool ReadOnly() const;
    // "Composition du tableau à partir des champs de type %s" with the kind's caption.
    QString Caption() const;
    // "Titre du tableau : %s" with the document's name.
    QString TitleText() const;
    // The record code whose fields are offered (for bills, costs and routes
    // the element of CodeTabAssoc their kind chooses).
    QString TabAssoc() const;
    const QVector<TFieldCategory>& Categories() const { return m_categories; }

    // ---- the parameter row
    QVariant Value(const QString& column) const { return m_row.value(column.toLower()); }
    int IntValue(const QString& column) const { return Value(column).toInt(); }
    // A bound choice of the dialog: written into the row; a Boolean column
    // gets true for any index but 0. Sets Modified unless `quiet`.
    void SetValue(const QString& column, const QVariant& value, bool quiet = false);
    // "Cumul": 0 the project, 1 per board; the separator rule follows.
    void SetCumul(int index);
    // The separator group is enabled ("Par tableau").
    bool SeparatorEnabled() const;
    // The bill's kind (TypeNomenclature) or the cost kind (TypePrix): the offered fields follow.
    void SetBillKindIndex(int kind);
    void SetCostKind(int kind);
    // The route kind: "Graphe" (3) shows no field, sheet or border tab.
    void SetRouteKind(int kind);
    bool FieldTabsVisible() const { return m_modele != 17 || IntValue(QStringLiteral("TypeCheminement")) != 3; }
    void SetFont(bool header, const platform::TLogFont& font, quint32 colour);

    // ---- the bill's boxes (kind 13) and the circuit table's options (kind 4)
    const TBillBoxes& BillBoxes() const { return m_boxes; }
    void ToggleBillBox(int index, bool checked);
    // "Afficher le total": shown with "Récepteurs" only.
    bool TotalVisible() const { return m_boxes[5]; }
    bool Total() const { return m_total; }
    void SetTotal(bool checked);
    bool CircuitOption(int bit) const { return (IntValue(QStringLiteral("TypeNomenclature")) >> bit) & 1; }
    void SetCircuitOption(int bit, bool checked);

    // ---- the columns
    const QVector<TChosenField>& Chosen() const { return m_chosen; }
    // Adds fields before column `before` (-1: at the end); the same field may come twice.
    void Add(const QVector<TCategoryField>& fields, int before = -1);
    // Removes the columns at these positions.
    void Remove(QVector<int> positions);
    void Clear() { m_chosen.clear(); }
    // Moves column `from` to position `to`.
    void Move(int from, int to);

    // The columns differ from those loaded (names compared without letter
    // case) or an option was changed.
    bool Modified() const;
    // "OK": the border editor's copy saved, the options settled, the row
    // written, the columns rewritten in one transaction when they changed
    // (a column kept keeps its width). False, the error shown and the
    // stored columns as they were, when the database refused.
    bool Save(const TTableBorderEditor* borders);
    // The border editor's working copy of the row.
    TDocParam BorderParams() const;

private:
    void ensureRow();
    void readRow();
    void readColumns();
    void fillCategories();
    QString chosenNames(const QVector<TChosenField>& fields) const;
    void error(const QString& message) const;

    platform::SqlConnection& m_db;
    int m_id, m_modele;
    QString m_codeTabAssoc, m_language;
    QVariantMap m_row; // columns by lower-case name
    QStringList m_boolColumns;
    QVector<TFieldCategory> m_categories;
    QVector<TChosenField> m_chosen;
    QString m_oldNames;
    TBillBoxes m_boxes{};
    bool m_total = false;
    bool m_modified = false;
};

} // namespace fer
