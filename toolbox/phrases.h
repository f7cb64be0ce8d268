#pragma once
// IndexedPhraseTable: entries "key^text" separated by "~", keys 1 to 100 spread over five
// consecutive string resources from a base number.
#include <cstdint>
#include <string>

#include "stringlookup.h"

// The string resource that holds key: base for keys to 20 (and outside 1..100), base+1 for 21-40,
// base+2 for 41-60, base+3 for 61-79, base+4 for 80-100.
int32_t IndexedPhraseTableId(int32_t baseId, int32_t key);

// Sets out to the text of key in the table at baseId. A missing or empty table gives ""; a
// table without the key leaves out as it was.
void GetIndexedPhrase(std::string& out, int32_t baseId, int32_t key, const reviva::StringLookup& strings);
