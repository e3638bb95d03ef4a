#pragma once
// What a dataset tells the controls bound to it. A control owns a link and
// registers it with TDataSet::addDataLink; the dataset never owns links.
namespace platform {

class TDataSet;
class TField;

class TDataLink {
public:
    virtual ~TDataLink() = default;
    // The rows changed as a whole (opened, closed, posted, deleted, emptied, sorted).
    virtual void dataSetChanged(TDataSet&) {}
    // The current row moved.
    virtual void dataSetScrolled(TDataSet&) {}
    // A field of the current row changed (field given), or the row's buffer as a whole (none).
    virtual void recordChanged(TDataSet&, TField*) {}
    // The presentation of fields changed (formats, value lists, masks).
    virtual void layoutChanged(TDataSet&) {}
    // Browsing, editing, inserting or closed.
    virtual void stateChanged(TDataSet&) {}
    // The row being edited is about to be stored: a control writes what it holds and has not
    // written yet.
    virtual void updateData(TDataSet&) {}
    // The dataset is being destroyed: forget it.
    virtual void dataSetDestroying(TDataSet&) {}
};

} // namespace platform
