#pragma once
// Process-wide registry of shared, reference-counted resources filed by group and name.
#include <cstdint>
#include <string>
#include <vector>

#include <qv/core/export.h>
#include <qv/core/refcounted.h>
#include <qv/core/result.h>

namespace qv::core {

class QV_CORE_API QVResource : public QVRefCounted {
public:
    QVResource();
    explicit QVResource(void* ignored);
    QVResource(const QVResource& other);
    QVResource(QVResource&& other) noexcept;
    QVResource& operator=(const QVResource& other);
    QVResource& operator=(QVResource&& other) noexcept;
    ~QVResource() override;

    virtual std::int32_t GetKind() const = 0;
    virtual const char* GetName() const = 0;
    // Free for the derived classes; the registry never calls them.
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
};

class QV_CORE_API QVResourcesMgr {
public:
    // A null group stands for the group named "".
    virtual QVResult AddResource(QVResource* resource, const std::string* group) = 0;
    virtual QVResource* GetResource(const char* name, const std::string* group) = 0;
    virtual QVResult RemoveResource(QVResource* resource) = 0;
    virtual std::uint32_t GetResourceCount() = 0;
    virtual void ReleaseIdle() = 0;
    virtual void ReleaseIdleInGroup(const std::string* group) = 0;
    virtual bool ContainsResource(QVResource* resource) = 0;
    virtual std::uint32_t ListResources(std::int32_t kind, std::vector<QVResource*>& out, const std::string* group) = 0;
    virtual ~QVResourcesMgr();
};

QV_CORE_API QVResourcesMgr& GetResourcesMgr();

} // namespace qv::core
