// What every fuzz target defines: libFuzzer calls it with each input, and the replay program with each kept one.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
