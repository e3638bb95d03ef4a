// Devices, and the nodes and branches of a calculation network.
#pragma once

#include "kelvra/qve_elec_entity.h"
#include "kelvra/qve_sc_impedance_sets.h"
#include "kelvra/qve_standard_scc.h"

namespace qv::elec {

// A declaration is enough here because the device keeps just a pointer to this type; code that
// uses its members needs the full definition.
class QVStandardForInstallDesign;

// Common base of the device classes. The public impedance getters are not virtual; a device type
// supplies its own impedances by overriding the protected Imp methods, as QVPowerConnection and
// QVImpedance do.
class KELVRA_API QVElecDevice : public QVElecEntity {
public:
    // The constructor is not explicit, so a QVData pointer converts to a device silently, and
    // without an argument the object starts with a null record.
    QVElecDevice(QVData* record = nullptr);

    // Static, so it is chosen by the class named in the code and not by the object: through a
    // QVElecDevice reference to a busbar it still gives 4. Derived classes hide it with their own
    // number.
    static unsigned char TYPE() { return 4; }
    static unsigned char PARENTTYPE() { return 1; }

    // The last argument is the property's slot, 0 to 4 here, matching the five entries of m_props.
    // Adding a property means taking the next slot and enlarging that array.
    QVE_ENTITY_PROPERTY(uint16_t, GetFlags, SetFlags, 0)
    QVE_ENTITY_PROPERTY(eDeviceType, GetDeviceType, SetDeviceType, 1)
    QVE_ENTITY_PROPERTY(QVStandardSCC*, GetSCCstandard, SetSCCstandard, 2)
    QVE_ENTITY_PROPERTY(QVStandardForInstallDesign*, GetInstallDesignStandard, SetInstallDesignStandard, 3)
    QVE_ENTITY_PROPERTY(unsigned char, GetSLGModelBranchCount, SetSLGModelBranchCount, 4)

    bool IsSCCContributor() const { return (GetFlags() & 1u) != 0; }
    bool IsGenerator() const;

    bool IsValid() const override;
    bool AreDataValidForShortCircuitCalculations() const override;
    virtual int ComputeDeductedPropertyValues();

    // The set comes before the branch type here, but after it in GetAllZ0Imp and ComputeZ0; the
    // same holds for the other two sequences.
    void GetAllZ0(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                  QVSCImpedanceSetModelSTP& set, eDeviceBranchType branchType) const;
    void GetAllZ1(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                  QVSCImpedanceSetModelSTP& set, eDeviceBranchType branchType) const;
    void GetAllZ2(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                  QVSCImpedanceSetModelSTP& set, eDeviceBranchType branchType) const;

    // Reports an issue of one of the device's properties to the host
    // (request 229): 2 go on, 4 stop.
    static int ReportPropertyIssue(const QVElecDevice& device, int code, unsigned int propertyId)
    {
        // DealWithEntityPropertyIssue is protected; this static member gives code outside the
        // class hierarchy a way to reach it.
        return device.DealWithEntityPropertyIssue(code, propertyId);
    }
    // Positive and negative sequence of one branch through one concrete view.
    void GetAllZ1Z2(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                    QVSCImpedanceSetModelSTP& z1, QVSCImpedanceSetModelSTP& z2, eDeviceBranchType branchType) const;

protected:
    // A device class that does not override this inherits the version here, as QVElecDistribution
    // and QVBusbar do.
    virtual void GetAllZ0Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                             eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const;
    virtual void GetAllZ1Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                             eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const;
    virtual void GetAllZ2Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                             eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const;
    int DealWithEntityPropertyIssue(int code, unsigned int propertyId) const;
    // m_props is private in each class, so an override can reach its own slots but not those of
    // its base. The base's version has to run as well for the inherited properties to be bound.
    void BindChain(bool build) override;
    // The sets of the IEC 60909-0 standard's device computer; all zero for
    // another standard.
    void ComputeZ0(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                   eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const;
    void ComputeZ1(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                   eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const;
    void ComputeZ2(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                   eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const;

private:
    // Pointers to property items, not the values themselves; the empty braces make them null until
    // they are bound.
    QVPropertyBase* m_props[5] = {};
};

// Needed because the node returns branches by value. An incomplete type will do for those
// declarations, but the method bodies need the complete class below.
class QVPowerElecCalcNetworkBranch;

class KELVRA_API QVPowerElecCalcNetworkNode : public QVElecEntity {
public:
    QVPowerElecCalcNetworkNode(QVData* record = nullptr);

    static unsigned char TYPE() { return 2; }
    static unsigned char PARENTTYPE() { return 1; }

    QVE_ENTITY_PROPERTY(std::complex<double>, GetVoltage, SetVoltage, 0)
    QVE_ENTITY_PROPERTY(QVStandardSCC*, GetSCCstandard, SetSCCstandard, 1)

    unsigned int GetBranchCount() const;
    // Returned by value, so the end of the walk cannot show as a null pointer; the caller has to
    // examine the returned branch itself. Not const, so a const node cannot be walked.
    QVPowerElecCalcNetworkBranch GetFirstBranch();
    // Takes the branch last returned and goes on from there, so the position of the walk is held
    // by the caller and passed in, beginning with the result of GetFirstBranch.
    QVPowerElecCalcNetworkBranch GetNextBranch(const QVPowerElecCalcNetworkBranch& previous);
    // The graph's name of the node: "" without an owner network or when the
    // graph keeps no names.
    const char* GetDebugText() const;
    void SetDebugText(const char* text);

    bool IsValid() const override;
    bool AreDataValidForShortCircuitCalculations() const override;
    int DealWithEntityIssue(int code, unsigned int propertyId) const override;

protected:
    void BindChain(bool build) override;

private:
    QVPropertyBase* m_props[2] = {};
};

class KELVRA_API QVPowerElecCalcNetworkBranch : public QVElecEntity {
public:
    QVPowerElecCalcNetworkBranch(QVData* record = nullptr);

    static unsigned char TYPE() { return 3; }
    static unsigned char PARENTTYPE() { return 1; }

    // The pointer is stored as void*, so the compiler cannot check what it points to; whoever
    // reads it must cast to the type that was stored.
    QVE_ENTITY_PROPERTY(void*, GetDeviceDataPtr, SetDeviceDataPtr, 0)
    QVE_ENTITY_PROPERTY(eDeviceBranchType, GetDeviceBranchType, SetDeviceBranchType, 1)

    eDeviceType GetDeviceType() const;
    const char* GetDebugText() const;
    void SetDebugText(const char* text);

    // Unlike the device's getter this takes no branch type, because the branch keeps its own as a
    // property (slot 1).
    void GetAllZ0(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                  QVSCImpedanceSetModelSTP& set) const;
    void GetAllZ1(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                  QVSCImpedanceSetModelSTP& set) const;
    void GetAllZ2(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                  QVSCImpedanceSetModelSTP& set) const;
    // GetAllZ1 and GetAllZ2 of one concrete device view.
    void GetAllZ1Z2(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                    QVSCImpedanceSetModelSTP& z1, QVSCImpedanceSetModelSTP& z2) const;

    bool IsValid() const override;
    bool AreDataValidForShortCircuitCalculations() const override;

protected:
    void BindChain(bool build) override;

private:
    QVPropertyBase* m_props[2] = {};
};

} // namespace qv::elec
