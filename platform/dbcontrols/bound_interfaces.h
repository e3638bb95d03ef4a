#pragma once
// What the program's helpers ask of bound controls whatever their class: the
// field they are bound to and their read-only switch (the published
// properties the helpers look for).
#include <QString>

namespace platform {

class TDataSource;
class TField;

class IcxFieldBound {
public:
    virtual ~IcxFieldBound() = default;
    // The bound field's name; empty when unbound.
    virtual QString BoundFieldName() const = 0;
    // The bound field of the bound dataset; none when unbound or not found.
    virtual TField* BoundField() const = 0;
    // The data source the binding reads.
    virtual TDataSource* BoundDataSource() const = 0;
    // The binding is that of a stand-alone text-like editor (its own data source and field).
    virtual bool HasEditDataBinding() const { return false; }
};

class IcxReadOnly {
public:
    virtual ~IcxReadOnly() = default;
    virtual bool ReadOnly() const = 0;
    virtual void SetReadOnly(bool on) = 0;
};

} // namespace platform
