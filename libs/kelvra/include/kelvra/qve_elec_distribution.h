// Distributions, busbars, power connections and impedances.
#pragma once

#include "kelvra/qve_elec_device.h"

namespace qv::elec {

// Slot numbers start again at 0 in this class: its slot 0 is in its own m_props and is distinct
// from slot 0 of QVElecDevice, which holds the flags.
class KELVRA_API QVElecDistribution : public QVElecDevice {
public:
    QVElecDistribution(QVData* record = nullptr);
    static unsigned char TYPE() { return 14; }
    // Must name the TYPE of the C++ base class. For a busbar the chain runs 15, 14, 4, 1.
    static unsigned char PARENTTYPE() { return 4; }

    QVE_ENTITY_PROPERTY(double, GetPowerSupplyType, SetPowerSupplyType, 0)
    QVE_ENTITY_PROPERTY(double, GetNominalVoltage, SetNominalVoltage, 1)
    QVE_ENTITY_PROPERTY(double, GetNominalFrequency, SetNominalFrequency, 2)
    QVE_ENTITY_PROPERTY(uint16_t, GetPhaseContent, SetPhaseContent, 3)

    bool IsValid() const override;
    const char* GetClassificationEntityPropertyId(unsigned int propertyId) const override;

protected:
    // Binds one level of the class chain: the four slots below are this class's, while the five of
    // QVElecDevice are private to that base.
    void BindChain(bool build) override;
    void AfterInit() override;

private:
    QVPropertyBase* m_props[4] = {};
};

// Being a distribution, a busbar has the nominal voltage, frequency and phase content of its base
// and declares just its currents and diversity factor here.
class KELVRA_API QVBusbar : public QVElecDistribution {
public:
    QVBusbar(QVData* record = nullptr);
    static unsigned char TYPE() { return 15; }
    static unsigned char PARENTTYPE() { return 14; }

    QVE_ENTITY_PROPERTY(double, GetInPh1, SetInPh1, 0)
    QVE_ENTITY_PROPERTY(double, GetInPh2, SetInPh2, 1)
    QVE_ENTITY_PROPERTY(double, GetInPh3, SetInPh3, 2)
    QVE_ENTITY_PROPERTY(double, GetInN, SetInN, 3)
    QVE_ENTITY_PROPERTY(double, GetLoadDiversityFactor, SetLoadDiversityFactor, 4)

    // Not supported: 0x80020003.
    int CptePhaseCurrents();

    bool IsValid() const override;
    const char* GetClassificationEntityPropertyId(unsigned int propertyId) const override;

protected:
    // Three levels have slots to bind for a busbar: QVElecDevice, QVElecDistribution and this
    // class.
    void BindChain(bool build) override;
    void AfterInit() override;
    void InitDefaults() override;

private:
    // Separate from the arrays of the same name in the bases: a busbar object carries 5 + 4 + 5 =
    // 14 slots in three private arrays.
    QVPropertyBase* m_props[5] = {};
};

// Derives from QVElecDevice directly and not from QVElecDistribution, which is why it declares a
// nominal voltage and a phase content of its own.
class KELVRA_API QVPowerConnection : public QVElecDevice {
public:
    QVPowerConnection(QVData* record = nullptr);
    static unsigned char TYPE() { return 13; }
    static unsigned char PARENTTYPE() { return 4; }

