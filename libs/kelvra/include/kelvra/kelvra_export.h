// Export macro of the calculation engine library.
#pragma once

#if defined(KELVRA_BUILDING)
#define KELVRA_API __attribute__((visibility("default")))
#else
#define KELVRA_API
#endif
