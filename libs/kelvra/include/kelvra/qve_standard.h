// Standards: identifiers, the common interface and the factory.
#pragma once

#include <cstdint>

#include <qv/core/refcounted.h>

#include "kelvra/kelvra_export.h"
#include "kelvra/qve_engine_client.h"

namespace qv::elec {

enum eElecStandardID : uint16_t {
    QV_STDID_NONE = 0,
    // Families.
    QV_STDID_FAMILY_INSTALL_DESIGN = 1000,
    QV_STDID_FAMILY_SHORT_CIRCUIT = 2000,
    QV_STDID_FAMILY_ARC_FLASH = 3000,
    QV_STDID_FAMILY_SAFETY = 4000,
    // Series of the installation-design standards.
    QV_STDID_SERIES_IEC60364_5_52 = 1001,
    QV_STDID_SERIES_NF_C15100 = 1002,
    QV_STDID_SERIES_NF_C13200 = 1003,
    QV_STDID_SERIES_NEC = 1050,
    // Editions.
    QV_STDID_WSS_IEC60364_5_52_2009 = 1001,
    QV_STDID_EIDSGN_NF_C13200_2018 = 1012,
    QV_STDID_EIDSGN_NF_C15100_2015 = 1022,
    QV_STDID_WSS_NEC_2014 = 1051,
    QV_STDID_SCC_IEC60909_0_2002 = 2001,
    QV_STDID_AFLSH_IEEE1584_2002 = 3001,
    QV_STDID_AFLSH_IEEE1584_2018 = 3002,
    QV_STDID_SAFETY_NFPA70E_2012 = 4001,
    QV_STDID_SAFETY_NFPA70E_2015 = 4002,
};

// Second interface of the standards: destruction through Release.
class KELVRA_API IQVDestroySelf {
public:
    virtual void DestroySelf() = 0;
    virtual ~IQVDestroySelf();
};

// Holder of one object that it gives back with DestroySelf when it goes.
template <typename T>
class QVDestroySelf {
public:
    explicit QVDestroySelf(T* object = nullptr) : m_object(object) {}
    QVDestroySelf(const QVDestroySelf&) = delete;
    QVDestroySelf& operator=(const QVDestroySelf&) = delete;
    QVDestroySelf(QVDestroySelf&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
    QVDestroySelf& operator=(QVDestroySelf&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_object = other.m_object;
            other.m_object = nullptr;
        }
        return *this;
    }
    ~QVDestroySelf() { reset(); }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    T* release()
    {
        T* o = m_object;
        m_object = nullptr;
        return o;
    }
    void reset()
    {
        if (m_object != nullptr)
            m_object->DestroySelf();
        m_object = nullptr;
    }

private:
    T* m_object;
};

// Every standard: reference counted (created with one reference), three
// identifiers and the engine client context it holds.
class KELVRA_API QVStandard : public qv::core::QVRefCounted, public IQVDestroySelf {
public:
    virtual uint16_t GetStandardID() const = 0;
    virtual uint16_t GetFamilyID() const = 0;
    virtual uint16_t GetSeriesID() const = 0;
    virtual EngineClientContext* GetClientContext() const;

    void DestroySelf() override;

    // A new standard for the low 16 bits of id, or null (unknown id, out of
    // memory; both logged through the client).
    static QVStandard* Create(uint32_t id, ICalcEngineClient* client);
    static QVDestroySelf<QVStandard> Unique(uint32_t id, ICalcEngineClient* client);

protected:
    explicit QVStandard(ICalcEngineClient* client);
    ~QVStandard() override;

    EngineClientContext* m_context = nullptr;
};

} // namespace qv::elec
