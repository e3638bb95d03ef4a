/* Arc-flash family of the engine wrapper's flat functions. */
#ifndef KELVRAWRAP_AFS_FUNCTIONS_H
#define KELVRAWRAP_AFS_FUNCTIONS_H

#include <stdint.h>

#include "kelvrawrap/afs_records.h"
#include "kelvrawrap/kelvrawrap_export.h"

/* Opaque handle of an arc-flash engine instance. */
typedef struct AFSEngineInstance* HAFSEngine;

/* Test the result for null before use, and end each created handle with DestroyAFSEngineInstance. */
KELVRAWRAP_API HAFSEngine CreateAFSEngineInstance(int32_t arcFlashStandardId, int32_t safetyStandardId);
KELVRAWRAP_API void DestroyAFSEngineInstance(HAFSEngine h);

/* Set block->version to 3 and layout to the union member that was filled before calling. */
KELVRAWRAP_API int32_t AFS_SetSizingDataValues(HAFSEngine h, const AFSDataBlock* block);
KELVRAWRAP_API int32_t AFS_GetSizingDataValues(HAFSEngine h, AFSDataBlock* block);
/* The ids are those noted beside the AFSSizingData fields; voltage is id 1 here, while grounding,
   id 8, goes through the uint16 form. */
KELVRAWRAP_API int32_t AFS_SetSizingDataValue_double(HAFSEngine h, uint16_t id, double value);
KELVRAWRAP_API int32_t AFS_SetSizingDataValue_uint16(HAFSEngine h, uint16_t id, uint16_t value);
KELVRAWRAP_API int32_t AFS_GetSizingDataValue_double(HAFSEngine h, uint16_t id, double* out);
KELVRAWRAP_API int32_t AFS_GetSizingDataValue_uint16(HAFSEngine h, uint16_t id, uint16_t* out);

/* Serves cases whose clearingTimeSource is 1. The callerData pointer comes back in
   AFSDeviceQuery::callerData. */
KELVRAWRAP_API void AFS_InstallCallbackFunc(HAFSEngine h, AFSDeviceTimeCallback callback, void* callerData);
KELVRAWRAP_API void AFS_RemoveCallbackFunc(HAFSEngine h);
KELVRAWRAP_API void AFS_SetCallbackCallerData(HAFSEngine h, void* callerData);

/* Works on the data set earlier on the handle, so set the inputs first and read outputs and study
   cases afterwards. */
KELVRAWRAP_API int32_t AFS_DoArcFlashSizing(HAFSEngine h);
KELVRAWRAP_API int32_t AFS_GetArcFlashStudyCaseResultCount(HAFSEngine h);
/* Indexes run from 0 to the result count minus 1. */
KELVRAWRAP_API int32_t AFS_GetArcFlashStudyCaseResultFromIndex(HAFSEngine h, int32_t index, AFSStudyCaseResult* out);
KELVRAWRAP_API int32_t AFS_GetShockProtectionApproachBoundaries(HAFSEngine h, double voltage, uint16_t unit,
                                                                AFSApproachBoundary* out, uint32_t count);

#endif
