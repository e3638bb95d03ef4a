#pragma once
// What bound controls are bound to: a dataset that can be replaced as a whole.
// A form binds its editors to one data source and later points the source at
// another dataset (the record being edited, a second copy); every link bound
// to the source follows.
#include <vector>

namespace platform {

class TDataSet;
class TSourceDataLink;

class TDataSource {
public:
    TDataSource() = default;
    explicit TDataSource(TDataSet* dataSet) { SetDataSet(dataSet); }
    ~TDataSource();
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;

    TDataSet* DataSet() const { return m_dataSet; }
    void SetDataSet(TDataSet* dataSet);
    // Editing a bound control puts the dataset into the editing state by itself.
    bool AutoEdit = true;

    // Used by the links.
    void attach(TSourceDataLink* link);
    void detach(TSourceDataLink* link);

private:
    TDataSet* m_dataSet = nullptr;
    std::vector<TSourceDataLink*> m_links;
};

} // namespace platform
