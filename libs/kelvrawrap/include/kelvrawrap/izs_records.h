/* Records of the admissible-current family of the flat interface. */
#ifndef KELVRAWRAP_IZS_RECORDS_H
#define KELVRAWRAP_IZS_RECORDS_H

#include <stddef.h>
#include <stdint.h>

#include "kelvrawrap/kelvrawrap_export.h"

/* Kind 3: the whole input record, then the outputs (144 bytes). */
typedef struct IZSSizingDataV3 {
    /* The first three doubles have the same offsets in all three kinds. The layouts part after
       them, so read a block only through the member that its kind names. */
    double voltage;            /* 0   V */
    double designCurrent;      /* 8   A */
    double correctionFactor;   /* 16  factor applied to the admissible current */
    uint16_t supplyType;       /* 24  conductor arrangement code */
    uint16_t wiringSystemType; /* 26 */
    /* Holds bytes 28 to 31. Without it material would move to 28, its place in kind 2. */
    uint32_t reserved;         /* 28 */
    uint16_t material;         /* 32 */
    uint16_t insulation;       /* 34 */
    /* Fills 36 to 39 so that the double after it starts on a multiple of 8, whatever the compiler
       would insert by itself. */
    uint32_t padding0;
    double maxTemperature;      /* 40  °C */
    uint16_t cableVoltageRange; /* 48 */
    uint16_t methodId;          /* 50  installation method data */
    uint16_t layout;            /* 52  installation method data */
    uint16_t padding1;
    double minSection;         /* 56  mm² */
    double maxSection;         /* 64  mm² */
    uint16_t minParallelCount; /* 72 */
    uint16_t maxParallelCount; /* 74 */
    /* The bits combine: 0x300 imposes both size and count. An imposed value or tolerance counts
       only with its bit set. */
    uint32_t flags;            /* 76  0x100 size, 0x200 count imposed, 0x400 tolerance given */
    double tolerance;          /* 80  with flag 0x400 */
    /* An integer code like size below, not an area in mm² like section. */
    uint32_t imposedSize;      /* 88  with flag 0x100 */
    uint16_t imposedCount;     /* 92  with flag 0x200 */
    /* The first output, right behind the last input: 92 and 94 are two uint16_t that together end
       at 96, where the doubles go on. */
    uint16_t parallelCount;    /* 94  output */
    double requiredIz;         /* 96  output */
    double theoreticalSection; /* 104 output */
    uint32_t size;             /* 112 output */
    uint32_t padding2;
    /* Multiply by parallelCount for the total section of the circuit. */
    double section;       /* 120 output */
    double correctedIz;   /* 128 output */
    /* Ends the record at 136 + 8 = 144 bytes. */
    double toleranceUsed; /* 136 output */
} IZSSizingDataV3;

/* Kind 2 (112 bytes). */
typedef struct IZSSizingDataV2 {
    double voltage;            /* 0 */
    double designCurrent;      /* 8 */
    double correctionFactor;   /* 16 */
    uint16_t supplyType;       /* 24 */
    uint16_t wiringSystemType; /* 26 */
    /* Follows wiringSystemType directly, since this kind has no reserved word. From here on the
       offsets differ from kind 3. */
    uint16_t material;         /* 28 */
    uint16_t insulation;       /* 30 */
    double maxTemperature;     /* 32 */
    uint16_t methodId;         /* 40 */
    uint16_t layout;           /* 42 */
    uint32_t padding0;
    /* Limits can be given here, but this kind has no fields for an imposed size, an imposed count
       or a tolerance. */
    double minSection;         /* 48 */
    double maxSection;         /* 56 */
    uint16_t minParallelCount; /* 64 */
    uint16_t maxParallelCount; /* 66 */
    /* An output placed right after the two count limits; with padding1 the four uint16_t fill 64
       to 71. */
    uint16_t parallelCount;    /* 68 output */
    uint16_t padding1;
    double requiredIz;         /* 72 output */
    double theoreticalSection; /* 80 output */
    uint32_t size;             /* 88 output */
    uint32_t padding2;
    double section;     /* 96 output */
    double correctedIz; /* 104 output */
} IZSSizingDataV2;

