/*
 * The table of search hooks, all null until something is installed.
 */
#include "engine/hooks.h"

SEARCHHOOKS SearchHooks = {nullptr, nullptr, nullptr, nullptr};

void ResetSearchHooks() {
    SearchHooks = {nullptr, nullptr, nullptr, nullptr};
}
