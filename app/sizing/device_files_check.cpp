#include "sizing/device_files_check.h"
