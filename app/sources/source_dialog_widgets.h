#pragma once
// The small pieces the supply dialog's pages are built of: a list editor
// filled with a field's values, a row of editors under one label, a text
// shown read-only, and the text of a number typed in either decimal
// separator.
#include "sources/source_form_model.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

#include <vector>

namespace fer::genform {

// The list's values, the current one chosen; a value the list does not
// offer is shown as its number (the record keeps it).
inline void RemplitListe(QComboBox* box, const std::vector<TValeurListe>& valeurs, int courante)
{
    const QSignalBlocker quiet(box);
    box->clear();
    for (const TValeurListe& v : valeurs)
        box->addItem(v.second, v.first);
    int i = box->findData(courante);
    if (i < 0 && courante != 0) {
        box->addItem(QString::number(courante), courante);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}

// A row named `name` whose editors `h` lays out side by side.
inline QWidget* NouvelleRangee(const QString& name, QHBoxLayout*& h)
{
    auto* row = new QWidget;
    row->setObjectName(name);
    h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    return row;
}

inline QLineEdit* TexteLu(const QString& name)
{
    auto* e = new QLineEdit;
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// A number typed with the comma or the point, its unit after it; false when none.
inline bool LitNombre(const QString& texte, double& valeur)
{
    QString t = texte.trimmed();
    while (!t.isEmpty() && !t.back().isDigit())
        t.chop(1);
    bool ok = false;
    valeur = t.replace(u',', u'.').toDouble(&ok);
    return ok;
}

// The length editor of an earth network's run ("CP", "CPP1", "CPP2"): the
// main conductor's is "CPLong".
inline QString NomLongueurResTerre(const QString& run)
{
    return run == QLatin1String("CP") ? QStringLiteral("CPLong") : QStringLiteral("cxDB") + run + QStringLiteral("Long");
}

} // namespace fer::genform
