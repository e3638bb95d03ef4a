#pragma once
// A link to a data source: follows the source's dataset when it is replaced
// and tells its owner every change of that dataset. Grids and tree lists own
// one; the field link of a single editor derives from it.
#include "platform/dataset/data_link.h"

#include <functional>

namespace platform {

class TDataSource;
class TField;

class TSourceDataLink : public TDataLink {
public:
    TSourceDataLink() = default;
    ~TSourceDataLink() override;
    TSourceDataLink(const TSourceDataLink&) = delete;
    TSourceDataLink& operator=(const TSourceDataLink&) = delete;

    TDataSource* DataSource() const { return m_source; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    // The dataset is open.
    bool Active() const;
    bool Editing() const;

    // Rows as a whole changed, or the source now shows another dataset.
    std::function<void()> OnDataSetChange;
    // The current row moved.
    std::function<void()> OnScroll;
    // A field of the current row changed (none: the row as a whole).
    std::function<void(TField*)> OnRecordChange;
    std::function<void()> OnLayoutChange;
    std::function<void()> OnStateChange;
    // The row is about to be stored.
    std::function<void()> OnUpdateData;

    void dataSetChanged(TDataSet&) override;
    void dataSetScrolled(TDataSet&) override;
    void recordChanged(TDataSet&, TField* field) override;
    void layoutChanged(TDataSet&) override;
    void stateChanged(TDataSet&) override;
    void updateData(TDataSet&) override;
    void dataSetDestroying(TDataSet& ds) override;

    // Used by the data source when its dataset is replaced.
    virtual void sourceChanged(TDataSet* oldSet, TDataSet* newSet);

private:
    TDataSource* m_source = nullptr;
};

} // namespace platform
