// Exports something, but not CreatePlugin.
extern "C" __attribute__((visibility("default"))) int NotThePluginEntry() { return 42; }
