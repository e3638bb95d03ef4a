// Linked into the test programs built with AddressSanitizer: an allocation
// larger than any the suite makes is reported as an error instead of being
// tried, so that a reader allocating what a damaged file claims fails its test.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=512"; }
