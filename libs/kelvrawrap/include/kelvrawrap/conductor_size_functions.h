/* Conductor-size functions of the engine wrapper. */
#ifndef KELVRAWRAP_CONDUCTOR_SIZE_FUNCTIONS_H
#define KELVRAWRAP_CONDUCTOR_SIZE_FUNCTIONS_H

#include <stdint.h>

#include "kelvrawrap/kelvrawrap_export.h"

/* Size systems: 1 metric, 2 AWG and kcmil. Results are size codes, 0 for none. */
KELVRAWRAP_API uint32_t QV_GetCondSizeFromText(const char* text, uint16_t sizeSystem);
KELVRAWRAP_API uint32_t QV_GetCondSizeFromAreaMM2(double areaMm2, uint16_t sizeSystem);
KELVRAWRAP_API uint32_t QV_GetCondSizeFromAreaInch2(double areaSqInch, uint16_t sizeSystem);
KELVRAWRAP_API double QV_GetAreaMM2FromSize(uint32_t sizeCode);

#endif
