/*
 * Keeps named resources in groups, as a map from group name to a map from resource name to
 * pointer, behind the process-wide object that GetResourcesMgr returns. The registry holds one
 * reference per entry: AddResource takes it, GetResource gives the caller a further one, and
 * RemoveResource hands the registry's own over. The idle sweeps delete entries whose count is down
 * to that one reference. The outer map is created on the first accepted AddResource, so the other
 * methods read a null map as an empty registry.
 */
#include <qv/core/resources.h>

#include <memory>
#include <new>
#include <unordered_map>

namespace qv::core {

namespace {

using Group = std::unordered_map<std::string, QVResource*>;

class ResourcesMgrImpl final : public QVResourcesMgr {
public:
    ~ResourcesMgrImpl() override
    {
        if (!m_groups)
            return;
        for (auto& [name, group] : *m_groups)
            for (auto& [key, resource] : group)
                delete resource;
    }

    QVResult AddResource(QVResource* resource, const std::string* group) override
    {
        if (!resource || !resource->GetName())
            return QV_E_INVALIDARG;
        try {
            if (!m_groups)
                m_groups = std::make_unique<std::unordered_map<std::string, Group>>();
            // A null group pointer stands for the group with the empty name, the same key that
            // Find uses. The index operator creates the group on first use.
            Group& g = (*m_groups)[group ? *group : std::string()];
            // emplace leaves an existing entry alone, so a second resource of the same name in the
            // same group is not stored. The same name may still exist in another group.
            if (!g.emplace(resource->GetName(), resource).second)
                return QV_NOTHING;
        } catch (const std::bad_alloc&) {
            return QV_E_OUTOFMEMORY;
        }
        // The reference is taken only after the insertion, so the duplicate and out-of-memory
        // paths leave the count as it was.
        resource->AddRef();
        return QV_SUCCESS;
    }

    QVResource* GetResource(const char* name, const std::string* group) override
    {
        if (!name || !*name)
            return nullptr;
        Group* g = Find(group);
        if (!g)
            return nullptr;
        auto it = g->find(name);
        if (it == g->end())
            return nullptr;
        // This reference belongs to the caller, and while it is held the idle sweep sees a count
        // above 1 and keeps the entry.
        it->second->AddRef();
        return it->second;
    }

    QVResult RemoveResource(QVResource* resource) override
    {
        if (!resource)
            return QV_E_INVALIDARG;
        if (!m_groups)
            return QV_NOTHING;
        // The search goes by pointer through every group, so it does not depend on the resource's
        // present name.
        for (auto& [name, group] : *m_groups)
            for (auto it = group.begin(); it != group.end(); ++it)
                if (it->second == resource) {
                    group.erase(it);
                    return QV_SUCCESS; // the registry's reference passes to the caller
                }
        return QV_NOTHING;
    }

    std::uint32_t GetResourceCount() override
    {
        std::uint32_t n = 0;
        if (m_groups)
            for (auto& [name, group] : *m_groups)
                n += static_cast<std::uint32_t>(group.size());
        return n;
    }

    void ReleaseIdle() override
    {
        if (m_groups)
            for (auto& [name, group] : *m_groups)
                ReleaseIdleIn(group);
    }

    void ReleaseIdleInGroup(const std::string* group) override
    {
        if (Group* g = Find(group))
            ReleaseIdleIn(*g);
    }

    bool ContainsResource(QVResource* resource) override
    {
        if (m_groups)
            for (auto& [name, group] : *m_groups)
                for (auto& [key, r] : group)
                    if (r == resource)
                        return true;
        return false;
    }

    // The pointers in out are borrowed: unlike GetResource, no reference is added for them. An
    // unknown group gives an empty list and 0.
    std::uint32_t ListResources(std::int32_t kind, std::vector<QVResource*>& out, const std::string* group) override
    {
        out.clear();
        if (Group* g = Find(group))
            for (auto& [key, r] : *g)
                if (r->GetKind() == kind)
                    out.push_back(r);
        return static_cast<std::uint32_t>(out.size());
    }

private:
    Group* Find(const std::string* group)
    {
        if (!m_groups)
            return nullptr;
        auto it = m_groups->find(group ? *group : std::string());
        return it == m_groups->end() ? nullptr : &it->second;
    }

    static void ReleaseIdleIn(Group& group)
    {
        for (auto it = group.begin(); it != group.end();) {
            if (it->second->GetUseCount() == 1) {
                delete it->second;
                // erase returns the following iterator, so only the other branch advances by
                // itself.
                it = group.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::unique_ptr<std::unordered_map<std::string, Group>> m_groups;
};

} // namespace

QVResource::QVResource() = default;
QVResource::QVResource(void*) {}
QVResource::QVResource(const QVResource& other) : QVRefCounted(other) {}
QVResource::QVResource(QVResource&& other) noexcept : QVRefCounted(std::move(other)) {}
QVResource& QVResource::operator=(const QVResource& other)
{
    QVRefCounted::operator=(other);
    return *this;
}
QVResource& QVResource::operator=(QVResource&& other) noexcept
{
    QVRefCounted::operator=(std::move(other));
    return *this;
}
QVResource::~QVResource() = default;

QVResourcesMgr::~QVResourcesMgr() = default;

QVResourcesMgr& GetResourcesMgr()
{
    // The object is allocated once and never deleted, so the returned reference stays valid while
    // static objects are destroyed at exit.
    static ResourcesMgrImpl* mgr = new ResourcesMgrImpl();
    return *mgr;
}

} // namespace qv::core
