// Sources and rotating machines: network feeder, transformers, generator,
// power station unit and motors.
#pragma once

#include "kelvra/qve_elec_device.h"

namespace qv::elec {

// Earthing of a source or winding (codes of the model mapping).
using eGroundingMethod = uint16_t;
// Unit of a zero-sequence impedance input (0 absolute, 2 relative).
using eImpedanceUnitType = uint16_t;

class KELVRA_API QVNetworkFeeder : public QVElecDevice {
public:
    QVNetworkFeeder(QVData* record = nullptr);
    static unsigned char TYPE() { return 6; }
    static unsigned char PARENTTYPE() { return 4; }

    QVE_ENTITY_PROPERTY(eGroundingMethod, GetGroundingMethod, SetGroundingMethod, 0)
    QVE_ENTITY_PROPERTY(double, GetVoltage, SetVoltage, 1)
    QVE_ENTITY_PROPERTY(double, GetRXCC3Min, SetRXCC3Min, 2)
    QVE_ENTITY_PROPERTY(double, GetRXCC3Max, SetRXCC3Max, 3)
    QVE_ENTITY_PROPERTY(double, GetPCC3Min, SetPCC3Min, 4)
    QVE_ENTITY_PROPERTY(double, GetPCC3Max, SetPCC3Max, 5)
    QVE_ENTITY_PROPERTY(std::complex<double>, GetZ0, SetZ0, 6)

    bool IsValid() const override;
    const char* GetClassificationEntityPropertyId(unsigned int propertyId) const override;
    int ComputeDeductedPropertyValues() override;

protected:
    void GetAllZ0Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void GetAllZ1Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void GetAllZ2Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void BindChain(bool build) override;
    void AfterInit() override;

private:
    QVPropertyBase* m_props[7] = {};
};

class KELVRA_API QVTransformer : public QVElecDevice {
public:
    QVTransformer(QVData* record = nullptr);
    static unsigned char TYPE() { return 7; }
    static unsigned char PARENTTYPE() { return 4; }

    QVE_ENTITY_PROPERTY(eGroundingMethod, GetGroundingMethod1, SetGroundingMethod1, 0)
    QVE_ENTITY_PROPERTY(eGroundingMethod, GetGroundingMethod2, SetGroundingMethod2, 1)
    QVE_ENTITY_PROPERTY(double, GetPrimaryVoltage, SetPrimaryVoltage, 2)
    QVE_ENTITY_PROPERTY(double, GetSecondaryNoLoadVoltage, SetSecondaryNoLoadVoltage, 3)
    QVE_ENTITY_PROPERTY(double, GetApparentPower, SetApparentPower, 5)
    QVE_ENTITY_PROPERTY(double, GetTotalLoss, SetTotalLoss, 6)
    QVE_ENTITY_PROPERTY(double, GetSCvoltage, SetSCvoltage, 7)
    QVE_ENTITY_PROPERTY(eImpedanceUnitType, GetZ0Unit, SetZ0Unit, 8)
    QVE_ENTITY_PROPERTY(std::complex<double>, GetZ0, SetZ0, 9)
    QVE_ENTITY_PROPERTY(void*, GetPowerStationUnitDataPtr, SetPowerStationUnitDataPtr, 10)

    // The stored network voltage when above the double epsilon, else the
    // secondary no-load voltage.
    double GetSecondaryNetworkVoltage() const;
    QVResult SetSecondaryNetworkVoltage(const double& value) { return WriteValue<double>(m_props[4], value); }
    bool IsPartOfAPowerStationUnit() const;

    // 0 undetermined, 1 primary above secondary, 2 otherwise.
    uint16_t GetVoltageTransformationType() const;
    // Rated voltages matching the two nodes of a branch, correction factor and
    // impedance conversion factor (U2 / U1)^2.
    void GetSCCParamValues0(const QVPowerElecCalcNetworkNode& node1, const QVPowerElecCalcNetworkNode& node2,
                            double& u1, double& u2, double& kt, double& zc) const;
    // Correction factor at a side (1 primary, 2 secondary) and rated ratio U2 / U1.
    int GetSCCParamValues(uint16_t location, QVStandard* standard, double& k, double& ratio) const;

    bool IsValid() const override;
    const char* GetClassificationEntityPropertyId(unsigned int propertyId) const override;

protected:
    void GetAllZ0Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void GetAllZ1Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void GetAllZ2Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void BindChain(bool build) override;
    void AfterInit() override;

private:
    QVPropertyBase* m_props[11] = {};
};

class KELVRA_API QVTransformer3Windings : public QVElecDevice {
public:
    QVTransformer3Windings(QVData* record = nullptr);
    static unsigned char TYPE() { return 8; }
    static unsigned char PARENTTYPE() { return 4; }

