#pragma once
// The two record datasets the supply dialog edits: "FerGen" over the supply's
// record and "FerSHT" over its HV selectivity record, each holding one row.
// The records go in with ChargeSource / ChargeSelectiviteHT and come back
// with RecupereSource / RecupereSelectiviteHT; the value lists of their coded
// fields carry the masks of the values the dialog hides, and their numeric
// fields the bounds its editors keep to.
#include "controls/field_classes_ex.h"
#include "records/rec_source.h"
#include "records/selectivite_ht.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace fer {

class TJvKprFerDataset;

class TGenFormDatasets {
public:
    // Both datasets created and opened, with the value lists of the program
    // database when the data module is there.
    TGenFormDatasets();
    ~TGenFormDatasets();
    TGenFormDatasets(const TGenFormDatasets&) = delete;
    TGenFormDatasets& operator=(const TGenFormDatasets&) = delete;

    TJvKprFerDataset& FerGen() { return *FFerGen; }
    TJvKprFerDataset& FerSHT() { return *FFerSHT; }

    // A record as the datasets' only row (the row before it dropped), the
    // dataset left in the editing state.
    void ChargeSource(const TRecSource& rec);
    void ChargeSelectiviteHT(const TRecSelectiviteHT& rec);
    // The row into the record. When the dialog is filled (`initialized`) a
    // pending change of the row sets `modified` and is posted first. The
    // dataset stays in the editing state; false when the copy failed (the
    // record is then left as it was).
    bool RecupereSource(TRecSource& rec, bool initialized, bool& modified);
    bool RecupereSelectiviteHT(TRecSelectiviteHT& rec, bool initialized, bool& modified);

    // The values 0 to 63 of a coded field the editors do not offer (bit v
    // hides value v); a field without a value list is left alone. False when
    // nothing changed.
    bool MasquerValeurs(const QString& field, TLstMask mask);
    bool MasquerValeursHT(const QString& field, TLstMask mask);
    TLstMask Masque(const QString& field) const;
    // The value list of a field replaced (one entry a line).
    bool ChangerListe(const QString& field, const QString& list);
    // The values of a coded field offered by its editors: code and label,
    // hidden values left out, in code order.
    std::vector<std::pair<int, QString>> ValeursOffertes(const QString& field) const;

    // A numeric field's bounds for its editors; 0 for a bound means none.
    void SetBornes(const QString& field, double minimum, double maximum);
    std::pair<double, double> Bornes(const QString& field) const;
    // A value raised to the field's minimum and lowered to its maximum.
    int16_t BorneEntier(const QString& field, int16_t value) const;
    float BorneReel(const QString& field, float value) const;

    // Called after a field's list or bounds changed, for the editors bound to it.
    std::function<void(const QString& field)> OnEditeursAjour;

private:
    void Charge(TJvKprFerDataset& ds, const void* rec, std::size_t size);
    bool Recupere(TJvKprFerDataset& ds, void* rec, std::size_t size, bool initialized, bool& modified);
    bool Masquer(TJvKprFerDataset& ds, const QString& field, TLstMask mask);

    std::unique_ptr<TJvKprFerDataset> FFerGen;
    std::unique_ptr<TJvKprFerDataset> FFerSHT;
    QHash<QString, std::pair<double, double>> FBornes; // by field name in lower case
};

} // namespace fer
