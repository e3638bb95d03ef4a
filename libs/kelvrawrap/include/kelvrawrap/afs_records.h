/* Records of the arc-flash family of the engine wrapper: the sizing data,
 * the versioned data block, study-case results, approach boundaries and the
 * clearing-time callback records. Little-endian, natural alignment. */
#ifndef KELVRAWRAP_AFS_RECORDS_H
#define KELVRAWRAP_AFS_RECORDS_H

#include <stddef.h>
#include <stdint.h>

#include "kelvrawrap/kelvrawrap_export.h"

/* Result codes of the wrapper (2 success, negative failure). */
#define AFS_OK 2
#define AFS_E_INVALIDARG ((int32_t)0x800A0005u)
#define AFS_E_MISSINGOBJECT ((int32_t)0x800A0007u)
#define AFS_E_NOTIMPL ((int32_t)0x80020003u)

/* Version and layouts of AFSDataBlock. */
#define AFS_DATABLOCK_VERSION 3u
#define AFS_LAYOUT_NONE 0u
#define AFS_LAYOUT_LEGACY 1u
#define AFS_LAYOUT_SIZING 2u

/* Arc-flash sizing data, 224 bytes. */
typedef struct AFSSizingData {
    uint16_t equipmentClass; /*   0 id 6: 1 open air .. 5 cable */
    uint8_t pad0[6];
    double voltage;            /*   8 id 1, V */
    double boltedFaultCurrent; /*  16 id 2, A */
    uint16_t grounding;        /*  24 id 8 */
    uint16_t electrodeConfig;  /*  26 id 9: 1/2 orientation, 51..55 */
    uint16_t gapSource;        /*  28 id 52: 1 gap imposed */
    uint16_t pad1;
    double gap;                  /*  32 id 7, mm */
    double workingDistance;      /*  40 id 3, mm */
    double boundaryEnergy;       /*  48 id 5, J/cm2 */
    double enclosureHeight;      /*  56 id 12, mm */
    double enclosureWidth;       /*  64 id 13, mm */
    double enclosureDepth;       /*  72 id 14, mm */
    uint16_t clearingTimeSource; /*  80 id 51: 1 host callback */
    uint8_t pad2[6];
    double arcDuration;  /*  88 id 4, s */
    uint16_t deviceKind; /*  96 id 10: 1 breaker, 2 fuse */
    uint8_t pad3[6];
    double currentFactor;  /* 104 id 15, (0, 1] */
    double deviceRating;   /* 112 id 11, A */
    uint16_t deviceType;   /* 120 id 101/151: breaker type or fuse class */
    uint16_t tripUnitType; /* 122 id 102 */
    uint8_t pad4[4];
    double deviceVoltage;    /* 128 V */
    double deviceDatum1;     /* 136 id 103 */
    double deviceDatum2;     /* 144 id 104 */
    double deviceDatum3;     /* 152 id 105, breaker only */
    double deviceDatum4;     /* 160 breaker only */
    double deviceDatum5;     /* 168 breaker only */
    uint16_t reservedOutput; /* 176 */
    uint8_t pad5[6];
    double arcingCurrent;     /* 184 id 200, A */
    double arcDurationResult; /* 192 id 201, s */
    double incidentEnergy;    /* 200 id 202, J/cm2 */
    double boundary;          /* 208 id 203, mm */
    uint16_t ppeCategory;     /* 216 PPE category code */
    uint8_t pad6[6];
} AFSSizingData;

/* Older layout of the sizing data, 144 bytes. */
typedef struct AFSLegacySizingData {
    double voltage;              /*   0 */
    double boltedFaultCurrent;   /*   8 */
    double workingDistance;      /*  16 */
    double boundaryEnergy;       /*  24 */
    uint16_t deviceKind;         /*  32 */
    uint16_t clearingTimeSource; /*  34 */
    uint8_t pad0[4];
    double arcDuration;    /*  40 in: given duration; out: result duration */
    double deviceRating;   /*  48 */
    uint16_t deviceType;   /*  56 */
    uint16_t tripUnitType; /*  58 breaker only */
    uint8_t pad1[4];
    double deviceVoltage;  /*  64 */
    double deviceDatum1;   /*  72 */
    double deviceDatum2;   /*  80 */
    double deviceDatum3;   /*  88 breaker only */
    double deviceDatum4;   /*  96 breaker only */
    double deviceDatum5;   /* 104 breaker only */
    double arcingCurrent;  /* 112 out */
    double incidentEnergy; /* 120 out */
    double boundary;       /* 128 out */
    uint16_t ppeCategory;  /* 136 out */
    uint8_t pad2[6];
} AFSLegacySizingData;

/* Versioned block of AFS_SetSizingDataValues / AFS_GetSizingDataValues. */
typedef struct AFSDataBlock {
    uint32_t version; /* only 3 is handled */
    uint32_t layout;  /* 0 none, 1 legacy, 2 sizing data */
    union {
        AFSSizingData sizing;
        AFSLegacySizingData legacy;
    } data;
} AFSDataBlock;

