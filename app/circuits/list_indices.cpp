/*
 * Keeps an index entry in step with each revision record written, so that the name search and the
 * text lists are answered from the entries without reading the records again.
 */
#include "circuits/list_indices.h"

#include "document/record_types.h"
#include "records/rec_indice.h"

#include <QStringList>

namespace fer {

TListIndices::TListIndices(TAfrListOwner* owner) : TAfrRecordList(owner, kMaxIndices, kRecIndice) {}

int TListIndices::MajIdx(int index, int32_t aSeek, void* value)
{
    TAfrListItems::MajIdx(index, aSeek, value);
    // The cast is unchecked, so callers must pass a TRecIndice.
    auto* rec = static_cast<TRecIndice*>(value);
    const QString indice = rec->Data.Indice.text();
    TIdx* item = IndexRecord(index, aSeek, value, kRecIndice, indice, QString(), indice);
    // ListeObjetRevision and ListeIndiceObjetRevision read the object from the entry, so it must
    // be copied here at each update.
    item->Ind.Date = rec->Data.Date;
    item->Ind.Objet.setText(rec->Data.Objet.text());
    return Count();
}

int TListIndices::IndexOf(const QString& name) const
{
    // With duplicate names the lowest position wins.
    for (int i = 1; i <= Count(); ++i)
        if (GetIdx(i)->Repere.text().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TListIndices::ListeIndiceRevision() const
{
    QStringList out;
    for (int i = 1; i <= Count(); ++i)
        out << GetIdx(i)->Repere.text();
    return out.join(QStringLiteral("\r\n"));
}

QString TListIndices::ListeObjetRevision() const
{
    QStringList out;
    for (int i = 1; i <= Count(); ++i)
        out << GetIdx(i)->Ind.Objet.text();
    return out.join(QStringLiteral("\r\n"));
}

QString TListIndices::ListeIndiceObjetRevision() const
{
    QStringList out;
    for (int i = 1; i <= Count(); ++i)
        out << GetIdx(i)->Repere.text() + QLatin1Char('=') + GetIdx(i)->Ind.Objet.text();
    // Names A and B with objects x and none give "A=x", CR LF, "B="; an empty list gives an empty
    // string.
    return out.join(QStringLiteral("\r\n"));
}

} // namespace fer
