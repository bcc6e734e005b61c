// The node counter of the search.
#pragma once

#include "engine/qdldefs.h"

// nodebase = nodeoffset = 0.
inline void InitNode(NODEVAL* nodes) {
    nodes->nodebase = nodes->nodeoffset = 0;
}
// Counts one node; nodeoffset carries into nodebase after it has reached 32767.
inline void IncNode(NODEVAL* nodes) {
    if (nodes->nodeoffset >= 32767) {
        nodes->nodebase++;
        nodes->nodeoffset = 0;
    } else {
        nodes->nodeoffset++;
    }
}
// The count as shown: nodebase * 32767 + nodeoffset in unsigned 32-bit arithmetic.
inline uint32_t NodeCount(const NODEVAL& nodes) {
    return nodes.nodebase * 32767u + nodes.nodeoffset;
}
// The same count without the 32-bit wrap, for the benchmark's long runs.
inline uint64_t NodeCount64(const NODEVAL& nodes) {
    return uint64_t(nodes.nodebase) * 32767u + nodes.nodeoffset;
}
