/* Export macro of the engine wrapper's flat functions (C linkage). */
#ifndef KELVRAWRAP_EXPORT_H
#define KELVRAWRAP_EXPORT_H

#if defined(KELVRAWRAP_BUILDING)
#define KELVRAWRAP_VISIBLE __attribute__((visibility("default")))
#else
#define KELVRAWRAP_VISIBLE
#endif

#ifdef __cplusplus
#define KELVRAWRAP_API extern "C" KELVRAWRAP_VISIBLE
#define KELVRAWRAP_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define KELVRAWRAP_API extern KELVRAWRAP_VISIBLE
#define KELVRAWRAP_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

#endif
