// NF C 13-200 (2018) installation-design standard and its table selection.
#pragma once

#include "../iec_60364/qve_elstd_iec60364.h"

namespace qv::elec::detail {

class QVStandardNfC13200 final : public InstallDesignStandardBase {
 public:
  explicit QVStandardNfC13200(ICalcEngineClient* client);

  QVResult GetTemperatureCoefficient(uint16_t material, double& coefficient, double& temperature) const override;
  QVResult GetLinearReactance(eWiringSystemType type, uint16_t layout, double& reactance,
                              double& frequency) const override;
  uint16_t GetInstallationMethodIDFromShortName(const char* shortName) const override;
  uint16_t GetInstallationMethodType(uint16_t methodId) const override;
  using QVStandardForInstallDesign::GetInstallationMethodType;
  QVResult GetIzTableLayout(uint16_t part, uint16_t& highestColumn, uint16_t& materialCount) const override;
  const QVCableIzData* GetIzTable(uint16_t part, uint16_t column, uint16_t material) const override;
  double GetParallelGroupingFactor(uint16_t n, eWiringSystemType type,
                                   const IzInstallConditions& conditions) const override;
  double GetParallelArrangementFactor(uint16_t n, eWiringSystemType type,
                                      const IzInstallConditions& conditions) const override;
};

namespace nfc13200 {

// The table of a key for a standard whose own identifier must be 1012;
// QVE_E_IZ_TABLE_EMPTY for any combination without table.
QVResult SelectIzTable(const QVStandardForInstallDesign& standard, const IzTableKey& key,
                       const QVCableIzData*& table);

}  // namespace nfc13200

}  // namespace qv::elec::detail
