#pragma once
// The words of a symbol's attributes as the symbol tools show them: the
// label of its function, of its kind within that function and of its
// complement within that function and kind. A value without a label (or a
// list without that line) gives an empty text.
#include <QString>
#include <QStringList>

namespace fer {

// The labels of the functions, line i for function i (0 "Connexion" … 7 "Commande").
const QStringList& SymbolFunctionLabels();
// The labels of the kinds of a function, line 0 for kind 1; empty when the
// function has none (the cable contents of function 2 are the circuit's pick list).
QStringList SymbolKindLabels(int function);
// The labels of the complements of a function and kind, line 0 for complement 1.
QStringList SymbolComplementLabels(int function, int kind);

QString SymbolFunctionLabel(int function);
// Kind and complement are 1-based; 0 and missing lines give an empty text.
QString SymbolKindLabel(int function, int kind);
QString SymbolComplementLabel(int function, int kind, int complement);

} // namespace fer