/* Kind 1 (96 bytes). */
typedef struct IZSSizingDataV1 {
    double voltage;            /* 0 */
    double designCurrent;      /* 8 */
    double correctionFactor;   /* 16 */
    /* The only limit in this kind. It stands at 24, where the other two kinds keep supplyType and
       wiringSystemType, so a wrong kind would read codes as part of a double. */
    double maxSection;         /* 24 */
    uint16_t supplyType;       /* 32 */
    uint16_t wiringSystemType; /* 34 */
    uint16_t material;         /* 36 */
    uint16_t insulation;       /* 38 */
    double maxTemperature;     /* 40 */
    uint16_t methodId;         /* 48 */
    uint16_t layout;           /* 50 */
    /* At 52, while kind 2 has it at 68 and kind 3 at 94. */
    uint16_t parallelCount;    /* 52 output */
    uint16_t padding0;
    double requiredIz; /* 56 output */
    /* Keeps bytes 64 to 71 occupied. Removing it would pull size from 72 to 64 and shift the
       outputs after it. */
    double unused;     /* 64 */
    uint32_t size;     /* 72 output */
    uint32_t padding1;
    double section;     /* 80 output */
    double correctedIz; /* 88 output */
} IZSSizingDataV1;

/* Versioned block: version 1 only; kind 1, 2 or 3. */
typedef struct IZSDataBlock {
    uint32_t version;
    /* Selects the union member: 1 for v1, 2 for v2, 3 for v3. */
    uint32_t kind;
    /* As large as its largest member, so the block takes 8 + 144 = 152 bytes even for kind 1. */
    union {
        IZSSizingDataV1 v1;
        IZSSizingDataV2 v2;
        IZSSizingDataV3 v3;
    } data;
} IZSDataBlock;

/* These checks stop the build when an edit changes a layout that callers share. A new field needs
   a new kind or existing padding, not a shift of the others. */
KELVRAWRAP_STATIC_ASSERT(sizeof(IZSSizingDataV3) == 144, "IZSSizingDataV3 is 144 bytes");
KELVRAWRAP_STATIC_ASSERT(sizeof(IZSSizingDataV2) == 112, "IZSSizingDataV2 is 112 bytes");
KELVRAWRAP_STATIC_ASSERT(sizeof(IZSSizingDataV1) == 96, "IZSSizingDataV1 is 96 bytes");
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV3, reserved) == 28, "kind 3 offset 28");
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV3, maxTemperature) == 40, "kind 3 offset 40");
/* Follows from 72 plus two uint16_t, so it also catches a change in the count limits. */
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV3, flags) == 76, "kind 3 offset 76");
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV3, imposedCount) == 92, "kind 3 offset 92");
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV3, parallelCount) == 94, "kind 3 offset 94");
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV3, size) == 112, "kind 3 offset 112");
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV3, toleranceUsed) == 136, "kind 3 offset 136");
/* Guards the point where kinds 2 and 3 part: material is at 28 here and at 32 there. */
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV2, material) == 28, "kind 2 offset 28");
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV2, methodId) == 40, "kind 2 offset 40");
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV2, minSection) == 48, "kind 2 offset 48");
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV2, parallelCount) == 68, "kind 2 offset 68");
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV2, size) == 88, "kind 2 offset 88");
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV2, correctedIz) == 104, "kind 2 offset 104");
/* Guards the early place of maxSection, ahead of the codes. */
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV1, maxSection) == 24, "kind 1 offset 24");
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV1, supplyType) == 32, "kind 1 offset 32");
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV1, methodId) == 48, "kind 1 offset 48");
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV1, parallelCount) == 52, "kind 1 offset 52");
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV1, size) == 72, "kind 1 offset 72");
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSSizingDataV1, correctedIz) == 88, "kind 1 offset 88");
/* Two uint32_t make 8 bytes, already aligned for the doubles in the union, so no gap arises before
   data. */
KELVRAWRAP_STATIC_ASSERT(offsetof(IZSDataBlock, data) == 8, "block data at 8");

#endif