    // Slots run from 0 to 26. A conductor size (slots 12, 14, 16) is a code as in eConductorSize
    // and goes with the parallel count in the next slot: size 1012000 with count 2 means two
    // conductors of 120 mm2, 240 mm2 together. Decode the size before any arithmetic, and change a
    // size and its count together.
    QVE_ENTITY_PROPERTY(double, GetLength, SetLength, 0)
    QVE_ENTITY_PROPERTY(double, GetNominalVoltage, SetNominalVoltage, 1)
    QVE_ENTITY_PROPERTY(uint16_t, GetPWCNContent, SetPWCNContent, 2)
    QVE_ENTITY_PROPERTY(uint16_t, GetPWCNCoreMetal, SetPWCNCoreMetal, 3)
    QVE_ENTITY_PROPERTY(uint16_t, GetPWCNCoreInsulation, SetPWCNCoreInsulation, 4)
    QVE_ENTITY_PROPERTY(double, GetDesignCurrent, SetDesignCurrent, 5)
    QVE_ENTITY_PROPERTY(uint16_t, GetPWCNInstallMethodID, SetPWCNInstallMethodID, 6)
    QVE_ENTITY_PROPERTY(uint16_t, GetPWCNConductorLayout, SetPWCNConductorLayout, 7)
    QVE_ENTITY_PROPERTY(double, GetPWCNTemperatureCf, SetPWCNTemperatureCf, 8)
    QVE_ENTITY_PROPERTY(double, GetPWCNGroupingCf, SetPWCNGroupingCf, 9)
    QVE_ENTITY_PROPERTY(double, GetPWCNAdditionalDesignCurrentCf, SetPWCNAdditionalDesignCurrentCf, 10)
    QVE_ENTITY_PROPERTY(uint16_t, GetPWCNPhaseContent, SetPWCNPhaseContent, 11)
    QVE_ENTITY_PROPERTY(uint32_t, GetPWCNPhCondSize, SetPWCNPhCondSize, 12)
    QVE_ENTITY_PROPERTY(uint16_t, GetPWCNPhCondParalCount, SetPWCNPhCondParalCount, 13)
    QVE_ENTITY_PROPERTY(uint32_t, GetPWCNNtCondSize, SetPWCNNtCondSize, 14)
    QVE_ENTITY_PROPERTY(uint16_t, GetPWCNNtCondParalCount, SetPWCNNtCondParalCount, 15)
    QVE_ENTITY_PROPERTY(uint32_t, GetPWCNPECondSize, SetPWCNPECondSize, 16)
    QVE_ENTITY_PROPERTY(uint16_t, GetPWCNPECondParalCount, SetPWCNPECondParalCount, 17)
    QVE_ENTITY_PROPERTY(uint16_t, GetSIzConformityStatus, SetSIzConformityStatus, 18)
    QVE_ENTITY_PROPERTY(double, GetRelativeDUMax, SetRelativeDUMax, 19)
    QVE_ENTITY_PROPERTY(double, GetRelativeDU, SetRelativeDU, 20)
    QVE_ENTITY_PROPERTY(double, GetRelativeDUCumulated, SetRelativeDUCumulated, 21)
    QVE_ENTITY_PROPERTY(uint16_t, GetSDUConformityStatus, SetSDUConformityStatus, 22)
    QVE_ENTITY_PROPERTY(double, GetInPh1, SetInPh1, 23)
    QVE_ENTITY_PROPERTY(double, GetInPh2, SetInPh2, 24)
    QVE_ENTITY_PROPERTY(double, GetInPh3, SetInPh3, 25)
    QVE_ENTITY_PROPERTY(double, GetInN, SetInN, 26)

    // Phase conductors by admissible current, with the neutral and protective
    // conductors derived from them; results also into the model's item.
    int DoConductorSizing_AdmissibleCurrent();
    // Phase conductors enlarged where the voltage drop asks it, and the
    // relative drop of the result.
    int DoConductorSizing_VoltageDrop();
    // Not supported: 0x80020003.
    int CheckConductorSizesConformity_AdmissibleCurrent();

    bool IsValid() const override;
    const char* GetClassificationEntityPropertyId(unsigned int propertyId) const override;

protected:
    // Replaces the device's default for the zero sequence. Callers get here through the public
    // GetAllZ0, whose last two parameters are in the other order.
    void GetAllZ0Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void GetAllZ1Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void GetAllZ2Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void BindChain(bool build) override;
    void AfterInit() override;
    void InitDefaults() override;

private:
    // Has neither parameters nor a result, so it can work only through the state of this object,
    // and a caller cannot learn of a failure from it.
    void DeriveNeutral();

    // The length must stay one above the highest slot declared above, 26.
    QVPropertyBase* m_props[27] = {};
};

// Holds 18 impedances given directly: three sequences, each with a minimum and a maximum half,
// each half with the subtransient, transient and plain value.
class KELVRA_API QVImpedance : public QVElecDevice {
public:
    using cx = std::complex<double>;

    QVImpedance(QVData* record = nullptr);
    static unsigned char TYPE() { return 5; }
    static unsigned char PARENTTYPE() { return 4; }