    QVE_ENTITY_PROPERTY(eGroundingMethod, GetGroundingMethodA, SetGroundingMethodA, 0)
    QVE_ENTITY_PROPERTY(eGroundingMethod, GetGroundingMethodB, SetGroundingMethodB, 1)
    QVE_ENTITY_PROPERTY(eGroundingMethod, GetGroundingMethodC, SetGroundingMethodC, 2)
    QVE_ENTITY_PROPERTY(double, GetVoltageA, SetVoltageA, 3)
    QVE_ENTITY_PROPERTY(double, GetVoltageB, SetVoltageB, 4)
    QVE_ENTITY_PROPERTY(double, GetVoltageC, SetVoltageC, 5)
    QVE_ENTITY_PROPERTY(double, GetApparentPower_AB, SetApparentPower_AB, 6)
    QVE_ENTITY_PROPERTY(double, GetApparentPower_BC, SetApparentPower_BC, 7)
    QVE_ENTITY_PROPERTY(double, GetApparentPower_AC, SetApparentPower_AC, 8)
    QVE_ENTITY_PROPERTY(double, GetTotalLoss_AB, SetTotalLoss_AB, 9)
    QVE_ENTITY_PROPERTY(double, GetTotalLoss_BC, SetTotalLoss_BC, 10)
    QVE_ENTITY_PROPERTY(double, GetTotalLoss_AC, SetTotalLoss_AC, 11)
    QVE_ENTITY_PROPERTY(double, GetSCvoltage_AB, SetSCvoltage_AB, 12)
    QVE_ENTITY_PROPERTY(double, GetSCvoltage_BC, SetSCvoltage_BC, 13)
    QVE_ENTITY_PROPERTY(double, GetSCvoltage_AC, SetSCvoltage_AC, 14)
    QVE_ENTITY_PROPERTY(eImpedanceUnitType, GetZ0Unit_AB, SetZ0Unit_AB, 15)
    QVE_ENTITY_PROPERTY(eImpedanceUnitType, GetZ0Unit_BC, SetZ0Unit_BC, 16)
    QVE_ENTITY_PROPERTY(eImpedanceUnitType, GetZ0Unit_AC, SetZ0Unit_AC, 17)
    QVE_ENTITY_PROPERTY(std::complex<double>, GetZ0_AB, SetZ0_AB, 18)
    QVE_ENTITY_PROPERTY(std::complex<double>, GetZ0_BC, SetZ0_BC, 19)
    QVE_ENTITY_PROPERTY(std::complex<double>, GetZ0_AC, SetZ0_AC, 20)

    void GetSCCParamValues0(const QVPowerElecCalcNetworkNode& node1, const QVPowerElecCalcNetworkNode& node2,
                            eDeviceBranchType branch, double& u1, double& u2, double& kt, double& zc) const;
    int GetSCCParamValues(uint16_t location, QVStandard* standard, eDeviceBranchType branch, double& k,
                          double& ratio) const;
    int GetBranchRatedTransformerRatio(eDeviceBranchType branch, double& ratio) const;
    // 1, 2 or 3: the winding whose rated voltage is closest to v.
    uint16_t GetTransformerLocationClosestToVoltage(double v) const;
    double GetBranchPowerLoss(eDeviceBranchType branch) const;
    double GetBranchApparentPower(eDeviceBranchType branch) const;
    double GetBranchSCvoltage(eDeviceBranchType branch) const;

    bool IsValid() const override;

protected:
    void GetAllZ0Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void GetAllZ1Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void GetAllZ2Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void BindChain(bool build) override;
    void AfterInit() override;

private:
    QVPropertyBase* m_props[21] = {};
};

class KELVRA_API QVSynchronousGenerator : public QVElecDevice {
public:
    QVSynchronousGenerator(QVData* record = nullptr);
    static unsigned char TYPE() { return 11; }
    static unsigned char PARENTTYPE() { return 4; }

    QVE_ENTITY_PROPERTY(eGroundingMethod, GetGroundingMethod, SetGroundingMethod, 0)
    QVE_ENTITY_PROPERTY(double, GetNetworkVoltage, SetNetworkVoltage, 1)
    QVE_ENTITY_PROPERTY(double, GetVoltage, SetVoltage, 2)
    QVE_ENTITY_PROPERTY(double, GetApparentPower, SetApparentPower, 3)
    QVE_ENTITY_PROPERTY(double, GetCosPhi, SetCosPhi, 4)
    QVE_ENTITY_PROPERTY(double, GetX0SubTransientFactor, SetX0SubTransientFactor, 5)
    QVE_ENTITY_PROPERTY(double, GetX0TransientFactor, SetX0TransientFactor, 6)
    QVE_ENTITY_PROPERTY(double, GetX0SteadyStateFactor, SetX0SteadyStateFactor, 7)
    QVE_ENTITY_PROPERTY(double, GetX1SubTransientFactor, SetX1SubTransientFactor, 8)
    QVE_ENTITY_PROPERTY(double, GetX1TransientFactor, SetX1TransientFactor, 9)
    QVE_ENTITY_PROPERTY(double, GetX1SteadyStateFactor, SetX1SteadyStateFactor, 10)
    QVE_ENTITY_PROPERTY(double, GetRG, SetRG, 11)
    QVE_ENTITY_PROPERTY(void*, GetPowerStationUnitDataPtr, SetPowerStationUnitDataPtr, 12)

