/*
 * Feeds each input to FuzzTable as a table in text form.
 */
#include "fuzz/tables/support/FuzzedTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Nimbus::FuzzTable(Nimbus::FuzzedForm::Text, data, size);
    return 0;
}
