/* Admissible-current sizing and installation-design standard families of the
   engine wrapper's flat functions. */
#ifndef KELVRAWRAP_IZS_FUNCTIONS_H
#define KELVRAWRAP_IZS_FUNCTIONS_H

#include <stdint.h>

#include "kelvrawrap/izs_records.h"
#include "kelvrawrap/kelvrawrap_export.h"

/* Opaque handles: an admissible-current sizing engine, an installation-design standard. */
typedef struct IZSEngineInstance* HIZSEngine;
/* A distinct pointer type from HIZSEngine, so C++ rejects a standard passed where an engine is
   expected, and the reverse. */
typedef struct EIDSGNStandardInstance* HEIDSGNStandard;

/* A null result means that no engine was created; test it before using the handle. */
KELVRAWRAP_API HIZSEngine CreateIZSEngineInstance(int32_t standardId);
KELVRAWRAP_API void DestroyIZSEngineInstance(HIZSEngine h);
/* The block's kind must name the union member that was filled. */
KELVRAWRAP_API int32_t IZS_SetSizingDataValues(HIZSEngine h, const IZSDataBlock* block);
KELVRAWRAP_API int32_t IZS_GetSizingDataValues(HIZSEngine h, IZSDataBlock* block);
/* Runs on the values set before on the same handle. A result of 2 means that a size was found and
   the outputs can be read. */
KELVRAWRAP_API int32_t IZS_DoIzSizing(HIZSEngine h, uint16_t sizingType);
/* The numeric arguments convert to each other silently, so swapped ones still compile; check their
   order at each call. The name hh avoids a clash with the handle h. */
KELVRAWRAP_API int32_t IZS_GetCableConductorIz(HIZSEngine h, uint16_t a, uint32_t b, double c, uint16_t d, double e,
                                               uint16_t f, uint16_t g, uint16_t hh, uint16_t i, uint16_t kind,
                                               double* out);
/* Resolve the name once per engine and keep the id for methodId, rather than looking it up for
   each circuit. */
KELVRAWRAP_API uint16_t IZS_GetInstallationMethodIDFromShortName(HIZSEngine h, const char* shortName);
KELVRAWRAP_API int32_t IZS_SetSizingDataValue_uint16(HIZSEngine h, uint16_t id, uint16_t value);
KELVRAWRAP_API int32_t IZS_SetSizingDataValue_double(HIZSEngine h, uint16_t id, double value);
KELVRAWRAP_API int32_t IZS_GetSizingDataValue_uint16(HIZSEngine h, uint16_t id, uint16_t* out);
KELVRAWRAP_API int32_t IZS_GetSizingDataValue_double(HIZSEngine h, uint16_t id, double* out);

KELVRAWRAP_API HEIDSGNStandard CreateEIDSGNStandardInstance(int32_t standardId);
KELVRAWRAP_API void DestroyEIDSGNStandardInstance(HEIDSGNStandard standard);
/* Takes a standard handle, where the IZS_ function of similar name takes a sizing engine. */
KELVRAWRAP_API uint16_t EIDSGN_STD_GetInstallationMethodIDFromShortName(HEIDSGNStandard standard,
                                                                        const char* shortName);
KELVRAWRAP_API uint16_t EIDSGN_STD_GetInstallationMethodType(HEIDSGNStandard standard, const char* shortName);

#endif
