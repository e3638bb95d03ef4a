#pragma once
// Filter expressions of the datasets, in the data layer's syntax:
//   Name = 'Dupont' and (Age >= 18 or Age is null)
//   not Ville <> 'Lyon'   Repere = 'TD*'   [Nom composé] = 'x'
// Operators = <> < > <= >=, "is null", "is not null", and, or, not, parentheses; constants are
// quoted texts (a quote doubled inside), numbers, null, true and false. A text constant ending
// with "*" matches every value that starts with what precedes it, unless partial compare is off.
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace platform {

class TDataSet;
class TField;

enum TFilterOption { foCaseInsensitive = 1, foNoPartialCompare = 2 };
using TFilterOptions = int;

class TFilterExpression {
public:
    // Parses the text against the dataset's fields; EDatabaseError for a syntax error or a
    // field the dataset lacks. An empty text accepts every row.
    TFilterExpression(const QString& text, const TDataSet& dataSet, TFilterOptions options);
    ~TFilterExpression();
    TFilterExpression(TFilterExpression&&) noexcept;
    TFilterExpression& operator=(TFilterExpression&&) noexcept;

    // Whether the row whose values `valueOf(field index)` gives passes the filter.
    bool Matches(const std::function<QVariant(int fieldIndex)>& valueOf) const;

    struct Node;

private:
    std::unique_ptr<Node> m_root;
    TFilterOptions m_options;
};

} // namespace platform
