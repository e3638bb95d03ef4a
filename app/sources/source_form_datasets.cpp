/*
 * Moves the supply's record and its HV selectivity record, as raw bytes, into two one-row datasets
 * and back, and holds what the editors may offer for their fields. Loading drops any pending edit,
 * replaces the row and leaves the dataset editing; reading back posts the pending edit, copies the
 * row out and resumes editing. Value masks live in the dataset fields, while bounds are kept in a
 * separate table that the clamping functions consult. Lookups by field name alone try the supply's
 * dataset first, then the HV one. Changes to a list, a mask or bounds are announced through
 * OnEditeursAjour when it is set.
 */
#include "sources/source_form_datasets.h"

#include "boardforms/distribution_form_base.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "platform/dataset/field.h"

#include <algorithm>
#include <exception>

namespace fer {

using platform::TDataSetState;

namespace {

std::unique_ptr<TJvKprFerDataset> OpenDataset(const char* name, std::initializer_list<const char*> codedFromZero)
{
    std::unique_ptr<TJvKprFerDataset> ds = CreateRecordDataset(QLatin1String(name));
    ds->Open();
    LoadPickLists(*ds, codedFromZero);
    return ds;
}

// Bit v stands for code v, so mask 5 hides codes 0 and 2. Codes outside 0 to 63 have no bit and
// are never hidden; testing the range first also avoids an undefined shift.
bool Hidden(TLstMask mask, int code) { return code >= 0 && code < 64 && ((mask >> code) & 1); }

} // namespace

TGenFormDatasets::TGenFormDatasets()
    : FFerGen(OpenDataset("FerGen", {"VitalAlimSecours", "TypeResTerre"})),
      FFerSHT(OpenDataset("FerSHT", {"NatProtHT", "TypeCourbeProtHT", "IsolantCableHT", "DisposiCableHT",
                                     "AmeCableHT"}))
{
}

// Defined here because the header only forward-declares TJvKprFerDataset, and unique_ptr needs the
// complete type to delete it.
TGenFormDatasets::~TGenFormDatasets() = default;

void TGenFormDatasets::Charge(TJvKprFerDataset& ds, const void* rec, std::size_t size)
{
    ds.DisableControls();
    try {
        // A pending edit belongs to the row about to be dropped, so it is cancelled, not posted.
        if (ds.Active() && (ds.State() == TDataSetState::dsEdit || ds.State() == TDataSetState::dsInsert))
            ds.Cancel();
        TJvKprFerDataset::CleanDataSet(ds);
        ds.SetRec(-1, rec, size);
    } catch (...) {
        // DisableControls must be matched on the failure path too, or the bound editors would stay
        // frozen after the exception.
        ds.EnableControls();
        throw;
    }
    ds.EnableControls();
    if (ds.Active() && ds.State() != TDataSetState::dsEdit)
        ds.Edit();
}

void TGenFormDatasets::ChargeSource(const TRecSource& rec) { Charge(*FFerGen, &rec, sizeof rec); }

void TGenFormDatasets::ChargeSelectiviteHT(const TRecSelectiviteHT& rec) { Charge(*FFerSHT, &rec, sizeof rec); }

// The modified flag is only ever set, never cleared, so one flag can gather the changes of both
// datasets.
bool TGenFormDatasets::Recupere(TJvKprFerDataset& ds, void* rec, std::size_t size, bool initialized,
                                bool& modified)
{
    bool ok = true;
    try {
        if (initialized) {
            // Asked before Post, while the edit is still pending.
            if (ds.Modified())
                modified = true;
            if (ds.Active() && ds.State() == TDataSetState::dsEdit)
                ds.Post();
        }
        if (ds.RecordCount() == 0)
            return false;
        // Read into a copy: a failed read leaves the record whole.
        std::vector<std::uint8_t> copie(static_cast<std::uint8_t*>(rec), static_cast<std::uint8_t*>(rec) + size);
        // The copy starts with the record's current bytes, so whatever GetRec does not write keeps
        // its present value.
        ds.GetRec(-1, copie.data(), size);
        std::copy(copie.begin(), copie.end(), static_cast<std::uint8_t*>(rec));
    } catch (const std::exception&) {
        ok = false;
    }
    // Kept in its own try block so that editing resumes even when the post or the read above has
    // failed.
    try {
        if (ds.Active() && ds.State() != TDataSetState::dsEdit)
            ds.Edit();
    } catch (const std::exception&) {
        ok = false;
    }
    return ok;
}

bool TGenFormDatasets::RecupereSource(TRecSource& rec, bool initialized, bool& modified)
{
    return Recupere(*FFerGen, &rec, sizeof rec, initialized, modified);
}

bool TGenFormDatasets::RecupereSelectiviteHT(TRecSelectiviteHT& rec, bool initialized, bool& modified)
{
    return Recupere(*FFerSHT, &rec, sizeof rec, initialized, modified);
}

bool TGenFormDatasets::Masquer(TJvKprFerDataset& ds, const QString& field, TLstMask mask)
{
    if (!ds.SetLstMasque(field, mask))
        return false;
    if (OnEditeursAjour)
        OnEditeursAjour(field);
    return true;
}

bool TGenFormDatasets::MasquerValeurs(const QString& field, TLstMask mask) { return Masquer(*FFerGen, field, mask); }

bool TGenFormDatasets::MasquerValeursHT(const QString& field, TLstMask mask)
{
    return Masquer(*FFerSHT, field, mask);
}

TLstMask TGenFormDatasets::Masque(const QString& field) const
{
    const auto* p = dynamic_cast<const IPickListField*>(FFerGen->FindField(field));
    if (!p)
        p = dynamic_cast<const IPickListField*>(FFerSHT->FindField(field));
    // 0 hides nothing, and is also the answer for an unknown field or one without a value list.
    return p ? p->LstMask() : 0;
}

bool TGenFormDatasets::ChangerListe(const QString& field, const QString& list)
{
    if (!FFerGen->ChangeList(field, list))
        return false;
    if (OnEditeursAjour)
        OnEditeursAjour(field);
    return true;
}

std::vector<std::pair<int, QString>> TGenFormDatasets::ValeursOffertes(const QString& field) const
{
    std::vector<std::pair<int, QString>> l;
    platform::TField* f = FFerGen->FindField(field);
    if (!f)
        f = FFerSHT->FindField(field);
    const auto* p = dynamic_cast<const IPickListField*>(f);
    if (!p)
        return l;
    const auto* coded = dynamic_cast<const IBaseZeroField*>(f);
    const bool baseZero = coded ? coded->BaseZero() : true;
    for (int i = 0; i < p->PickList().size(); ++i) {
        // The position becomes the code, shifted by one when the list is not coded from zero. With
        // A, B, C and mask 4, a zero-based list hides C (code 2), while a list starting at 1 hides
        // B.
        const int code = baseZero ? i : i + 1;
        if (!Hidden(p->LstMask(), code))
            l.emplace_back(code, p->PickList().at(i));
    }
    return l;
}

void TGenFormDatasets::SetBornes(const QString& field, double minimum, double maximum)
{
    // Kept beside the fields: a record loaded as it is stored may hold a
    // value out of them (an upstream board's 0 conductors), which the
    // fields' own ranges would refuse.
    const QString key = field.toLower();
    // Unchanged bounds return early, so the editors are not refreshed for nothing.
    if (FBornes.contains(key) && FBornes.value(key) == std::pair(minimum, maximum))
        return;
    FBornes.insert(key, {minimum, maximum});
    if (OnEditeursAjour)
        OnEditeursAjour(field);
}

std::pair<double, double> TGenFormDatasets::Bornes(const QString& field) const
{
    return FBornes.value(field.toLower(), {0.0, 0.0});
}

// A zero bound is skipped: with minimum 1 and maximum 0, a value of 0 becomes 1 and 300 passes
// unchanged. The fraction of a bound is dropped, so 2.9 acts as 2. The maximum is applied last and
// wins if the two cross.
int16_t TGenFormDatasets::BorneEntier(const QString& field, int16_t value) const
{
    // The bounds taken as 16-bit integers, as the editors hold them.
    const auto [lo, hi] = Bornes(field);
    const auto minimum = int16_t(qint64(lo)), maximum = int16_t(qint64(hi));
    if (minimum != 0 && value < minimum)
        value = minimum;
    if (maximum != 0 && value > maximum)
        value = maximum;
    return value;
}

float TGenFormDatasets::BorneReel(const QString& field, float value) const
{
    const auto [lo, hi] = Bornes(field);
    // The bounds are narrowed to float first, so that the value is compared at its own precision.
    const auto minimum = float(lo), maximum = float(hi);
    if (minimum != 0 && value < minimum)
        value = minimum;
    if (maximum != 0 && value > maximum)
        value = maximum;
    return value;
}

} // namespace fer