/* One study case, 48 bytes. */
typedef struct AFSStudyCaseResult {
    uint16_t caseCode; /* 2 full (average) arcing current, 3 reduced (minimum) */
    uint8_t pad0[6];
    double arcingCurrent;  /* A */
    double arcDuration;    /* s */
    double incidentEnergy; /* J/cm2 */
    double boundary;       /* mm */
    uint16_t ppeCategory;
    uint8_t pad1[6];
} AFSStudyCaseResult;

/* One shock-protection approach boundary, 32 bytes. */
typedef struct AFSApproachBoundary {
    uint16_t kind; /* 11, 12, 2, 3 */
    uint8_t pad0[6];
    double voltage;  /* V */
    double distance; /* in the unit below */
    uint16_t unit;   /* 1 mm, 11 inch */
    uint8_t pad1[6];
} AFSApproachBoundary;

/* Device records of the clearing-time query; the host writes the time. */
typedef struct AFSBreakerQuery {
    double rating; /* A */
    uint16_t breakerType;
    uint16_t tripUnitType;
    uint32_t zero0;
    double systemVoltage; /* V */
    double zero1[3];
    double current;      /* A, for which the time is asked */
    double clearingTime; /* s, written by the host */
} AFSBreakerQuery;

typedef struct AFSFuseQuery {
    double rating; /* A */
    uint16_t fuseClass;
    uint8_t zero0[6];
    double systemVoltage; /* V */
    double current;       /* A */
    double clearingTime;  /* s, written by the host */
} AFSFuseQuery;

#define AFS_QUERY_BREAKER 0x80
#define AFS_QUERY_FUSE 0x81

/* Clearing-time query. The caller data is pointer-sized. */
typedef struct AFSDeviceQuery {
    int32_t code;     /* AFS_QUERY_BREAKER or AFS_QUERY_FUSE */
    void* callerData; /* as given to the handle */
    void* device;     /* AFSBreakerQuery or AFSFuseQuery */
    uint32_t reserved;
} AFSDeviceQuery;

/* Host callback: negative result for failure (no clearing time). */
typedef int32_t (*AFSDeviceTimeCallback)(AFSDeviceQuery* query);

KELVRAWRAP_STATIC_ASSERT(sizeof(AFSSizingData) == 224, "AFSSizingData is 224 bytes");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, voltage) == 8, "offset 8");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, grounding) == 24, "offset 24");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, gapSource) == 28, "offset 28");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, gap) == 32, "offset 32");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, enclosureHeight) == 56, "offset 56");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, clearingTimeSource) == 80, "offset 80");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, arcDuration) == 88, "offset 88");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, deviceKind) == 96, "offset 96");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, currentFactor) == 104, "offset 104");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, deviceRating) == 112, "offset 112");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, tripUnitType) == 122, "offset 122");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, deviceVoltage) == 128, "offset 128");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, deviceDatum5) == 168, "offset 168");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, reservedOutput) == 176, "offset 176");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, arcingCurrent) == 184, "offset 184");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, incidentEnergy) == 200, "offset 200");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSSizingData, ppeCategory) == 216, "offset 216");
KELVRAWRAP_STATIC_ASSERT(sizeof(AFSLegacySizingData) == 144, "AFSLegacySizingData is 144 bytes");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSLegacySizingData, arcDuration) == 40, "offset 40");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSLegacySizingData, deviceType) == 56, "offset 56");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSLegacySizingData, deviceVoltage) == 64, "offset 64");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSLegacySizingData, arcingCurrent) == 112, "offset 112");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSLegacySizingData, ppeCategory) == 136, "offset 136");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSDataBlock, data) == 8, "data after version and layout");
KELVRAWRAP_STATIC_ASSERT(sizeof(AFSStudyCaseResult) == 48, "AFSStudyCaseResult is 48 bytes");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSStudyCaseResult, arcingCurrent) == 8, "offset 8");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSStudyCaseResult, boundary) == 32, "offset 32");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSStudyCaseResult, ppeCategory) == 40, "offset 40");
KELVRAWRAP_STATIC_ASSERT(sizeof(AFSApproachBoundary) == 32, "AFSApproachBoundary is 32 bytes");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSApproachBoundary, distance) == 16, "offset 16");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSApproachBoundary, unit) == 24, "offset 24");
KELVRAWRAP_STATIC_ASSERT(sizeof(AFSBreakerQuery) == 64, "AFSBreakerQuery is 64 bytes");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSBreakerQuery, systemVoltage) == 16, "offset 16");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSBreakerQuery, current) == 48, "offset 48");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSBreakerQuery, clearingTime) == 56, "offset 56");
KELVRAWRAP_STATIC_ASSERT(sizeof(AFSFuseQuery) == 40, "AFSFuseQuery is 40 bytes");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSFuseQuery, systemVoltage) == 16, "offset 16");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSFuseQuery, current) == 24, "offset 24");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSFuseQuery, clearingTime) == 32, "offset 32");
KELVRAWRAP_STATIC_ASSERT(offsetof(AFSDeviceQuery, callerData) == sizeof(void*), "caller data pointer-sized");

#endif
