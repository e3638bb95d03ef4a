#pragma once
// The main window's bulk-operation flag, the one a print holds
// (TMainWindowServices::Printing reads it): a pass that changes many records
// of a project holds it too, so that the project windows keep back their
// prefix and view refreshes until the pass is over. The main window
// implements it beside its services.
namespace fer {

class TBulkOperationFlag {
public:
    virtual ~TBulkOperationFlag() = default;
    virtual void SetPrinting(bool printing) = 0;
};

} // namespace fer
