#pragma once
#include <cstddef>
#include <cstdint>

// A mutation for harnesses whose input is a zip archive. Flipping bytes of an archive almost
// always breaks its checksums, so the reader under test would never see changed contents: this
// opens the archive, changes one entry (its bytes, its name, or whether it is there at all) with
// libFuzzer's own mutator and packs the archive again with valid checksums. Now and then, and for
// inputs that are no archive, the raw bytes are mutated instead, so damaged archives stay in the
// mix. Returns the new size, at most maxSize.
size_t mutateZipArchive(uint8_t* data, size_t size, size_t maxSize, unsigned int seed);
