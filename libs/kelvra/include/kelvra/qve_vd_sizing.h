// Voltage-drop sizing: the drop of a line and, the other way round, the
// section, the number of parallel conductors or the length that keep the drop
// within a limit, in an approximate and an exact form.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kelvra/kelvra_export.h"
#include "kelvra/qve_engine_client.h"
#include "kelvra/qve_standard_install_design.h"

namespace qv::elec {

// The modes start at 1 because 0 is reserved in CreateNewVDSizingObject, where it selects the
// standard's default mode.
constexpr uint16_t QV_VD_MODE_APPROX = 1;
constexpr uint16_t QV_VD_MODE_EXACT = 2;

// Separate bits for the flags field, so they can be combined: 0x300 imposes both the size and the
// count. They tell which of imposedSize and imposedCount is meant to be used.
constexpr uint32_t QV_VDS_IMPOSED_SIZE = 0x100;
constexpr uint32_t QV_VDS_IMPOSED_COUNT = 0x200;
constexpr uint32_t QV_VDS_TEMPERATURE_CORRECTION = 0x400;

// Voltage-drop sizing input (96 bytes).
struct QVVDSizingData {
    // The number at the start of each field comment is its byte offset. Fields must keep their
    // order and width, since the layout is fixed by the assertions after the structure.
    double length;        // 0   m
    double temperature;   // 8   °C at which the resistivity applies
    double current;       // 16  A
    double cosPhi;        // 24
    double frequency;     // 32  Hz
    // The unit changes the meaning of this number: 3 with unit 1 on a 400 V supply is a limit of
    // 12 V, while 3 with unit 0 is 3 V.
    double maxDrop;       // 40  V, or % with unit 1
    uint16_t maxDropUnit; // 48  0 V, 1 % of the supply voltage
    // maxDropUnit ends at byte 50, and these 6 bytes bring the next double to 56, a multiple of 8.
    // Writing the gap out keeps the layout visible.
    uint16_t padding0[3];
    double referenceSection;   // 56  mm²
    uint16_t wiringSystemType; // 64
    uint16_t layout;           // 66
    uint16_t material;         // 68
    uint16_t supplyType;       // 70
    double voltage;            // 72  V
    uint16_t voltageKind;      // 80  1 line-to-line, 2 phase-to-neutral
    // Fills bytes 82 and 83 so that the 4-byte flags start at 84.
    uint16_t padding1;
    uint32_t flags;        // 84
    uint32_t imposedSize;  // 88
    uint16_t imposedCount; // 92
    uint16_t padding2;
};
// These checks stop the build when a field is added, removed or resized in a way that moves the
// data after it. The offsets tested lie just after the padded gaps or near the end, where a shift
// would show.
static_assert(sizeof(QVVDSizingData) == 96);
static_assert(offsetof(QVVDSizingData, referenceSection) == 56);
static_assert(offsetof(QVVDSizingData, voltage) == 72);
static_assert(offsetof(QVVDSizingData, flags) == 84);
static_assert(offsetof(QVVDSizingData, imposedCount) == 92);

// Voltage-drop sizing results (16 bytes).
struct QVVDSizingResults {
    double section;         // 0 mm²
    uint16_t parallelCount; // 8
    // Brings the 10 bytes of data to 16, a multiple of the 8-byte alignment that the double
    // imposes.
    uint16_t padding[3];
};
static_assert(sizeof(QVVDSizingResults) == 16);

// Drop, parallel count and section each come in an approximate and an exact form beside a general
// operation without the suffix; length has an approximate form. The class is exported and virtual,
// so on the usual ABIs inserting or reordering virtual methods shifts the table slots and requires
// users of the class to be rebuilt.
class KELVRA_API QVVDSizing {
public:
    QVVDSizing(QVStandardForInstallDesign* standard, uint16_t mode, ICalcEngineClient* client);
    // Copying is disabled because a member-wise copy would duplicate the raw context and standard
    // pointers.
    QVVDSizing(const QVVDSizing&) = delete;
    QVVDSizing& operator=(const QVVDSizing&) = delete;

