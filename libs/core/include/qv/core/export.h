#pragma once
// Symbol visibility: core builds with -fvisibility=hidden; what is marked here is exported.
#define QV_CORE_API __attribute__((visibility("default")))
#define QV_CORE_C extern "C" QV_CORE_API