    // The slot is 1 + 6 x sequence + 3 x half + period, with half 0 for minimum and 1 for maximum,
    // and period 0 subtransient, 1 transient, 2 plain. Z1TransientMax is 1 + 6 + 3 + 1 = 11. The
    // grouped setters pass these same indices, so the order of the properties must not change.
    QVE_ENTITY_PROPERTY(cx, GetZ0SubTransientMin, SetZ0SubTransientMin, 1)
    QVE_ENTITY_PROPERTY(cx, GetZ0TransientMin, SetZ0TransientMin, 2)
    QVE_ENTITY_PROPERTY(cx, GetZ0Min, SetZ0Min, 3)
    QVE_ENTITY_PROPERTY(cx, GetZ0SubTransientMax, SetZ0SubTransientMax, 4)
    QVE_ENTITY_PROPERTY(cx, GetZ0TransientMax, SetZ0TransientMax, 5)
    QVE_ENTITY_PROPERTY(cx, GetZ0Max, SetZ0Max, 6)
    QVE_ENTITY_PROPERTY(cx, GetZ1SubTransientMin, SetZ1SubTransientMin, 7)
    QVE_ENTITY_PROPERTY(cx, GetZ1TransientMin, SetZ1TransientMin, 8)
    QVE_ENTITY_PROPERTY(cx, GetZ1Min, SetZ1Min, 9)
    QVE_ENTITY_PROPERTY(cx, GetZ1SubTransientMax, SetZ1SubTransientMax, 10)
    QVE_ENTITY_PROPERTY(cx, GetZ1TransientMax, SetZ1TransientMax, 11)
    QVE_ENTITY_PROPERTY(cx, GetZ1Max, SetZ1Max, 12)
    QVE_ENTITY_PROPERTY(cx, GetZ2SubTransientMin, SetZ2SubTransientMin, 13)
    QVE_ENTITY_PROPERTY(cx, GetZ2TransientMin, SetZ2TransientMin, 14)
    QVE_ENTITY_PROPERTY(cx, GetZ2Min, SetZ2Min, 15)
    QVE_ENTITY_PROPERTY(cx, GetZ2SubTransientMax, SetZ2SubTransientMax, 16)
    QVE_ENTITY_PROPERTY(cx, GetZ2TransientMax, SetZ2TransientMax, 17)
    QVE_ENTITY_PROPERTY(cx, GetZ2Max, SetZ2Max, 18)

    // Grouped setters (sequence 0, 1 or 2); each answers its last write.
    QVResult SetZ0SubTransient(const cx& z) { return SetPair(0, 0, z); }
    // A pair is the minimum and maximum of one period; period 1 of sequence 0 means slots 2 and 5.
    QVResult SetZ0Transient(const cx& z) { return SetPair(0, 1, z); }
    // Despite the short name this is not the whole sequence: period 2 covers Z0Min and Z0Max,
    // slots 3 and 6. SetAllZ0 is the one for all six.
    QVResult SetZ0(const cx& z) { return SetPair(0, 2, z); }
    // A half is the three periods on one side; the minimum half of sequence 0 is slots 1 to 3, the
    // maximum half slots 4 to 6.
    QVResult SetAllZ0Min(const cx& z) { return SetHalf(0, 0, z); }
    QVResult SetAllZ0Max(const cx& z) { return SetHalf(0, 1, z); }
    QVResult SetAllZ0(const cx& z) { return SetAll(0, z); }
    // Sequence 1 starts at slot 7, so its subtransient pair is slots 7 and 10.
    QVResult SetZ1SubTransient(const cx& z) { return SetPair(1, 0, z); }
    QVResult SetZ1Transient(const cx& z) { return SetPair(1, 1, z); }
    QVResult SetZ1(const cx& z) { return SetPair(1, 2, z); }
    QVResult SetAllZ1Min(const cx& z) { return SetHalf(1, 0, z); }
    QVResult SetAllZ1Max(const cx& z) { return SetHalf(1, 1, z); }
    // Addresses slots 7 to 12. Sequence 2 has slots of its own, so a device with equal positive
    // and negative impedances needs SetAllZ2 too.
    QVResult SetAllZ1(const cx& z) { return SetAll(1, z); }
    QVResult SetZ2SubTransient(const cx& z) { return SetPair(2, 0, z); }
    QVResult SetZ2Transient(const cx& z) { return SetPair(2, 1, z); }
    QVResult SetZ2(const cx& z) { return SetPair(2, 2, z); }
    // Sequence 2 starts at slot 13, which makes its minimum half slots 13 to 15.
    QVResult SetAllZ2Min(const cx& z) { return SetHalf(2, 0, z); }
    QVResult SetAllZ2Max(const cx& z) { return SetHalf(2, 1, z); }
    QVResult SetAllZ2(const cx& z) { return SetAll(2, z); }

    bool IsValid() const override;

protected:
    void BindChain(bool build) override;
    void AfterInit() override;
    void GetAllZ0Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void GetAllZ1Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;
    void GetAllZ2Imp(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                     eDeviceBranchType branchType, QVSCImpedanceSetModelSTP& set) const override;

private:
    // Sequence, period and half are all plain int, so the compiler does not notice swapped
    // arguments: (0, 1) is the transient pair of Z0, (1, 0) the subtransient pair of Z1.
    QVResult SetPair(int sequence, int period, const cx& z);
    // The second index runs over 0 and 1 here, but over 0 to 2 in SetPair.
    QVResult SetHalf(int sequence, int half, const cx& z);
    QVResult SetAll(int sequence, const cx& z);
    // Const, with the result going to the caller's set; the sequence picks one block of six slots,
    // beginning at 1, 7 or 13.
    void ReadSequence(int sequence, QVSCImpedanceSetModelSTP& set) const;

    // Slot 0 is the unnamed property 7; then the 18 impedances.
    QVPropertyBase* m_props[19] = {};
};

} // namespace qv::elec