    virtual QVResult VoltageDropFromSize(double u, double i, double cosPhi, double l, uint32_t size, double rho,
                                         double x, uint16_t n, double& du);
    virtual QVResult VoltageDropFromSection(double u, double i, double cosPhi, double l, double s, double rho, double x,
                                            uint16_t n, double& du);
    // The constants are per kilometre while l is a length, so the units matter: QVVDSizingData
    // gives its length in metres, and 250 m is 0.25 km.
    virtual QVResult VoltageDropFromLineConstants(double u, double i, double cosPhi, double l, double rPerKm,
                                                  double xPerKm, uint16_t n, double& du);
    // No length is passed here, so r and x must already stand for the whole line and not for a
    // unit of length.
    virtual QVResult VoltageDrop(double u, double i, double cosPhi, double r, double x, uint16_t n, double& du);
    virtual QVResult CircuitVoltageDrop(double du, uint16_t supplyType, double& circuitDrop);
    // Expresses du as a percentage of u; a drop of 12 V on 400 V is 3 %.
    virtual QVResult RelativeVoltageDrop(double du, double u, double& percent);
    virtual QVResult ParallelCountForDrop(double duMax, double u, double i, double cosPhi, double rho, double x,
                                          double s, double l, uint16_t& n);
    // The number of parallel conductors is an input here and the section the unknown;
    // ParallelCountForDrop takes the section and looks for the count.
    virtual QVResult SectionForDrop(double duMax, double u, double i, double cosPhi, double rho, double x, double l,
                                    uint16_t n, double& s);
    virtual QVResult LengthForDrop(double duMax, double u, double i, double cosPhi, double rho, double x, uint16_t n,
                                   double s, double& l);
    virtual QVResult DoVoltageDropSizing(const QVVDSizingData& input, QVVDSizingResults& results);
    virtual QVResult BusbarVoltageDrop(double u, double i, double cosPhi, uint16_t feed, double l, double rPerKm,
                                       double xPerKm, double& du);
    virtual QVStandardForInstallDesign* GetStandard() const;
    virtual uint16_t GetFormulaMode() const;
    virtual void SetFormulaMode(uint16_t mode);
    virtual ~QVVDSizing();
    // The approximate forms take no supply voltage, whereas the exact ones need u.
    virtual QVResult VoltageDropApproxFromSection(double i, double cosPhi, double l, double s, double rho, double x,
                                                  uint16_t n, double& du);
    virtual QVResult VoltageDropApprox(double i, double cosPhi, double r, double x, uint16_t n, double& du);
    virtual QVResult VoltageDropExact(double u, double i, double cosPhi, double r, double x, uint16_t n, double& du);
    virtual QVResult ParallelCountApprox(double duMax, double i, double cosPhi, double rho, double x, double s,
                                         double l, uint16_t& n);
    virtual QVResult ParallelCountExact(double duMax, double u, double i, double cosPhi, double rho, double x, double s,
                                        double l, uint16_t& n);
    virtual QVResult SectionApprox(double duMax, double i, double cosPhi, double rho, double x, double l, uint16_t n,
                                   double& s);
    virtual QVResult SectionExact(double duMax, double u, double i, double cosPhi, double rho, double x, double l,
                                  uint16_t n, double& s);
    virtual QVResult LengthApprox(double duMax, double i, double cosPhi, double rho, double x, uint16_t n, double s,
                                  double& l);

protected:
    QVStandardForInstallDesign* m_standard; // borrowed
    EngineClientContext* m_context;
    uint16_t m_mode;
};

// A new voltage-drop sizing object for an installation-design standard; a
// mode other than 0 replaces the standard's default mode. Null for a standard
// of another kind.
KELVRA_API QVVDSizing* CreateNewVDSizingObject(QVStandard* standard, uint16_t mode, ICalcEngineClient* client);

} // namespace qv::elec