    bool IsPartOfAPowerStationUnit() const;

    bool IsValid() const override;
    const char* GetClassificationEntityPropertyId(unsigned int propertyId) const override;

protected:
    void GetAllZ0Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void GetAllZ1Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void GetAllZ2Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void BindChain(bool build) override;
    void AfterInit() override;

private:
    QVPropertyBase* m_props[13] = {};
};

class KELVRA_API QVPowerStationUnit : public QVElecEntity {
public:
    QVPowerStationUnit(QVData* record = nullptr);
    static unsigned char TYPE() { return 12; }
    static unsigned char PARENTTYPE() { return 1; }

    QVE_ENTITY_PROPERTY(double, GetGeneratorVoltage, SetGeneratorVoltage, 0)
    QVE_ENTITY_PROPERTY(double, GetOutputVoltage, SetOutputVoltage, 1)
    QVE_ENTITY_PROPERTY(void*, GetPtrPSUCompositionDataPtr, SetPtrPSUCompositionDataPtr, 2)

    QVResult AddGenerator(QVSynchronousGenerator& generator);
    QVResult RemoveGenerator(QVSynchronousGenerator& generator);
    QVResult AddTransformer(QVTransformer& transformer);
    QVResult RemoveTransformer(QVTransformer& transformer);
    bool IsValidPSU() const;
    QVSynchronousGenerator GetFirstPSUGenerator() const;
    // Members counted from 1; an entity over no record for 0 or past the end.
    QVSynchronousGenerator GetPSUGeneratorByIndex(uint16_t index) const;
    QVTransformer GetFirstPSUTransfo() const;
    QVTransformer GetPSUTransfoByIndex(uint16_t index) const;

    bool IsValid() const override;

protected:
    void BindChain(bool build) override;

private:
    QVPropertyBase* m_props[3] = {};
};

class KELVRA_API QVSynchronousMotor : public QVElecDevice {
public:
    QVSynchronousMotor(QVData* record = nullptr);
    static unsigned char TYPE() { return 10; }
    static unsigned char PARENTTYPE() { return 4; }

    QVE_ENTITY_PROPERTY(double, GetVoltage, SetVoltage, 0)
    QVE_ENTITY_PROPERTY(double, GetMechnicalPower, SetMechnicalPower, 1)
    QVE_ENTITY_PROPERTY(double, GetCosPhi, SetCosPhi, 2)
    QVE_ENTITY_PROPERTY(double, GetEfficiency, SetEfficiency, 3)
    QVE_ENTITY_PROPERTY(double, GetRMXMUser, SetRMXMUser, 4)
    QVE_ENTITY_PROPERTY(double, GetX1SubTransientFactor, SetX1SubTransientFactor, 5)
    QVE_ENTITY_PROPERTY(double, GetX1TransientFactor, SetX1TransientFactor, 6)
    QVE_ENTITY_PROPERTY(double, GetX1SteadyStateFactor, SetX1SteadyStateFactor, 7)

    bool IsValid() const override;
    const char* GetClassificationEntityPropertyId(unsigned int propertyId) const override;

protected:
    void GetAllZ1Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void GetAllZ2Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void BindChain(bool build) override;
    void AfterInit() override;

private:
    QVPropertyBase* m_props[8] = {};
};

class KELVRA_API QVAsynchronousMotor : public QVElecDevice {
public:
    QVAsynchronousMotor(QVData* record = nullptr);
    static unsigned char TYPE() { return 9; }
    static unsigned char PARENTTYPE() { return 4; }

    QVE_ENTITY_PROPERTY(double, GetVoltage, SetVoltage, 0)
    QVE_ENTITY_PROPERTY(double, GetMechnicalPower, SetMechnicalPower, 1)
    QVE_ENTITY_PROPERTY(double, GetCosPhi, SetCosPhi, 2)
    QVE_ENTITY_PROPERTY(double, GetEfficiency, SetEfficiency, 3)
    QVE_ENTITY_PROPERTY(double, GetILRIrM, SetILRIrM, 4)

    bool IsValid() const override;
    const char* GetClassificationEntityPropertyId(unsigned int propertyId) const override;

protected:
    void GetAllZ1Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void GetAllZ2Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void BindChain(bool build) override;
    void AfterInit() override;

private:
    QVPropertyBase* m_props[5] = {};
};

} // namespace qv::elec
