// One translation unit that includes the header VEXTORA_PROBE_HEADER names,
// built against one layer's library to see whether that layer can reach it.
#include VEXTORA_PROBE_HEADER
